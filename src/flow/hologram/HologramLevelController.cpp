/*
 * Runs the life of a hologram level: campaign and generated levels, fresh or restarted, all go
 * through Show, which unloads the old level, stores the new one and has the planet spawner build
 * it. Events from the spawner and the gesture handler are filtered here and passed on to
 * listeners. currentLevelData decides whether a hologram counts as active, while loadLevelIndex
 * tells which campaign level it is. Initialize must come before any show or unload, because both
 * use the start hint and the scanner.
 */
#include "flow/hologram/HologramLevelController.h"

#include <utility>

#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "flow/hologram/HologramLevelSettings.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/settings/SettingsConnector.h"
#include "framework/haptics/HapticManager.h"
#include "levels/LevelController.h"
#include "levels/data/LevelData.h"
#include "levels/data/LevelDataManager.h"
#include "levels/generator/LevelDataCreator.h"
#include "levels/skybox/SkyboxController.h"
#include "ui/cutscenes/CutsceneController.h"
#include "ui/dialogs/DialogController.h"

using VX::Level::Data::LevelData;
using VX::Level::Data::LevelDataExtensions;
using VX::Level::Data::Creator::LevelDataCreator;

namespace {

// Campaign levels count from 1, so 0 can't be mistaken for one of them.
constexpr int NoCampaignLevel = 0;

const HologramLevelSettings* Settings() { return SettingsConnector::Instance()->HologramLevelSettings(); }

}  // namespace

void HologramLevelController::Initialize() {
    planetSpawner.Initialize();
    planetSpawner.OnHologramPlanetDragged.Add(this, [this](Vec2 screenPosition, Vec2 delta) {
        if (planetInputDetectionEnabled) OnPlayerHologramPlanetDragged(screenPosition, delta);
    });
    planetSpawner.OnHologramPlanetTapped.Add(this, &HologramLevelController::PlanetSpawner_OnHologramPlanetTapped);
    // Passed on even while planet input is off, unlike drags and taps, so a listener still learns
    // that a touch has ended.
    planetSpawner.OnPlayHologramPlanetTouchFinished.Add(this, [this] { OnPlayHologramPlanetTouchFinished(); });
    planetSpawner.OnPlanetBecameActive.Add(this, &HologramLevelController::TryShowReinforcementsSpawnerPointForPlanet);

    startLevelHint = Settings()->StartLevelHint().Instantiate(GameManager::InstanceTransform());
    startLevelHint->SetActive(false);

    onScreenGestureHandler.OnPinchWithVelocity.Add(
        this, [this](float pinch, float velocity) { OnPlayerHologramPlanetPinched(pinch, velocity); });
}

void HologramLevelController::ExecuteHologramLevel() {
    // Runs before the check below, so pinches are read even when no hologram is shown.
    onScreenGestureHandler.Execute();
    if (!IsHologramLevelActive()) return;

    planetSpawner.Execute();
    reinforcementsHandler.Execute();
}

void HologramLevelController::Dispose() {
    Unload();
    planetSpawner.Dispose();
}

// Only a change of index shows anything; a restart of the same level has to go through
// ShowCurrentHologramLevelForGameRestart, which skips this comparison.
void HologramLevelController::ShowHologramLevel(int levelIndex) {
    if (levelIndex != loadLevelIndex) ShowCampaignLevel(levelIndex, false);
}

void HologramLevelController::ShowHologramLevelForNextLevel() {
    const int levels = LevelController::Current()->Data()->CountLevels();
    // The clamp keeps a finished campaign on its last level. With 10 levels, 3 completed gives
    // level 4, and 10 completed is clamped to 9 and gives level 10.
    ShowHologramLevel(Math::Clamp(RuntimeDataManager::GetLastLevelCompleted(), 0, levels - 1) + 1);
}

void HologramLevelController::ShowHologramLevelGenerated() {
    Show(LevelDataCreator::LevelData(), NoCampaignLevel, false);
}

void HologramLevelController::ShowCurrentHologramLevelForGameRestart(int level) { ShowCampaignLevel(level, true); }

void HologramLevelController::ShowCurrentHologramLevelForGameRestart() {
    Show(LevelDataCreator::LevelData(), NoCampaignLevel, true);
}

void HologramLevelController::ShowCampaignLevel(int levelIndex, bool instantly) {
    const VX::Level::Data::LevelDataManager& levels = *LevelController::Current()->Data();
    auto level = levels.GetLevelData(levelIndex);
    // Returning before Show leaves the present hologram and its index untouched when the level
    // doesn't exist.
    if (!level) {
        return Log::Error("There is no level {} to show: the campaign has levels 1 to {}, from the files in '{}'",
                          levelIndex, levels.CountLevels(), VX::Level::Data::LevelDataManager::LevelsFolder);
    }
    Show(std::move(level), levelIndex, instantly);
}

