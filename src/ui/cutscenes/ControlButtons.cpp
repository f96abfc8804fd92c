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
    fields.Add("canvasGroup", canvasGroup);
    fields.Add("closeButton", closeButton);
    fields.Add("subtitlesButton", subtitlesButton);
    fields.Add("subtitlesText", subtitlesText);
    fields.Add("subtitlesEnabledColor", subtitlesEnabledColor);
}

void ControlButtons::Initialize() {
    const auto relay = [this](Button* button, Event<>* event) {
        button->OnClick.Add(this, [event] {
            ZQ::Haptics::HapticManager::Impact(ZQ::Haptics::ImpactFeedback::Medium);
            (*event)();
        });
    };
    relay(closeButton, &OnCloseButtonClicked);
    relay(subtitlesButton, &OnSubtitledButtonClicked);
}

void ControlButtons::Show() {
    if (isVisible) return RestartAutoHideTimer();

    isVisible = true;
    canvasGroup->SetTakesInput(true);
    visibilityTween.Kill();
    visibilityTween = UITween::Fade(this, canvasGroup, 1, FadeInDuration).Eased(Ease::InOutCubic).OnComplete([this] {
        RestartAutoHideTimer();
    });
}

void ControlButtons::RestartAutoHideTimer() {
    autoHideTween.Kill();
    autoHideTween = Tween::Sequence(this).Wait(AutoHideDelay).Unscaled().OnComplete([this] { Hide(false); });
}

void ControlButtons::Hide(bool immediately) {
    isVisible = false;
    visibilityTween.Kill();
    autoHideTween.Kill();
    if (immediately) {
        canvasGroup->SetAlpha(0);
        canvasGroup->SetTakesInput(false);
        return;
    }
    visibilityTween = UITween::Fade(this, canvasGroup, 0, FadeOutDuration).Eased(Ease::InOutCubic).OnComplete([this] {
        canvasGroup->SetTakesInput(false);
    });
}

void ControlButtons::SetSubtitleToggle(bool subtitlesEnabled) {
    subtitlesText->SetColor(subtitlesEnabled ? subtitlesEnabledColor : Color::White);
}

}  // namespace VX::Cutscene
