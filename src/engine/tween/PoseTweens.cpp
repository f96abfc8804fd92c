/*
 * Builds the tweens that move, scale, turn and shake an object. Those made with Custom pass a
 * function that reads the starting pose and returns a writer, which sets the pose for a given
 * progress. Punches and shakes share one path: Swings lists fading turning points, and OffsetAt
 * turns progress into an offset from the resting pose. The writers work from the stored start, so
 * offsets do not pile up from frame to frame.
 */
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace {

Tween TurnEachAngle(const Tracked* owner, SceneObject* object, Vec3 (SceneObject::*get)() const,
                    void (SceneObject::*set)(Vec3), Vec3 to, float seconds) {
    const auto begin = [=]() -> Tween::Writer {
        const Vec3 from = (object->*get)();
        Vec3 turn;
        // Each axis takes the shorter way round by itself: from 350 to 10 is a turn of 20, and the
        // writer ends at 370.
        for (int axis = 0; axis < 3; axis++) turn[axis] = Math::DeltaAngle(from[axis], to[axis]);
        return [=](float progress) { (object->*set)(from + turn * progress); };
    };
    return Tween::Custom(owner, seconds, begin).Targeting(object);
}

// The turning points of a vibration, from rest to rest, which fade with time. `peak` gives each at full strength.
template <class Peak>
std::vector<Vec3> Swings(float seconds, int vibrato, Peak peak) {
    // At least two steps leave room for one turning point between the rests. With a vibrato of 10
    // over 0.5 seconds there are 5 steps: swings 0 and 5 are zero, and the peaks between are
    // scaled by 1, 0.8, 0.6 and 0.4.
    const int count = std::max(2, Math::ToInt(vibrato * seconds));
    std::vector<Vec3> swings(count + 1, Vec3(0));
    for (int i = 1; i < count; i++) swings[i] = peak(i) * (1 - static_cast<float>(i - 1) / count);
    return swings;
}

std::vector<Vec3> PunchSwings(Vec3 strength, float seconds, int vibrato, float elasticity) {
    // Odd swings go the way of `strength` and even ones come back past rest. An elasticity of 0
    // stops them at rest, and 1 takes them equally far to the other side.
    return Swings(seconds, vibrato,
                  [&](int i) { return i % 2 == 1 ? strength : -strength * Math::Clamp01(elasticity); });
}

// The first swing is the quickest, as after a blow.
Vec3 OffsetAt(const std::vector<Vec3>& swings, float progress) {
    const int last = static_cast<int>(swings.size()) - 1;
    // A power below 1 runs ahead early on. With 5 steps, a progress of 0.1 gives a place of about
    // 1, so the first peak comes after a tenth of the time instead of a fifth.
    const float place = std::pow(Math::Clamp01(progress), 0.7f) * last;
    // At full progress `place` equals `last`, so the index is held one lower to keep index + 1 in
    // the list. The ease then receives 1 and gives the final swing, which is zero.
    const int index = std::min(static_cast<int>(place), last - 1);
    return Math::Lerp(swings[index], swings[index + 1], ApplyEase(Ease::InOutSine, place - index));
}

Tween VibrateRotation(const Tracked* owner, SceneObject* object, std::vector<Vec3> swings, float seconds) {
    const auto begin = [object, swings = std::move(swings)]() -> Tween::Writer {
        return [=, rest = object->LocalRotation()](float progress) {
            // Multiplying on the right turns the object about its own axes as they are at rest.
            object->SetLocalRotation(rest * Math::Euler(OffsetAt(swings, progress)));
        };
    };
    // Linear, because OffsetAt already shapes the timing and eases between the swings.
    return Tween::Custom(owner, seconds, begin).Eased(Ease::Linear).Targeting(object);
}

}  // namespace

