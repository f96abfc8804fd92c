/*
 * Waits for a current LevelController, then once hooks up its events, loads the chosen level and
 * runs the camera in every update from there on. The loading event aims the camera and picks the
 * skybox from the level's data; completion enables planet selection and brings in the
 * reinforcements, and the end of gameplay disables selection again.
 */
#include "flow/BattleDriver.h"

#include "battle/players/PlayerController.h"
#include "battle/players/PlayerHuman.h"
#include "battle/reinforcements/ReinforcementManager.h"
#include "engine/content/Fields.h"
#include "flow/ApplicationHelper.h"
#include "flow/GameManager.h"
#include "flow/GamePause.h"
#include "flow/camera/CameraController.h"
#include "levels/LevelController.h"
#include "levels/data/LevelData.h"
#include "levels/skybox/SkyboxController.h"

using VX::Level::Data::LevelDataExtensions;

namespace {

void TogglePlanetSelection(bool isEnabled) {
    // A battle without a human player has no selector to switch, so this does nothing.
    if (PlayerHuman* human = LevelController::Current()->PlayerController()->GetPlayerHuman()) {
        human->PlanetSelector()->TogglePlanetSelection(isEnabled);
    }
}

}  // namespace

void BattleDriver::Declare(Fields& fields) {
    fields.Add("levelIndex", levelIndex);
    fields.Add("cameraController", cameraController);
}

void BattleDriver::Update() {
    // Until then the camera is not executed either, as Begin has not initialised it.
    if (!LevelController::Current()) return;
    if (!hasBegun) Begin();
    cameraController->Execute();
}

void BattleDriver::Begin() {
    hasBegun = true;
    ApplicationHelper::ConfigureForGameScene(false);
    GameManager::Instance()->SkyboxController()->ToggleSkyboxImmediately(true);
    cameraController->Initialize();
    cameraController->EnableInputDetection();

    LevelController* level = LevelController::Current();
    // Subscribed before LoadLevel, so that events raised during that call are not missed.
    level->OnLevelLoading.Add(this, &BattleDriver::LevelController_OnLevelLoading);
    level->OnLevelLoadComplete.Add(this, &BattleDriver::LevelController_OnLevelLoadComplete);
    level->OnLevelGameplayFinished.Add(this, [] { TogglePlanetSelection(false); });
    level->OnHumanPlayerExecutedMove.Add(this, [] { GameManager::Instance()->GamePause()->Unpause(); });
    level->LoadLevel(levelIndex);
}

void BattleDriver::LevelController_OnLevelLoading() {
    const auto* level = LevelController::Current()->LevelData();
    // The distance is measured from this same centre, so the camera's target and its range belong
    // together.
    const Vec3 center = LevelDataExtensions::GetCenterPosition(level);
    cameraController->Setup(center, LevelDataExtensions::GetFurthestPlanetDistanceFromPosition(level, center),
                            level->CameraData());
    GameManager::Instance()->SkyboxController()->SetSkybox(level->SkyboxType());
}

void BattleDriver::LevelController_OnLevelLoadComplete() {
    TogglePlanetSelection(true);
    LevelController::Current()->ReinforcementManager()->AnimateIn();
}
