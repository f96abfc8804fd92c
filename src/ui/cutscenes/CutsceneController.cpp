/*
 * Runs a film from request to callback as a chain of fades and player events. TryStartCutscene
 * fades the panel in, and its completion starts the player. The end of the film, an error and the
 * close button each log their own event and then meet in StopCutscene, which fades the panel out
 * and leads to FinishCutscene. The stage tells these phases apart, and one panel sequence carries
 * both fades, so starting one cancels the other. Subtitles follow the player's clock in
 * LateUpdate.
 */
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
    fields.Add("_camera", _camera);
    fields.Add("_player", _player);
    fields.Add("_subtitlesController", _subtitlesController);
    fields.Add("_canvas", _canvas);
    fields.Add("_panelButton", _panelButton);
    fields.Add("_panelImage", _panelImage);
    fields.Add("_controlButtons", _controlButtons);
    fields.Add("_cutsceneConfigManager", _cutsceneConfigManager);
}

void CutsceneController::Start() {
    instance = this;
    // Must come before ApplySubtitleSwitch below, which reads the subtitle setting from it.
    _dataManager.emplace();

    _panelButton->OnClick.Add(this, [this] {
        // Taps bring up the buttons from the first fade on, but no longer once the film is
        // stopping.
        if (stage == Stage::Showing) _controlButtons->Show();
    });
    _controlButtons->OnCloseButtonClicked.Add(this, &CutsceneController::ControlButtons_OnCloseButtonClicked);
    _controlButtons->OnSubtitledButtonClicked.Add(this, &CutsceneController::ControlButtons_OnSubtitledButtonClicked);
    _controlButtons->Initialize();
    _controlButtons->Hide(true);

    _panelImage->SetAlpha(0);
    _camera->SetActive(false);
    _canvas->SetEnabled(false);
    ApplySubtitleSwitch();

    _player->OnStarted.Add(this, &CutsceneController::Player_OnStarted);
    _player->OnError.Add(this, &CutsceneController::Player_OnError);
    _player->OnEndReached.Add(this, &CutsceneController::Player_OnEndReached);
    // The film's sound obeys the switch for sound effects, both here and whenever that switch
    // changes later.
    _player->SetMute(RuntimeDataManager::SFXMuted());
    RuntimeDataManager::OnSFXMuteToggled.Add(this, [this](bool isMuted) { _player->SetMute(isMuted); });
}

void CutsceneController::LateUpdate() {
    if (_player->IsPlaying()) _subtitlesController->Execute(_player->PlaybackTime());
}

bool CutsceneController::TryStartCutscene(int levelIndex, std::function<void()> onFinishedCallback) {
    const Configuration::CutsceneConfig* cutscene = _cutsceneConfigManager->TryGetCutsceneData(levelIndex);
    if (!cutscene) {
        // The callback runs before the return, so a caller that gets false must not run it again.
        if (onFinishedCallback) onFinishedCallback();
        return false;
    }
    _currentLevelIndex = levelIndex;
    _onCutsceneFinishedCallback = std::move(onFinishedCallback);
    stage = Stage::Showing;
    _canvas->SetEnabled(true);
    // Listeners hear of the start before the fade, so the film is not yet playing.
    OnCutsceneStarted();

    bool isRightToLeftText = false;
    const std::string_view subtitles = cutscene->GetSubtitlesForLanguage(
        ZQ::Base::Language::ZQBaseLanguageManager::Instance()->Language(), isRightToLeftText);
    _subtitlesController->LoadSubtitles(subtitles, isRightToLeftText);

    // The player starts when the panel is opaque, 0.6 s later. The captured pointer leads into the
    // config asset, which this component keeps alive through its shared pointer.
    FadePanel(true, [this, cutscene] {
        GlobalMusicManager::Instance()->PauseMusic(MusicFade);
        _player->SetClip(cutscene->VideoClip);
        _player->Play();
    });
    return true;
}

void CutsceneController::Player_OnStarted() {
    // Read before the level is added on the next line, or no play would ever count as the first.
    _isCutsceneFirstPlay = !_dataManager->CutscenesData().HasPlayedCutscene(_currentLevelIndex);
    _dataManager->CutscenesData().AddPlayedCutscene(_currentLevelIndex);
    VXAnalytics::LogCutscenePlayStartEvent(_currentLevelIndex, _isCutsceneFirstPlay, AreSubtitlesEnabled());
    // The panel stays opaque until the player reports its start, which covers the wait for the
    // first picture.
    _panelImage->SetAlpha(0);
    _camera->SetActive(true);
}

