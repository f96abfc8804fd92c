// The GameManager's way through a scene: placing the world, the hologram, a level's start and end, and leaving it.

#include "battle/players/PlayerController.h"
#include "battle/players/PlayerHuman.h"
#include "battle/reinforcements/ReinforcementHelper.h"
#include "battle/reinforcements/ReinforcementManager.h"
#include "engine/scene/SceneObject.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/GamePause.h"
#include "flow/hologram/HologramLevelController.h"
#include "flow/loading/SceneLoader.h"
#include "flow/loading/SceneNames.h"
#include "flow/tutorials/TutorialController.h"
#include "foundation/data/GameCompletionTracker.h"
#include "foundation/data/GameConfig.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/sound/GlobalMusicManager.h"
#include "framework/adapters/LocalNotificationManager.h"
#include "framework/adapters/VXAnalytics.h"
#include "framework/base/ZQDebugLog.h"
#include "framework/review/StoreReviewRequester.h"
#include "levels/LevelController.h"
#include "levels/generator/LevelDataCreator.h"
#include "levels/skybox/SkyboxController.h"
#include "ui/cutscenes/CutsceneController.h"
#include "ui/dialogs/DialogController.h"
#include "ui/framework/UIExitLevelSequence.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/panels/UIPanelInGame.h"
#include "ui/panels/UIPanelInGameAdvertisement.h"
#include "ui/panels/UIPanelLevelSelection.h"
#include "ui/panels/UIPanelReinforcement.h"
#include "ui/panels/UIPanelSatelliteBackButton.h"
#include "ui/panels/UIPanelSettings.h"
#include "ui/panels/UIPanelVictoryDefeat.h"

using VX::Dialog::DialogController;
using VX::Dialog::Events::DialogStandardEvents;
using VX::Level::Data::Creator::LevelDataCreator;

namespace {

constexpr float MusicResumeFade = 0.1f;  // seconds

void ResumeMusic() { GlobalMusicManager::Instance()->ResumeMusic(MusicResumeFade); }

}  // namespace

void GameManager::SubscribeToStagePanels() {
    auto* selection = GetPanel<UIPanelLevelSelection>();
    selection->OnButtonBackClicked.Add(this, &GameManager::UIPanelLevelSelection_OnButtonBackClicked);
    selection->OnUnlockingSequenceFinished.Add(this, &GameManager::UIPanelLevelSelection_OnUnlockingSequenceDone);
    selection->OnLevelSelectionLevelSelected.Add(this, &GameManager::UIPanelLevelSelection_OnLevelSelected);
    selection->OnSameLevelSelected.Add(this, &GameManager::UIPanelLevelSelection_OnSameLevelSelected);
    GetPanel<UIPanelSatelliteBackButton>()->OnButtonBackClicked.Add(
        this, &GameManager::UIPanelLevelSelection_OnButtonBackClicked);

    auto* result = GetPanel<UIPanelVictoryDefeat>();
    result->OnPanelHidden.Add(this, &GameManager::PanelVictoryDefeat_OnPanelHidden);
    result->OnPanelFullyShown.Add(this, &GameManager::PanelVictoryDefeat_OnPanelFullyShown);
    result->OnTryAgainButtonPressed.Add(this, &GameManager::PanelVictoryDefeat_OnTryAgainButtonPressed);
    result->OnNextBattleButtonPressed.Add(this, &GameManager::PanelVictoryDefeat_OnNextBattleButtonPressed);
    result->OnReturnHomeButtonPressed.Add(this, &GameManager::PanelVictoryDefeat_OnReturnHomeButtonPressed);

    uiExitLevelSequence->OnFadedIn.Add(this, &GameManager::UIExitLevelSequence_OnFadedIn);
    uiExitLevelSequence->OnFadedOut.Add(this, &GameManager::UIExitLevelSequence_OnFadedOut);
    uiExitLevelSequence->OnFadedInForLevelRestart.Add(this, &GameManager::UIExitLevelSequence_OnFadedInForLevelRestart);
}

void GameManager::SubscribeToGameController() {
    gameController->OnStarterObjectIsPlaced.Add(this, &GameManager::GameController_OnStarterObjectIsPlaced);
    gameController->OnSatelliteInitiallyFlewToARIndicator.Add(
        this, &GameManager::GameController_OnSatelliteInitiallyFlewToARIndicator);
    gameController->OnSatelliteEnteredScene.Add(this, &GameManager::GameController_OnSatelliteEnteredScene);
    gameController->OnPrepareForHologramFlowCompleted.Add(
        this, &GameManager::GameController_OnPrepareForHologramFlowCompleted);
    gameController->OnReadyToLoadLevel.Add(this, &GameManager::GameController_OnReadyToLoadLevel);
    gameController->OnGameplayStarted.Add(this, &GameManager::GameplayController_OnGameplayStarted);
}

