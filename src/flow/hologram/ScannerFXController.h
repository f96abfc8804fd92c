#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class HologramPlanet;

// The wave that runs out from the starting planet, again and again, and reveals the other hologram planets. The
// reveal runs ahead of the first wave, so that a wide level does not keep the player waiting. The shaders draw the
// wave from global values (shaders/include/ScanWave.glsl).
class ScannerFXController final : public Component {
public:
    void Declare(Fields& fields) override;

    void Initialize();
    void AddScannableObject(HologramPlanet* planet) { hologramPlanets.emplace_back(planet); }
    void ActivateScanning(SceneObject* originTransform);
    // Also forgets the planets.
    void DeactivateScanningEffect();
    // Until the next activation, the wave runs on without its words.
    void HidePrompt();

private:
    void StartScannerTween(float duration);
    void AdvanceTo(float currentScanDistance);
    void WriteShaderValues(float currentScanDistance) const;
    float DistanceTo(const HologramPlanet* planet) const;

    Curve scanWaveAlpha{1.0f};  // over the wave's way, from 0 to 1
    float width = 1;
    float showScannablesDuration = 3;
    float scanSpeed = 6;
    float maxDistanceOffset = 3;  // how far the wave runs beyond the last planet
    Ease easeType = Ease::Linear;
    Ref<SceneObject> prompt;  // the words that say how a level starts

    std::vector<Ref<HologramPlanet>> hologramPlanets;
    Ref<SceneObject> scannerOrigin;
    float maxScanDistance = 0;
    float rate = 0;  // the reveal's lead: at 1 it has reached every planet
    Tween scannerTween;
};