Tween Tween::Move(const Tracked* owner, SceneObject* object, Vec3 position, float seconds) {
    return Property(owner, object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween Tween::MoveLocal(const Tracked* owner, SceneObject* object, Vec3 position, float seconds) {
    return Property(owner, object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween Tween::MoveLocalY(const Tracked* owner, SceneObject* object, float y, float seconds) {
    const auto get = [object] { return object->LocalPosition().y; };
    const auto set = [object](float value) {
        // x and z are read afresh at each write, so something else may move the object along them
        // meanwhile.
        object->SetLocalPosition({object->LocalPosition().x, value, object->LocalPosition().z});
    };
    return To(owner, get, set, y, seconds).Targeting(object);
}

Tween Tween::Scale(const Tracked* owner, SceneObject* object, Vec3 scale, float seconds) {
    void (SceneObject::*set)(Vec3) = &SceneObject::SetLocalScale;
    return Property(owner, object, &SceneObject::LocalScale, set, scale, seconds);
}

Tween Tween::Rotate(const Tracked* owner, SceneObject* object, Vec3 eulerAngles, float seconds) {
    return TurnEachAngle(owner, object, &SceneObject::EulerAngles, &SceneObject::SetEulerAngles, eulerAngles, seconds);
}

Tween Tween::RotateLocal(const Tracked* owner, SceneObject* object, Vec3 eulerAngles, float seconds) {
    return TurnEachAngle(owner, object, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, eulerAngles,
                         seconds);
}

Tween Tween::RotateLocal(const Tracked* owner, SceneObject* object, Quat rotation, float seconds) {
    return Property(owner, object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, rotation, seconds);
}

Tween Tween::Spin(const Tracked* owner, SceneObject* object, Vec3 degrees, float seconds) {
    const auto begin = [=]() -> Writer {
        return [=, from = object->LocalRotation()](float progress) {
            // The angles are scaled before they become a rotation, so turns beyond a full circle
            // survive: 720 degrees goes round twice, where a blend between two rotations would not
            // move.
            object->SetLocalRotation(from * Math::Euler(degrees * progress));
        };
    };
    return Custom(owner, seconds, begin).Targeting(object);
}

Tween Tween::LookAt(const Tracked* owner, SceneObject* object, Vec3 point, float seconds) {
    const auto begin = [=]() -> Writer {
        const Quat from = object->Rotation();
        const Vec3 direction = Math::Normalized(point - object->Position());
        // A point at the object's own position gives no direction, so the object keeps its
        // rotation. The direction is worked out once, so later movement of the object does not
        // change the target.
        const Quat to = direction == Vec3(0) ? from : Math::LookRotation(direction);
        return [=](float progress) { object->SetRotation(Blend(from, to, progress)); };
    };
    return Custom(owner, seconds, begin).Targeting(object);
}

Tween Tween::PunchScale(const Tracked* owner, SceneObject* object, Vec3 strength, float seconds, int vibrato,
                        float elasticity) {
    // The swings are worked out when the tween is built, but the resting scale is read only when
    // `begin` runs.
    const auto begin = [object, swings = PunchSwings(strength, seconds, vibrato, elasticity)]() -> Writer {
        return [=, rest = object->LocalScale()](float progress) {
            object->SetLocalScale(rest + OffsetAt(swings, progress));
        };
    };
    return Custom(owner, seconds, begin).Eased(Ease::Linear).Targeting(object);
}

Tween Tween::PunchRotation(const Tracked* owner, SceneObject* object, Vec3 degrees, float seconds, int vibrato,
                           float elasticity) {
    return VibrateRotation(owner, object, PunchSwings(degrees, seconds, vibrato, elasticity), seconds);
}

Tween Tween::ShakeRotation(const Tracked* owner, SceneObject* object, Vec3 degrees, float seconds, int vibrato,
                           float randomness) {
    // A stream of its own, so that a shake never changes a battle.
    RandomStream random(Time::FrameCount());
    Vec3 direction = Math::Normalized(degrees);
    // Each peak depends on the one before through `direction`, so this relies on Swings asking for
    // them once each and in order.
    const auto peak = [&](int) {
        const Vec3 axis = random.OnUnitSphere();
        // Every swing heads back against the last one, strayed by an angle of at most `randomness`
        // either way.
        const Vec3 strayed = Math::AngleAxis(random.Range(-randomness, randomness), axis) * -direction;
        // Only the axes that have a strength take part, so that every swing shows.
        direction = Math::Normalized(strayed * glm::abs(glm::sign(degrees)));
        return direction * degrees;
    };
    return VibrateRotation(owner, object, Swings(seconds, vibrato, peak), seconds);
}
