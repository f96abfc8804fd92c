#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

// The audio sources of one sound. A source is free whenever it is not playing, so it may be lent again before its last
// borrower has given it back; that borrower's loan then lapses.
class AudioSourcePool final : public Tracked {
public:
    struct Loan {
        int index = -1;
        unsigned number = 0;

        explicit operator bool() const { return index >= 0; }
    };

    AudioSourcePool(Template<AudioSource> audioSourceTemplate, int poolSize, SceneObject* parent,
                    std::string audioSourceName);

    // Activates and lends the first free source; an empty loan when all are playing.
    Loan GetAvailableAudioSource();
    // None once the loan has lapsed or the source was destroyed.
    AudioSource* SourceOf(Loan loan) const;
    // Deactivates the source, unless the loan has lapsed.
    void Recycle(Loan loan);

    void SetVolumeForAllAudioSource(float volume);
    // Sources stay where they last played, so they may not go with the pool's parent.
    void DestroySources();

private:
    struct Entry {
        Ref<AudioSource> source;
        unsigned loanNumber = 0;
    };

    AudioSource* MakeSource(int index) const;

    Template<AudioSource> audioSourceTemplate;
    Ref<SceneObject> parent;
    std::string audioSourceName;
    std::vector<Entry> pool;
};
