#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSettings.h"

// Emits, moves and draws particles. It draws its random numbers from a stream of its own, costs nothing while it is
// idle, and stops and clears when it is disabled. ParticleSettings lists its fields; materials/effects has materials.
//
//     ParticleSystem:
//       material: materials/effects/Streak.yaml   # Glow.yaml unless given
//       duration: 1
//       bursts: [{count: 24}]
//       lifetime: [0.4, 0.9]
//       speed: [4, 9]
//       size: 0.2
//       drag: 3
//       facing: Velocity
//       stretch: 0.1
//       color: ["#ffd080", "#ff8030"]
//       colorOverLife: ["#ffffff", "#ffffff00"]
class ParticleSystem final : public Renderer, public ActiveList<ParticleSystem> {
public:
    void Declare(Fields& fields) override;
    void Submit(DrawList& list) override;

    // These four take in the active systems below this one.

    // A loop that is playing goes on; anything else starts from its beginning. Live particles stay.
    void Play();
    void StopEmitting();
    void StopAndClear();
    // From Play until it is stopped, or until its duration is over and its last particle has died.
    bool IsPlaying() const;

    float Duration() const { return settings.duration; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    // For the particles born from now on.
    void SetStartColor(const Gradient& gradient) { settings.color = gradient; }
    void SetStartColor(Color color) { settings.color = Gradient(color); }

    // The engine calls it once a frame, when everything has moved.
    static void AdvanceAll();

private:
    enum class State { Stopped, Emitting, Fading };

    struct Particle {
        Vec3 position;
        float age;  // seconds
        Vec3 velocity;
        float lifetime;
        Color color;
        float size;
        float rotation;
        float spin;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    const char* DefaultMaterialPath() const override { return "materials/effects/Glow.yaml"; }

    void PlayAlone();
    void ClearAlone();
    bool IsLocal() const { return settings.space == ParticleSettings::Space::Local; }

    void Advance(float seconds);
    void MoveParticles(float seconds);
    void Emit(float seconds);
    void Spawn(float shareOfFrame, float seconds);

    void SubmitQuads(DrawList& list, const Mat4& toWorld);
    void SubmitMeshes(DrawList& list, const Mat4& toWorld);

    State state = State::Stopped;
    std::vector<Particle> particles;  // the oldest first
    float time = 0;                   // in the present round; negative during the delay
    float owed = 0;                   // the fraction of a particle that the rates have earned
    RandomStream random{0};

    // Where the object is in the particles' space, and where it was a frame ago. Kept for world space only.
    Ref<SceneObject> space;
    Mat4 pose{1};
    std::optional<Vec3> formerPosition;

    ParticleSettings settings;
};
