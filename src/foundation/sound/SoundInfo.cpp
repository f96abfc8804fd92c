/*
 * Reads a sound's settings from its asset file and draws a clip and a pitch for each play.
 */
#include "foundation/sound/SoundInfo.h"

#include "engine/content/Fields.h"

void SoundInfo::Declare(Fields& fields) {
    fields.Add("audioClips", audioClips);
    fields.Add("looping", looping);
    fields.Add("delayAtStart", delayAtStart);
    fields.Add("fadeInTime", fadeInTime);
    fields.Add("fadeOutTime", fadeOutTime);
    fields.Add("defaultVolume", defaultVolume);
    fields.Optional("overrideAudioSource", overrideAudioSource);
    fields.Add("pitchRandomization", _pitchRandomization);
    fields.Add("pitchRandomizationMin", _pitchRandomizationMin);
    fields.Add("pitchRandomizationMax", _pitchRandomizationMax);
    fields.Check(
        "defaultVolume", [this] { return defaultVolume >= 0 && defaultVolume <= 1; }, "must be from 0 to 1");
}

const std::string& SoundInfo::Name() const {
    if (name.empty()) name = FileName();
    return name;
}

std::shared_ptr<AudioClip> SoundInfo::GetAudioClip() {
    if (!HasClips()) return nullptr;

    // Made at the first draw, because it copies the clips and Declare fills them only after
    // construction. It also keeps a pointer to audioClips. With three different clips, the first
    // three calls return each of them once.
    if (!randomAudioClips) randomAudioClips.emplace(audioClips);
    return randomAudioClips->GetAny();
}

float SoundInfo::GetPitch() const {
    return _pitchRandomization ? Random::Range(_pitchRandomizationMin, _pitchRandomizationMax) : 1;
}
