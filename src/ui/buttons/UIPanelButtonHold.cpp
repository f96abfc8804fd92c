/*
 * Times a press and reports it as a hold while the finger is still down. Pointer down starts the
 * count, Update adds to it and raises OnHold(true) once the limit is passed, and pointer up raises
 * OnHold(false). On an interactable button the sent flag outlives the release, so that the click
 * which follows is swallowed instead of reaching the base class.
 */
#include "ui/buttons/UIPanelButtonHold.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "framework/haptics/HapticManager.h"

using namespace ZQ::Haptics;

void UIPanelButtonHold::Declare(Fields& fields) {
    UIPanelButton::Declare(fields);
    fields.Add("minHoldTime", minHoldTime);
}

void UIPanelButtonHold::ToggleButtonInteractable(bool on) {
    UIPanelButton::ToggleButtonInteractable(on);
    // A locked button gets no click, so an ended hold has none to wait for.
    if (!on && !isHolding) sentZoomToggledOnEvent = false;
}

void UIPanelButtonHold::CancelTouch() { PointerRouter::SendPointerUp(Object()); }

void UIPanelButtonHold::OnButtonClicked() {
    if (!button->IsInteractable() || std::exchange(sentZoomToggledOnEvent, false)) return;

    isHolding = false;
    holdTime = 0;
    UIPanelButton::OnButtonClicked();
}

void UIPanelButtonHold::Update() {
    if (!isHolding || sentZoomToggledOnEvent) return;

    holdTime += Time::UnscaledDeltaTime();
    // The limit itself is not yet a hold. With the default 0.1 and frames of 0.04 s the sum runs
    // 0.04, 0.08, 0.12, so the third frame reports it.
    if (holdTime <= minHoldTime) return;

    sentZoomToggledOnEvent = true;
    HapticManager::Impact(ImpactFeedback::Heavy);
    OnHold(true);
}

void UIPanelButtonHold::OnPointerDown(const PointerEvent&) {
    if (!button || !button->IsInteractable() || isHolding) return;

    isHolding = true;
    sentZoomToggledOnEvent = false;  // the last hold may have ended without the click that clears this
}

void UIPanelButtonHold::OnPointerUp(const PointerEvent&) {
    holdTime = 0;
    isHolding = false;
    if (!sentZoomToggledOnEvent) return;

    OnHold(false);
    if (!button->IsInteractable()) sentZoomToggledOnEvent = false;
}
