/*
 * Runs particle emitters from birth to drawing. Playing a system gives it a fresh random stream,
 * reserves its storage and puts it on the active list. AdvanceAll steps the members of that list:
 * the living particles move, then Emit works out who is born in the step and hands them to Spawn.
 * Submit turns the particles into quads or mesh copies. Once emission has ended and the last
 * particle is gone, the system leaves the list and the cameras.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/effects/EffectSpace.h"

namespace {

constexpr float PrewarmStep = 0.1f;  // seconds
constexpr float MaxPrewarmTime = 30;

// Hands each play the seed of its stream.
PerRun<RandomStream> seeds;

}  // namespace

void ParticleSystem::Declare(Fields& fields) {
    Renderer::Declare(fields);
    settings.Declare(fields);
}

// Unlike other renderers it is shown to the cameras only while it has something to do.
void ParticleSystem::OnEnabled() {
    if (settings.playOnEnable) PlayAlone();
}

void ParticleSystem::OnDisabled() { ClearAlone(); }

void ParticleSystem::Play() {
    Object()->ForEachInChildren<ParticleSystem>(Inactive::Skip, [](ParticleSystem* each) { each->PlayAlone(); });
}

// Living particles fly on, and AdvanceAll clears the system when the last one is gone.
void ParticleSystem::StopEmitting() {
    Object()->ForEachInChildren<ParticleSystem>(Inactive::Skip,
                                                [](ParticleSystem* each) { each->state = State::Stopped; });
}

void ParticleSystem::StopAndClear() {
    Object()->ForEachInChildren<ParticleSystem>(Inactive::Skip, [](ParticleSystem* each) { each->ClearAlone(); });
}

// A single play counts until its last particle has faded, but after StopEmitting this is false
// even while particles remain.
bool ParticleSystem::IsPlaying() const {
    bool isPlaying = false;
    Object()->ForEachInChildren<ParticleSystem>(
        Inactive::Skip, [&](ParticleSystem* each) { isPlaying |= each->state != State::Stopped; });
    return isPlaying;
}

void ParticleSystem::PlayAlone() {
    // Playing a loop that is already emitting changes nothing, while a single play starts over and
    // keeps its living particles.
    if (!IsActiveAndEnabled() || (settings.loop && state == State::Emitting)) return;

    state = State::Emitting;
    time = -settings.delay;
    random = RandomStream(seeds->Next());
    // The first particle comes at once, however low the rate.
    owed = settings.rate > 0 ? 1 : 0;
    // Without this, the way moved since the last play would be filled with particles.
    formerPosition.reset();
    // Living particles are placed in the old space, so it changes only when there are none.
    if (particles.empty() && !IsLocal()) space = EffectSpace::Around(Object());
    // Spawn takes the capacity as a limit, so it must be reserved before the first step.
    particles.reserve(settings.Capacity());
    ActiveList<ParticleSystem>::Join();
    Renderer::OnEnabled();

    if (!settings.prewarm || !settings.loop) return;
    // The delay and the longest life are enough to fill the loop: a delay of 1 and lifetimes up to
    // 2 take about 30 steps.
    for (float left = std::min(settings.delay + settings.lifetime.max, MaxPrewarmTime); left > 0; left -= PrewarmStep) {
        Advance(PrewarmStep);
    }
}

void ParticleSystem::ClearAlone() {
    state = State::Stopped;
    particles.clear();
    ActiveList<ParticleSystem>::Leave();
    Renderer::OnDisabled();
}

void ParticleSystem::AdvanceAll() {
    for (ParticleSystem* system : ActiveList<ParticleSystem>::Members()) {
        const float seconds = system->settings.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        if (seconds > 0) system->Advance(seconds);
        if (system->state != State::Emitting && system->particles.empty()) system->ClearAlone();
    }
}

void ParticleSystem::Advance(float seconds) {
    // Moving comes first, because Spawn already moves the newborn by their own share of the frame.
    MoveParticles(seconds);
    if (state == State::Emitting) Emit(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    if (particles.empty()) return;

    // The exponential slows alike at any frame rate: two steps of 0.05 seconds multiply to the
    // same factor as one of 0.1.
    const float slowing = settings.drag != 0 ? std::exp(-settings.drag * seconds) : 1;
    const Vec3 gain = settings.acceleration * seconds;
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing + gain;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Turning about the origin is turning about the object only in its own space. The velocities
    // turn along, so that the paths bend.
    if (settings.swirl == 0 || !IsLocal()) return;
    const Quat turn = Math::AngleAxis(settings.swirl * seconds, Axis::Forward);
    for (Particle& particle : particles) {
        particle.position = turn * particle.position;
        particle.velocity = turn * particle.velocity;
    }
}

// Each particle is born at its own moment within the frame, so that a stream looks the same at any frame rate.
void ParticleSystem::Emit(float seconds) {
    const float from = time;
    time += seconds;
    if (time <= 0) return;

    float due = settings.rate * ((settings.loop ? time : std::min(time, settings.duration)) - std::max(from, 0.0f));
    if (!IsLocal()) {
        // The pose still holds the last step's position, so this must come before it is renewed.
        // The first step has none and counts as standing still.
        formerPosition = formerPosition ? Vec3(pose[3]) : EffectSpace::PositionIn(space, Object());
        pose = EffectSpace::PoseIn(space, Object());
        if (const float scale = EffectSpace::ScaleOf(pose); scale > 0) {
            // The scale turns the distance into the object's own units: at scale 2, a move of 4
            // counts as 2.
            due += settings.rateOverDistance * glm::distance(*formerPosition, Vec3(pose[3])) / scale;
        }
    }
    due = std::min(due, static_cast<float>(settings.maxParticles));
    // A particle that falls due exactly at the end of a step waits for the next one. With 1 owed
    // and 0.5 due, ceil(1.5) - 1 = 1 is born, at share (1 - 1) / 0.5 = 0, and 0.5 stays owed. With
    // nothing owed or due the count is -1, hence the max below.
    const int count = Math::CeilToInt(owed + due) - 1;
    for (int i = 1; i <= count; i++) Spawn((i - owed) / due, seconds);
    owed = owed + due - std::max(count, 0);

    // A long step can cross several rounds: from 0.9 to 2.1 with a duration of 1, a burst at 0
    // fires at 1 and at 2. One that falls on the end of a step is left to the next.
    for (float roundStart = 0; roundStart < time; roundStart += settings.duration) {
        for (const ParticleSettings::Burst& burst : settings.bursts) {
            const float at = roundStart + burst.time;
            if (at < from || at >= time) continue;
            for (int i = 0; i < burst.count; i++) Spawn((at - from) / seconds, seconds);
        }
        if (!settings.loop) break;
    }

    if (time < settings.duration) return;
    if (settings.loop) {
        time = std::fmod(time, settings.duration);
    } else {
        state = State::Fading;
    }
}

void ParticleSystem::Spawn(float shareOfFrame, float seconds) {
    if (particles.size() == particles.capacity() || ParticleCount() >= settings.maxParticles) return;

    const Ray start = settings.shape.Draw(random);
    Particle particle{.position = start.origin,
                      .age = (1 - shareOfFrame) * seconds,
                      .velocity = start.direction * settings.speed.Draw(random),
                      .lifetime = settings.lifetime.Draw(random),
                      .color = settings.color.Evaluate(random.Value()),
                      .size = settings.size.Draw(random),
                      .rotation = settings.rotation.Draw(random),
                      .spin = settings.spin.Draw(random)};
    if (particle.age >= particle.lifetime) return;

    if (!IsLocal()) {
        const Vec3 origin = Math::Lerp(*formerPosition, Vec3(pose[3]), shareOfFrame);
        // The w of 0 leaves out the pose's own shift, which the origin replaces: a point on the
        // object's way during this step.
        particle.position = origin + Vec3(pose * Vec4(particle.position, 0));
        particle.velocity = pose * Vec4(particle.velocity, 0);
        particle.size *= EffectSpace::ScaleOf(pose);
    }
    particle.position += particle.velocity * particle.age;
    particles.push_back(particle);
}

void ParticleSystem::Submit(DrawList& list) {
    if (particles.empty()) return;

    const Mat4 toWorld = IsLocal() ? Object()->LocalToWorld() : EffectSpace::ToWorld(space);
    if (settings.mesh) {
        SubmitMeshes(list, toWorld);
    } else {
        SubmitQuads(list, toWorld);
    }
}

void ParticleSystem::SubmitQuads(DrawList& list, const Mat4& toWorld) {
    using enum ParticleSettings::Facing;
    const float scale = EffectSpace::ScaleOf(toWorld);
    if (scale == 0) return;

    const DrawView& view = list.View();
    const Vec3 right = settings.facing == Flat ? Object()->Right() : view.right;
    const Vec3 up = settings.facing == Flat ? Object()->Up() : view.up;
    Vertex* corner = list.AddQuads(Style(), Object()->Position(), ParticleCount()).data();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const Color color = particle.color * settings.colorOverLife.Evaluate(life);
        const float halfSize = particle.size * settings.sizeOverLife.Evaluate(life) * scale / 2;
        const Vec3 centre = toWorld * Vec4(particle.position, 1);

        Vec3 along = right;
        Vec3 across = up;
        float halfLength = halfSize * settings.aspect;
        if (settings.facing == Velocity) {
            const Vec3 sight = Math::Normalized(centre - view.position);
            const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
            const Vec3 seen = velocity - sight * glm::dot(velocity, sight);
            // Flying straight at the camera shows no direction, so the quad then keeps the
            // camera's axes.
            if (const float seenSpeed = glm::length(seen); seenSpeed > Math::MinLength) {
                along = seen / seenSpeed;
                across = glm::cross(sight, along);
                // At scale 1 and aspect 1, a size of 1 with stretch 0.1 and a seen speed of 20
                // comes out 1 + 2 = 3 long.
                halfLength += seenSpeed * settings.stretch / 2;
            }
        } else if (const float angle = Math::Radians(particle.rotation + particle.spin * particle.age); angle != 0) {
            along = right * std::cos(angle) + up * std::sin(angle);
            across = up * std::cos(angle) - right * std::sin(angle);
        }
        along *= halfLength;
        across *= halfSize;

        *corner++ = {centre - along + across, {0, 0}, color};
        *corner++ = {centre + along + across, {1, 0}, color};
        *corner++ = {centre + along - across, {1, 1}, color};
        *corner++ = {centre - along - across, {0, 1}, color};
    }
}

// Facing, aspect and stretch have no effect on meshes.
void ParticleSystem::SubmitMeshes(DrawList& list, const Mat4& toWorld) {
    DrawStyle style = Style();
    const Color mainColor = style.material->MainColor();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        style.color = mainColor * particle.color * settings.colorOverLife.Evaluate(life);
        // Its own start angle also picks the axis that it tumbles about.
        const Quat rotation =
            Math::Euler(particle.rotation * Vec3(3, 7, 1)) * Math::AngleAxis(particle.spin * particle.age, Axis::Right);
        const Vec3 size(particle.size * settings.sizeOverLife.Evaluate(life));
        list.AddMesh(style, *settings.mesh, toWorld * Math::Compose(particle.position, rotation, size));
    }
}
