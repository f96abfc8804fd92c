/*
 * Keeps the speed even by measuring the curve first, then turning each share of its length into
 * the progress that reaches it. Restart must measure before it places the object, because PlaceAt
 * reads that table. A path that changes in flight is not measured again until the next Restart.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/BezierSpline.h"

namespace {

constexpr int SamplesPerPoint = 32;

}  // namespace

void PathTween::Declare(Fields& fields) {
    fields.Add("path", path);
    fields.Add("duration", duration);
    fields.Add("ease", ease);
    fields.Add("faceForward", faceForward);
    fields.Add("playOnStart", playOnStart);
    fields.Check(
        "path", [this] { return path->Points().size() >= 2; }, "needs at least two points");
    fields.Check(
        "path", [this] { return !path->Object()->IsWithin(Object()); },
        "must not move with the object that follows it");
}

void PathTween::Start() {
    if (playOnStart && !IsPlaying()) Restart();
}

void PathTween::Restart() {
    Stop();
    Measure();
    PlaceAt(0);
    flight = Tween::FromTo(this, 0, 1, duration, [this](float share) { PlaceAt(share); }).Eased(ease).Targeting(path);
}

void PathTween::Measure() {
    const int samples = SamplesPerPoint * std::max(static_cast<int>(path->Points().size()), 1);
    // The leading zero makes one entry more than there are samples: four points give 128 samples
    // and 129 lengths.
    lengths.assign(1, 0);
    for (int i = 0; i < samples; i++) {
        const Vec3 from = path->LocalPointAt(static_cast<float>(i) / samples);
        const Vec3 to = path->LocalPointAt(static_cast<float>(i + 1) / samples);
        lengths.push_back(lengths.back() + glm::distance(from, to));
    }
}

void PathTween::PlaceAt(float shareOfLength) {
    const float length = shareOfLength * lengths.back();
    // The bounds keep both next[-1] and *next inside the table. With lengths 0, 1 and 4 and a
    // wanted length of 2, `next` is entry 2, `sample` is 1.33 and `progress` is 0.67.
    const auto next = std::lower_bound(lengths.begin() + 1, lengths.end() - 1, length);
    const float sample = (next - lengths.begin() - 1) + Math::InverseLerp(next[-1], *next, length);
    const float progress = sample / (lengths.size() - 1);

    Object()->SetPosition(path->PointAt(progress));
    if (faceForward) Object()->LookAt(Object()->Position() + path->TangentAt(progress), path->Object()->Up());
}
