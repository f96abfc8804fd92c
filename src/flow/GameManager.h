#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "flow/GameStage.h"
#include "ui/framework/UIPanelManager.h"

class FXAndSFXManager;
class GameCompletionTracker;
class GameController;
class GamePause;
class HologramLevelController;
class LevelController;
class MovementLineManager;
class SkyboxController;
class TutorialController;
class UIExitLevelSequence;
namespace VX::Level::Data {
class LevelData;
}

// Runs the game scene: it owns the scene's controllers, drives them in a fixed order every frame, and is where all
// other code finds them. Its object is the world root.
//
// It holds the scene's stage, which its handlers of the controllers' and the panels' events move on (they are in
// GameManagerStages.cpp, GameManagerMenus.cpp and GameManagerRewards.cpp).
class GameManager final : public Component {
public:
    // Null before the manager has started and after it is destroyed.
    static GameManager* Instance() { return instance; }
    // The parent of everything that a level spawns. The positions in records are relative to it.
    static SceneObject* InstanceTransform() { return instance ? instance->Object() : nullptr; }
    static void GoBackToTitleScreen();

    GameManager();
    ~GameManager() override;

    void Declare(Fields& fields) override;

    ::LevelController* LevelController() const { return levelController.get(); }
    ::HologramLevelController* HologramLevelController() const { return hologramLevelController.get(); }
    ::GameController* GameController() const { return gameController; }
    ::TutorialController* TutorialController() const { return tutorialController.get(); }
    ::SkyboxController* SkyboxController() const { return skyboxController; }
    ::MovementLineManager* MovementLineManager() const { return movementLineManager; }
    FXAndSFXManager* FxAndSfxManager() const { return fxAndSfxManager; }
    ::GameCompletionTracker* GameCompletionTracker() const { return gameCompletionTracker.get(); }
    ::GamePause* GamePause() const { return gamePause.get(); }
    ::UIPanelManager* UIPanelManager() const { return uiPanelManager; }
    template <class Panel>
    Panel* GetPanel() const {
        return uiPanelManager->GetPanel<Panel>();
    }
    GameStage Stage() const { return stage.Current(); }

    // For tools and tests: leaves whatever stage the scene is in and empties it, so that a level can be loaded
    // directly. The stage is Start, and is not checked until the battle begins or the level is unloaded.
    void SkipToBattle();

private:
    static bool IsAR();
    static bool IsQuickBattle();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroyed() override;
    void SceneLoader_OnLoadingAnimationInComplete();
    void EnterStage(GameStage to, std::string_view cause);
    void LevelController_OnLevelLoading();
    void LevelController_OnLevelUnloading();

    template <class Panel>
    void Show() {
        GetPanel<Panel>()->ShowPanel(false);
    }
    template <class Panel>
    void Hide() {
        GetPanel<Panel>()->HidePanel(false);
    }

    // Stages
    void SubscribeToStagePanels();
    void SubscribeToGameController();
    void GameController_OnStarterObjectIsPlaced(SceneObject* surfaceTransform);
    void GameController_OnSatelliteInitiallyFlewToARIndicator();
    void BeginHologramLevelFlow();
    void GameController_OnPrepareForHologramFlowCompleted();
    void UIPanelLevelSelection_OnLevelSelected(int index);
    void UIPanelLevelSelection_OnSameLevelSelected(int levelIndex);
    void UIPanelLevelSelection_OnUnlockingSequenceDone();
    void UIPanelLevelSelection_OnButtonBackClicked();
    void CutsceneController_OnCutsceneStarted();
    void HologramLevelController_OnPlayerHologramPlanetTapped(int levelIndex);
    void GameController_OnReadyToLoadLevel();
    void GameplayController_OnGameplayStarted();
    void TogglePlanetSelection(bool enable);
    void OnButtonRestartClicked();
    void RestartCurrentLevel();
    void UIExitLevelSequence_OnFadedInForLevelRestart();
    void LevelController_OnLevelComplete(bool humanPlayerWon);
    bool IsLevelOver() const;
    void PanelVictoryDefeat_OnPanelFullyShown(bool isVictory);
    void PanelVictoryDefeat_OnTryAgainButtonPressed();
    void PanelVictoryDefeat_OnNextBattleButtonPressed();
    void PanelVictoryDefeat_OnReturnHomeButtonPressed();
    void PanelVictoryDefeat_OnPanelHidden();
    void ReplaceLevelWithCore();
    void HidePanelsInstantly();
    void UIExitLevelSequence_OnFadedIn();
    void UIExitLevelSequence_OnFadedOut();
    void GameController_OnSatelliteEnteredScene();

