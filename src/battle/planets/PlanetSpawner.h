#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Gradient.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class ParticleSystem;
class PlanetData;
class Renderer;

// The colours of a spawner, by who owns its planet.
struct PlanetSpawnerConfiguration {
    enum class ConfigurationName { PlanetOwned, PlanetEnemy, PlanetEmpty };

    void Declare(Fields& fields);

    ConfigurationName name = ConfigurationName::PlanetEmpty;
    Color edgeColor;
    Gradient ringsColor;
    Color embersColor;
    Color smokeColor;
};
ENUM_NAMES(PlanetSpawnerConfiguration::ConfigurationName, PlanetOwned, PlanetEnemy, PlanetEmpty)

// The shell that dissolves in where a planet is about to be, and dissolves away again to reveal it.
class PlanetSpawner final : public Component {
public:
    static constexpr float AnimationPeriod = 2.6f;  // seconds to appear, and again to disappear
    static constexpr float AnimationDelay = 0.3f;   // seconds between one spawner and the next

    Event<bool, PlanetSpawner*> OnAnimated;  // true when it has appeared, false when it has disappeared

    void Declare(Fields& fields) override;

    void Initialize(PlanetData* planetData);
    void Animate(bool animateIn, int delayMultiplier);
    void HideImmediately();
    void RaiseOnAnimated(bool animatedIn) { OnAnimated(animatedIn, this); }
    void Dispose();

    PlanetData* Data() const { return data; }

private:
    void ApplyColors();
    void SetProgress(float progress);

    Ref<Renderer> shell;
    Ref<ParticleSystem> particleRings;  // the other two lie below it, and so play with it
    Ref<ParticleSystem> particleEmbers;
    Ref<ParticleSystem> particleSmoke;
    std::vector<PlanetSpawnerConfiguration> colorConfiguration;

    Ref<PlanetData> data;
    Tween sequence;
};
