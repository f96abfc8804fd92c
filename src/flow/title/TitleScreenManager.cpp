/*
 * Ties the title scene's panels, camera, ship, music and permission check together through events.
 * Start initializes the parts, binds the events and then opens the scene with the intro or at
 * once. From there control passes by callbacks: the play button leads to the choice of modes, and
 * a chosen mode leads to GoToGameScene, for AR by way of the camera permission and the title's
 * exit animation. The load's black moment then applies the game scene's settings.
 */
#include "flow/title/TitleScreenManager.h"

#include "engine/content/Fields.h"
#include "flow/ApplicationHelper.h"
#include "flow/ar/ARSupportChecker.h"
#include "flow/loading/SceneLoader.h"
#include "flow/loading/SceneNames.h"
#include "flow/title/TitleScreenIntroCameraSequence.h"
#include "flow/title/TitleScreenShipController.h"
#include "flow/title/TitleScreenUIPanelManager.h"
#include "flow/title/TitleScreenVisuals.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/sound/GlobalMusicManager.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/utilities/QualityHelper.h"
#include "framework/adapters/VXAnalytics.h"
#include "framework/haptics/HapticManager.h"
#include "framework/language/ZQBaseLanguageManager.h"
#include "framework/permissions/ZQPermissionHandler.h"
#include "framework/review/StoreReviewRequester.h"
#include "framework/starter/ZQStarterAnimation.h"
#include "ui/panels/UIPanelSomethingWentWrongDialog.h"
#include "ui/title/UIPanelGameModeSelection.h"
#include "ui/title/UIPanelTitleScreen.h"
#include "ui/title/UIPanelTitleScreenSettings.h"

// Looks the panel up at each use. Callers use the result without a test and rely on the check in
// Declare, so a panel type that is newly used here belongs in that check too.
template <class T>
T* TitleScreenManager::Panel() const {
    return uiPanelManager->GetPanel<T>();
}

void TitleScreenManager::Declare(Fields& fields) {
    fields.Add("zqStarterAnimation", zqStarterAnimation);
    fields.Add("uiPanelManager", uiPanelManager);
    fields.Add("visuals", visuals);
    fields.Add("cameraIntroSequence", cameraIntroSequence);
    fields.Add("introSkippedMusicNormalizedTime", introSkippedMusicNormalizedTime);
    fields.Add("introNotSkippedMusicNormalizedTime", introNotSkippedMusicNormalizedTime);
    fields.Add("shipController", shipController);
    fields.Check(
        "uiPanelManager",
        [this] {
            return Panel<UIPanelTitleScreen>() && Panel<UIPanelTitleScreenSettings>() &&
                   Panel<UIPanelGameModeSelection>() && Panel<UIPanelPermission>() &&
                   Panel<UIPanelSomethingWentWrongDialog>();
        },
        "must list the title, settings, game-mode, permission and error panels");
}

void TitleScreenManager::OnCreated() {
    ZQ::Base::Language::ZQBaseLanguageManager::Instance()->LoadModuleLanguage(GameLanguageModule);
    QualityHelper::SelectQuality();
    ApplicationHelper::ConfigureForTitleScreen();
    SceneLoader::OnLoadingAnimationInComplete.Add(this, &TitleScreenManager::SceneLoader_OnLoadingAnimationInComplete);
}

// The order matters. The camera sequence asks the panel manager for the title panel, BindEvents
// needs the permission checker to exist, and the events must be bound before the scene opens,
// because the instant opening raises OnIntroSequenceComplete within the call.
void TitleScreenManager::Start() {
    uiPanelManager->Initialize();
    ARSupportChecker::Initialize();
    visuals->Initialize();
    cameraIntroSequence->Initialize(uiPanelManager);
    shipController->Initialize();
    permissionChecker.emplace();
    BindEvents();

    // Clearing the flag sends later visits to OpenInstantly, so the session is counted and the
    // haptics setting applied once per session.
    if (RuntimeDataManager::IsNewSession()) {
        RuntimeDataManager::SetIsNewSession(false);
        ZQ::StoreReviewRequester::StoreReviewRequester::IncreaseSessionCount();
        ZQ::Haptics::HapticManager::ToggleHaptics(RuntimeDataManager::VibrationsEnabled());
        OpenWithIntro();
    } else {
        OpenInstantly();
    }
}

void TitleScreenManager::Update() { uiPanelManager->Execute(); }