// Takes the level by value, so it stays alive through the unload even if it is the very level
// being shown. Listeners of OnHologramLevelGoingToBeShown are called while the old hologram is
// still in place. A null level changes nothing and raises no event.
void HologramLevelController::Show(std::shared_ptr<LevelData> level, int levelIndex, bool instantly) {
    if (!level) return;

    // Set before the spawning, because a planet that becomes active leads to
    // TryShowReinforcementsSpawnerPointForPlanet, which reads it. The spawn point data is handed
    // over early for the same reason.
    isLevelShowingInstantly = instantly;
    OnHologramLevelGoingToBeShown();
    // Also for a restart: one that comes in the middle of a load finds part of the last hologram still there.
    UnloadCurrentLevelAndVisualsInstantly();

    currentLevelData = std::move(level);
    reinforcementsHandler.SetReinforcementSpawnPointsData(currentLevelData->ReinforcementSpawnPointsData());
    GameManager::Instance()->SkyboxController()->SetSkybox(currentLevelData->SkyboxType());
    GameManager::Instance()->SkyboxController()->ToggleSkybox(true);
    // Has to follow the unload above, which resets the index to 0.
    loadLevelIndex = levelIndex;

    planetSpawner.SpawnLevel(currentLevelData->PlanetsData(), !instantly, !instantly);
    // In a scanned show the starting planet is not among the scanner's objects, so its spawner
    // point is asked for here.
    TryShowReinforcementsSpawnerPointForPlanet(LevelDataExtensions::GetStartingPlanet(currentLevelData.get()));
    planetInputDetectionEnabled = !instantly;
    OnHologramLevelShown();
}

// Ends the prompts and planet input but keeps the planets and the level data, so that planets can
// still be hidden one by one by id until an unload takes the rest.
void HologramLevelController::PrepareForGameStart() {
    OnHologramLevelPreparingForGameStart();
    planetSpawner.DisableScanner();
    startLevelHint->SetActive(false);
    planetInputDetectionEnabled = false;
}

// Differs from UnloadCurrentLevelAndVisualsInstantly only in fading the spawner points instead of
// destroying them; the planets go the same way in both.
void HologramLevelController::AnimateOutCurrentLevel() {
    reinforcementsHandler.FadeOutReinforcementSpawnerPoints();
    Unload();
}

void HologramLevelController::UnloadCurrentLevelAndVisualsInstantly() {
    reinforcementsHandler.DestroyReinforcementSpawnerPoints();
    Unload();
}

// Can run with nothing shown, as on the first Show. Clearing currentLevelData makes
// IsHologramLevelActive false, which also stops a cut-scene callback that arrives later from
// starting the level.
void HologramLevelController::Unload() {
    loadLevelIndex = NoCampaignLevel;
    currentLevelData = nullptr;
    planetSpawner.PreparePlanetsForUnloading();
    reinforcementsHandler.PrepareForLevelUnloading();
    startLevelHint->SetActive(false);
}

void HologramLevelController::ShowMainHologramPlanetModel() {
    if (HologramPlanet* planet = planetSpawner.MainHologramPlanet()) planet->ShowPlanetIstantly();
}

void HologramLevelController::ToggleMainHologramPlanetGlitchFX(bool enable) {
    if (HologramPlanet* planet = planetSpawner.MainHologramPlanet()) planet->ToggleGitch(enable);
}

SceneObject* HologramLevelController::MainPlanetTransform() const {
    const HologramPlanet* planet = planetSpawner.MainHologramPlanet();
    return planet ? planet->Object() : nullptr;
}

void HologramLevelController::ShowStartLevelHint() { startLevelHint->SetActive(true); }

void HologramLevelController::HideStartPrompts() {
    planetSpawner.HideScannerPrompt();
    startLevelHint->SetActive(false);
}

void HologramLevelController::SpawnRewardReinforcementsIndicators() {
    if (IsHologramLevelActive())
        reinforcementsHandler.TryShowRewardedSpawnerPoint(currentLevelData->PlanetsData(), isLevelShowingInstantly);
}

void HologramLevelController::PlanetSpawner_OnHologramPlanetTapped() {
    // A tap that comes during a pinch is dropped, so zooming with a finger on a planet doesn't
    // start the level.
    if (!planetInputDetectionEnabled || onScreenGestureHandler.IsPinching()) return;

    planetSpawner.DisablePlanetGlitch();
    ZQ::Haptics::HapticManager::Impact(Settings()->HologramTapFeedbackStrength());
    const auto startLevel = [this] {
        // The hologram may have been unloaded while the film ran.
        if (IsHologramLevelActive()) OnPlayerHologramPlanetTapped(loadLevelIndex);
    };
    // The start is handed over as a callback, so the tap event is raised when the cut-scene
    // controller calls it and not directly from here.
    if (VX::Cutscene::CutsceneController::Instance()->TryStartCutscene(loadLevelIndex, startLevel))
        VX::Dialog::DialogController::Instance()->TryStopDialog();
}

void HologramLevelController::TryShowReinforcementsSpawnerPointForPlanet(const PlanetData* planetData) {
    reinforcementsHandler.TryShowSpawnerPointForPlanet(planetData, isLevelShowingInstantly);
}