// Placement. The hologram stage begins when the world is placed and the satellite has arrived, in either order.

void GameManager::GameController_OnStarterObjectIsPlaced(SceneObject* surfaceTransform) {
    Object()->SetParent(surfaceTransform);
    Object()->SetLocalPose(Vec3(0), Quat());
    if (gameController->IsSatelliteOrbiting()) {
        BeginHologramLevelFlow();
    } else {
        hologramLevelController->SpawnMainHologramPlanet(/*showModel=*/true, /*showCoreFX=*/false);
    }
}

void GameManager::GameController_OnSatelliteInitiallyFlewToARIndicator() {
    if (gameController->IndicatorPlaced()) BeginHologramLevelFlow();
}

void GameManager::BeginHologramLevelFlow() {
    EnterStage(GameStage::Hologram, "the world is placed and the satellite has arrived");
    hologramLevelController->SpawnMainHologramPlanet(/*showModel=*/true, /*showCoreFX=*/true);
    gameController->PrepareForHologramFlow();
}

// The hologram stage

void GameManager::GameController_OnPrepareForHologramFlowCompleted() {
    // Until now a tap on the lone planet belonged to the AR tutorial.
    Event<int>& tapped = hologramLevelController->OnPlayerHologramPlanetTapped;
    tapped.Remove(this, &GameManager::HologramLevelController_OnPlayerHologramPlanetTapped);
    tapped.Add(this, &GameManager::HologramLevelController_OnPlayerHologramPlanetTapped);
    hologramLevelController->TogglePlanetInputDetection(false);
    if (VX::Cutscene::CutsceneController* films = VX::Cutscene::CutsceneController::Instance()) {
        films->OnCutsceneStarted.Remove(this, &GameManager::CutsceneController_OnCutsceneStarted);
        films->OnCutsceneStarted.Add(this, &GameManager::CutsceneController_OnCutsceneStarted);
    }
    ToggleSettingsButton(!IsAR());

    if (IsQuickBattle()) {
        Show<UIPanelReinforcement>();
        ToggleQuickBattleButtons(true);
        if (IsAR()) Show<UIPanelSatelliteBackButton>();
        return;
    }
    const int selectedLevel = GetPanel<UIPanelLevelSelection>()->CurrentSelectedButtonLevel();
    if (ReinforcementHelper::CanShowPanelOnLevel(selectedLevel)) Show<UIPanelReinforcement>();
    Show<UIPanelLevelSelection>();
    DialogController::Instance()->TryStartLevelHologramDialog(selectedLevel);
}

void GameManager::UIPanelLevelSelection_OnLevelSelected(int index) {
    hologramLevelController->ShowHologramLevel(index);
    if (!ReinforcementHelper::CanShowPanelOnLevel(index)) return Hide<UIPanelReinforcement>();
    // Only when the campaign's files were never checked can a level on the wheel be missing; the hologram logs it.
    const auto level = levelController->Data()->GetLevelData(index);
    if (!level) return Hide<UIPanelReinforcement>();

    if (!GetPanel<UIPanelReinforcement>()->IsShowing()) Show<UIPanelReinforcement>();
    OfferRewardOf(level.get());
}

void GameManager::UIPanelLevelSelection_OnSameLevelSelected(int levelIndex) {
    VXAnalytics::LogLevelSelectedMultipleTimesInHologramLevelEvent(levelIndex);
    hologramLevelController->ShowStartLevelHint();
}

void GameManager::UIPanelLevelSelection_OnUnlockingSequenceDone() {
    hologramLevelController->ShowHologramLevelForNextLevel();
}

// AR only: the flow handler goes back to looking for a surface.
void GameManager::UIPanelLevelSelection_OnButtonBackClicked() {
    EnterStage(GameStage::Placement, "the back button of the hologram");
    skyboxController->ToggleSkybox(false);
    hologramLevelController->UnloadCurrentLevelAndVisualsInstantly();
    ToggleSettingsButton(true);
    Hide<UIPanelReinforcement>();
    if (IsQuickBattle()) ToggleQuickBattleButtons(false);
}

// Starting a level

// A level's film covers the hologram, and the fade at its end shows the hologram again before the level starts. So the
// controls that the start takes away go as the film begins, and the fade does not bring back the wheel as if the tap
// had been lost. A wheel still turning to another level goes at once, back on the level whose film it is, so that it
// brings no other level's hologram under the film, and that level starts after it.
void GameManager::CutsceneController_OnCutsceneStarted() {
    if (IsQuickBattle()) return;
    auto* selection = GetPanel<UIPanelLevelSelection>();
    selection->HidePanel(/*hideInstantly=*/selection->IsVisuallyBusy());
    Hide<UIPanelReinforcement>();
    if (!IsAR()) ToggleSettingsButton(false);
    hologramLevelController->HideStartPrompts();
}

