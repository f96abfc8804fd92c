/*
 * Covers the place of one planet with a shell whose cutoff value runs between 0 and 1. Initialize
 * takes the planet's data, sizes and colours the shell from it and leaves it hidden; Animate then
 * tweens the cutoff either way and reports the end through OnAnimated. Initialize has to come
 * first, because the colours and the size are read from data. Animate, HideImmediately and Dispose
 * share one tween handle and kill it before they go on, so two tweens do not write the cutoff at
 * once.
 */
#include "battle/planets/PlanetSpawner.h"

#include <algorithm>

#include "battle/planets/PlanetDataExtensions.h"
#include "battle/planets/PlanetScaleSettings.h"
#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/settings/SettingsConnector.h"

namespace {

using ConfigurationName = PlanetSpawnerConfiguration::ConfigurationName;

constexpr ShaderProperty EdgeProperty{"_EdgeColor1"};
constexpr ShaderProperty ProgressProperty{"_cutoff"};
constexpr float ProgressMin = 0;
constexpr float ProgressMax = 1;

// The human owner is asked for first, because the second test only tells an owned planet from an
// empty one.
ConfigurationName ConfigurationFor(const PlanetData* planet) {
    if (PlanetDataExtensions::HasHumanOwner(planet)) return ConfigurationName::PlanetOwned;
    return PlanetDataExtensions::HasOwner(planet) ? ConfigurationName::PlanetEnemy : ConfigurationName::PlanetEmpty;
}

}  // namespace

void PlanetSpawnerConfiguration::Declare(Fields& fields) {
    fields.Required("name", name);
    fields.Required("edgeColor", edgeColor);
    fields.Required("ringsColor", ringsColor);
    fields.Required("embersColor", embersColor);
    fields.Required("smokeColor", smokeColor);
}

void PlanetSpawner::Declare(Fields& fields) {
    fields.Add("shell", shell);
    fields.Add("particleRings", particleRings);
    fields.Add("particleEmbers", particleEmbers);
    fields.Add("particleSmoke", particleSmoke);
    fields.Add("colorConfiguration", colorConfiguration);
}

void PlanetSpawner::Initialize(PlanetData* planetData) {
    data = planetData;
    const float scale = SettingsConnector::Instance()->PlanetScaleSettings()->GetScaleForPopulation(data->Population());
    // Multiplies the scale the object already has, so a second call would add up: a small planet
    // at 0.6 would shrink to 0.36.
    Object()->SetLocalScale(Object()->LocalScale() * scale);
    ApplyColors();
    HideImmediately();
}

void PlanetSpawner::ApplyColors() {
    const auto colors =
        std::ranges::find(colorConfiguration, ConfigurationFor(data), &PlanetSpawnerConfiguration::name);
    // Without an entry for this kind of owner, the shell and particles keep the colours they have.
    // Of several entries with one name, the first counts.
    if (colors == colorConfiguration.end()) return;

    shell->Properties().SetColor(EdgeProperty, colors->edgeColor);
    particleRings->SetStartColor(colors->ringsColor);
    particleEmbers->SetStartColor(colors->embersColor);
    particleSmoke->SetStartColor(colors->smokeColor);
}

// The start value is fixed by the direction and does not continue from the current progress. A
// multiplier of 2 waits 0.6 seconds, so the end is reported about 3.2 seconds after the call; the
// rings play at once, without that wait.
void PlanetSpawner::Animate(bool animateIn, int delayMultiplier) {
    const float from = animateIn ? ProgressMin : ProgressMax;
    const float to = animateIn ? ProgressMax : ProgressMin;

    particleRings->Play();
    sequence.Kill();
    sequence = Tween::FromTo(this, from, to, AnimationPeriod, [this](float progress) { SetProgress(progress); })
                   .Eased(Ease::InOutQuad)
                   .Delayed(static_cast<float>(delayMultiplier) * AnimationDelay)
                   .OnComplete([this, animateIn] { RaiseOnAnimated(animateIn); });
}

void PlanetSpawner::HideImmediately() {
    sequence.Kill();
    SetProgress(ProgressMin);
}

void PlanetSpawner::Dispose() {
    // The tween's callbacks hold this spawner, so they have to end before its object is destroyed.
    sequence.Kill();
    data = nullptr;
    Object()->Destroy();
}

void PlanetSpawner::SetProgress(float progress) { shell->Properties().SetFloat(ProgressProperty, progress); }
