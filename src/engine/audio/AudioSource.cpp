/*
 * Keeps its own playback time and treats the mixer's voice as something replaceable. Audio calls
 * Advance and then SendTo at the end of a frame; setting the voice to 0 makes SendTo start a new
 * one at the current time.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioState.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Fields.h"

void AudioSource::Declare(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Add("volume", volume);
    fields.Add("pitch", pitch);
    fields.Add("loop", loop);
    fields.Add("mute", mute);
    fields.Add("positional", positional);
    fields.Add("fullVolumeDistance", fullVolumeDistance);
    fields.Add("cue", cue);
    fields.Check(
        "volume", [this] { return volume >= 0 && volume <= 1; }, "must be from 0 to 1");
    fields.Check(
        "fullVolumeDistance", [this] { return fullVolumeDistance > 0; }, "must be above 0");
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;

    // Stop rewinds a playing source and takes it off the list, so it is never listed twice; a
    // paused one keeps its time.
    if (isPlaying) Stop();
    isPlaying = true;
    AudioState::current->playing.push_back(this);
    Restart();
}

void AudioSource::Stop() {
    Pause();
    time = 0;
}

void AudioSource::Pause() {
    if (isPlaying) std::erase(AudioState::current->playing, this);
    isPlaying = false;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    // The old time means nothing in another clip.
    Stop();
    clip = std::move(value);
}

void AudioSource::SetPlaybackTime(float seconds) {
    time = clip ? Math::Clamp(seconds, 0.0f, clip->Length()) : 0;
    Restart();
}

void AudioSource::SetVolume(float value) { volume = Math::Clamp01(value); }

void AudioSource::SetLoop(bool value) {
    // The mixer is told about looping only when a voice starts, so a change needs a new voice.
    if (loop != value) voice = 0;
    loop = value;
}

void AudioSource::Restart() {
    voice = 0;
    isFresh = true;
    isDropped = false;
}

bool AudioSource::Advance(double seconds) {
    if (!isFresh) time += seconds * std::max(pitch, MinPitch);
    isFresh = false;
    if (time < clip->Length()) return true;

    // A looping clip of 2 seconds at 2.3 goes on at 0.3, and a step longer than the whole clip
    // wraps just as well.
    time = loop ? std::fmod(time, clip->Length()) : 0;
    isPlaying = loop;
    return isPlaying;
}

void AudioSource::SendTo(Mixer& mixer, const SceneObject* listener, float masterVolume) {
    if (mute || isDropped) return;

    Mixer::Settings settings{.gain = volume * masterVolume, .pitch = std::max(pitch, MinPitch), .isCue = cue};
    if (positional && listener) {
        const Vec3 offset = Object()->Position() - listener->Position();
        // At 260 units with a full-volume distance of 130 the gain is halved; within 130 it is
        // unchanged.
        settings.gain *= fullVolumeDistance / std::max(fullVolumeDistance, glm::length(offset));
        // 1 is fully to the listener's right, -1 to the left and 0 straight ahead or behind.
        settings.pan = glm::dot(Math::Normalized(offset), listener->Right());
    }
    if (mixer.Continue(voice, settings)) return;

    voice = mixer.Start(*clip, time, loop, settings);
    // Only a short clip that does not loop gives up; looping and streamed ones try again next
    // frame, from where they have got to.
    isDropped = voice == 0 && !loop && !clip->IsStreamed();
}
