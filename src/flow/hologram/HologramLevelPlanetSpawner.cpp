/*
 * Turns a level's planet records into pooled hologram planets and takes them back again.
 * SpawnPlanet and ReturnPlanet are a pair: one subscribes to a planet's events and lists it in
 * activePlanets, the other undoes both. In a scanned show the starting planet appears at once and
 * the others are left to the scanner. Planets that become active are matched by id to their
 * records in planetsData, and the record is what listeners receive.
 */
#include "flow/hologram/HologramLevelPlanetSpawner.h"

#include <algorithm>

#include "battle/planets/PlanetDataExtensions.h"
#include "flow/GameManager.h"
#include "flow/hologram/HologramLevelSettings.h"
#include "flow/hologram/ScannerFXController.h"
#include "flow/input/GeneralInputReceiver.h"
#include "foundation/settings/SettingsConnector.h"

void HologramLevelPlanetSpawner::Initialize() {
    const HologramLevelSettings* settings = SettingsConnector::Instance()->HologramLevelSettings();
    scannerFXController = settings->ScannerFXController().Instantiate();
    scannerFXController->Initialize();

    planetPoolController.SetPooledObject(settings->HologramPlanet());
    // SpawnPlanet uses what the pool gives without a null check, so the pool must not run out,
    // however many planets a level has.
    planetPoolController.SetMaxPoolSize(ObjectPoolController::Unlimited);
    planetPoolController.Initialize(GameManager::InstanceTransform());
}

void HologramLevelPlanetSpawner::Execute() {
    for (HologramPlanet* planet : activePlanets) planet->Execute();
}

// Adds to activePlanets without clearing it, so PreparePlanetsForUnloading should have run first.
// The records must include a starting planet, because mainHologramPlanet is used unchecked after
// the loop.
void HologramLevelPlanetSpawner::SpawnLevel(const PlanetDataList& currentLevelPlanetDatas,
                                            bool preparePlanetsForScannerFX, bool enablePlanetGlitch) {
    planetsData = currentLevelPlanetDatas;
    for (const auto& record : planetsData) {
        HologramPlanet* planet = SpawnPlanet(record->Position(), PlanetDataExtensions::HasHumanOwner(record.get()),
                                             PlanetDataExtensions::HasOwner(record.get()));
        // The id is set before the planet can be enabled below, since
        // HologramPlanet_OnPlanetBecameActive finds the record by it.
        planet->SetPlanetId(record->Id());
        planet->ScaleForPopulation(record->Population());

        if (record->IsStartingPlanet()) mainHologramPlanet = planet;
        // Without the scanner each planet is enabled right here. With it, the starting planet is
        // left out of the scan, as it is shown after the loop and the scan is activated with its
        // object.
        if (!preparePlanetsForScannerFX) {
            planet->EnableWhenScanned();
        } else if (!record->IsStartingPlanet()) {
            scannerFXController->AddScannableObject(planet);
        }
        planet->ToggleGitch(enablePlanetGlitch);
    }

    mainHologramPlanet->ShowPlanetIstantly();
    mainHologramPlanet->ToggleEnergyFX(true);
    if (preparePlanetsForScannerFX) scannerFXController->ActivateScanning(mainHologramPlanet->Object());
}

void HologramLevelPlanetSpawner::SpawnMainHologramPlanet(bool showModel, bool showCoreFX) {
    // A second call replaces the main planet instead of adding another. The new one stands at the
    // local origin in the player's colour, without spaceships.
    if (mainHologramPlanet) ReturnPlanet(mainHologramPlanet);

    mainHologramPlanet = SpawnPlanet(Vec3(0), true, false);
    if (showModel) mainHologramPlanet->ShowPlanetIstantly();
    if (showCoreFX) mainHologramPlanet->ToggleEnergyFX(true);
}

void HologramLevelPlanetSpawner::HideHologramPlanetById(int id) {
    const auto found =
        std::ranges::find_if(activePlanets, [=](const HologramPlanet* planet) { return planet->PlanetId() == id; });
    // An unknown id is ignored, so asking twice for the same planet does no harm.
    if (found != activePlanets.end()) ReturnPlanet(*found);
}

// The glitch is switched off while activePlanets still lists the planets. The loop then takes from
// the back until the list is empty, because ReturnPlanet erases from it and would invalidate the
// iterators of a range loop.
void HologramLevelPlanetSpawner::PreparePlanetsForUnloading() {
    DisablePlanetGlitch();
    DisableScanner();
    while (!activePlanets.empty()) ReturnPlanet(activePlanets.back());
    planetsData.clear();
}

void HologramLevelPlanetSpawner::DisablePlanetGlitch() {
    for (HologramPlanet* planet : activePlanets) planet->ToggleGitch(false);
}

void HologramLevelPlanetSpawner::DisableScanner() { scannerFXController->DeactivateScanningEffect(); }

void HologramLevelPlanetSpawner::HideScannerPrompt() { scannerFXController->HidePrompt(); }

HologramPlanet* HologramLevelPlanetSpawner::SpawnPlanet(Vec3 localPosition, bool isHumanPlanet, bool hasSpaceships) {
    auto* planet = planetPoolController.GetAvailableFromPool<HologramPlanet>();
    planet->Object()->SetLocalPosition(localPosition);
    // Human ownership is tested first, as SpawnLevel passes "has an owner" for hasSpaceships. A
    // human's planet gets the player's colour and no ships, another owner's the enemy colour with
    // ships, and an unowned one the empty colour without ships.
    if (isHumanPlanet) {
        planet->SetPlanetColorAsPlayer();
    } else if (hasSpaceships) {
        planet->SetPlanetColorAsEnemy();
    } else {
        planet->SetPlanetColorAsEmpty();
    }
    planet->ToggleSpaceships(hasSpaceships && !isHumanPlanet);

    GeneralInputReceiver* input = planet->InputReceiver();
    // Planets are reused from the pool, so each of these subscriptions needs its removal in
    // ReturnPlanet; one left behind would report a tap twice after the next spawn.
    planet->OnPlanetBecameActive.Add(this, &HologramLevelPlanetSpawner::HologramPlanet_OnPlanetBecameActive);
    input->OnTap.Add(this, [this] { OnHologramPlanetTapped(); });
    input->OnDragging.Add(this, [this](Vec2 position, Vec2 delta) { OnHologramPlanetDragged(position, delta); });
    input->OnTouchFinished.Add(this, [this] { OnPlayHologramPlanetTouchFinished(); });

    activePlanets.emplace_back(planet);
    return planet;
}

void HologramLevelPlanetSpawner::ReturnPlanet(HologramPlanet* planet) {
    GeneralInputReceiver* input = planet->InputReceiver();
    planet->OnPlanetBecameActive.RemoveAll(this);
    input->OnTap.RemoveAll(this);
    input->OnDragging.RemoveAll(this);
    input->OnTouchFinished.RemoveAll(this);

    // The handlers are already gone, so nothing that deactivation raises on these events reaches
    // this spawner.
    planet->Deactivate();
    std::erase(activePlanets, planet);
    // Keeps MainHologramPlanet from handing out a planet that has gone back.
    if (mainHologramPlanet == planet) mainHologramPlanet = nullptr;
}

void HologramLevelPlanetSpawner::HologramPlanet_OnPlanetBecameActive(HologramPlanet* planet) {
    const auto record = std::ranges::find(planetsData, planet->PlanetId(), &PlanetData::Id);
    // With no record of that id, as when planetsData is empty, the event isn't raised.
    if (record != planetsData.end()) OnPlanetBecameActive(record->get());
}
