#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/sound/AudioSourcePool.h"
#include "foundation/sound/SoundInfo.h"

// A sound together with the source that one play of it has borrowed.
struct Sound {
    std::shared_ptr<SoundInfo> soundInfo;
    Ref<AudioSourcePool> audioSourcePool;
    AudioSourcePool::Loan loan;

    // None once the source is destroyed or a newer play has taken it.
    AudioSource* Source() const { return audioSourcePool ? audioSourcePool->SourceOf(loan) : nullptr; }
    void RecycleAudioSource() const {
        if (audioSourcePool) audioSourcePool->Recycle(loan);
    }
};

// A group of sounds that share a kind of audio source. Each can play `poolSize` times at once.
class SoundList final : public Component {
public:
    void Declare(Fields& fields) override;

    // Makes the sources. A SoundPlayer does this for its lists.
    void Initialize();

    int PoolSize() const { return poolSize; }
    void SetPoolSize(int value) { poolSize = value; }  // before Initialize

    // None when the list has no such sound, the sound has no clips, or all its sources are playing.
    std::optional<Sound> GetSound(std::string_view soundName);
    const std::shared_ptr<SoundInfo>& GetSoundInfoByIndex(int index) const { return sounds.at(index); }
    const std::vector<std::shared_ptr<SoundInfo>>& Sounds() const { return sounds; }
    const Template<AudioSource>& StandardAudioSource() const { return standardAudioSource; }
    void SetAllSoundsVolume(float volume);

private:
    void OnDestroyed() override;

    Template<AudioSource> standardAudioSource;
    int poolSize = 1;
    std::vector<std::shared_ptr<SoundInfo>> sounds;
    std::vector<std::unique_ptr<AudioSourcePool>> soundPools;  // one for each of `sounds`
};