void GameManager::HologramLevelController_OnPlayerHologramPlanetTapped(int levelIndex) {
    ZQ::Base::ZQDebugLog::Log<GameManager>(
        fmt::format("OnPlayerHologramPlanetTapped: Level {0} is going to be loaded.", levelIndex));
    VXAnalytics::TryLogTutorialLevelTapHologram(levelIndex);
    VXAnalytics::LogLevelStart(levelIndex);

    if (IsQuickBattle()) {
        if (IsAR()) Hide<UIPanelSatelliteBackButton>();
    } else {
        auto* selection = GetPanel<UIPanelLevelSelection>();
        if (selection->IsVisuallyBusy()) return;
        if (selection->IsShowing()) selection->HidePanel(false);  // unless the level's film took it away
    }
    EnterStage(GameStage::Start, "a tap on the hologram");
    Hide<UIPanelReinforcement>();
    ToggleQuickBattleButtons(false);
    if (!IsAR()) ToggleSettingsButton(false);

    levelIndexToLoad = levelIndex;
    hologramLevelController->PrepareForGameStart();
    gameController->PlayGameStartingSequence();
}

void GameManager::GameController_OnReadyToLoadLevel() {
    if (IsQuickBattle()) return levelController->LoadLevelGenerated(/*isReloading=*/false);
    levelController->LoadLevel(levelIndexToLoad);
}

void GameManager::GameplayController_OnGameplayStarted() {
    EnterStage(GameStage::Battle, "the level may be played");
    isSkippingToBattle = false;
    DialogController::Instance()->TryStartLevelDialog(DialogStandardEvents::LevelStart);
    GetPanel<UIPanelSettings>()->ShowPreGameLayout(false);
    ToggleSettingsButton(true);
    Show<UIPanelInGame>();
    OfferRewardOf(levelController->LevelData());
    Show<UIPanelReinforcement>();

    // The tutorial allows orders when it has taught them.
    if (levelController->LevelIndex() == ::TutorialController::LevelIndex)
        return tutorialController->StartGameplayTutorial();

    levelController->ReinforcementManager()->AnimateIn();
    TogglePlanetSelection(true);
}

void GameManager::TogglePlanetSelection(bool enable) {
    if (PlayerHuman* human = levelController->PlayerController()->GetPlayerHuman())
        human->PlanetSelector()->TogglePlanetSelection(enable);
}

void GameManager::SkipToBattle() {
    levelController->UnloadLevel();
    isSkippingToBattle = true;
    HidePanelsInstantly();
    ToggleQuickBattleButtons(false);
    // After the panels, since hiding the result calls the satellite back.
    gameController->SkipSatelliteFlight();
    hologramLevelController->UnloadCurrentLevelAndVisualsInstantly();
    gamePause->InstantUnpause();
    stage.Skip(GameStage::Start);
}

// Restarting

void GameManager::OnButtonRestartClicked() {
    VXAnalytics::LogLevelRestarted(levelController->LevelIndex());
    DialogController::Instance()->TryStopDialog();
    tutorialController->StopGameplayTutorial();
    if (ReinforcementHelper::CanShowPanelWhenRestartingLevel()) return Show<UIPanelInGameAdvertisement>();

    RestartCurrentLevel();
}

void GameManager::RestartCurrentLevel() {
    EnterStage(GameStage::Start, "a restart");
    gamePause->Unpause();
    GetPanel<UIPanelInGame>()->ResetPanel();
    gameController->RestartGameFlow();
    if (IsQuickBattle()) {
        hologramLevelController->ShowCurrentHologramLevelForGameRestart();
    } else if (levelController->Data()->GetLevelData(levelController->LevelIndex())) {  // not so for a tool's own level
        hologramLevelController->ShowCurrentHologramLevelForGameRestart(levelController->LevelIndex());
    }
    levelController->ReloadLevel();
}

void GameManager::UIExitLevelSequence_OnFadedInForLevelRestart() {
    GetPanel<UIPanelInGameAdvertisement>()->HidePanel(true);
    RestartCurrentLevel();
}

// The end of a level