// The permission checker is created only in Start, after the other parts are initialized, and so
// doubles as the sign that there is something to dispose of.
void TitleScreenManager::OnDestroyed() {
    if (!permissionChecker) return;  // it never started

    zqStarterAnimation->Dispose();
    uiPanelManager->Dispose();
    cameraIntroSequence->Dispose();
}

void TitleScreenManager::BindEvents() {
    using Self = TitleScreenManager;
    auto* title = Panel<UIPanelTitleScreen>();
    title->OnPlayButtonTapped.Add(this, &Self::UIPanelTitleScreen_OnPlayButtonTapped);
    // Two ways lead to GoToGameScene: this event, after a granted camera permission, and a direct
    // call for modes without AR.
    title->OnAnimatedOut.Add(this, &Self::GoToGameScene);

    auto* modes = Panel<UIPanelGameModeSelection>();
    modes->OnGameModeSelected.Add(this, &Self::UIPanelGameModeSelection_OnGameModeSelected);
    modes->OnPanelHidden.Add(this, &Self::ShowTitlePanels);

    auto* permission = Panel<UIPanelPermission>();
    // The AR card fades as soon as the permission panel starts to show, which happens after a
    // refusal.
    permission->OnPanelShowStarted.Add(this, [this] { Panel<UIPanelGameModeSelection>()->FadeOutARCard(); });
    permission->OnCloseOrHideButtonClicked.Add(this, &Self::UIPanelPermission_OnCloseOrHideButtonClicked);
    permission->OnCloseButtonClicked.Add(this,
                                         [] { ZQ::Permissions::ZQPermissionHandler::Instance()->ShowAppSettings(); });
    permissionChecker->OnPermissionResultReceived.Add(this, &Self::PermissionChecker_OnPermissionResultReceived);

    cameraIntroSequence->OnLogoStartedFadingIn.Add(this, &Self::CameraIntroSequenceOnLogoStartedFadingIn);
    cameraIntroSequence->OnIntroSequenceComplete.Add(this, &Self::CameraIntroSequenceOnIntroSequenceComplete);
}

// Once the game scene is on its way, no further choice counts.
void TitleScreenManager::CleanEvents() {
    auto* title = Panel<UIPanelTitleScreen>();
    auto* modes = Panel<UIPanelGameModeSelection>();
    auto* permission = Panel<UIPanelPermission>();
    for (Event<>* event :
         {&title->OnPlayButtonTapped, &title->OnAnimatedOut, &modes->OnPanelHidden, &permission->OnPanelShowStarted,
          &permission->OnCloseOrHideButtonClicked, &permission->OnCloseButtonClicked}) {
        event->RemoveAll(this);
    }
    // This event and the next carry arguments, so they do not fit the list of Event<> pointers
    // above.
    modes->OnGameModeSelected.RemoveAll(this);
    permissionChecker->OnPermissionResultReceived.RemoveAll(this);
}

// The title content stays hidden until the starter animation reports the end of its intro, which
// also starts the music and the camera's flight.
void TitleScreenManager::OpenWithIntro() {
    using Self = TitleScreenManager;
    uiPanelManager->ToggleTitleScreenContent(false);
    zqStarterAnimation->OnIntroSequenceComplete.Add(this, &Self::ZqStarterAnimation_OnIntroSequenceComplete);
    zqStarterAnimation->OnOutroSequenceSkipped.Add(this, &Self::ZqStarterAnimation_OnOutroSequenceSkipped);
    zqStarterAnimation->PlayStarterAnimation();
}

void TitleScreenManager::OpenInstantly() {
    GlobalMusicManager::Instance()->PlayMusic(SoundNames_Music::TitleScreenMusic);
    // Before this returns, CameraIntroSequenceOnIntroSequenceComplete has shown the settings
    // panel, started the ship and moved the music to its joining point. HideTitlePanels therefore
    // has to come later, or the settings panel would be shown again over the choice of modes.
    cameraIntroSequence->PlayIntroSequenceInstantly();

    if (RuntimeDataManager::TitleScreenSkipsToGameSelection()) {
        // The wish to skip holds for one visit; left set, it would open the choice of modes on the
        // next one too.
        RuntimeDataManager::SetTitleScreenSkipsToGameSelection(false);
        HideTitlePanels(true);
        Panel<UIPanelGameModeSelection>()->ShowPanel(true);
    } else {
        Panel<UIPanelTitleScreen>()->ShowPanel(true);
    }
}

void TitleScreenManager::ShowTitlePanels() {
    Panel<UIPanelTitleScreen>()->ShowPanel(true);
    Panel<UIPanelTitleScreenSettings>()->ShowPanel(true);
}

