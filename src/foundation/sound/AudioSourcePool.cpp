/*
 * Lends a fixed number of audio sources, all made up front and kept inactive until lent. A loan
 * pairs a slot's index with that slot's running number, and SourceOf, which Recycle also goes
 * through, accepts only the latest number.
 */
#include "foundation/sound/AudioSourcePool.h"

AudioSourcePool::AudioSourcePool(Template<AudioSource> audioSourceTemplate, int poolSize, SceneObject* parent,
                                 std::string audioSourceName)
    : audioSourceTemplate(audioSourceTemplate), parent(parent), audioSourceName(std::move(audioSourceName)) {
    for (int index = 0; index < poolSize; ++index) pool.push_back({MakeSource(index)});
}

AudioSource* AudioSourcePool::MakeSource(int index) const {
    AudioSource* source = audioSourceTemplate.Instantiate(parent);
    source->Object()->SetName(audioSourceName + "_" + std::to_string(index));
    source->Object()->SetActive(false);
    return source;
}

AudioSourcePool::Loan AudioSourcePool::GetAvailableAudioSource() {
    for (int index = 0; index < std::ssize(pool); ++index) {
        Entry& entry = pool[index];
        // A source goes with the object that it last played on; the sound must not fall silent for that.
        if (!entry.source) entry.source = MakeSource(index);
        // Playing is the only sign of being in use, so a borrower must start its source before the
        // next request, or the same slot is lent again.
        if (entry.source->IsPlaying()) continue;

        entry.source->Object()->SetActive(true);
        // The first loan of slot 0 is {0, 1}. Once its sound has ended, the slot may be lent as
        // {0, 2}; SourceOf then finds 2 instead of 1 for the old loan and returns null, so a late
        // Recycle cannot switch off the new borrower's source.
        return {index, ++entry.loanNumber};
    }
    return {};
}

AudioSource* AudioSourcePool::SourceOf(Loan loan) const {
    return loan && pool[loan.index].loanNumber == loan.number ? pool[loan.index].source.Get() : nullptr;
}

void AudioSourcePool::Recycle(Loan loan) {
    if (AudioSource* source = SourceOf(loan)) source->Object()->SetActive(false);
}

void AudioSourcePool::SetVolumeForAllAudioSource(float volume) {
    for (const Entry& entry : pool) {
        if (entry.source) entry.source->SetVolume(volume);
    }
}

void AudioSourcePool::DestroySources() {
    for (const Entry& entry : pool) {
        if (entry.source) entry.source->Object()->Destroy();
    }
}
