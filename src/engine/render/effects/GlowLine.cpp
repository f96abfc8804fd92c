/*
 * Draws a glowing beam as a ribbon of four cross-sections: one at each end and one beyond it for
 * the round cap. Both ends go to world space, then each gets its own direction across the line of
 * sight and its own width.
 */
#include "engine/render/effects/GlowLine.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/EffectSpace.h"
#include "engine/render/effects/Ribbon.h"

void GlowLine::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields.Add("start", start);
    fields.Add("end", end);
    fields.Add("width", width);
    fields.Add("color", color);
}

// A round glow is cut in half, and its middle drawn out from one end to the other.
void GlowLine::Submit(DrawList& list) {
    const float fullWidth = width * EffectSpace::ScaleOf(Object()->LocalToWorld());
    const Vec3 from = Object()->PointToWorld(start);
    const Vec3 to = Object()->PointToWorld(end);
    const Vec3 centre = (from + to) / 2.0f;
    if (fullWidth <= 0 || !list.IsVisible(centre, glm::distance(from, centre) + fullWidth)) return;

    const DrawView& view = list.View();
    const auto alongAsSeenAt = [&](Vec3 point) {
        // Exactly end-on nothing of the direction is left, so the camera's right stands in for it.
        const Vec3 along = Math::Normalized(Math::ProjectOnPlane(to - from, Math::Normalized(view.position - point)));
        return along == Vec3(0) ? view.right : along;
    };
    const Vec3 alongFrom = alongAsSeenAt(from);
    const Vec3 alongTo = alongAsSeenAt(to);

    // Seen nearly end-on, the far end is widened so that it completes the disc of the near one.
    const Vec3 sightFrom = from - view.position;
    const Vec3 sightTo = to - view.position;
    const float apart = glm::distance(Math::Normalized(sightFrom), Math::Normalized(sightTo));
    const auto widthAt = [&](Vec3 sight, Vec3 otherSight) {
        // With a width of 1, seen end-on from 10 and 20 away, the near end looks 0.1 wide, so the
        // far one becomes 0.1 * 20 = 2 wide. Once the sight lines are 0.05 apart, the 0.1 is used
        // up and the width is 1 again.
        const float otherSeenWidth = fullWidth / std::max(glm::length(otherSight), fullWidth);
        return std::max(fullWidth, (otherSeenWidth - 2 * apart) * glm::length(sight));
    };
    const float widthFrom = widthAt(sightFrom, sightTo);
    const float widthTo = widthAt(sightTo, sightFrom);

    Ribbon ribbon(view, list.AddStrip(Style(), centre, 4));
    ribbon.Add(from - alongFrom * (widthFrom / 2), alongFrom, widthFrom, color, 0);
    ribbon.Add(from, alongFrom, widthFrom, color, 0.5f);
    ribbon.Add(to, alongTo, widthTo, color, 0.5f);
    ribbon.Add(to + alongTo * (widthTo / 2), alongTo, widthTo, color, 1);
}
