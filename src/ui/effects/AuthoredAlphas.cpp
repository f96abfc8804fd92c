/*
 * Switches or fades graphics between zero and their recorded alphas, so one recorded at 0.4 comes
 * back to 0.4 and not to 1.
 */
#include "ui/effects/AuthoredAlphas.h"

#include "ui/framework/UITween.h"

void AuthoredAlphas::Set(bool visible) const {
    for (const auto& [graphic, alpha] : entries) graphic->SetAlpha(visible ? alpha : 0);
}

Tween AuthoredAlphas::Fade(const Tracked* owner, bool visible, float seconds) const {
    Tween sequence = Tween::Sequence(owner);
    for (const auto& [graphic, alpha] : entries) {
        // Inserted at 0, the fades start together, and the whole lasts `seconds` for any number of
        // graphics.
        sequence.Insert(0, UITween::Fade(owner, graphic, visible ? alpha : 0, seconds));
    }
    return sequence;
}
