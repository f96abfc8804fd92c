// The GameManager's pause, its settings menu and the quick battle's own panels. A menu stops time at once and lets it
// run again when it closes, unless the player has stopped it with the pause button.

#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/GamePause.h"
#include "framework/adapters/VXAnalytics.h"
#include "levels/LevelController.h"

void GameManager::SubscribeToMenus() {}

// The buttons and panels around the play area

void GameManager::ToggleSettingsButton(bool) {}

void GameManager::ToggleSettingsAndSatelliteButtons(bool show) {
    if (!IsAR()) return ToggleSettingsButton(show);
}

void GameManager::ToggleQuickBattleButtons(bool) {}

// All that surrounds a quick battle's hologram.
void GameManager::ToggleQuickBattleControls(bool show) {
    ToggleQuickBattleButtons(show);
    ToggleSettingsAndSatelliteButtons(show);
}

void GameManager::HideHologramAndInGamePanels() {
    ToggleSettingsButton(false);
    ToggleQuickBattleButtons(false);
}

void GameManager::ShowHologramAndInGamePanels() {
    const bool isHologramStage = false;
    if (isHologramStage && IsQuickBattle()) return ToggleQuickBattleControls(true);

    if (!isHologramStage || !IsAR()) ToggleSettingsButton(true);
}

// Pause

void GameManager::InstantPauseIfNotToggledToStopTime() {}

void GameManager::UnpauseIfNotToggledToStopTime() {}

void GameManager::CorrectEndOfFrameGamePauseState() { StartRoutine(ApplyPauseButtonAtEndOfFrame()); }

Routine GameManager::ApplyPauseButtonAtEndOfFrame() { co_await Wait::EndOfFrame(); }

void GameManager::UIPanelInGame_OnButtonPauseClicked() {
    gamePause->IsPaused() ? gamePause->Unpause() : gamePause->Pause();
}

void GameManager::LevelController_OnHumanPlayerExecutedMove() {
    if (!gamePause->IsPaused()) return;

    gamePause->Unpause();
}

// The settings menu

void GameManager::UIPanelSettings_OnPanelShowStarted() {}

void GameManager::UIPanelSettings_OnButtonSettingsClicked() {
    if (levelController->IsLevelLoaded()) {
        InstantPauseIfNotToggledToStopTime();
    }
    ToggleQuickBattleButtons(false);
}

void GameManager::UIPanelSettings_OnButtonResumeClicked() {
    if (levelController->IsLevelLoaded()) {
        UnpauseIfNotToggledToStopTime();
    }
    ToggleSettingsButton(true);

    // In AR the menu can also be opened while the player is still finding a place for the world.

    if (IsQuickBattle()) ToggleQuickBattleButtons(!levelController->IsLevelLoaded());
}

void GameManager::UIPanelSettings_OnButtonLevelSelectClicked() {
    VXAnalytics::LogLevelQuit(levelController->LevelIndex());
}

void GameManager::UIPanelSettings_OnButtonReturnHomeClicked() {
    VXAnalytics::LogLevelQuit(levelController->LevelIndex());
    GoBackToTitleScreen();
}
