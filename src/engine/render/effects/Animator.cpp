/*
 * Moves scene objects along the curves of the current state and blends from one state into the
 * next. Update adds the frame's time, enters the first transition that is due and calls Show,
 * which works out each part's pose from its rest pose and sets it. Enter only notes the new state
 * and the pose to blend from, so Play and Update both call Show after it.
 */
#include "engine/render/effects/Animator.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace {

// Channels come in threes.
enum Triple { Position, Rotation, Scale };

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

void Animator::Parameter::Declare(Fields& fields) {
    fields.Required("name", name);
    fields.Add("value", value);
}

void Animator::Track::Declare(Fields& fields) {
    fields.Add("target", target);
    fields.Required("channel", channel);
    fields.Required("curve", curve);
}

void Animator::Transition::Declare(Fields& fields) {
    fields.Required("to", to);
    fields.Add("when", when);
    fields.Add("is", is);
    fields.Add("blend", blend);
}

void Animator::State::Declare(Fields& fields) {
    fields.Required("name", name);
    fields.Add("duration", duration);
    fields.Add("loop", loop);
    fields.Add("tracks", tracks);
    fields.Add("transitions", transitions);
    fields.Check(
        "duration", [this] { return duration > 0; }, "must be above 0");
}

void Animator::Declare(Fields& fields) {
    fields.Add("parameters", parameters);
    fields.Required("states", states);
    fields.Check("states", [this] { return FindMistake(); });
}

// Returns the first mistake, or an empty text for none. Update relies on these names, as an
// unknown state would hand Enter the index -1.
std::string Animator::FindMistake() const {
    if (states.empty()) return "needs a state";
    for (const State& state : states) {
        for (const Transition& transition : state.transitions) {
            if (IndexOf(states, transition.to) < 0) return fmt::format("there is no state '{}'", transition.to);
            if (transition.when.empty() || IndexOf(parameters, transition.when) >= 0) continue;
            return fmt::format("there is no parameter '{}'", transition.when);
        }
    }
    return {};
}

bool Animator::GetBool(std::string_view name) const {
    const int index = IndexOf(parameters, name);
    return index >= 0 && parameters[index].value;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int index = IndexOf(parameters, name);
    if (index < 0) return Log::Error("{}: the animator has no parameter '{}'", Object()->Path(), name);
    parameters[index].value = value;
}

void Animator::Play(std::string_view stateName) {
    const int index = IndexOf(states, stateName);
    if (index < 0) return Log::Error("{}: the animator has no state '{}'", Object()->Path(), stateName);
    // A blend of 0 gives the new state its full weight at once.
    Enter(index, 0);
    Show();
}

void Animator::Update() {
    if (states.empty()) return;

    time += Time::DeltaTime();
    for (const Transition& transition : states[current].transitions) {
        // Time is not wrapped when a state loops, so a looping state of 2 seconds also takes its
        // unconditional transition after 2 seconds.
        const bool isDue =
            transition.when.empty() ? time >= states[current].duration : GetBool(transition.when) == transition.is;
        if (!isDue) continue;
        Enter(IndexOf(states, transition.to), transition.blend);
        break;
    }
    Show();
}

// Gathers each target of any state once, with its present pose as its rest. It must run before
// Show first moves an object, or a moved pose would pass for the rest.
void Animator::FindParts() {
    for (const State& state : states) {
        for (const Track& track : state.tracks) {
            const SceneObject* object = track.target;
            if (!object) continue;
            auto part = std::ranges::find_if(parts, [&](const Part& each) { return each.object == object; });
            if (part == parts.end()) {
                const Vec3 p = object->LocalPosition(), r = object->LocalEulerAngles(), s = object->LocalScale();
                const Pose rest{p.x, p.y, p.z, r.x, r.y, r.z, s.x, s.y, s.z};
                // Inserting can move the parts in memory, so the iterator is taken anew.
                part = parts.insert(part, {track.target, {}, rest, rest, rest});
            }
            part->isAnimated[static_cast<int>(track.channel) / 3] = true;
        }
    }
}

void Animator::Enter(int state, float blendSeconds) {
    current = state;
    time = 0;
    blend = blendSeconds;
    // This is what was last shown, even halfway through a blend, so an interrupted blend goes on
    // without a jump.
    for (Part& part : parts) part.blendStart = part.shown;
}

void Animator::Show() {
    if (parts.empty()) FindParts();

    const State& state = states[current];
    // At 5 seconds in a state of 2, progress is 0.5 if it loops and 2.5 if not.
    const float progress = (state.loop ? Math::Repeat(time, state.duration) : time) / state.duration;
    // The comparison also keeps a blend of 0 from being divided by.
    const float weight = time < blend ? ApplyEase(Ease::InOutSine, time / blend) : 1;
    for (Part& part : parts) {
        if (!part.object) continue;

        // Starting from the rest pose brings back whatever another state moved and this one does
        // not animate.
        Pose& pose = part.shown = part.rest;
        for (const Track& track : state.tracks) {
            if (track.target == part.object) pose[static_cast<int>(track.channel)] = track.curve.Evaluate(progress);
        }
        for (size_t i = 0; weight < 1 && i < pose.size(); i++) {
            const float from = part.blendStart[i];
            // Angles wrap round: a plain Lerp from 350 to 10 degrees would swing the long way,
            // through 180.
            pose[i] = i / 3 == Rotation ? Math::LerpAngle(from, pose[i], weight) : Math::Lerp(from, pose[i], weight);
        }

        const auto triple = [&](Triple which) {
            return Vec3(pose[which * 3], pose[which * 3 + 1], pose[which * 3 + 2]);
        };
        // A triple is set whole if any state animates one of its channels; other triples are never
        // written, so they stay free for other code to move.
        if (part.isAnimated[Position]) part.object->SetLocalPosition(triple(Position));
        if (part.isAnimated[Rotation]) part.object->SetLocalEulerAngles(triple(Rotation));
        if (part.isAnimated[Scale]) part.object->SetLocalScale(triple(Scale));
    }
}
