#pragma once

#include <vector>

#include "battle/planets/PlanetData.h"
#include "flow/hologram/HologramPlanet.h"
#include "foundation/pools/ObjectPoolController.h"

class ScannerFXController;

class HologramPlanetPoolController final : public ObjectPoolController {
public:
    // The first planet in use with that id, if there is one.
    HologramPlanet* GetPlanet(int planetId) const {
        return FindActive<HologramPlanet>([=](const HologramPlanet& planet) { return planet.PlanetId() == planetId; });
    }
};

// Places the hologram planets, has the scanner reveal them, and passes on their input. The main planet is the shown
// level's starting planet, or, before a level is shown, a lone one at the origin.
class HologramLevelPlanetSpawner final : public Tracked {
public:
    Event<Vec2, Vec2> OnHologramPlanetDragged;  // the place on the screen, and the movement
    Event<> OnHologramPlanetTapped;
    Event<> OnPlayHologramPlanetTouchFinished;
    Event<const PlanetData*> OnPlanetBecameActive;

    void Initialize();
    void Execute();
    void Dispose() { planetPoolController.DestroyAllObjectsInPool(); }

    // Without the scanner every planet is revealed at once.
    void SpawnLevel(const PlanetDataList& currentLevelPlanetDatas, bool preparePlanetsForScannerFX,
                    bool enablePlanetGlitch);
    void SpawnMainHologramPlanet(bool showModel, bool showCoreFX);
    void HideHologramPlanetById(int id);
    void PreparePlanetsForUnloading();
    void DisablePlanetGlitch();
    void DisableScanner();
    void HideScannerPrompt();

    HologramPlanet* MainHologramPlanet() const { return mainHologramPlanet; }  // null after an unload
    const std::vector<Ref<HologramPlanet>>& ActivePlanets() const { return activePlanets; }

private:
    HologramPlanet* SpawnPlanet(Vec3 localPosition, bool isHumanPlanet, bool hasSpaceships);
    void ReturnPlanet(HologramPlanet* planet);
    void HologramPlanet_OnPlanetBecameActive(HologramPlanet* planet);

    Ref<ScannerFXController> scannerFXController;
    HologramPlanetPoolController planetPoolController;
    PlanetDataList planetsData;
    std::vector<Ref<HologramPlanet>> activePlanets;
    Ref<HologramPlanet> mainHologramPlanet;
};
