/*
 * Gives each sound a pool of audio sources and lends one out for each play. Pools and sounds share
 * their index, and until Initialize has made the pools GetSound finds nothing.
 */
#include "foundation/sound/SoundList.h"

#include "engine/content/Fields.h"

void SoundList::Declare(Fields& fields) {
    fields.Add("standardAudioSource", standardAudioSource);
    fields.Add("poolSize", poolSize);
    fields.Add("sounds", sounds);
    fields.Check(
        "poolSize", [this] { return poolSize > 0; }, "must be above 0");
}

void SoundList::Initialize() {
    // A second call would add pools past the end of the sounds.
    if (!soundPools.empty()) return;

    for (const auto& sound : sounds) {
        soundPools.push_back(std::make_unique<AudioSourcePool>(standardAudioSource, poolSize, Object(), sound->Name()));
    }
}

std::optional<Sound> SoundList::GetSound(std::string_view soundName) {
    for (size_t i = 0; i < soundPools.size(); ++i) {
        if (sounds[i]->Name() != soundName) continue;
        // The first entry with the name decides; a later namesake in this list is not tried.
        if (!sounds[i]->HasClips()) break;

        const AudioSourcePool::Loan loan = soundPools[i]->GetAvailableAudioSource();
        if (!loan) break;
        return Sound{sounds[i], soundPools[i].get(), loan};
    }
    return std::nullopt;
}

void SoundList::SetAllSoundsVolume(float volume) {
    for (const auto& pool : soundPools) pool->SetVolumeForAllAudioSource(volume);
}

void SoundList::OnDestroyed() {
    for (const auto& pool : soundPools) pool->DestroySources();
}
