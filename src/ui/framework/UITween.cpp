/*
 * Builds the interface's tweens by handing getter and setter pairs to the generic property tween,
 * so that a fade, tint or slide names only its end value and starts from the current one. The two
 * pop tweens join a scale with a group fade. They are a pair: both use PoppedOutScale and
 * PopSeconds, so PopOut ends at the very scale from which PopIn starts.
 */
#include "ui/framework/UITween.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"

namespace {

constexpr float PoppedOutScale = 0.75f;

}  // namespace

Tween UITween::Fade(const Tracked* owner, Graphic* graphic, float alpha, float seconds) {
    return Tween::Property(owner, graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween UITween::Fade(const Tracked* owner, CanvasGroup* group, float alpha, float seconds) {
    return Tween::Property(owner, group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween UITween::Tint(const Tracked* owner, Graphic* graphic, Color color, float seconds) {
    return Tween::Property(owner, graphic, &Graphic::Color, &Graphic::SetColor, color, seconds);
}

Tween UITween::Slide(const Tracked* owner, RectLayout* rect, Vec2 anchoredPosition, float seconds) {
    return Tween::Property(owner, rect, &RectLayout::AnchoredPosition, &RectLayout::SetAnchoredPosition,
                           anchoredPosition, seconds);
}

Tween UITween::PopIn(const Tracked* owner, SceneObject* body, CanvasGroup* group) {
    // The scale jumps at once, before the sequence runs, but the group's alpha is left alone. For
    // a fade from nothing it must already be 0, as PopOut leaves it.
    body->SetLocalScale(PoppedOutScale);
    return Tween::Sequence(owner)
        .Append(Tween::Scale(owner, body, Vec3(1), PopSeconds).Eased(Ease::OutBack))
        .Join(Fade(owner, group, 1, PopSeconds).Eased(Ease::OutSine))
        .Unscaled();
}

Tween UITween::PopOut(const Tracked* owner, SceneObject* body, CanvasGroup* group) {
    return Tween::Sequence(owner)
        .Append(Tween::Scale(owner, body, Vec3(PoppedOutScale), PopSeconds).Eased(Ease::InBack))
        .Join(Fade(owner, group, 0, PopSeconds).Eased(Ease::InSine))
        .Unscaled();
}
