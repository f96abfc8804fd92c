#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

class SceneObject;
class TweenNode;

// A handle to an animation of one value, or to a sequence of animations.
//
//     sequence.Kill();
//     sequence = Tween::Sequence(this)
//                    .Append(Tween::Scale(this, body, Vec3(1), 0.6f).Eased(Ease::OutBack))
//                    .Join(Tween::Spin(this, body, {0, 180, 0}, 0.6f))
//                    .Wait(1)
//                    .OnComplete([this] { OnShown(); });
//
// A tween plays by itself, also on inactive objects; it writes nothing when it is made, and reads its start value when
// it begins. It ends without completing when it is killed or when its owner or its target is gone. Dropping the handle
// does not stop it, and every call on an empty or stale handle is harmless, also from the tween's own callbacks.
class Tween {
public:
    using Callback = std::function<void()>;
    using Writer = std::function<void(float progress)>;  // progress runs from 0 to 1, and beyond with some eases

    static constexpr int Forever = -1;

    Tween() = default;

    // Tweens of a pose

    static Tween Move(const Tracked* owner, SceneObject* object, Vec3 position, float seconds);
    static Tween MoveLocal(const Tracked* owner, SceneObject* object, Vec3 position, float seconds);
    static Tween MoveLocalY(const Tracked* owner, SceneObject* object, float y, float seconds);
    static Tween Scale(const Tracked* owner, SceneObject* object, Vec3 scale, float seconds);
    // Each Euler angle takes its shortest way, so an angle that is right already stays as it is.
    static Tween Rotate(const Tracked* owner, SceneObject* object, Vec3 eulerAngles, float seconds);
    static Tween RotateLocal(const Tracked* owner, SceneObject* object, Vec3 eulerAngles, float seconds);
    static Tween RotateLocal(const Tracked* owner, SceneObject* object, Quat rotation, float seconds);
    // Adds a turn about the object's own axes, which may be more than a full one.
    static Tween Spin(const Tracked* owner, SceneObject* object, Vec3 degrees, float seconds);
    // Turns to face a point of the world as seen from where the object is when the tween begins.
    static Tween LookAt(const Tracked* owner, SceneObject* object, Vec3 point, float seconds);

    // A punch swings out by its strength and dies down at the start value, with `vibrato` swings a second. The swings
    // to the other side are scaled by `elasticity`.
    static Tween PunchScale(const Tracked* owner, SceneObject* object, Vec3 strength, float seconds, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchRotation(const Tracked* owner, SceneObject* object, Vec3 degrees, float seconds, int vibrato = 10,
                               float elasticity = 1);
    // Like a punch, but each swing strays by up to `randomness` degrees from the direction opposite the last.
    static Tween ShakeRotation(const Tracked* owner, SceneObject* object, Vec3 degrees, float seconds, int vibrato = 10,
                               float randomness = 90);

    // Tweens of any number, vector, colour or rotation

    template <class From, class T, class Set>
    static Tween FromTo(const Tracked* owner, From from, T to, float seconds, Set set) {
        using Value = std::conditional_t<std::is_arithmetic_v<T>, float, T>;
        return To(
            owner, [from] { return Value(from); }, std::move(set), to, seconds);
    }

    template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
    static Tween To(const Tracked* owner, Get get, Set set, std::type_identity_t<T> to, float seconds) {
        return Custom(owner, seconds, [get, set, to]() -> Writer {
            return [set, to, from = T(get())](float progress) { set(Blend(from, to, progress)); };
        });
    }

    // Tween::Property(this, image, &Graphic::Alpha, &Graphic::SetAlpha, 0, seconds)
    template <class Class, class T, class Setter>
    static Tween Property(const Tracked* owner, std::type_identity_t<Class>* target, T (Class::*get)() const,
                          Setter set, std::decay_t<T> to, float seconds) {
        return To(
                   owner, [=] { return (target->*get)(); }, [=](const auto& value) { (target->*set)(value); }, to,
                   seconds)
            .Targeting(target);
    }

    // `begin` runs when the tween begins, and returns what writes the values.
    static Tween Custom(const Tracked* owner, float seconds, std::function<Writer()> begin);

    // Sequences. A tween that is added plays as a part of the sequence only, after its own delay; set its delay, its
    // repeats and its own parts before adding it.

    static Tween Sequence(const Tracked* owner);
    Tween Append(const Tween& part) const;  // at the present end
    Tween Join(const Tween& part) const;    // together with what was appended last
    Tween Insert(float atSeconds, const Tween& part) const;
    Tween Wait(float seconds) const;
    Tween Call(Callback callback) const;
    Tween CallAt(float atSeconds, Callback callback) const;  // beyond the end, it lengthens the sequence

    // Options

    // DefaultEase unless set; sequences, punches and shakes are linear.
    Tween Eased(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween Delayed(float seconds) const;  // once, before the first run
    // Ignores the time scale. A sequence has one clock, which is unscaled if it or a part added to it is.
    Tween Unscaled(bool unscaled = true) const;
    Tween Repeat(int runs = Forever) const;  // each run from the start
    Tween Yoyo(int runs = Forever) const;    // every second run backwards, without the callbacks of parts
    Tween Targeting(const Tracked* target) const;
    Tween OnStart(Callback callback) const;   // once, after the delay and before start values are read
    Tween OnUpdate(Callback callback) const;  // after each write
    Tween OnComplete(Callback callback) const;

    // Control

    void Kill() const;
    void Pause() const;
    void Resume() const;
    bool IsActive() const;   // not yet ended; false already in its OnComplete
    bool IsPlaying() const;  // active and not paused
    // Seconds without the delay, over all runs; 0 once it has ended.
    float Elapsed() const;
    float Duration() const;

    // Moves every tween on by this frame's time. The engine calls it between Update and LateUpdate.
    static void AdvanceAll();

private:
    explicit Tween(const std::shared_ptr<TweenNode>& node) : node(node) {}

    static Tween Launch(std::shared_ptr<TweenNode> node);
    std::shared_ptr<TweenNode> ActiveNode() const;
    template <class Change>
    Tween With(Change change) const;

    template <class T>
    static T Blend(const T& from, const T& to, float progress) {
        if (progress == 1) return to;
        if constexpr (std::is_same_v<T, Quat>) {
            return Math::SlerpUnclamped(from, to, progress);
        } else {
            static_assert(!std::is_integral_v<T>, "tween a float and round it");
            return Math::LerpUnclamped(from, to, progress);
        }
    }

    std::weak_ptr<TweenNode> node;
};