void CutsceneController::Player_OnEndReached() {
    VXAnalytics::TryLogCutscenePlayCompletedEvent(_currentLevelIndex, _isCutsceneFirstPlay, AreSubtitlesEnabled());
    StopCutscene();
}

void CutsceneController::Player_OnError(const std::string& message) {
    Log::Error("Video player error: {}", message);
    VXAnalytics::LogCutscenePlayErrorEvent(_currentLevelIndex, _isCutsceneFirstPlay, PlayTime(),
                                           PlayTimePercentPlayed(), message, AreSubtitlesEnabled());
    StopCutscene();
}

void CutsceneController::ControlButtons_OnCloseButtonClicked() {
    // Logged before StopCutscene, because the time and percentage are read from the player that it
    // stops.
    VXAnalytics::LogCutscenePlaySkippedEvent(_currentLevelIndex, _isCutsceneFirstPlay, PlayTime(),
                                             PlayTimePercentPlayed(), AreSubtitlesEnabled());
    StopCutscene();
}

void CutsceneController::ControlButtons_OnSubtitledButtonClicked() {
    // The stored setting is the one record of the switch: it is flipped here, then read back to
    // update button and subtitles.
    _dataManager->SetAreSubtitlesEnabled(!AreSubtitlesEnabled());
    ApplySubtitleSwitch();
}

void CutsceneController::ApplySubtitleSwitch() {
    _controlButtons->SetSubtitleToggle(AreSubtitlesEnabled());
    _subtitlesController->ToggleSubtitles(AreSubtitlesEnabled());
}

void CutsceneController::StopCutscene() {
    // From here on, taps on the panel no longer bring up the buttons.
    stage = Stage::Stopping;
    GlobalMusicManager::Instance()->ResumeMusic(MusicFade);
    _player->Stop();
    _controlButtons->Hide(true);
    _subtitlesController->ClearSubtitles();
    // The panel turns opaque in one step, so the change from film to game behind it is not seen
    // before the fade.
    _panelImage->SetAlpha(1);
    _camera->SetActive(false);
    // This also kills a first fade that is still running, so a film closed that early never starts
    // to play.
    FadePanel(false, [this] { FinishCutscene(); });
}

void CutsceneController::FinishCutscene() {
    // After a film that ended at once, the music was still fading out and could not be resumed.
    GlobalMusicManager::Instance()->ResumeMusic(MusicFade);
    // Set before the callback, which therefore finds IsCutsceneRunning() false.
    stage = Stage::Idle;
    _canvas->SetEnabled(false);
    // The member is emptied before the call, so a callback stored during the call is not wiped
    // afterwards.
    if (const auto callback = std::exchange(_onCutsceneFinishedCallback, nullptr)) callback();
    OnCutsceneStopped();
}

void CutsceneController::FadePanel(bool fadeIn, Tween::Callback onComplete) {
    _panelSequence.Kill();
    const Tween fade = UITween::Fade(this, _panelImage, fadeIn ? 1 : 0, fadeIn ? PanelFadeIn : PanelFadeOut);
    // The callback comes after the pause: 0.6 s after a fade in begins, and 0.9 + 0.3 = 1.2 s
    // after a fade out begins.
    _panelSequence = Tween::Sequence(this)
                         .Append(fade.Eased(Ease::InSine))
                         .Wait(fadeIn ? 0 : PauseAfterFadeOut)
                         .OnComplete(std::move(onComplete));
}

// The cast drops the fraction, so 12.9 s is reported as 12.
int CutsceneController::PlayTime() const { return static_cast<int>(_player->PlaybackTime()); }

int CutsceneController::PlayTimePercentPlayed() const {
    // A length of zero gives 0 instead of a division by zero. Otherwise 20 s of a 60 s film gives
    // 33.3, reported as 33.
    return _player->Length() > 0 ? static_cast<int>(_player->PlaybackTime() / _player->Length() * 100) : 0;
}

}  // namespace VX::Cutscene
