// The GameManager's pause, its settings menu and the quick battle's own panels. A menu stops time at once and lets it
// run again when it closes, unless the player has stopped it with the pause button.

#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/GamePause.h"
#include "flow/hologram/HologramLevelController.h"
#include "flow/tutorials/TutorialController.h"
#include "framework/adapters/VXAnalytics.h"
#include "levels/LevelController.h"
#include "levels/generator/LevelDataCreator.h"
#include "ui/dialogs/DialogController.h"
#include "ui/framework/UIExitLevelSequence.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/panels/UIPanelDifficultyLevel.h"
#include "ui/panels/UIPanelInGame.h"
#include "ui/panels/UIPanelLevelSelection.h"
#include "ui/panels/UIPanelReinforcement.h"
#include "ui/panels/UIPanelReloadLevel.h"
#include "ui/panels/UIPanelSatelliteBackButton.h"
#include "ui/panels/UIPanelSettings.h"

using VX::Dialog::DialogController;
using VX::Level::Data::Creator::LevelDataCreator;

// Start creates gamePause and tutorialController only after this call, and handlers below use
// them, so these events must not be raised before Start has got that far.
void GameManager::SubscribeToMenus() {
    GetPanel<UIPanelInGame>()->OnButtonPauseClicked.Add(this, &GameManager::UIPanelInGame_OnButtonPauseClicked);

    auto* settings = GetPanel<UIPanelSettings>();
    settings->OnPanelShowStarted.Add(this, &GameManager::UIPanelSettings_OnPanelShowStarted);
    settings->OnButtonSettingsClicked.Add(this, &GameManager::UIPanelSettings_OnButtonSettingsClicked);
    settings->OnButtonResumeClicked.Add(this, &GameManager::UIPanelSettings_OnButtonResumeClicked);
    settings->OnButtonRestartClicked.Add(this, &GameManager::UIPanelSettings_OnButtonRestartClicked);
    settings->OnButtonLevelSelectClicked.Add(this, &GameManager::UIPanelSettings_OnButtonLevelSelectClicked);
    settings->OnButtonReturnHomeClicked.Add(this, &GameManager::UIPanelSettings_OnButtonReturnHomeClicked);

    auto* difficulty = GetPanel<UIPanelDifficultyLevel>();
    difficulty->OnOpenButtonClicked.Add(this, &GameManager::UIPanelDifficultyLevel_OnOpenButtonClicked);
    difficulty->OnShowPanelComplete.Add(this, &GameManager::UIPanelDifficultyLevel_OnShowPanelComplete);
    difficulty->OnPanelHidden.Add(this, &GameManager::UIPanelDifficultyLevel_OnPanelHidden);
    GetPanel<UIPanelReloadLevel>()->OnButtonClicked.Add(this, &GameManager::UIPanelReloadLevel_OnButtonClicked);
}

// The buttons and panels around the play area

void GameManager::ToggleSettingsButton(bool show) { GetPanel<UIPanelSettings>()->ToggleSettingsButton(show); }

void GameManager::ToggleSettingsAndSatelliteButtons(bool show) {
    // Outside AR only the settings button is switched. In AR the satellite's back button is
    // switched in its place, and the settings button keeps its state.
    if (!IsAR()) return ToggleSettingsButton(show);

    show ? Show<UIPanelSatelliteBackButton>() : Hide<UIPanelSatelliteBackButton>();
}

void GameManager::ToggleQuickBattleButtons(bool show) {
    GetPanel<UIPanelDifficultyLevel>()->ToggleOpenButton(show);
    GetPanel<UIPanelReloadLevel>()->ToggleButton(show);
}

// All that surrounds a quick battle's hologram.
void GameManager::ToggleQuickBattleControls(bool show) {
    show ? Show<UIPanelReinforcement>() : Hide<UIPanelReinforcement>();
    ToggleQuickBattleButtons(show);
    ToggleSettingsAndSatelliteButtons(show);
}

// Hides everything without noting what was visible. ShowHologramAndInGamePanels works out what
// belongs on screen from the stage and the modes instead.
void GameManager::HideHologramAndInGamePanels() {
    DialogController::Instance()->TryPauseDialog();
    ToggleSettingsButton(false);
    ToggleQuickBattleButtons(false);
    Hide<UIPanelLevelSelection>();
    Hide<UIPanelReinforcement>();
    Hide<UIPanelInGame>();
    Hide<UIPanelSatelliteBackButton>();
}

void GameManager::ShowHologramAndInGamePanels() {
    DialogController::Instance()->TryResumeDialog();
    const bool isHologramStage = hologramLevelController->IsHologramLevelActive();
    // A quick battle's hologram has its own set of controls and needs nothing from below.
    if (isHologramStage && IsQuickBattle()) return ToggleQuickBattleControls(true);

    Show<UIPanelReinforcement>();
    if (isHologramStage) Show<UIPanelLevelSelection>();
    if (!isHologramStage) Show<UIPanelInGame>();
    // A battle gets the settings button in either mode, a hologram only outside AR.
    if (!isHologramStage || !IsAR()) ToggleSettingsButton(true);
}

// Pause

bool GameManager::IsStopTimeToggled() const { return GetPanel<UIPanelInGame>()->IsStopTimeToggled(); }

// Time that the pause button has stopped needs no second pause. The button's state is asked, not
// gamePause, because gamePause cannot tell a menu's pause from the player's.
void GameManager::InstantPauseIfNotToggledToStopTime() {
    if (!IsStopTimeToggled()) gamePause->InstantPause();
}

void GameManager::UnpauseIfNotToggledToStopTime() {
    // Without this check, closing a menu would also end a pause that the player chose.
    if (!IsStopTimeToggled()) gamePause->Unpause();
}

