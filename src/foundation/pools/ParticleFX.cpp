/*
 * Runs a list of particle systems as one effect by switching their common object on and off around
 * them. Initialize has to run before Length is of use, and it leaves the object inactive until
 * Play.
 */
#include "foundation/pools/ParticleFX.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"

void ParticleFX::Declare(Fields& fields) { fields.Add("particleSystemsToPlay", particleSystemsToPlay); }

void ParticleFX::Initialize() {
    for (const auto& listed : particleSystemsToPlay) {
        // Systems on inactive objects count too. Durations of 1.5 and 2 seconds give a length of
        // 2.
        listed->Object()->ForEachInChildren<ParticleSystem>(
            Inactive::Include, [this](const ParticleSystem* system) { length = std::max(length, system->Duration()); });
    }
    Object()->SetActive(false);
}

void ParticleFX::Play() {
    Object()->SetActive(true);
    for (const auto& system : particleSystemsToPlay) system->Play();
}

void ParticleFX::Stop() {
    for (const auto& system : particleSystemsToPlay) system->StopAndClear();
    Object()->SetActive(false);
}

bool ParticleFX::IsPlaying() const {
    // Only the listed systems are asked, not those below them; an empty list is never playing.
    return std::any_of(particleSystemsToPlay.begin(), particleSystemsToPlay.end(),
                       [](const auto& system) { return system->IsPlaying(); });
}
