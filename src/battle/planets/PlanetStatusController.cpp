/*
 * Runs the clock of a planet's status chain and turns its progress into colours, cracks and
 * effects. Initialize picks the entry for the current status, creates both effects and records the
 * colours to start from. Execute adds up the time and reports progress until the entry's duration
 * has passed; ChangeStatus then announces the target and picks what runs next. Death stops the
 * clock and hands over to a routine, which reports the start and the end of the death effect.
 */
#include "battle/planets/PlanetStatusController.h"

#include "battle/planets/PlanetData.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "flow/GameManager.h"
#include "foundation/effects/FXAndSFXManager.h"
#include "foundation/sound/SoundNames.h"

namespace {

// The colours have turned well before the end, as a warning.
constexpr float PlanetProgressFactor = 1.6f;
// The two factors multiply to 3.2. Over a dying time of 40 seconds, the body has its full dying
// colour after 25 seconds and the atmosphere after 12.5.
constexpr float PlanetAtmosphereProgressFactor = 2;  // on top of the body's

constexpr ShaderProperty EmissionColor{"_EmissionColor"};
constexpr ShaderProperty Cracks{"_Cracks"};

// A colour set on the renderer itself takes precedence over the one in its shared material, so the
// tint starts from what is being shown.
Color CurrentColor(const Renderer* renderer, ShaderProperty property) {
    const PropertyBlock& overrides = renderer->Properties();
    return overrides.HasProperty(property) ? overrides.GetColor(property)
                                           : renderer->SharedMaterial()->GetColor(property);
}

ParticleSystem* InstantiateEffect(const Template<ParticleSystem>& prefab, SceneObject* parent, float scale) {
    ParticleSystem* effect = prefab.Instantiate(parent);
    effect->Object()->SetLocalPose(Vec3(0), Quat());
    effect->Object()->SetLocalScale(scale);
    return effect;
}

}  // namespace

void PlanetStatusController::Declare(Fields& fields) {
    fields.Add("planetDyingEffectPrefab", planetDyingEffectPrefab);
    fields.Add("planetDeadEffectPrefab", planetDeadEffectPrefab);
    fields.Add("planetDyingColor", planetDyingColor);
    fields.Add("planetEmissionDyingColor", planetEmissionDyingColor);
    fields.Add("planetAtmosphereDyingColor", planetAtmosphereDyingColor);
    fields.Add("planetRenderers", planetRenderers);
    fields.Add("planetAtmosphereRenderer", planetAtmosphereRenderer);
}

// Meant to run once per controller: a second call would subscribe again, create two more effects
// and append every tint again.
void PlanetStatusController::Initialize(PlanetData* planetData, float planetScale) {
    data = planetData;
    data->OnStatusSettingsChanged.Add(this, &PlanetStatusController::RegisterStatusSettings);
    // The event only tells of later changes, so the entry for the present status has to be
    // selected here.
    RegisterStatusSettings();

    planetDyingEffect = InstantiateEffect(planetDyingEffectPrefab, Object(), planetScale);
    planetDeadEffect = InstantiateEffect(planetDeadEffectPrefab, Object(), planetScale);
    // The colours are recorded before Execute can tint anything; later, a half-turned colour would
    // be taken for the default.
    RegisterProperties();
}

void PlanetStatusController::Execute() {
    if (!statusSettingsEntry) return;

    // A copy, because a listener to the progress event may change the settings, and that replaces
    // or clears the stored entry before its status is read again below.
    const PlanetStatusSettingsEntry entry = *statusSettingsEntry;
    statusDuration += Time::DeltaTime();
    // A duration of 0 counts as already over, which also avoids dividing by it.
    const float progress =
        entry.durationBeforeStatusChange > 0 ? statusDuration / entry.durationBeforeStatusChange : Math::Infinity;
    // Progress of exactly 1 is still reported; the change comes with the first frame beyond it.
    if (progress > 1) {
        ChangeStatus(entry.targetStatus);
        return;
    }
    OnPlanetStatusInProgress(entry.sourceStatus, progress);
    if (entry.sourceStatus == PlanetStatus::Dying) VisualizeStatusDying(progress);
}

void PlanetStatusController::RegisterStatusSettings() { SelectEntry(data->Status()); }

// Of several entries for one status, the last counts.
void PlanetStatusController::SelectEntry(PlanetStatus status) {
    statusSettingsEntry.reset();
    for (const PlanetStatusSettingsEntry& entry : data->StatusSettings()) {
        if (entry.sourceStatus == status) statusSettingsEntry = entry;
    }
}

void PlanetStatusController::ChangeStatus(PlanetStatus status) {
    // Time beyond the old entry's duration is dropped, so the next one starts from 0.
    statusDuration = 0;
    OnPlanetStatusChanged(status);

    switch (status) {
        case PlanetStatus::Alive: break;  // the same entry runs again
        case PlanetStatus::Dying:
            // Selects by the status just announced, so the choice does not depend on a listener
            // having written it to the data yet.
            SelectEntry(status);
            planetDyingEffect->Play();
            break;
        case PlanetStatus::Dead:
            // With no entry left, Execute returns at once and reports no more progress during the
            // death effect.
            statusSettingsEntry.reset();
            StartRoutine(VisualizeStatusDeadRoutine());
            break;
    }
}

void PlanetStatusController::RegisterProperties() {
    const auto addBodyTint = [this](Renderer* body, ShaderProperty property, Color dyingColor) {
        const Color defaultColor = CurrentColor(body, property);
        // The body keeps its own alpha while it turns, whereas the atmosphere below also moves to
        // the alpha of its dying colour.
        tints.push_back({body, property, defaultColor, dyingColor.WithAlpha(defaultColor.a), PlanetProgressFactor});
    };
    for (Renderer* body : planetRenderers) {
        addBodyTint(body, ShaderProperties::BaseColor, planetDyingColor);
        addBodyTint(body, EmissionColor, planetEmissionDyingColor);
    }
    tints.push_back({planetAtmosphereRenderer, ShaderProperties::Color,
                     CurrentColor(planetAtmosphereRenderer, ShaderProperties::Color), planetAtmosphereDyingColor,
                     PlanetProgressFactor * PlanetAtmosphereProgressFactor});
}

void PlanetStatusController::VisualizeStatusDying(float progress) {
    for (const Tint& tint : tints) {
        // Blends from the recorded default each time, not from the last colour shown, so the
        // result depends on progress alone and not on the frame rate.
        const Color color = Math::Lerp(tint.defaultColor, tint.dyingColor, progress * tint.speed);
        tint.renderer->Properties().SetColor(tint.property, color);
    }
    for (Renderer* body : planetRenderers) body->Properties().SetFloat(Cracks, progress);
}

Routine PlanetStatusController::VisualizeStatusDeadRoutine() {
    OnPlanetStatusDeadEffectStarted();
    planetDyingEffect->StopEmitting();
    planetDeadEffect->Play();
    GameManager::Instance()->FxAndSfxManager()->PlaySFX(SoundNames_Planet::Explosion, GameManager::InstanceTransform(),
                                                        data->Position(), 0);

    // The completion event follows one full duration of the death effect, so the length of that
    // effect sets how long listeners wait.
    co_await Wait::Seconds(planetDeadEffect->Duration());
    OnPlanetStatusDeadEffectCompleted();
}
