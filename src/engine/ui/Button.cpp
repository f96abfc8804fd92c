/*
 * Tracks which pointers are over and on a button, raises its events from that, and eases the two
 * values behind its look. Enabled buttons with a key also stand in a shared list.
 */
#include "engine/ui/Button.h"

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr float HoverSeconds = 0.12f;
constexpr float PressSeconds = 0.06f;

PerRun<std::vector<Button*>> withKeys;

}  // namespace

std::span<Button* const> Button::WithKeys() { return *withKeys; }

void Button::Declare(Fields& fields) {
    fields.Add("interactable", interactable);
    fields.Add("key", key);
    fields.Add("highlight", highlight);
    fields.Add("pressedScale", pressedScale);
    fields.Add("disabledAlpha", disabledAlpha);
}

bool Button::IsInteractable() const {
    for (const SceneObject* object = Object(); object; object = object->Parent()) {
        // A disabled group locks nothing, and one locked group anywhere above is enough.
        const auto* group = object->GetExact<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return interactable;
}

void Button::OnEnabled() {
    if (key != ::Key::None) withKeys->push_back(this);
}

void Button::OnDisabled() {
    std::erase(*withKeys, this);
    hover = press = 0;
}

void Button::Update() {
    const bool isLit = !pointersOver.empty() && IsInteractable();
    // The flag serves as the target, 0 or 1, so a frame of 0.03 s moves hover by 0.25.
    hover = Math::MoveTowards(hover, isLit, Time::UnscaledDeltaTime() / HoverSeconds);
    // Sliding off a held button lets it rise, and sliding back sinks it again.
    press = Math::MoveTowards(press, isLit && !pointersDown.empty(), Time::UnscaledDeltaTime() / PressSeconds);
}

void Button::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    pointersDown.push_back(event.pointerId);
    OnPress();
}

void Button::OnPointerUp(const PointerEvent& event) {
    // Only a pointer whose press was accepted is found here, so a button locked meanwhile still
    // raises its release.
    if (std::erase(pointersDown, event.pointerId) > 0) OnRelease();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) OnClick();
}
