// The GameManager's offers of reinforcements for watching an advertisement: from the corner panel, and on a restart.

#include "battle/reinforcements/ReinforcementManager.h"
#include "flow/GameManager.h"
#include "flow/hologram/HologramLevelController.h"
#include "framework/adapters/VXAnalytics.h"
#include "framework/ads/AdsController.h"
#include "levels/LevelController.h"
#include "levels/data/LevelData.h"
#include "levels/generator/LevelDataCreator.h"
#include "ui/framework/UIExitLevelSequence.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/panels/UIPanelInGameAdvertisement.h"
#include "ui/panels/UIPanelReinforcement.h"
#include "ui/panels/UIPanelReinforcementDialog.h"
#include "ui/panels/UIPanelSomethingWentWrongDialog.h"

using VX::Level::Data::Creator::LevelDataCreator;
using ZQ::Ads::AdsController;

namespace {

constexpr float ReceivedNoticeDuration = 2;  // seconds

}  // namespace

// Both offers share one set of advertisement handlers. What an event leads to is decided when it
// arrives, by whether the restart offer is still showing, so nothing else records which offer
// asked for the advertisement.
void GameManager::SubscribeToRewards() {
    AdsController* ads = AdsController::Instance();
    ads->AdLoaded.Add(this, &GameManager::AdsController_AdLoaded);
    // An advertisement that isn't ready and one that fails to show end alike: the same dialog
    // appears, and closing it leads back to the game or on to the restart.
    ads->AdNotReadyToBeShown.Add(this, &GameManager::AdsController_OnAdFailedToShow);
    ads->AdRewardReceived.Add(this, &GameManager::AdsController_AdRewardReceived);
    ads->AdFailedToShow.Add(this, &GameManager::AdsController_OnAdFailedToShow);
    ads->AdClosed.Add(this, &GameManager::AdsController_OnAdClosed);

    auto* dialog = GetPanel<UIPanelReinforcementDialog>();
    dialog->OnWatchAdButtonClicked.Add(this, &GameManager::PanelReinforcementDialog_OnWatchAdButtonClicked);
    dialog->OnCloseOrHideButtonClicked.Add(this, &GameManager::PanelReinforcementDialog_OnCloseOrHideButtonClicked);
    dialog->OnPanelHidden.Add(this, &GameManager::PanelReinforcementDialog_OnPanelHidden);
    GetPanel<UIPanelSomethingWentWrongDialog>()->OnPanelHidden.Add(
        this, &GameManager::SomethingWentWrongDialog_OnPanelHidden);
    GetPanel<UIPanelReinforcement>()->OnReinforcementButtonClicked.Add(
        this, &GameManager::PanelReinforcement_OnReinforcementButtonClicked);

    auto* restartOffer = GetPanel<UIPanelInGameAdvertisement>();
    restartOffer->OnYesButtonClicked.Add(this, &GameManager::PanelInGameAdvertisement_OnYesButtonClicked);
    restartOffer->OnNoButtonClicked.Add(this, &GameManager::PanelInGameAdvertisement_OnNoButtonClicked);

    ReinforcementManager::OnReadyForNextReinforcement.Add(
        this, &GameManager::ReinforcementManager_OnReadyForNextReinforcement);
    ReinforcementManager::OnAllReinforcementReceived.Add(this,
                                                         &GameManager::ReinforcementManager_OnAllReinforcementReceived);
    // Newly generated level data changes the promised number at once. Campaign levels set it when
    // picked on the wheel, and each level sets it again when gameplay starts.
    LevelDataCreator::OnLevelDataCreated.Add(this, [this] { OfferRewardOf(LevelDataCreator::LevelData().get()); });
}

// Both panels get the same number, so the corner offer and a later restart offer promise the same
// reward for a level.
void GameManager::OfferRewardOf(const VX::Level::Data::LevelData* level) {
    const int ships = VX::Level::Data::LevelDataExtensions::GetReinforcementNonPermanentNumberOfUnits(level);
    GetPanel<UIPanelReinforcement>()->SetRewardNumber(ships);
    GetPanel<UIPanelInGameAdvertisement>()->SetRewardNumber(ships);
}

// The corner panel and its dialog

void GameManager::PanelReinforcement_OnReinforcementButtonClicked() {
    VXAnalytics::LogReinforcementsButtonClickedEvent();
    Show<UIPanelReinforcementDialog>();
    // Over the hologram no level is loaded, so there is no battle to stop.
    if (levelController->IsLevelLoaded()) InstantPauseIfNotToggledToStopTime();
    HideHologramAndInGamePanels();
}

void GameManager::PanelReinforcementDialog_OnWatchAdButtonClicked() {
    VXAnalytics::LogReinforcementsChoiceEvent(VXAnalyticsEvents::ParamAccessPointReinforcementDialog, true);
    AdsController::Instance()->ShowRewardedAd();
    // Hiding the dialog here does not resume the battle: its hidden handler sees that the watch
    // button was clicked and leaves that to the advertisement's closing or failure.
    GetPanel<UIPanelReinforcementDialog>()->HidePanel(true);
}

// Only logs the refusal. The game resumes in the hidden handler, once the dialog is gone.
void GameManager::PanelReinforcementDialog_OnCloseOrHideButtonClicked() {
    VXAnalytics::LogReinforcementsChoiceEvent(VXAnalyticsEvents::ParamAccessPointReinforcementDialog, false);
}

