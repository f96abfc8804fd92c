#pragma once

#include <string>
#include <vector>

#include "foundation/pools/ParticlePoolController.h"
#include "foundation/settings/PlayerName.h"

class SoundList;
class SoundPlayer;

// Shows and sounds the explosions of one group's ships. It leaves its group for the world root, so that it can outlast
// the group until the last explosion is over.
class SpaceshipGroupFXAndSFXManager final : public Component {
public:
    struct ExplosionFXAndSoundPair {
        void Declare(Fields& fields);

        PlayerName playerName = PlayerName::None;
        Template<SoundList> soundList;  // its first sound is the one played
        Template<> explosionFX;
    };

    Event<SpaceshipGroupFXAndSFXManager*> OnAllFXComplete;  // raised only after TrackFXCompleteEvents

    void Declare(Fields& fields) override;

    void Initialize(PlayerName playerName);
    void Dispose();

    void Play(Vec3 localPosition);
    void Stop();
    bool IsPlayingFXs() const { return particlePoolController.HasActiveObjects(); }
    void TrackFXCompleteEvents() { particlePoolController.ListenToParticlesCompleteEvents(); }

private:
    Ref<SoundPlayer> sfxPlayer;
    int fxStartingAmount = 2;
    int fxAndSFXPoolSize = 10;  // the most explosions to be seen, and heard, at once
    std::vector<ExplosionFXAndSoundPair> explosionFxAndSoundPairs;

    ParticlePoolController particlePoolController;
    std::string explosionSoundName;
};
