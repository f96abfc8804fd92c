#include "ui/cutscenes/CutsceneController.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/sound/GlobalMusicManager.h"
#include "framework/adapters/VXAnalytics.h"
#include "framework/language/ZQBaseLanguageManager.h"
#include "ui/cutscenes/ControlButtons.h"
#include "ui/cutscenes/CutsceneConfigManager.h"
#include "ui/cutscenes/SubtitlesController.h"
#include "ui/framework/UITween.h"

namespace VX::Cutscene {
namespace {

constexpr float MusicFade = 0.3f;  // seconds
constexpr float PanelFadeIn = 0.6f;
constexpr float PanelFadeOut = 0.9f;
constexpr float PauseAfterFadeOut = 0.3f;

}  // namespace

void CutsceneController::Declare(Fields& fields) {
    fields.Add("camera", camera);
    fields.Add("player", player);
    fields.Add("subtitlesController", subtitlesController);
    fields.Add("canvas", canvas);
    fields.Add("panelButton", panelButton);
    fields.Add("panelImage", panelImage);
    fields.Add("controlButtons", controlButtons);
    fields.Add("cutsceneConfigManager", cutsceneConfigManager);
}

void CutsceneController::Start() {
    instance = this;
    dataManager.emplace();

    panelButton->OnClick.Add(this, [this] {
        if (stage == Stage::Showing) controlButtons->Show();
    });
    controlButtons->OnCloseButtonClicked.Add(this, &CutsceneController::ControlButtons_OnCloseButtonClicked);
    controlButtons->OnSubtitledButtonClicked.Add(this, &CutsceneController::ControlButtons_OnSubtitledButtonClicked);
    controlButtons->Initialize();
    controlButtons->Hide(true);

    panelImage->SetAlpha(0);
    camera->SetActive(false);
    canvas->SetEnabled(false);
    ApplySubtitleSwitch();

    player->OnStarted.Add(this, &CutsceneController::Player_OnStarted);
    player->OnError.Add(this, &CutsceneController::Player_OnError);
    player->OnEndReached.Add(this, &CutsceneController::Player_OnEndReached);
    player->SetMute(RuntimeDataManager::SFXMuted());
    RuntimeDataManager::OnSFXMuteToggled.Add(this, [this](bool isMuted) { player->SetMute(isMuted); });
}

void CutsceneController::LateUpdate() {
    if (player->IsPlaying()) subtitlesController->Execute(player->PlaybackTime());
}

bool CutsceneController::TryStartCutscene(int levelIndex, std::function<void()> onFinishedCallback) {
    const Configuration::CutsceneConfig* cutscene = cutsceneConfigManager->TryGetCutsceneData(levelIndex);
    if (!cutscene) {
        if (onFinishedCallback) onFinishedCallback();
        return false;
    }
    currentLevelIndex = levelIndex;
    onCutsceneFinishedCallback = std::move(onFinishedCallback);
    stage = Stage::Showing;
    canvas->SetEnabled(true);
    OnCutsceneStarted();

    bool isRightToLeftText = false;
    const std::string_view subtitles = cutscene->GetSubtitlesForLanguage(
        ZQ::Base::Language::ZQBaseLanguageManager::Instance()->Language(), isRightToLeftText);
    subtitlesController->LoadSubtitles(subtitles, isRightToLeftText);

    FadePanel(true, [this, cutscene] {
        GlobalMusicManager::Instance()->PauseMusic(MusicFade);
        player->SetClip(cutscene->VideoClip);
        player->Play();
    });
    return true;
}

void CutsceneController::Player_OnStarted() {
    isCutsceneFirstPlay = !dataManager->CutscenesData().HasPlayedCutscene(currentLevelIndex);
    dataManager->CutscenesData().AddPlayedCutscene(currentLevelIndex);
    VXAnalytics::LogCutscenePlayStartEvent(currentLevelIndex, isCutsceneFirstPlay, AreSubtitlesEnabled());
    panelImage->SetAlpha(0);
    camera->SetActive(true);
}

void CutsceneController::Player_OnEndReached() {
    VXAnalytics::TryLogCutscenePlayCompletedEvent(currentLevelIndex, isCutsceneFirstPlay, AreSubtitlesEnabled());
    StopCutscene();
}

void CutsceneController::Player_OnError(const std::string& message) {
    Log::Error("Video player error: {}", message);
    VXAnalytics::LogCutscenePlayErrorEvent(currentLevelIndex, isCutsceneFirstPlay, PlayTime(), PlayTimePercentPlayed(),
                                           message, AreSubtitlesEnabled());
    StopCutscene();
}

void CutsceneController::ControlButtons_OnCloseButtonClicked() {
    VXAnalytics::LogCutscenePlaySkippedEvent(currentLevelIndex, isCutsceneFirstPlay, PlayTime(),
                                             PlayTimePercentPlayed(), AreSubtitlesEnabled());
    StopCutscene();
}

void CutsceneController::ControlButtons_OnSubtitledButtonClicked() {
    dataManager->SetAreSubtitlesEnabled(!AreSubtitlesEnabled());
    ApplySubtitleSwitch();
}

void CutsceneController::ApplySubtitleSwitch() {
    controlButtons->SetSubtitleToggle(AreSubtitlesEnabled());
    subtitlesController->ToggleSubtitles(AreSubtitlesEnabled());
}

void CutsceneController::StopCutscene() {
    stage = Stage::Stopping;
    GlobalMusicManager::Instance()->ResumeMusic(MusicFade);
    player->Stop();
    controlButtons->Hide(true);
    subtitlesController->ClearSubtitles();
    panelImage->SetAlpha(1);
    camera->SetActive(false);
    FadePanel(false, [this] { FinishCutscene(); });
}

void CutsceneController::FinishCutscene() {
    // After a film that ended at once, the music was still fading out and could not be resumed.
    GlobalMusicManager::Instance()->ResumeMusic(MusicFade);
    stage = Stage::Idle;
    canvas->SetEnabled(false);
    if (const auto callback = std::exchange(onCutsceneFinishedCallback, nullptr)) callback();
    OnCutsceneStopped();
}

void CutsceneController::FadePanel(bool fadeIn, Tween::Callback onComplete) {
    panelSequence.Kill();
    const Tween fade = UITween::Fade(this, panelImage, fadeIn ? 1 : 0, fadeIn ? PanelFadeIn : PanelFadeOut);
    panelSequence = Tween::Sequence(this)
                        .Append(fade.Eased(Ease::InSine))
                        .Wait(fadeIn ? 0 : PauseAfterFadeOut)
                        .OnComplete(std::move(onComplete));
}

int CutsceneController::PlayTime() const { return static_cast<int>(player->PlaybackTime()); }

int CutsceneController::PlayTimePercentPlayed() const {
    return player->Length() > 0 ? static_cast<int>(player->PlaybackTime() / player->Length() * 100) : 0;
}

}  // namespace VX::Cutscene
