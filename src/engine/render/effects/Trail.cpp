/*
 * Remembers where an object has lately been and draws a ribbon from its present position back
 * through those places. RecordAll takes a sample whenever one is due, and Submit joins the live
 * position to the samples, newest first, as far as the lifetime reaches. The samples are kept in
 * the space chosen along with the first of them, so after Clear that space is chosen anew.
 */
#include "engine/render/effects/Trail.h"

#include <array>

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/effects/EffectSpace.h"
#include "engine/render/effects/Ribbon.h"

namespace {

constexpr int MaxSegments = 30;

}  // namespace

void Trail::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields.Add("lifetime", lifetime);
    fields.Add("segments", segments);
    fields.Add("width", width);
    fields.Add("widthOverLife", widthOverLife);
    fields.Add("color", color);
    fields.Add("colorOverLife", colorOverLife);
    fields.Check(
        "lifetime", [this] { return lifetime > 0; }, "must be above 0");
    fields.Check(
        "segments", [this] { return segments >= 1 && segments <= MaxSegments; }, "must be 1 to 30");
}

void Trail::OnCreated() {
    Renderer::OnCreated();
    // One more than the segments, because the oldest sample should be past the lifetime for the
    // tail to be cut there. With 0.5 seconds and 5 segments, the ages may be 0.05, 0.15 and so on
    // to 0.55: six samples.
    samples.reserve(segments + 1);
}

void Trail::OnEnabled() {
    Renderer::OnEnabled();
    ActiveList<Trail>::Join();
    Clear();
}

void Trail::OnDisabled() {
    Renderer::OnDisabled();
    ActiveList<Trail>::Leave();
}

void Trail::Clear() {
    samples.clear();
    // Makes the next RecordAll take a sample at once.
    nextSampleTime = 0;
}

void Trail::RecordAll() {
    const float now = Time::Now();
    for (Trail* trail : ActiveList<Trail>::Members()) {
        if (now >= trail->nextSampleTime) trail->Record(now);
    }
}

void Trail::Record(float now) {
    if (samples.empty()) space = EffectSpace::Around(Object());
    if (static_cast<int>(samples.size()) > segments) samples.pop_back();
    samples.insert(samples.begin(), {EffectSpace::PositionIn(space, Object()), now});
    // Counted from now and not from when the sample was due, so a slow frame is not followed by a
    // burst of samples.
    nextSampleTime = now + lifetime / segments;
}

void Trail::Submit(DrawList& list) {
    if (samples.empty()) return;

    // Room for the head and for one sample more than the most segments.
    std::array<Vec3, MaxSegments + 2> points;
    std::array<float, MaxSegments + 2> ages{};  // as shares of the lifetime
    points[0] = Object()->Position();
    ages[0] = 0;
    int count = 1;
    float length = 0;
    const Mat4 toWorld = EffectSpace::ToWorld(space);
    for (const Sample& sample : samples) {
        Vec3 point = toWorld * Vec4(sample.position, 1);
        const float age = (Time::Now() - sample.time) / lifetime;
        // A sample taken at this very moment lies where the head is and would add a segment
        // without length.
        if (age <= 0) continue;
        // The tail slides along its segment, so that the trail does not shorten in jerks.
        if (age > 1) point = Math::Lerp(points[count - 1], point, Math::InverseLerp(ages[count - 1], age, 1));
        length += glm::distance(points[count - 1], point);
        points[count] = point;
        // With ages of 0.9 and 1.1, the last point lies halfway between the two and is given the
        // age 1.
        ages[count++] = std::min(age, 1.0f);
        if (age >= 1) break;
    }

    const float fullWidth = width * EffectSpace::ScaleOf(Object()->LocalToWorld());
    // No point is farther from the head than the way is long, so a sphere about the head holds
    // them.
    if (length <= Math::MinLength || !list.IsVisible(points[0], length + fullWidth)) return;

    Ribbon ribbon(list.View(), list.AddStrip(Style(), points[0], count));
    for (int i = 0; i < count; i++) {
        // Runs from the older neighbour to the newer one, which smooths the bends. At either end
        // the point stands in for its missing neighbour.
        const Vec3 along = points[std::max(i - 1, 0)] - points[std::min(i + 1, count - 1)];
        ribbon.Add(points[i], along, fullWidth * widthOverLife.Evaluate(ages[i]),
                   color * colorOverLife.Evaluate(ages[i]), 1 - ages[i]);
    }
}
