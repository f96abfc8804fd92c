#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ParticleSystem;

// Particle systems that play together as one effect. Its object is active only while it plays.
class ParticleFX final : public Component {
public:
    void Declare(Fields& fields) override;

    void Initialize();
    void Play();
    void Stop();  // also clears the live particles
    bool IsPlaying() const;
    // The longest duration among its systems and those below them, in seconds; 0 before Initialize.
    float Length() const { return length; }

private:
    std::vector<Ref<ParticleSystem>> particleSystemsToPlay;
    float length = 0;
};
