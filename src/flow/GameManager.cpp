#include "flow/GameManager.h"

#include "battle/reinforcements/ReinforcementManager.h"
#include "engine/content/Fields.h"
#include "flow/GamePause.h"
#include "foundation/data/GameCompletionTracker.h"
#include "foundation/effects/FXAndSFXManager.h"
#include "foundation/sound/GlobalMusicManager.h"
#include "foundation/sound/SoundNames.h"
#include "levels/LevelController.h"
#include "levels/lines/MovementLineManager.h"
#include "levels/skybox/SkyboxController.h"

GameManager::GameManager() : gameCompletionTracker(std::make_unique<::GameCompletionTracker>()) {}
GameManager::~GameManager() = default;

void GameManager::Declare(Fields& fields) {
    fields.Add("skyboxController", skyboxController);
    fields.Add("movementLineManager", movementLineManager);
    fields.Add("fxAndSfxManager", fxAndSfxManager);
}

void GameManager::Start() {
    instance = this;
    GlobalMusicManager::Instance()->PlayMusic(SoundNames_Music::MainMusic);
    skyboxController->Initialize();

    levelController = std::make_unique<::LevelController>();
    levelController->Initialize();
    gameCompletionTracker->Initialize();
    fxAndSfxManager->Initialize();
    movementLineManager->Initialize();
    gamePause = std::make_unique<::GamePause>();
}

// All of this also runs while the game is paused; a pause only stops the time that the controllers read.
void GameManager::Update() { levelController->ExecuteLevel(); }

void GameManager::LateUpdate() { levelController->LateExecuteLevel(); }

void GameManager::OnDestroyed() {
    if (instance != this) return;  // it never started

    ReinforcementManager::ClearReinforcement();
    levelController->UnloadLevel();
    fxAndSfxManager->Dispose();
    gamePause->Dispose();
    movementLineManager->Dispose();
    instance = nullptr;
}