    // Menus and pause
    void SubscribeToMenus();
    void ToggleSettingsButton(bool show);
    void ToggleSettingsAndSatelliteButtons(bool show);
    void ToggleQuickBattleButtons(bool show);
    void ToggleQuickBattleControls(bool show);
    void HideHologramAndInGamePanels();
    void ShowHologramAndInGamePanels();
    bool IsStopTimeToggled() const;
    void InstantPauseIfNotToggledToStopTime();
    void UnpauseIfNotToggledToStopTime();
    void CorrectEndOfFrameGamePauseState();
    Routine ApplyPauseButtonAtEndOfFrame();
    void UIPanelInGame_OnButtonPauseClicked();
    void LevelController_OnHumanPlayerExecutedMove();
    void UIPanelSettings_OnPanelShowStarted();
    void UIPanelSettings_OnButtonSettingsClicked();
    void UIPanelSettings_OnButtonResumeClicked();
    void UIPanelSettings_OnButtonRestartClicked();
    void UIPanelSettings_OnButtonLevelSelectClicked();
    void UIPanelSettings_OnButtonReturnHomeClicked();
    void UIPanelDifficultyLevel_OnOpenButtonClicked();
    void UIPanelDifficultyLevel_OnShowPanelComplete();
    void UIPanelDifficultyLevel_OnPanelHidden();
    void UIPanelReloadLevel_OnButtonClicked();

    // Rewards
    void SubscribeToRewards();
    void OfferRewardOf(const VX::Level::Data::LevelData* level);
    void PanelReinforcement_OnReinforcementButtonClicked();
    void PanelReinforcementDialog_OnWatchAdButtonClicked();
    void PanelReinforcementDialog_OnCloseOrHideButtonClicked();
    void PanelReinforcementDialog_OnPanelHidden();
    void ReinforcementManager_OnReadyForNextReinforcement();
    void ReinforcementManager_OnAllReinforcementReceived();
    Routine HideReceivedNoticeLater();
    void PanelInGameAdvertisement_OnYesButtonClicked();
    void PanelInGameAdvertisement_OnNoButtonClicked();
    bool TryRestartLevelIfGameAdvertisementPanelIsShowing();
    void AdsController_AdLoaded();
    void AdsController_AdRewardReceived();
    void AdsController_OnAdClosed();
    void AdsController_OnAdFailedToShow();
    void SomethingWentWrongDialog_OnPanelHidden();

    static inline Ref<GameManager> instance;

    Ref<::SkyboxController> skyboxController;
    Ref<FXAndSFXManager> fxAndSfxManager;
    Ref<::UIPanelManager> uiPanelManager;
    Ref<UIExitLevelSequence> uiExitLevelSequence;
    Ref<::MovementLineManager> movementLineManager;
    Ref<::GameController> gameController;

    std::unique_ptr<::LevelController> levelController;
    std::unique_ptr<::HologramLevelController> hologramLevelController;
    std::unique_ptr<::TutorialController> tutorialController;
    std::unique_ptr<::GameCompletionTracker> gameCompletionTracker;
    std::unique_ptr<::GamePause> gamePause;
    GameStageMachine stage;
    bool isSkippingToBattle = false;
    int levelIndexToLoad = 0;  // of the hologram that was last chosen; 0 for a quick battle
};