void GameManager::CorrectEndOfFrameGamePauseState() { StartRoutine(ApplyPauseButtonAtEndOfFrame()); }

Routine GameManager::ApplyPauseButtonAtEndOfFrame() {
    // The button is read after the wait, not before, so a change made later in the same frame
    // still counts. Time then follows the button in both directions, whatever other handlers did
    // to it.
    co_await Wait::EndOfFrame();
    IsStopTimeToggled() ? gamePause->InstantPause() : gamePause->Unpause();
}

void GameManager::UIPanelInGame_OnButtonPauseClicked() {
    // Goes by whether time is stopped now, so a press also ends a pause that did not come from the
    // button.
    gamePause->IsPaused() ? gamePause->Unpause() : gamePause->Pause();
}

void GameManager::LevelController_OnHumanPlayerExecutedMove() {
    // Moves made while time runs stop here, so they neither touch the button nor play its sound.
    if (!gamePause->IsPaused()) return;

    gamePause->Unpause();
    // The button is switched off along with the pause, since the menus ask it whether the player
    // has stopped time.
    GetPanel<UIPanelInGame>()->TogglePauseButton(false, /*playToggledSound=*/true);
}

// The settings menu

void GameManager::UIPanelSettings_OnPanelShowStarted() {
    if (levelController->IsLevelLoaded()) GetPanel<UIPanelInGame>()->ReleaseChangeViewButtonTouch();
}

void GameManager::UIPanelSettings_OnButtonSettingsClicked() {
    DialogController::Instance()->TryPauseDialog();
    // Only a loaded level has time to stop and an in-game panel to hide. The reinforcement panel
    // and the quick battle's buttons go in either case.
    if (levelController->IsLevelLoaded()) {
        InstantPauseIfNotToggledToStopTime();
        Hide<UIPanelInGame>();
    }
    Hide<UIPanelReinforcement>();
    ToggleQuickBattleButtons(false);
}

// The menu reports a choice once it has closed, and the result of a battle decided meanwhile has the last word. Home is
// a way on from the result too.
void GameManager::UIPanelSettings_OnButtonResumeClicked() {
    if (IsLevelOver()) return;

    DialogController::Instance()->TryResumeDialog();
    if (levelController->IsLevelLoaded()) {
        UnpauseIfNotToggledToStopTime();
        Show<UIPanelInGame>();
    }
    // Comes before the AR check below, so the menu can be opened again even while the other panels
    // have to wait.
    ToggleSettingsButton(true);

    // In AR the menu can also be opened while the player is still finding a place for the world.
    if (IsAR() && !(gameController->IndicatorPlaced() && ::TutorialController::IsARControlsTutorialCompleted())) return;

    Show<UIPanelReinforcement>();
    // These buttons belong to the hologram: with a level loaded this passes false and keeps them
    // hidden during the battle.
    if (IsQuickBattle()) ToggleQuickBattleButtons(!levelController->IsLevelLoaded());
}

void GameManager::UIPanelSettings_OnButtonRestartClicked() {
    if (!IsLevelOver()) OnButtonRestartClicked();
}

void GameManager::UIPanelSettings_OnButtonLevelSelectClicked() {
    if (IsLevelOver()) return;

    // Logged first, before the steps that leave the level could change its index.
    VXAnalytics::LogLevelQuit(levelController->LevelIndex());
    DialogController::Instance()->TryStopDialog();
    tutorialController->StopGameplayTutorial();
    // The stage changes before the sequence starts, so whatever the sequence raises already finds
    // the scene leaving.
    EnterStage(GameStage::Leaving, "the menu's level select");
    uiExitLevelSequence->StartReturnToLevelSelectSequence();
}

// Unlike the level select, this enters no stage and starts no exit sequence, but goes straight to
// the title screen.
void GameManager::UIPanelSettings_OnButtonReturnHomeClicked() {
    VXAnalytics::LogLevelQuit(levelController->LevelIndex());
    tutorialController->StopGameplayTutorial();
    GoBackToTitleScreen();
}

// The quick battle's difficulty, and a new layout

void GameManager::UIPanelDifficultyLevel_OnOpenButtonClicked() { DialogController::Instance()->TryPauseDialog(); }

void GameManager::UIPanelDifficultyLevel_OnShowPanelComplete() { ToggleQuickBattleControls(false); }

void GameManager::UIPanelDifficultyLevel_OnPanelHidden() {
    // A changed difficulty needs a new layout, so this takes the same path as the reload button,
    // which stops the paused dialog instead of resuming it.
    if (GetPanel<UIPanelDifficultyLevel>()->IsDifficultyLevelChanged()) return UIPanelReloadLevel_OnButtonClicked();
    // With another panel still open, the dialog stays paused and the controls stay hidden.
    if (uiPanelManager->IsAnyPanelShowing()) return;

    DialogController::Instance()->TryResumeDialog();
    ToggleQuickBattleControls(true);
}

void GameManager::UIPanelReloadLevel_OnButtonClicked() {
    DialogController::Instance()->TryStopDialog();
    Hide<UIPanelReinforcement>();

    // The old level is unloaded before new data is created, and the hologram flow starts only once
    // that data exists. The controls are hidden at the end and come back through the second
    // callback below.
    const auto generateAnew = [this] {
        levelController->UnloadLevel();
        LevelDataCreator::CreateLevelData();
        gameController->PrepareForHologramFlow();
        ToggleQuickBattleControls(false);
    };
    GetPanel<UIPanelReloadLevel>()->ToggleButtonForReloadLevel(generateAnew,
                                                               [this] { ToggleQuickBattleControls(true); });
}
