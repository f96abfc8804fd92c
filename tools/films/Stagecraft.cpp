/*
 * Moves the camera, objects and swarms of a shot. Shot, Drift and Swarm work out each pose afresh
 * from the shot's clock and from what they stored at the start, rather than adding to the last
 * pose, so errors don't build up. Cue is the exception: it acts once and then switches itself off.
 */
#include "Stagecraft.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/effects/ParticleSystem.h"

namespace {

constexpr float ShakesPerSecond = 9;
constexpr float PaceSpread = 0.1f;  // by which ships are faster or slower than their swarm

float ClockOf(const Component* component) { return component->Object()->GetInParents<Shot>()->Clock(); }

}  // namespace

void Sweep::Declare(Fields& fields) {
    fields.Required("from", from);
    fields.Add("to", to);
}

void Shot::Declare(Fields& fields) {
    fields.Add("seconds", seconds);
    fields.Add("fadeIn", fadeIn);
    fields.Add("fadeOut", fadeOut);
    fields.Add("camera", camera);
    fields.Add("sunlight", sunlight);
    fields.Add("eye", eye);
    fields.Add("target", target);
    fields.Add("roll", roll);
    fields.Add("shake", shake);
    fields.Add("sun", sun);
}

// Lies in the future, so that the clock starts at -2 and reaches 0 when the lead-in is over.
void Shot::OnEnabled() { startTime = Time::Now() + LeadIn; }

float Shot::Clock() const { return Time::Now() - startTime; }

float Shot::Brightness() const {
    // With fades of 0.25 in a shot of 5 seconds, brightness is one half at 0.125 and again at
    // 4.875.
    return glm::smoothstep(0.0f, fadeIn, Clock()) * glm::smoothstep(0.0f, fadeOut, seconds - Clock());
}

void Shot::LateUpdate() {
    const float time = Clock();
    const Vec2 tremor = Vec2(Math::Noise(time * ShakesPerSecond, 0), Math::Noise(0, time * ShakesPerSecond)) - 0.5f;
    // Progress is negative during the lead-in, down to -2 / 5 = -0.4, where the sweep runs on
    // backwards along its line.
    camera->SetPosition(eye.At(time / seconds));
    camera->LookAt(target.At(time / seconds));
    // Has to follow LookAt, which would otherwise undo the tremor and roll.
    camera->Rotate(Vec3(tremor * shake.Evaluate(time), roll.Evaluate(time)));

    sunlight->SetPosition(camera->Position());
    // `sun` points towards the sun, so its light travels the other way.
    sunlight->SetRotation(Math::LookRotation(-sun));
}

void Drift::Declare(Fields& fields) {
    fields.Add("speed", speed);
    fields.Add("distance", distance);
    fields.Add("spin", spin);
    fields.Add("size", size);
}

void Drift::Start() {
    position = Object()->LocalPosition();
    rotation = Object()->LocalRotation();
    scale = Object()->LocalScale();
}

void Drift::Update() {
    const float time = ClockOf(this);
    // Uses the authored rotation without the spin, so a spinning object still flies straight. At
    // speed 5 and time -2 it is 10 units behind its authored place.
    const Vec3 way = rotation * Axis::Forward * (speed * time + distance.Evaluate(time));
    Object()->SetLocalPose(position + way, rotation * Math::Euler(spin * time));
    Object()->SetLocalScale(scale * size.Evaluate(time));
}

void Cue::Declare(Fields& fields) {
    fields.Required("at", at);
    fields.Add("show", show);
    fields.Add("hide", hide);
}

void Cue::Update() {
    if (ClockOf(this) < at) return;

    SetEnabled(false);
    // Hiding comes first, so an object in both lists ends up shown.
    for (SceneObject* object : hide) object->SetActive(false);
    for (SceneObject* object : show) {
        object->SetActive(true);
        if (auto* particles = object->Get<ParticleSystem>()) particles->Play();
    }
}

void Swarm::Declare(Fields& fields) {
    fields.Add("ship", ship);
    fields.Add("count", count);
    fields.Add("extent", extent);
    fields.Add("speed", speed);
    fields.Add("weave", weave);
    fields.Add("orbit", orbit);
    fields.Add("shipSize", shipSize);
}

void Swarm::Start() {
    for (int i = 0; i < count; ++i) {
        members.push_back({ship.Instantiate(Object()), Random::InsideUnitSphere(), Random::Range(0.0f, 2 * Math::Pi),
                           1 + Random::Range(-PaceSpread, PaceSpread)});
        members.back().ship->SetLocalScale(shipSize);
    }
}

void Swarm::Update() {
    constexpr float LookAhead = 0.1f;  // seconds
    const float time = ClockOf(this);
    for (const Member& member : members) {
        const Vec3 position = PositionOf(member, time);
        // Faces the place it will reach 0.1 seconds later, so the nose follows the weaving and the
        // orbit too.
        member.ship->SetLocalPose(position, Math::LookRotation(PositionOf(member, time + LookAhead) - position));
    }
}

Vec3 Swarm::PositionOf(const Member& member, float time) const {
    const float way = speed * member.pace * time;
    const Vec3 sway = weave * Vec3(std::sin(1.3f * time + member.phase), std::cos(0.9f * time + 3 * member.phase), 0);
    if (orbit == 0) return member.place * extent + Axis::Forward * way + sway;

    // Distance over radius gives radians: at speed 5 and pace 1, a radius of 10 turns 0.5 a
    // second. The return above keeps a radius of 0 out of this division.
    const float angle = member.phase + way / orbit;
    const Quat tilt = Math::Euler(member.place.y * extent.y, 0, member.place.z * extent.y);
    return tilt * Vec3(std::cos(angle), 0, std::sin(angle)) * (orbit + member.place.x * extent.x) + sway;
}