void GameManager::PanelReinforcementDialog_OnPanelHidden() {
    const auto* dialog = GetPanel<UIPanelReinforcementDialog>();
    // Resumes only after the player declined. A dialog hidden without a choice, one that led to an
    // advertisement, or one over a decided battle must not start time again or bring panels back
    // over the result.
    if (!dialog->WasInteractedWith() || dialog->WasWatchAdButtonClicked() || IsLevelOver()) return;

    UnpauseIfNotToggledToStopTime();
    ShowHologramAndInGamePanels();
}

void GameManager::ReinforcementManager_OnReadyForNextReinforcement() {
    if (!uiPanelManager->IsAnyFullScreenPanelShowing()) Show<UIPanelReinforcement>();
}

void GameManager::ReinforcementManager_OnAllReinforcementReceived() {
    if (GetPanel<UIPanelReinforcement>()->IsShowing()) StartRoutine(HideReceivedNoticeLater());
}

// The panel can change during the wait, so it is looked at again afterwards and hidden only if it
// still shows the notification. An offer that has taken its place stays.
Routine GameManager::HideReceivedNoticeLater() {
    co_await Wait::Seconds(ReceivedNoticeDuration);
    const auto* panel = GetPanel<UIPanelReinforcement>();
    if (panel->IsShowing() && panel->ReinforcementNotification()->IsShowing()) Hide<UIPanelReinforcement>();
}

// The offer on a restart

void GameManager::PanelInGameAdvertisement_OnYesButtonClicked() {
    VXAnalytics::LogReinforcementsChoiceEvent(VXAnalyticsEvents::ParamAccessPointLevelRestart, true);
    // The offer stays up behind the advertisement on purpose. Its showing tells the later handlers
    // to restart the level, and it is hidden once the fade has covered the screen.
    AdsController::Instance()->ShowRewardedAd();
}

void GameManager::PanelInGameAdvertisement_OnNoButtonClicked() {
    VXAnalytics::LogReinforcementsChoiceEvent(VXAnalyticsEvents::ParamAccessPointLevelRestart, false);
    // The stage changes before the fade starts, so that a battle decided behind the fade is
    // ignored instead of showing its result over the restarted level.
    EnterStage(GameStage::Leaving, "the restart offer declined");
    uiExitLevelSequence->StartGameRestartSequence();
}

// Returns true when it has started the restart, which tells the caller not to resume the old
// battle. The level itself reloads later, when the fade has covered it.
bool GameManager::TryRestartLevelIfGameAdvertisementPanelIsShowing() {
    if (!GetPanel<UIPanelInGameAdvertisement>()->IsShowing()) return false;

    EnterStage(GameStage::Leaving, "the restart offer's advertisement is over");
    uiExitLevelSequence->StartGameRestartSequence();
    return true;
}

// The advertisement

void GameManager::AdsController_AdLoaded() {
    if (!uiPanelManager->IsAnyFullScreenPanelShowing()) GetPanel<UIPanelReinforcement>()->TryShowPanel();
}

void GameManager::AdsController_AdRewardReceived() {
    ReinforcementManager::CallForReinforcement();
    VXAnalytics::LogReinforcementsReceivedWithAdEvent();
    // With the restart offer up the level is about to be reloaded, and after a decided battle the
    // result owns the screen, so neither case shows the corner panel.
    if (!GetPanel<UIPanelInGameAdvertisement>()->IsShowing() && !IsLevelOver()) Show<UIPanelReinforcement>();

    // A battle in progress gets its spawn points at once, while an active hologram only gets
    // indicators. If neither applies, the call for reinforcement above is all that happens.
    if (levelController->IsLevelLoaded() && !levelController->IsLevelCompleted()) {
        levelController->ReinforcementManager()->CreateReinforcementSpawnPoints();
    } else if (hologramLevelController->IsHologramLevelActive()) {
        hologramLevelController->SpawnRewardReinforcementsIndicators();
    }
}

void GameManager::AdsController_OnAdClosed() {
    // The restart is tried first because a quick battle's Try Again can open the offer while the
    // finished level is still loaded. With the checks swapped, IsLevelOver would return early and
    // the restart would never begin.
    if (TryRestartLevelIfGameAdvertisementPanelIsShowing() || IsLevelOver()) return;

    CorrectEndOfFrameGamePauseState();
    ShowHologramAndInGamePanels();
}

// Also when there was none to show.
void GameManager::AdsController_OnAdFailedToShow() {
    // Time stands still while the dialog is up. Closing it resumes time, or, after a restart
    // offer, RestartCurrentLevel does so behind the fade.
    InstantPauseIfNotToggledToStopTime();
    Show<UIPanelSomethingWentWrongDialog>();
}

void GameManager::SomethingWentWrongDialog_OnPanelHidden() {
    // Only a dialog the player has answered may move the game on, not one that was hidden for
    // another reason.
    if (!GetPanel<UIPanelSomethingWentWrongDialog>()->WasInteractedWith()) return;
    if (TryRestartLevelIfGameAdvertisementPanelIsShowing() || IsLevelOver()) return;

    UnpauseIfNotToggledToStopTime();
    ShowHologramAndInGamePanels();
}
