#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/sound/ActiveSoundInfo.h"
#include "foundation/sound/SoundFade.h"
#include "foundation/sound/SoundList.h"

// One play of a sound, from its start delay to its end. A play whose source is destroyed or taken by a newer play ends
// at its next update, and leaves that source alone.
class SoundEvent final : public Tracked {
public:
    // As a fade time: the sound's own fade-out for Stop, and no fade for Mute and UnMute.
    static constexpr float DefaultFade = -1;

    SoundEvent();
    SoundEvent(const SoundEvent&) = delete;

    // `position` is local to `parent`, or in the world without one. An `overrideFadeIn` of 0 or less means the sound's
    // own.
    void Start(int id, const ::Sound& aSound, SceneObject* parent, Vec3 position, bool mute, float overrideFadeIn,
               float relativeVolume, bool useUnscaledTime);
    void Update();
    void Stop(float fadeout, bool useUnscaledTime);
    // These two fade the volume; the play goes on.
    void Mute(float fadeout);
    void UnMute(float fadein);

    void ToggleMute(bool mute);
    float GetVolume() const;
    void SetVolume(float volume, bool stopFade);
    void SetPitch(float pitch);
    float GetNormalizedTime() const;
    void SetNormalizedTime(float normalizedTime);
    bool IsFadingIn() const { return fade.CurrentState() == SoundFade::FadeState::FadeIn; }
    bool IsFadingOut() const { return fade.CurrentState() == SoundFade::FadeState::FadeOut; }

    const std::string& Name() const { return sound.soundInfo->Name(); }
    int EventID() const { return eventID; }
    const ::Sound& Sound() const { return sound; }
    float TargetVolume() const { return targetVolume; }
    float Length() const { return length; }  // seconds, with the start delay; -1 when it loops
    bool IsLooping() const { return sound.soundInfo->Looping(); }
    bool HasEnded() const { return hasEnded; }

    Event<SoundEvent*> onComplete;  // once for each play

private:
    void Fade_OnFadeComplete(SoundFade::FadeState state);
    void End();

    int eventID = ActiveSoundInfo::NoSound;
    ::Sound sound;
    SoundFade fade;
    double startTime = 0;  // real time
    float targetVolume = 0;
    float length = 0;
    bool isDelaying = false;
    bool isStopping = false;
    bool hasEnded = false;
};

// Idle events, kept so that a play allocates nothing.
class SoundEventPool {
public:
    // Makes `size` events at once, and never keeps more.
    explicit SoundEventPool(int size = 0);

    std::unique_ptr<SoundEvent> Get();
    void Recycle(std::unique_ptr<SoundEvent> event);

private:
    std::vector<std::unique_ptr<SoundEvent>> pool;
    int size;
};

// Counts plays from 1.
class SoundEventIDGenerator {
public:
    static constexpr int LastID = std::numeric_limits<int>::max() - 1;

    explicit SoundEventIDGenerator(int curInUseNumber = 0) : curInUseNumber(curInUseNumber) {}

    int GetID();

private:
    int curInUseNumber;
};
