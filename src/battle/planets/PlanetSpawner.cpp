#include "battle/planets/PlanetSpawner.h"

#include "battle/planets/PlanetData.h"
#include "battle/planets/PlanetScaleSettings.h"
#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "foundation/settings/SettingsConnector.h"

namespace {

constexpr ShaderProperty ProgressProperty{"_cutoff"};
constexpr float ProgressMin = 0;
constexpr float ProgressMax = 1;

}  // namespace

void PlanetSpawner::Declare(Fields& fields) { fields.Add("shell", shell); }

void PlanetSpawner::Initialize(PlanetData* planetData) {
    data = planetData;
    const float scale = SettingsConnector::Instance()->PlanetScaleSettings()->GetScaleForPopulation(data->Population());
    Object()->SetLocalScale(Object()->LocalScale() * scale);
    HideImmediately();
}

void PlanetSpawner::Animate(bool animateIn, int delayMultiplier) {
    const float from = animateIn ? ProgressMin : ProgressMax;
    const float to = animateIn ? ProgressMax : ProgressMin;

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
    sequence.Kill();
    data = nullptr;
    Object()->Destroy();
}

void PlanetSpawner::SetProgress(float progress) { shell->Properties().SetFloat(ProgressProperty, progress); }
