#pragma once

#include <optional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/SceneObject.h"

// The components that films are staged with. All go by their shot's clock, which begins before 0, so that trails and
// particles are there in the first frame.

// A vector that changes evenly over a shot. In content: {from: [..], to: [..]}, without `to` for one that stays.
struct Sweep {
    Vec3 from;
    std::optional<Vec3> to;

    void Declare(Fields& fields);
    Vec3 At(float progress) const { return Math::LerpUnclamped(from, to.value_or(from), progress); }
};

// One take of the camera. Each child of a film is a shot, and they are shown in order.
class Shot final : public Component {
public:
    static constexpr float LeadIn = 2;  // seconds that run before the first frame

    void Declare(Fields& fields) override;

    float Seconds() const { return seconds; }
    float Clock() const;
    float Brightness() const;  // 0 to 1, by the fades

private:
    void OnEnabled() override;
    void LateUpdate() override;

    float seconds = 5;
    float fadeIn = 0.25f, fadeOut = 0.25f;
    Ref<SceneObject> camera, sunlight;
    Sweep eye, target;
    Curve roll;   // degrees, by seconds
    Curve shake;  // degrees, by seconds
    Vec3 sun;     // the direction in which it stands

    float startTime = 0;
};

// Moves, turns and grows its object from the authored pose, which is that at time 0.
class Drift final : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    float speed = 0;   // along its own nose
    Curve distance;    // further along its nose, by seconds
    Vec3 spin;         // degrees a second
    Curve size{1.0f};  // by seconds

    Vec3 position, scale;
    Quat rotation;
};

// At a moment of the shot, shows objects and plays their particles, and hides others.
class Cue final : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void Update() override;

    float at = 0;
    std::vector<Ref<SceneObject>> show, hide;
};

// Ships that fill an ellipsoid and fly along its +z, weaving; or that circle its centre, when `orbit` is given.
class Swarm final : public Component {
public:
    void Declare(Fields& fields) override;

private:
    struct Member {
        Ref<SceneObject> ship;
        Vec3 place;  // in the unit sphere
        float phase;
        float pace;
    };

    void Start() override;
    void Update() override;
    Vec3 PositionOf(const Member& member, float time) const;

    Template<> ship;
    int count = 50;
    Vec3 extent{5};  // the ellipsoid's radii; in orbit, x is the depth of the band and y its tilt in degrees
    float speed = 5;
    float weave = 0.3f;
    float orbit = 0;  // the radius
    float shipSize = 1;

    std::vector<Member> members;
};