void TitleScreenManager::HideTitlePanels(bool instantly) {
    Panel<UIPanelTitleScreenSettings>()->HidePanel(instantly);
    Panel<UIPanelTitleScreen>()->HidePanel(instantly);
}

void TitleScreenManager::GoToGameScene() {
    // Unbinding comes first, so that a tap or a late permission answer cannot start the step to
    // the game a second time.
    CleanEvents();
    VXAnalytics::LogGameModeSelectedEvent(ARSupportChecker::DoesDeviceHaveARCapabilities());
    VXAnalytics::TryLogTutorialStartEvent();
    SceneLoader::LoadScene(SceneNames::GameScene);
}

void TitleScreenManager::ZqStarterAnimation_OnIntroSequenceComplete() {
    // The flag still describes earlier playthroughs here, because the camera sequence marks the
    // first as completed only once the play button is shown.
    zqStarterAnimation->FadeOutStarter(!RuntimeDataManager::IsFirstPlaythrough());
    uiPanelManager->ToggleTitleScreenContent(true);
    GlobalMusicManager::Instance()->PlayMusic(SoundNames_Music::TitleScreenMusicIntroOnly);
    cameraIntroSequence->PlayIntroSequence();
}

// The instant sequence does not show the title panel itself, unlike the flight, so it is shown
// here.
void TitleScreenManager::ZqStarterAnimation_OnOutroSequenceSkipped() {
    cameraIntroSequence->PlayIntroSequenceInstantly();
    Panel<UIPanelTitleScreen>()->ShowPanel(true);
}

void TitleScreenManager::CameraIntroSequenceOnLogoStartedFadingIn() {
    // The position is a share of the track: at the default 0.086, a track of 100 seconds is joined
    // at 8.6 seconds.
    GlobalMusicManager::Instance()->PlayMusicAtTime(SoundNames_Music::TitleScreenMusic,
                                                    introNotSkippedMusicNormalizedTime);
}

// Both ways of opening end here. After a flight the title music already plays, since it began with
// the logo, so only the instant way sets it.
void TitleScreenManager::CameraIntroSequenceOnIntroSequenceComplete(bool completedInstantly) {
    Panel<UIPanelTitleScreenSettings>()->ShowPanel(completedInstantly);
    shipController->Animate();
    if (!completedInstantly) return;
    GlobalMusicManager::Instance()->PlayMusicAtTime(SoundNames_Music::TitleScreenMusic,
                                                    introSkippedMusicNormalizedTime);
}

void TitleScreenManager::UIPanelTitleScreen_OnPlayButtonTapped() {
    // The curtain may still be lifting from the load that brought this scene. SceneLoader ignores
    // requests until it has finished, so a choice made now could lead nowhere.
    if (SceneLoader::IsLoading()) return;

    HideTitlePanels(true);
    Panel<UIPanelGameModeSelection>()->ShowPanel(false);
}

void TitleScreenManager::UIPanelGameModeSelection_OnGameModeSelected(XRMode xrMode, GameMode gameMode) {
    // Both modes are stored before the branch, because the AR way continues in later callbacks and
    // SceneLoader_OnLoadingAnimationInComplete reads the XR mode from GameConfig. A refused
    // permission leaves the stored values until the next choice.
    GameConfig::SetSelectedGameMode(gameMode);
    GameConfig::SetSelectedXRMode(xrMode);
    if (xrMode == XRMode::AR) {
        permissionChecker->TryRequestCameraPermission();
    } else {
        GoToGameScene();
    }
}

// May run within TryRequestCameraPermission, when the answer is already known, or later, when the
// player has answered. A grant does not load the game directly: AnimateOut ends in OnAnimatedOut,
// which is bound to GoToGameScene.
void TitleScreenManager::PermissionChecker_OnPermissionResultReceived(bool hasPermission) {
    if (hasPermission) {
        Panel<UIPanelTitleScreen>()->AnimateOut();
    } else {
        Panel<UIPanelPermission>()->ShowPanel(false);
        HideTitlePanels(false);
    }
}

// Hiding the choice of modes brings the title back.
void TitleScreenManager::UIPanelPermission_OnCloseOrHideButtonClicked() {
    Panel<UIPanelGameModeSelection>()->HidePanel(true);
}

// Waiting for the black screen keeps the change of settings out of the player's sight.
void TitleScreenManager::SceneLoader_OnLoadingAnimationInComplete() {
    ApplicationHelper::ConfigureForGameScene(GameConfig::SelectedXRMode() == XRMode::AR);
}
