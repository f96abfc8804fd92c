#pragma once

#include <optional>
#include <vector>

#include "battle/planets/PlanetStatus.h"
#include "engine/core/Event.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/SceneObject.h"

class ParticleSystem;
class PlanetData;
class Renderer;

// Runs a planet's timed status chain, and shows its dying and its death. It only announces each change;
// PlanetController writes it. A chain without an entry for the planet's status stops there.
class PlanetStatusController final : public Component {
public:
    Event<PlanetStatus> OnPlanetStatusChanged;
    Event<PlanetStatus, float> OnPlanetStatusInProgress;  // the status being left, and the progress from 0 to 1
    Event<> OnPlanetStatusDeadEffectStarted;
    Event<> OnPlanetStatusDeadEffectCompleted;

    void Declare(Fields& fields) override;

    void Initialize(PlanetData* planetData, float planetScale);
    void Execute();

private:
    // One colour of one renderer that turns while the planet is dying.
    struct Tint {
        Ref<Renderer> renderer;
        ShaderProperty property;
        Color defaultColor;
        Color dyingColor;
        float speed = 1;  // 2 reaches the dying colour halfway to death
    };

    void RegisterStatusSettings();
    void SelectEntry(PlanetStatus status);
    void ChangeStatus(PlanetStatus status);
    void RegisterProperties();
    void VisualizeStatusDying(float progress);
    Routine VisualizeStatusDeadRoutine();

    Template<ParticleSystem> planetDyingEffectPrefab;
    Template<ParticleSystem> planetDeadEffectPrefab;  // its duration is the time until the planet is removed
    Color planetDyingColor;
    Color planetEmissionDyingColor;
    Color planetAtmosphereDyingColor;
    std::vector<Ref<Renderer>> planetRenderers;
    Ref<Renderer> planetAtmosphereRenderer;

    Ref<PlanetData> data;
    Ref<ParticleSystem> planetDyingEffect;
    Ref<ParticleSystem> planetDeadEffect;
    std::vector<Tint> tints;
    std::optional<PlanetStatusSettingsEntry> statusSettingsEntry;  // none while the chain does not run
    float statusDuration = 0;  // seconds since the last change; a replaced chain inherits them
};
