#pragma once

#include <span>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

// A push button the size of its object's rectangle. The graphics on and below its object light up under the mouse, and
// sink in while it is held; no colour or scale that the game can see changes for that.
//
//     Button: {interactable: true, key: Space}
//
//     key             acts as a finger on the button, whenever a finger could reach it
//     highlight       how much it lights up: 1 unless given, 0 for not at all
//     pressedScale    0.96 unless given
//     disabledAlpha   while not interactable. 1 unless given, since panels lock their buttons as they come and go
class Button final : public Component, public PointerHandler {
public:
    // Raised only while it is interactable, except that every press is followed by its release.
    Event<> OnPress, OnRelease, OnClick;

    // The enabled buttons that have a key.
    static std::span<Button* const> WithKeys();

    void Declare(Fields& fields) override;

    // False also within a CanvasGroup that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    ::Key Key() const { return key; }

    // The present look, for whoever draws it.
    float Glow() const { return highlight * (0.6f * hover + 0.4f * press); }
    float Scale() const { return Math::Lerp(1, pressedScale, press); }
    float Alpha() const { return interactable ? 1 : disabledAlpha; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;
    void OnPointerEnter(const PointerEvent& event) override { pointersOver.push_back(event.pointerId); }
    void OnPointerExit(const PointerEvent& event) override { std::erase(pointersOver, event.pointerId); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool interactable = true;
    ::Key key = ::Key::None;
    float highlight = 1;
    float pressedScale = 0.96f;
    float disabledAlpha = 1;

    std::vector<int> pointersOver;
    std::vector<int> pointersDown;
    float hover = 0;  // 0 to 1, eased
    float press = 0;
};
