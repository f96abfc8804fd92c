#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace {

using Math::Pi;

// The enumeration lists each family as In, Out, InOut, after Linear.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

float BounceOut(float t) {
    const auto arc = [t](float centre, float height) {
        const float offset = t - centre / 2.75f;
        return 7.5625f * offset * offset + height;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// The accelerating form of a family, which the other two are mirrored from. The standard equations give the halves of
// an in-out ease a longer period and a larger overshoot.
float EaseIn(Family family, float t, float overshoot, bool isHalf) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / (isHalf ? 0.45f : 0.3f));
        case Family::Back: {
            const float pull = isHalf ? overshoot * 1.525f : overshoot;
            return t * t * ((pull + 1) * t - pull);
        }
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float ApplyEase(Ease ease, float t, float overshoot) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    const auto side = static_cast<Side>(index % 3);
    if (side == Side::In) return EaseIn(family, t, overshoot, false);
    if (side == Side::Out) return 1 - EaseIn(family, 1 - t, overshoot, false);
    if (t < 0.5f) return EaseIn(family, 2 * t, overshoot, true) / 2;
    return 1 - EaseIn(family, 2 - 2 * t, overshoot, true) / 2;
}
