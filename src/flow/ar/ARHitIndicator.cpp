/*
 * Shows, fades and hides the placement marker, and brings up a hint if the player is slow to tap
 * it. Initialize records the material's own alpha, which both the fade and its cancelling return
 * to. DisableIndicator ends the fade and the countdown as well, so neither can change a hidden
 * marker later.
 */
#include "flow/ar/ARHitIndicator.h"

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "flow/input/GeneralInputReceiver.h"
#include "foundation/utilities/InvokeHelper.h"

namespace {

const ShaderProperty GlitchEnabled("_GlitchEnabled");
const ShaderProperty Alpha("_Alpha");

}  // namespace

void ARHitIndicator::Declare(Fields& fields) {
    fields.Add("indicatorModel", indicatorModel);
    fields.Add("coreFX", coreFX);
    fields.Add("indicatorInputReceiver", indicatorInputReceiver);
    fields.Add("tapIndicatorHint", tapIndicatorHint);
    fields.Add("showTapIndicatorHintDelay", showTapIndicatorHintDelay);
    fields.Add("planetFadeInDuration", planetFadeInDuration);
}

void ARHitIndicator::Initialize() {
    // Read before any fade writes to the material, or a passing value would become the default.
    defaultAlpha = indicatorModel->MaterialInstance()->GetFloat(Alpha);
    indicatorModel->MaterialInstance()->SetFloat(GlitchEnabled, 0);
    indicatorInputReceiver->OnTap.Add(this, &ARHitIndicator::IndicatorInputReceiver_OnTap);
    DisableIndicator();
}

void ARHitIndicator::Dispose() {
    alphaTween.Kill();
    StopTapIndicatorShowCountdown();
}

void ARHitIndicator::EnableIndicatorCoreFX() { coreFX->SetActive(true); }

void ARHitIndicator::FadeInIndicator() {
    alphaTween.Kill();
    // Transparent before it is shown, so that no frame has the planet at full strength.
    SetAlpha(0);
    EnableIndicator();
    alphaTween = Tween::FromTo(this, 0, defaultAlpha, planetFadeInDuration, [this](float alpha) { SetAlpha(alpha); });
}

void ARHitIndicator::DisableIndicator() {
    // A fade cut off at, say, 0.3 would leave the planet faint, and EnableIndicator does not touch
    // the alpha.
    TryKillFadeTween();
    StopTapIndicatorShowCountdown();
    tapIndicatorHint->SetActive(false);
    ToggleModel(false);
    coreFX->SetActive(false);
}

void ARHitIndicator::StartCountdownForTapHint() {
    // A repeated call starts the wait afresh instead of leaving two countdowns running.
    StopTapIndicatorShowCountdown();
    showTapIndicatorEnumerator = InvokeHelper::Invoke(
        this, [this] { tapIndicatorHint->SetActive(true); }, showTapIndicatorHintDelay);
}

void ARHitIndicator::IndicatorInputReceiver_OnTap() {
    // Comes before the event, so a countdown that a listener starts is not cancelled here.
    StopTapIndicatorShowCountdown();
    tapIndicatorHint->SetActive(false);
    OnIndicatorTap();
}

void ARHitIndicator::ToggleModel(bool show) {
    indicatorModel->Object()->SetActive(show);
    // The tap area follows the model, so a hidden planet takes no taps.
    indicatorInputReceiver->Object()->SetActive(show);
}

void ARHitIndicator::SetAlpha(float alpha) { indicatorModel->MaterialInstance()->SetFloat(Alpha, alpha); }

void ARHitIndicator::TryKillFadeTween() {
    if (!alphaTween.IsActive()) return;

    alphaTween.Kill();
    SetAlpha(defaultAlpha);
}

void ARHitIndicator::StopTapIndicatorShowCountdown() { InvokeHelper::CancelInvoke(showTapIndicatorEnumerator); }
