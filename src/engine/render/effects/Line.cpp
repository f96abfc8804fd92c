/*
 * Builds a ribbon through the positions, coloured by a gradient along its length. A first pass
 * measures the length and centre, which decide whether the line is drawn and turn distances into
 * times from 0 to 1. A second pass adds a cross-section at each position and at the gradient keys
 * between them, and must add exactly as many as the strip was asked for.
 */
#include "engine/render/effects/Line.h"

#include <algorithm>
#include <array>

#include "engine/content/Fields.h"
#include "engine/render/effects/EffectSpace.h"
#include "engine/render/effects/Ribbon.h"

namespace {

// The times of a gradient's keys that lie inside the line, in order. Each needs a cross-section of its own.
class Cuts {
public:
    explicit Cuts(const Gradient& gradient) {
        for (const auto& key : gradient.ColorKeys()) Add(key.time);
        for (const auto& key : gradient.AlphaKeys()) Add(key.time);
    }

    std::span<const float> Times() const { return {times.data(), count}; }

private:
    void Add(float time) {
        // The ends have cross-sections already, and a time shared by a colour and an alpha key
        // needs just one. The rest are inserted in order, which the walk in Submit relies on.
        if (time <= 0 || time >= 1 || std::ranges::count(Times(), time) > 0) return;
        size_t place = count++;
        for (; place > 0 && times[place - 1] > time; place--) times[place] = times[place - 1];
        times[place] = time;
    }

    std::array<float, 2 * Gradient::MaxKeys> times{};
    size_t count = 0;
};

// At an edge of a fixed gradient, this reads the colour that follows it.
float JustAfter(float time) { return std::nextafter(time, 2.0f); }

}  // namespace

void Line::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields.Add("positions", positions);
    fields.Add("worldSpace", worldSpace);
    fields.Add("loop", loop);
    fields.Add("width", width);
    fields.Add("gradient", gradient);
    fields.Add("flat", flat);
    fields.Add("textureLength", textureLength);
}

void Line::Submit(DrawList& list) {
    const int count = PositionCount();
    const float scale = EffectSpace::ScaleOf(Object()->LocalToWorld());
    if (count < 2 || width * scale <= 0) return;

    const Mat4 toWorld = worldSpace ? Mat4(1) : Object()->LocalToWorld();
    const auto pointAt = [&](int i) {
        // A loop wraps round, so -1 is the last position. An open line repeats its end, which
        // leaves the direction there to the one segment.
        return Vec3(toWorld * Vec4(positions[loop ? (i + count) % count : Math::Clamp(i, 0, count - 1)], 1));
    };
    const int segments = loop ? count : count - 1;
    float length = 0;
    Vec3 centre = pointAt(0);
    for (int i = 0; i < segments; i++) {
        length += glm::distance(pointAt(i), pointAt(i + 1));
        centre += pointAt(i + 1);
    }
    centre /= segments + 1;
    // Written this way round, the test also drops a length that is not a number.
    if (!(length > Math::MinLength) || !list.IsVisible(centre, length + width * scale)) return;

    const Cuts cuts(gradient);
    std::span<const float> cutsAhead = cuts.Times();
    // Three open positions and one inner key of a fixed gradient give 2 + 1 + 2 = 5.
    const int sections = segments + 1 + static_cast<int>(cutsAhead.size()) * (gradient.IsFixed() ? 2 : 1);
    Ribbon ribbon(list.View(), list.AddStrip(Style(), centre, sections), flat ? Object()->Forward() : Vec3(0));
    const float repeats = textureLength > 0 ? length / (textureLength * scale) : 1;
    const auto add = [&](Vec3 point, Vec3 along, float time) {
        ribbon.Add(point, along, width * scale, gradient.Evaluate(time), time * repeats);
    };
    const auto directionAt = [&](int i) {
        return Math::Normalized(pointAt(i + 1) - pointAt(i)) + Math::Normalized(pointAt(i) - pointAt(i - 1));
    };

    add(pointAt(0), directionAt(0), JustAfter(0));
    float covered = 0;
    for (int i = 0; i < segments; i++) {
        const Vec3 from = pointAt(i);
        const Vec3 to = pointAt(i + 1);
        const float fromTime = covered / length;
        covered += glm::distance(from, to);
        // Set to exactly 1, as a rounded quotient could fall short and leave out the last cuts.
        const float toTime = i == segments - 1 ? 1 : covered / length;
        for (; !cutsAhead.empty() && cutsAhead[0] < toTime; cutsAhead = cutsAhead.subspan(1)) {
            const float share = Math::InverseLerp(fromTime, toTime, cutsAhead[0]);
            const Vec3 point = Math::Lerp(from, to, share);
            const Vec3 along = Math::Lerp(directionAt(i), directionAt(i + 1), share);
            add(point, along, cutsAhead[0]);
            if (gradient.IsFixed()) add(point, along, JustAfter(cutsAhead[0]));
        }
        add(to, directionAt(i + 1), toTime);
    }
}
