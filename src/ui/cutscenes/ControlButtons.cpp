/*
 * Fades the two buttons in on request and out again after a quiet spell, and relays their clicks
 * as events. The visible flag turns at the start of a fade, not at its end, and decides whether
 * Show begins a new fade or just restarts the timer. Either fade kills the one before it.
 */
#include "ui/cutscenes/ControlButtons.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/haptics/HapticManager.h"
#include "ui/framework/UITween.h"

namespace VX::Cutscene {
namespace {

constexpr float FadeInDuration = 0.3f;  // seconds
constexpr float FadeOutDuration = 0.6f;
constexpr float AutoHideDelay = 3;

}  // namespace

void ControlButtons::Declare(Fields& fields) {
    fields.Add("_canvasGroup", _canvasGroup);
    fields.Add("_closeButton", _closeButton);
    fields.Add("_subtitlesButton", _subtitlesButton);
    fields.Add("_subtitlesText", _subtitlesText);
    fields.Add("_subtitlesEnabledColor", _subtitlesEnabledColor);
}

void ControlButtons::Initialize() {
    const auto relay = [this](Button* button, Event<>* event) {
        // The event is held by its address, so listeners added after Initialize are reached as
        // well.
        button->OnClick.Add(this, [event] {
            ZQ::Haptics::HapticManager::Impact(ZQ::Haptics::ImpactFeedback::Medium);
            (*event)();
        });
    };
    relay(_closeButton, &OnCloseButtonClicked);
    relay(_subtitlesButton, &OnSubtitledButtonClicked);
}

void ControlButtons::Show() {
    // A repeated request does not fade again but gives the buttons another full 3 s.
    if (_isVisible) return RestartAutoHideTimer();

    _isVisible = true;
    _canvasGroup->SetTakesInput(true);
    _visibilityTween.Kill();
    // The timer starts once the fade is over: left alone, the buttons begin to leave 0.3 + 3 = 3.3
    // s after Show.
    _visibilityTween = UITween::Fade(this, _canvasGroup, 1, FadeInDuration).Eased(Ease::InOutCubic).OnComplete([this] {
        RestartAutoHideTimer();
    });
}

void ControlButtons::RestartAutoHideTimer() {
    _autoHideTween.Kill();
    _autoHideTween = Tween::Sequence(this).Wait(AutoHideDelay).Unscaled().OnComplete([this] { Hide(false); });
}

void ControlButtons::Hide(bool immediately) {
    // Cleared before the fade out, so a Show during those 0.6 s brings the buttons back.
    _isVisible = false;
    _visibilityTween.Kill();
    _autoHideTween.Kill();
    if (immediately) {
        _canvasGroup->SetAlpha(0);
        _canvasGroup->SetTakesInput(false);
        return;
    }
    _visibilityTween = UITween::Fade(this, _canvasGroup, 0, FadeOutDuration).Eased(Ease::InOutCubic).OnComplete([this] {
        // Until the fade ends the buttons still take clicks.
        _canvasGroup->SetTakesInput(false);
    });
}

void ControlButtons::SetSubtitleToggle(bool subtitlesEnabled) {
    _subtitlesText->SetColor(subtitlesEnabled ? _subtitlesEnabledColor : Color::White);
}

}  // namespace VX::Cutscene
