#pragma once

#include "engine/scene/Component.h"

// Fades, locks or lets pointers through its object and everything below it. At alpha 0 it still takes input.
//
//     CanvasGroup: {alpha: 1, interactable: true, takesInput: true}
class CanvasGroup final : public Component {
public:
    void Declare(Fields& fields) override;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool TakesInput() const { return takesInput; }
    void SetTakesInput(bool value) { takesInput = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool takesInput = true;
};

// Cuts its object and everything below it to the object's rectangle, for the eye and for pointers. It stays upright
// on the screen, and does nothing under a WorldCanvas.
//
//     RectMask: {}
class RectMask final : public Component {};
