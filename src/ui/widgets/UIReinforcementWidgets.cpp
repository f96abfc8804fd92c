/*
 * The widgets share one cycle: SlideIn places them outside and moves them in, the completion
 * handler marks them as showing and lets the subclass start its work, and the slide out undoes
 * this in turn. Numbers count up while a widget is showing; before that, the target is just
 * stored. The notification also follows the reinforcement manager each frame, and the
 * advertisement indicator adds a pulse and a swinging scale.
 */
#include "ui/widgets/UIReinforcementWidgets.h"

#include "battle/reinforcements/ReinforcementManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/LevelController.h"
#include "ui/buttons/UIPanelButton.h"
#include "ui/effects/UIPanelEffects.h"
#include "ui/widgets/UIPulseController.h"

namespace {

constexpr float NumberTweenDuration = 0.9f;
// The icon's angle follows the progress: at 0.5 it has turned -360 degrees, at 1 two full turns.
constexpr float IconDegreesPerArrival = -720;

}  // namespace

void UIRewardWidget::InitializeWidget(Text* label, const char* prefix) {
    counter.Initialize(label, prefix);
    _effectSlideInOut->SlideOut(true);
    Object()->SetActive(false);
    // The handlers are added after the first SlideOut, so that this initial placement does not
    // count as a finished slide.
    _effectSlideInOut->OnSlideInComplete.Add(this, &UIRewardWidget::Slide_OnSlideInComplete);
    _effectSlideInOut->OnSlideOutComplete.Add(this, &UIRewardWidget::Slide_OnSlideOutComplete);
}

void UIRewardWidget::Dispose() {
    counter.Stop();
    _effectSlideInOut->Dispose();
    _effectSlideInOut->OnSlideInComplete.RemoveAll(this);
    _effectSlideInOut->OnSlideOutComplete.RemoveAll(this);
}

void UIRewardWidget::SlideIn() {
    _effectSlideInOut->SlideOut(true);
    // The object is switched on after the instant SlideOut, because the handler for a completed
    // slide out switches it off.
    Object()->SetActive(true);
    _effectSlideInOut->SlideIn(false);
}

void UIRewardWidget::SlideOut() { _effectSlideInOut->SlideOut(false); }

void UIRewardWidget::Slide_OnSlideInComplete() {
    // The flag is set before OnSlidIn, since SetNumber counts only when the widget is showing.
    isShowing = true;
    OnSlidIn();
    OnShown();
}

void UIRewardWidget::Slide_OnSlideOutComplete() {
    isShowing = false;
    counter.Show(0);
    OnSlidOut();
    Object()->SetActive(false);
}

void UIReinforcementWidget::Declare(Fields& fields) { fields.Add("_effectSlideInOut", _effectSlideInOut); }

void UIReinforcementWidget::SetNumber(int number, bool keepTargetNumber) {
    // With keepTargetNumber the argument is ignored: after a target of 5, SetNumber(8, true)
    // counts from 0 to 5 again.
    if (!keepTargetNumber) _targetNumber = number;
    counter.Show(0);
    if (IsShowing()) counter.CountTo(_targetNumber, NumberTweenDuration).Eased(Ease::OutCubic).Unscaled();
}

void UIReinforcementButton::Declare(Fields& fields) {
    UIReinforcementWidget::Declare(fields);
    fields.Add("button", button);
    fields.Add("_titleText", _titleText);
}

void UIReinforcementProgressBar::Declare(Fields& fields) {
    fields.Add("_root", _root);
    fields.Add("_mask", _mask);
    fields.Add("_frameImage", _frameImage);
    fields.Add("_frameProgressColor", _frameProgressColor);
    fields.Add("_frameFullColor", _frameFullColor);
}

void UIReinforcementProgressBar::Initialize() {
    // The full width is measured once, so a later change of the root's size is not picked up.
    _width = _root->Area().Size().x;
    _mask->SetPivot({0, 0.5f});
}

void UIReinforcementProgressBar::SetProgress(float progress) {
    progress = Math::Clamp01(progress);
    // The size is the width to take off: at a width of 400 and a progress of 0.25 it is -0.75 *
    // 400 = -300. The pivot at the left edge keeps that side in place.
    _mask->SetSize({-(1 - progress) * _width, 0});
    // The clamp turns anything above 1 into exactly 1, so the comparison is reliable.
    _frameImage->SetColor(progress == 1 ? _frameFullColor : _frameProgressColor);
}

