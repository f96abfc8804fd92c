#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/sound/ActiveSoundInfo.h"
#include "foundation/sound/SoundEvent.h"
#include "foundation/sound/SoundList.h"

// Plays the sounds of its lists by name. A play is tracked under its id from its start to the end of the frame in which
// it ends. A sound that cannot play gives the default ActiveSoundInfo, and an id that is not tracked is ignored.
class SoundPlayer final : public Component {
public:
    void Declare(Fields& fields) override;

    // Only the first call of either has an effect. A list that is not a child of the player, such as a template's
    // original, is copied under it.
    void Initialize();
    void Initialize(std::vector<Ref<SoundList>> targetSoundList);
    const std::vector<Ref<SoundList>>& SoundLists() const { return soundLists; }

    // A `fadeInTime` of 0 or less means the sound's own. `position` is local to the parent, if there is one.
    ActiveSoundInfo Play(std::string_view name, float fadeInTime = 0);
    ActiveSoundInfo Play(std::string_view name, SceneObject* parent, float fadeInTime);
    ActiveSoundInfo Play(std::string_view name, Vec3 position, float fadeInTime);
    ActiveSoundInfo Play(std::string_view name, SceneObject* parent, Vec3 position, float fadeInTime);
    // Its fades also run while the game is paused.
    ActiveSoundInfo PlayUnscaled(std::string_view name, SceneObject* parent, Vec3 position, float fadeInTime);

    // Despite its name, `useScaledTime` makes the fade run in unscaled time.
    void Stop(int soundEventID, float fadeout = SoundEvent::DefaultFade, bool useScaledTime = false);
    void Stop(const ActiveSoundInfo& activeSoundInfo, float fadeout = SoundEvent::DefaultFade,
              bool useScaledTime = false);
    void StopAll();

    // Silences the running plays at once, and those to come.
    void ToggleMute(bool muted);
    void MuteSound(std::string_view name, float fadeout);
    void MuteSound(int soundEventID, float fadeout);
    void UnMuteSound(std::string_view name, float fadein);
    void UnMuteSound(int soundEventID, float fadein);

    // Also true during the start delay and the fade-out.
    bool IsSoundPlaying(std::string_view name) const;
    bool IsSoundPlaying(int soundEventID) const { return Find(soundEventID) != nullptr; }
    bool IsFadingIn(int soundEventID) const;
    bool IsFadingOut(int soundEventID) const;
    // These give -1 for an id that is not tracked.
    float GetVolume(int soundEventID) const;
    float GetTargetVolume(int soundEventID) const;
    float GetNormalizedTime(int soundEventID) const;

    void SetNormalizedTime(int soundEventID, float normalizedTime);
    void SetVolume(int soundEventID, float volume, bool stopFade);
    void SetPitch(int soundEventID, float pitch);
    void SetVolumeForSoundPlayer(float volume, bool stopFade);
    void SetVolumeForAllSounds(float volume);

    // A factor on the volume of every new play of every player.
    static float RelativeVolume();
    void SetRelativeVolume(float volume, bool setVolumeForPlayingSounds);

    Event<int> OnSoundComplete;                                    // the id, when it stops being tracked
    static inline StaticEvent<const std::string&> OnSoundStarted;  // the name, for every player, muted or not

private:
    void Update() override;
    void LateUpdate() override;

    ActiveSoundInfo StartPlay(std::string_view name, SceneObject* parent, Vec3 position, float fadeInTime,
                              bool useUnscaledTime);
    // Whether one of its lists has the sound, whether or not it can play now.
    bool HasSound(std::string_view name) const;
    std::optional<Sound> GetSound(std::string_view name);
    SoundEvent* Find(int soundEventID) const;
    void SoundEvent_OnComplete(SoundEvent* event);
    void Recycle(int soundEventID);

    std::vector<Ref<SoundList>> soundLists;
    SoundEventPool soundEventPool;
    std::vector<std::unique_ptr<SoundEvent>> curPlayingTraceableSounds;
    std::vector<int> soundEventsToStop;  // ended in this frame
    SoundEventIDGenerator eventIDGenerator;
    bool mute = false;
    bool initialized = false;
};
