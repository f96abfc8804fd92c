#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/scene/SceneObject.h"
#include "foundation/sound/RandomList.h"

// A sound: its clip variants and how they are played. Code addresses it by the name of its file.
class SoundInfo final : public Asset {
public:
    void Declare(Fields& fields) override;

    const std::string& Name() const;
    bool HasClips() const { return !audioClips.empty(); }

    // The next variant; none for a sound without clips.
    std::shared_ptr<AudioClip> GetAudioClip();
    float GetVolume() const { return defaultVolume; }
    float GetPitch() const;  // drawn anew for each call when the pitch is randomised

    bool Looping() const { return looping; }
    float DelayAtStart() const { return delayAtStart; }
    float FadeInTime() const { return fadeInTime; }
    float FadeOutTime() const { return fadeOutTime; }
    const Template<AudioSource>& OverrideAudioSource() const { return overrideAudioSource; }

private:
    std::vector<std::shared_ptr<AudioClip>> audioClips;
    std::optional<RandomList<std::shared_ptr<AudioClip>>> randomAudioClips;
    bool looping = false;
    float delayAtStart = 0;  // seconds of real time
    float fadeInTime = 0;
    float fadeOutTime = 0;
    float defaultVolume = 1;
    Template<AudioSource> overrideAudioSource;
    bool _pitchRandomization = false;
    float _pitchRandomizationMin = 0.7f;
    float _pitchRandomizationMax = 1.3f;

    mutable std::string name;  // kept, because every play compares it
};