void GameManager::LevelController_OnLevelComplete(bool humanPlayerWon) {
    // A battle decided behind the fade that leaves it is reloaded or unloaded once the screen is covered. Its result
    // would stand over whatever comes next.
    if (stage.Is(GameStage::Leaving)) return;

    // Under the curtain that falls for the title screen the battle still counts, and the scene goes all the same.
    if (!stage.Is(GameStage::Closing)) EnterStage(GameStage::Result, humanPlayerWon ? "a victory" : "a defeat");
    const int levelIndex = levelController->LevelIndex();
    gamePause->Pause();
    VXAnalytics::LogLevelOverEvent(levelIndex, humanPlayerWon);  // it looks at the progress from before the win
    if (humanPlayerWon) {
        ReinforcementManager::ClearReinforcement();
        RuntimeDataManager::SaveLevelCompleted(levelIndex);
        gameCompletionTracker->SaveLevelCompletionDataForLevel(
            levelIndex, !levelController->ReinforcementManager()->WasReinforcementsUsed());
    }

    uiPanelManager->HideAllPanels(false);
    ToggleSettingsButton(false);
    GetPanel<UIPanelInGame>()->ResetPanel();
    TogglePlanetSelection(false);

    const auto showResult = [this, humanPlayerWon] {
        GlobalMusicManager::Instance()->PauseMusic(0);
        GetPanel<UIPanelVictoryDefeat>()->ShowResult(humanPlayerWon);
    };
    DialogController::Instance()->TryStartLevelDialog(
        humanPlayerWon ? DialogStandardEvents::LevelVictory : DialogStandardEvents::LevelDefeat, showResult);
}

// A battle can be decided while a menu, an advertisement or a dialog covers it, or while a choice made there is on its
// way. Its result has stopped time and cleared the screen, and nothing that was left waiting may go back to the battle.
bool GameManager::IsLevelOver() const {
    return levelController->IsLevelLoaded() && levelController->IsLevelCompleted();
}

void GameManager::PanelVictoryDefeat_OnPanelFullyShown(bool isVictory) {
    if (isVictory || RuntimeDataManager::GetLastLevelCompleted() <= 0)
        LocalNotificationManager::RequestPermissionAtPositiveMoment();
}

void GameManager::PanelVictoryDefeat_OnTryAgainButtonPressed() {
    ResumeMusic();
    if (IsQuickBattle()) return OnButtonRestartClicked();

    gamePause->Unpause();
    EnterStage(GameStage::Leaving, "Try Again");
    ReplaceLevelWithCore();
}

void GameManager::PanelVictoryDefeat_OnNextBattleButtonPressed() {
    ZQ::StoreReviewRequester::StoreReviewRequester::TryRequestStoreReview();
    ResumeMusic();
    gamePause->Unpause();
    EnterStage(GameStage::Leaving, "Next Battle");
    ReplaceLevelWithCore();
    if (IsQuickBattle()) LevelDataCreator::CreateLevelData();
}

void GameManager::PanelVictoryDefeat_OnReturnHomeButtonPressed() {
    ResumeMusic();
    GoBackToTitleScreen();
}

// A level that is still loaded is being restarted in place, or left for the title screen.
void GameManager::PanelVictoryDefeat_OnPanelHidden() {
    if (!levelController->IsLevelLoaded() && !SceneLoader::IsLoading()) gameController->ShowSatelliteFromBehindCamera();
}

// Leaving a level

void GameManager::GoBackToTitleScreen() {
    if (instance) {
        instance->isSkippingToBattle = false;  // the scene goes, whatever a jump left running
        instance->EnterStage(GameStage::Closing, "Home");
    }
    RuntimeDataManager::SetTitleScreenSkipsToGameSelection(true);
    SceneLoader::LoadScene(SceneNames::TitleScreen);
}

// Leaves the glow that the satellite comes back to.
void GameManager::ReplaceLevelWithCore() {
    levelController->UnloadLevel();
    hologramLevelController->SpawnMainHologramPlanet(/*showModel=*/false, /*showCoreFX=*/true);
}

void GameManager::HidePanelsInstantly() {
    uiPanelManager->HideAllPanels(true);
    GetPanel<UIPanelInGame>()->ResetPanel();
    GetPanel<UIPanelSettings>()->HidePanel(true);
    ToggleSettingsButton(false);
}

void GameManager::UIExitLevelSequence_OnFadedIn() {
    ReplaceLevelWithCore();
    HidePanelsInstantly();
}

void GameManager::UIExitLevelSequence_OnFadedOut() {
    gamePause->Unpause();
    gameController->ShowSatelliteFromBehindCamera();
}

// The satellite only ever comes back after a level was left.
void GameManager::GameController_OnSatelliteEnteredScene() {
    EnterStage(GameStage::Hologram, "the satellite is back");
    hologramLevelController->ShowMainHologramPlanetModel();
    gameController->PrepareForHologramFlow();
    if (!IsAR()) Show<UIPanelReinforcement>();
    GetPanel<UIPanelSettings>()->ShowPreGameLayout(true);

    // A quick battle's flow handler has shown the hologram; the wheel shows its own once it is at rest.
    if (IsQuickBattle() || GetPanel<UIPanelLevelSelection>()->IsVisuallyBusy() || levelIndexToLoad == 0) return;

    hologramLevelController->ShowHologramLevel(levelIndexToLoad);
}