void UIReinforcementNotification::Declare(Fields& fields) {
    UIReinforcementWidget::Declare(fields);
    fields.Add("_reinforcementText", _reinforcementText);
    fields.Add("_progressBar", _progressBar);
    fields.Add("_progressIcon", _progressIcon);
}

void UIReinforcementNotification::Initialize() {
    _progressBar->Initialize();
    _progressBar->SetProgress(0);
    InitializeWidget(_reinforcementText, "+");
}

void UIReinforcementNotification::SlideIn() {
    UIReinforcementWidget::SlideIn();
    // LateUpdate waits until the slide in is complete, so the bar is brought up to date here for
    // the way in.
    UpdateProgressBar();
}

void UIReinforcementNotification::LateUpdate() {
    if (IsShowing()) UpdateProgressBar();
}

void UIReinforcementNotification::UpdateProgressBar() {
    const LevelController* level = LevelController::Current();
    // Without a loaded level there is no manager to ask, and the bar keeps its last progress.
    const ReinforcementManager* manager = level && level->IsLevelLoaded() ? level->ReinforcementManager() : nullptr;
    if (!manager) return;

    if (!ReinforcementManager::HasReinforcement()) {
        // With no reinforcement under way, the bar is full during the cooldown and empty
        // otherwise. The icon keeps its angle.
        _progressBar->SetProgress(manager->IsCoolingDown() ? 1 : 0);
        return;
    }
    const float progress = manager->ReinforcementProgress();
    _progressBar->SetProgress(progress);
    _progressIcon->SetLocalEulerAngles({0, 0, IconDegreesPerArrival * progress});
}

void UIPanelAdvertisementIndicator::Declare(Fields& fields) {
    fields.Add("text", text);
    fields.Add("pulseController", pulseController);
    fields.Add("scalableTransform", scalableTransform);
    fields.Add("targetScale", targetScale);
    fields.Add("scaleDuration", scaleDuration);
    fields.Add("ease", ease);
    fields.Add("numberChangeDuration", numberChangeDuration);
    // The slide effect is not a field but is fetched from the same object in Initialize, so its
    // presence is checked here.
    fields.Check(
        "text", [this] { return Object()->Get<UIPanelEffectSlideInOut>() != nullptr; },
        "needs a UIPanelEffectSlideInOut on the same object");
}

void UIPanelAdvertisementIndicator::Initialize() {
    _effectSlideInOut = Object()->Get<UIPanelEffectSlideInOut>();
    initialScale = scalableTransform->LocalScale();
    pulseController->Initialize();
    InitializeWidget(text, "+ ");
}

void UIPanelAdvertisementIndicator::Dispose() {
    UIRewardWidget::Dispose();
    // The base has removed the slide handlers, so the pulse and the scale tween are stopped
    // directly.
    OnSlidOut();
}

void UIPanelAdvertisementIndicator::SlideIn() {
    // A stopped swing leaves the scale and colours wherever they were, so both are put back before
    // the indicator returns.
    scalableTransform->SetLocalScale(initialScale);
    pulseController->ResetImagesToStartPulseColor();
    UIRewardWidget::SlideIn();
}

void UIPanelAdvertisementIndicator::SetNumber(int number) {
    _targetNumber = number;
    // The count goes on from the number on view, 10 to 25 for instance, and does not restart at 0.
    // While hidden, the target waits for OnSlidIn.
    if (IsShowing()) counter.CountTo(number, numberChangeDuration);
}

void UIPanelAdvertisementIndicator::SetNumberInstantly(int number) {
    _targetNumber = number;
    counter.Show(number);
}

void UIPanelAdvertisementIndicator::OnSlidIn() {
    pulseController->StartPulse();
    scaleTween = Tween::Scale(this, scalableTransform, targetScale, scaleDuration).Eased(ease).Yoyo();
    // This starts the count to a number that was set before the indicator was showing.
    SetNumber(_targetNumber);
    OnIndicatorShown();
}

void UIPanelAdvertisementIndicator::OnSlidOut() {
    pulseController->StopPulse();
    scaleTween.Kill();
}
