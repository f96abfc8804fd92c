#include "flow/GameManager.h"

#include "battle/reinforcements/ReinforcementManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "flow/GameController.h"
#include "flow/GamePause.h"
#include "flow/hologram/HologramLevelController.h"
#include "flow/loading/SceneLoader.h"
#include "flow/tutorials/TutorialController.h"
#include "foundation/data/GameCompletionTracker.h"
#include "foundation/data/GameConfig.h"
#include "foundation/effects/FXAndSFXManager.h"
#include "foundation/sound/GlobalMusicManager.h"
#include "foundation/sound/SoundNames.h"
#include "levels/LevelController.h"
#include "levels/lines/MovementLineManager.h"
#include "levels/skybox/SkyboxController.h"
#include "ui/framework/UIExitLevelSequence.h"

GameManager::GameManager() : gameCompletionTracker(std::make_unique<::GameCompletionTracker>()) {}
GameManager::~GameManager() = default;

bool GameManager::IsAR() { return GameConfigExtensions::IsAR(GameConfig::SelectedXRMode()); }
bool GameManager::IsQuickBattle() { return GameConfigExtensions::IsQuickBattle(GameConfig::SelectedGameMode()); }

void GameManager::Declare(Fields& fields) {
    fields.Add("skyboxController", skyboxController);
    fields.Add("fxAndSfxManager", fxAndSfxManager);
    fields.Add("uiPanelManager", uiPanelManager);
    fields.Add("uiExitLevelSequence", uiExitLevelSequence);
    fields.Add("movementLineManager", movementLineManager);
    fields.Add("gameController", gameController);
}

// Each of these may use those before it.
void GameManager::Start() {
    instance = this;
    GlobalMusicManager::Instance()->PlayMusic(SoundNames_Music::MainMusic);
    skyboxController->Initialize();

    levelController = std::make_unique<::LevelController>();
    levelController->Initialize();
    levelController->OnLevelComplete.Add(this, &GameManager::LevelController_OnLevelComplete);
    levelController->OnLevelLoading.Add(this, &GameManager::LevelController_OnLevelLoading);
    levelController->OnLevelUnloading.Add(this, &GameManager::LevelController_OnLevelUnloading);
    levelController->OnHumanPlayerExecutedMove.Add(this, &GameManager::LevelController_OnHumanPlayerExecutedMove);
    hologramLevelController = std::make_unique<::HologramLevelController>();
    hologramLevelController->Initialize();
    gameCompletionTracker->Initialize();
    fxAndSfxManager->Initialize();

    // The panels hide as they are initialised, which no handler is to see.
    uiPanelManager->Initialize();
    SubscribeToMenus();
    SubscribeToStagePanels();
    SubscribeToRewards();

    movementLineManager->Initialize();
    gamePause = std::make_unique<::GamePause>();
    tutorialController = std::make_unique<::TutorialController>();
    tutorialController->Initialize();
    gameController->Initialize();
    SubscribeToGameController();
    SceneLoader::OnLoadingAnimationInComplete.Add(this, &GameManager::SceneLoader_OnLoadingAnimationInComplete);
}

// All of this also runs while the game is paused; a pause only stops the time that the controllers read.
void GameManager::Update() {
    uiPanelManager->Execute();
    levelController->ExecuteLevel();
    hologramLevelController->ExecuteHologramLevel();
    gameController->Execute();
}

void GameManager::LateUpdate() { levelController->LateExecuteLevel(); }

void GameManager::SceneLoader_OnLoadingAnimationInComplete() { levelController->UnloadLevel(); }

// The flow loads a level only at the start. A tool or a test that loads one directly jumps there first, through
// SkipToBattle; a load in any other stage is a fault of the flow.
void GameManager::LevelController_OnLevelLoading() {
    if (!stage.Is(GameStage::Start))
        Log::Error("The game scene cannot load a level in stage {}", EnumName(stage.Current()));
}

// A jump whose battle never begins ends with its level.
void GameManager::LevelController_OnLevelUnloading() { isSkippingToBattle = false; }

// A tool's jump to a battle leaves whatever the scene was doing on its way, such as a satellite coming back. So the
// stages are not checked from the jump until the battle begins, or its level is unloaded.
void GameManager::EnterStage(GameStage to, std::string_view cause) {
    isSkippingToBattle ? stage.Skip(to) : stage.Enter(to, cause);
}

void GameManager::OnDestroyed() {
    if (instance != this) return;  // it never started

    ReinforcementManager::ClearReinforcement();
    hologramLevelController->Dispose();
    levelController->UnloadLevel();
    gameController->Dispose();
    fxAndSfxManager->Dispose();
    gamePause->Dispose();
    movementLineManager->Dispose();
    uiPanelManager->Dispose();
    instance = nullptr;
}
