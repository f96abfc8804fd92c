#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Mixer;

// Plays one clip at a time. It costs nothing while it is not playing, and disabling it or its object stops it.
class AudioSource final : public Component {
public:
    void Declare(Fields& fields) override;

    // Starts from the beginning, or from where SetPlaybackTime put a stopped source. Does nothing without a clip or on
    // an inactive object.
    void Play();
    void Stop();
    void Pause();  // stops where it is, for Play to go on from
    // True from Play to the clip's end, also while muted or while all audio is paused, whatever the time scale.
    bool IsPlaying() const { return isPlaying; }

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    void SetClip(std::shared_ptr<AudioClip> value);                  // stops the source
    float PlaybackTime() const { return static_cast<float>(time); }  // seconds into the clip
    void SetPlaybackTime(float seconds);

    float Volume() const { return volume; }
    void SetVolume(float value);                   // 0 to 1
    void SetPitch(float value) { pitch = value; }  // the speed; never slower than MinPitch
    bool Loops() const { return loop; }
    void SetLoop(bool value);
    bool IsMuted() const { return mute; }
    void SetMute(bool value) { mute = value; }

    static constexpr float MinPitch = 0.05f;

private:
    friend class Audio;

    void OnDisabled() override { Stop(); }

    // Returns whether it is still playing.
    bool Advance(double seconds);
    void SendTo(Mixer& mixer, const SceneObject* listener, float masterVolume);
    void Restart();

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool positional = false;         // heard from its object's side, and quieter with distance
    float fullVolumeDistance = 130;  // twice as far away is half as loud
    bool cue = false;                // what the player must notice: the rest of the mix gives way while it sounds

    double time = 0;
    uint64_t voice = 0;  // the mixer's name for this play; 0 for none
    bool isPlaying = false;
    bool isFresh = false;    // started or moved in this frame, so the frame's time does not count
    bool isDropped = false;  // found no voice at its start, and stays silent rather than come in halfway
};
