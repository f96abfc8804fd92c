/*
 * Sends a repeating scan wave out from an origin, reveals the planets it reaches and passes the
 * wave to shaders as global values. ActivateScanning works out the range and starts the tween;
 * each step runs AdvanceTo, and a finished tween starts the next until DeactivateScanningEffect
 * kills it. hologramPlanets has to be filled before ActivateScanning, because the range is
 * measured only there.
 */
#include "flow/hologram/ScannerFXController.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "flow/GameManager.h"
#include "flow/hologram/HologramPlanet.h"

namespace {

constexpr ShaderProperty ShockwavesCountId{"_ShockwavesCount"};
constexpr ShaderProperty ShockwavesId{"_Shockwaves"};
constexpr ShaderProperty ShockwavesRadiusId{"_ShockwaveRadius"};
constexpr ShaderProperty WidthId{"_WaveWidth"};

}  // namespace

void ScannerFXController::Declare(Fields& fields) {
    fields.Add("scanWaveAlpha", scanWaveAlpha);
    fields.Add("width", width);
    fields.Add("showScannablesDuration", showScannablesDuration);
    fields.Add("scanSpeed", scanSpeed);
    fields.Add("maxDistanceOffset", maxDistanceOffset);
    fields.Add("easeType", easeType);
    fields.Add("prompt", prompt);
    fields.Check(
        "showScannablesDuration", [this] { return showScannablesDuration > 0; }, "must be above 0");
    fields.Check(
        "scanSpeed", [this] { return scanSpeed > 0; }, "must be above 0");
    // Keeps maxScanDistance above 0 even with no planets or with all of them at the origin;
    // WriteShaderValues divides by it.
    fields.Check(
        "maxDistanceOffset", [this] { return maxDistanceOffset > 0; }, "must be above 0");
}

// WriteShaderValues reads the scale of this parent, so this has to run before any scan.
void ScannerFXController::Initialize() { Object()->SetParent(GameManager::InstanceTransform(), Keep::LocalPose); }

void ScannerFXController::ActivateScanning(SceneObject* originTransform) {
    scannerOrigin = originTransform;
    Object()->SetLocalPosition(originTransform->LocalPosition());
    Object()->SetActive(true);
    if (prompt) prompt->SetActive(true);

    float farthest = 0;
    for (const HologramPlanet* planet : hologramPlanets) farthest = std::max(farthest, DistanceTo(planet));
    // With planets 4 and 10 away and an offset of 2, the wave runs to 12; at a speed of 6 that
    // takes 2 seconds.
    maxScanDistance = farthest + maxDistanceOffset;
    WriteShaderValues(0);
    StartScannerTween(maxScanDistance / scanSpeed);
}

void ScannerFXController::DeactivateScanningEffect() {
    scannerTween.Kill();
    Object()->SetActive(false);
    // Global shader values outlast the deactivated object, so the count has to be reset here.
    Shader::Globals().SetInt(ShockwavesCountId, 0);
    hologramPlanets.clear();
}

void ScannerFXController::HidePrompt() {
    if (prompt) prompt->SetActive(false);
}

void ScannerFXController::StartScannerTween(float duration) {
    // Each wave starts its reveal lead from zero again.
    rate = 0;
    scannerTween.Kill();
    scannerTween = Tween::FromTo(this, 0, maxScanDistance, duration, [this](float distance) { AdvanceTo(distance); })
                       .Eased(easeType)
                       .OnComplete([this, duration] { StartScannerTween(duration); });
}

void ScannerFXController::AdvanceTo(float currentScanDistance) {
    // rate grows to 1 within showScannablesDuration seconds and pulls the reveal ahead of the
    // visible wave. With the wave at 3 of 12 and a rate of 0.5, planets up to 7.5 away are
    // revealed.
    rate += Time::DeltaTime() / showScannablesDuration;
    const float revealDistance = Math::Lerp(currentScanDistance, maxScanDistance, rate);
    for (HologramPlanet* planet : hologramPlanets) {
        // This can raise OnPlanetBecameActive; a handler must not call DeactivateScanningEffect,
        // which would clear the list during this loop.
        if (DistanceTo(planet) <= revealDistance) planet->EnableWhenScanned();
    }
    WriteShaderValues(currentScanDistance);
}

// The shaders work in world space, where a level that stands on a table is scaled.
void ScannerFXController::WriteShaderValues(float currentScanDistance) const {
    // Only x is read, so the world root is taken to be scaled evenly.
    const float worldScale = Object()->Parent()->WorldScale().x;
    const Vec4 shockwave(scannerOrigin->Position(), scanWaveAlpha.Evaluate(currentScanDistance / maxScanDistance));
    const float radius = currentScanDistance * worldScale;

    Shader::Globals().SetInt(ShockwavesCountId, 1);
    Shader::SetGlobalArray(ShockwavesId, std::span(&shockwave, 1));
    Shader::Globals().SetFloat(WidthId, width * worldScale);
    Shader::SetGlobalArray(ShockwavesRadiusId, std::span(&radius, 1));
}

float ScannerFXController::DistanceTo(const HologramPlanet* planet) const {
    // Local positions compare correctly only while the origin and the planets share a parent; the
    // world scale then has no effect on the reveal.
    return glm::distance(scannerOrigin->LocalPosition(), planet->LocalPosition());
}
