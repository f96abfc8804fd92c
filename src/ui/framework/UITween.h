#pragma once

#include "engine/tween/Tween.h"

class CanvasGroup;
class Graphic;
class RectLayout;

// The tweens that the interface is animated with.
class UITween {
public:
    static constexpr float PopSeconds = 0.3f;

    static Tween Fade(const Tracked* owner, Graphic* graphic, float alpha, float seconds);
    static Tween Fade(const Tracked* owner, CanvasGroup* group, float alpha, float seconds);
    static Tween Tint(const Tracked* owner, Graphic* graphic, Color color, float seconds);
    static Tween Slide(const Tracked* owner, RectLayout* rect, Vec2 anchoredPosition, float seconds);

    // How dialogs come and go: unscaled sequences that scale `body` and fade `group`. PopIn starts small; PopOut starts
    // from where things are.
    static Tween PopIn(const Tracked* owner, SceneObject* body, CanvasGroup* group);
    static Tween PopOut(const Tracked* owner, SceneObject* body, CanvasGroup* group);
};
