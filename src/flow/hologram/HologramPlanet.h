#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "foundation/pools/PooledObject.h"

class GeneralInputReceiver;
class HologramSpaceshipGroup;
class Material;
class MeshRenderer;

// One pooled planet of the level preview. It is handed out hidden, and revealed once, at once or by the scanner.
class HologramPlanet final : public PooledObject {
public:
    Event<HologramPlanet*> OnPlanetBecameActive;

    void Declare(Fields& fields) override;

    void Initialize() override;
    void Dispose() override;
    void Deactivate() override;
    void Execute();

    int PlanetId() const { return planetId; }
    void SetPlanetId(int id) { planetId = id; }
    bool PlanetActive() const { return planetActive; }  // it has been revealed
    Vec3 LocalPosition() const;
    GeneralInputReceiver* InputReceiver() const { return inputReceiver; }

    void ScaleForPopulation(int population);
    void SetPlanetColorAsPlayer();
    void SetPlanetColorAsEnemy() { SetPlanetColorAndEnabledScannerFX(unkownPlanetMaterial); }
    void SetPlanetColorAsEmpty() { SetPlanetColorAndEnabledScannerFX(emptyPlanetMaterial); }

    // After the colour is set, which gives the model a new material.
    void ToggleGitch(bool enable);
    void ToggleEnergyFX(bool toggle);
    void ToggleSpaceships(bool toggle);
    void ToggleInputReceiver(bool toggle);

    void ShowPlanetIstantly();
    // Does nothing to a planet that is revealed already, or back in its pool.
    void EnableWhenScanned();
    void KillAlphaTween() { alphaTween.Kill(); }

private:
    void SpawnSpaceshipGroupOnPlanet();
    void SetPlanetColorAndEnabledScannerFX(const std::shared_ptr<Material>& targetMaterial);
    void FadeInPlanetAndSpaceships();
    void ShowSpaceships(bool instantly);
    void ClearHologramSpaceshipGroups();

    Ref<MeshRenderer> planetModel;
    Ref<SceneObject> energyFX;  // optional
    Ref<SceneObject> scannerFX;
    Ref<GeneralInputReceiver> inputReceiver;
    std::shared_ptr<Material> playerPlanetMaterial;
    std::shared_ptr<Material> unkownPlanetMaterial;  // an opponent's
    std::shared_ptr<Material> emptyPlanetMaterial;
    float planetScaleUpDuration = 1;
    Ease planetScaleUpEase = Ease::OutBack;
    float glitchRandomModifierRangeMin = 0.1f;
    float glitchRandomModifierRangeMax = 1;

    Tween alphaTween;  // grows the model
    Ref<HologramSpaceshipGroup> spaceshipGroup;
    bool showSpaceShips = false;
    bool planetActive = false;
    int planetId = 0;
    float scale = 1;
};
