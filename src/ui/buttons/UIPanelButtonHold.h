#pragma once

#include "engine/input/Pointer.h"
#include "ui/buttons/UIPanelButton.h"

// A button that tells a tap from a hold. The release that ends a hold is not a click.
class UIPanelButtonHold : public UIPanelButton, public PointerHandler {
public:
    Event<bool> OnHold;  // true when a hold begins, false when it ends

    void Declare(Fields& fields) override;
    void ToggleButtonInteractable(bool on) override;

    // Ends a press as if the finger had lifted.
    void CancelTouch();

protected:
    void OnButtonClicked() override;

private:
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    float minHoldTime = 0.1f;  // unscaled seconds
    float holdTime = 0;
    bool isHolding = false;
    bool sentZoomToggledOnEvent = false;  // a hold was reported, and the click that closes it is still to come
};
