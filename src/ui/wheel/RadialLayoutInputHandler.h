#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class PointerTrigger;
struct PointerEvent;

// Turns vertical drags on a surface that lies over the wheel into changes of its angle, and hands taps on to the
// button beneath.
class RadialLayoutInputHandler final : public Component {
public:
    Event<float> UpdateAngle;  // degrees
    Event<float> OnDragEnd;    // degrees a frame, at the release
    Event<float> OnScrolled;   // notches of the mouse wheel, positive away from the player

    void Declare(Fields& fields) override;

    void Initialize();
    void ToggleInput(bool toggle);
    void SendUpdateAngleEvent(float newAngle) const { UpdateAngle(newAngle); }

private:
    void Update() override;
    void OnDisabled() override { isDragging = false; }

    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag();
    void OnPointerClick(const PointerEvent& event);
    void OnPointerExit(const PointerEvent& event);
    void OnScroll(const PointerEvent& event);
    Vec2 InCanvasUnits(Vec2 pixels) const;

    Ref<PointerTrigger> eventTrigger;
    float scrollSpeedModifier = 0.1f;

    Vec2 lastInputPos;
    Vec2 currentInputPos;
    Vec2 velocity;
    bool isDragging = false;
};
