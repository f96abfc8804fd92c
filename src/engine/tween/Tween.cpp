/*
 * Keeps the list of playing nodes and turns calls on a handle into changes of the node behind it.
 * Launch puts a new node in the list, which keeps it alive, while the handle holds only a weak
 * pointer. AdvanceAll steps the nodes that stand alone, then drops those that have ended or joined
 * a sequence. Setters go through With, which skips the change when ActiveNode finds nothing.
 */
#include "engine/tween/Tween.h"

#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenNode.h"

namespace {

struct Playing {
    std::vector<std::shared_ptr<TweenNode>> nodes;  // in the order they were made
    std::vector<std::shared_ptr<TweenNode>> dropped;
};

PerRun<Playing> playing;

}  // namespace

void Tween::AdvanceAll() {
    auto& [nodes, dropped] = *playing;

    // Tweens made by a callback take their first step in the next frame.
    for (size_t i = 0, count = nodes.size(); i < count; i++) {
        // Refers to the node, not to its place in the list: a callback may launch tweens, which
        // can move the list's elements but not the nodes.
        TweenNode& node = *nodes[i];
        if (!node.IsPart()) node.Advance(node.isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }

    // Freeing a callback can free what it captured, and that may make or kill tweens; so it waits for the list to be
    // in order.
    for (auto& node : nodes) {
        // A part is kept alive and stepped by its sequence, so the list lets go of it. Moving
        // leaves a null behind: with B ended, A B C becomes A null C, and the erase closes the
        // gap.
        if (node->IsPart() || !node->IsActive()) dropped.push_back(std::move(node));
    }
    std::erase(nodes, nullptr);
    dropped.clear();
}

Tween Tween::Launch(std::shared_ptr<TweenNode> node) { return Tween(playing->nodes.emplace_back(std::move(node))); }

Tween Tween::Custom(const Tracked* owner, float seconds, std::function<Writer()> begin) {
    // A node is linear when made, so the default ease is set here; sequences and calls do without
    // it.
    return Launch(std::make_shared<TweenNode>(owner, seconds, std::move(begin))).Eased(DefaultEase);
}

Tween Tween::Sequence(const Tracked* owner) { return Launch(std::make_shared<TweenNode>(owner, 0, nullptr)); }

std::shared_ptr<TweenNode> Tween::ActiveNode() const {
    // The locked pointer keeps the node alive for as long as the caller works with it.
    auto locked = node.lock();
    return locked && locked->IsActive() ? locked : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto active = ActiveNode()) change(*active);
    return *this;
}

Tween Tween::Append(const Tween& part) const {
    // An ended part arrives as null and adds nothing, yet a Join after it starts at the end, since
    // the append point has moved.
    return With([&](TweenNode& self) { self.Append(part.ActiveNode()); });
}

Tween Tween::Join(const Tween& part) const {
    return With([&](TweenNode& self) { self.Join(part.ActiveNode()); });
}

Tween Tween::Insert(float atSeconds, const Tween& part) const {
    return With([&](TweenNode& self) { self.Insert(atSeconds, part.ActiveNode()); });
}

Tween Tween::Wait(float seconds) const {
    // After 0.6 s of parts, Wait(1) makes the length 1.6, and a Join after it starts at 0.6,
    // together with the wait.
    return With([&](TweenNode& self) { self.Wait(seconds); });
}

Tween Tween::Call(Callback callback) const {
    return With([&](TweenNode& self) { self.Append(self.MakeCall(std::move(callback))); });
}

Tween Tween::CallAt(float atSeconds, Callback callback) const {
    return With([&](TweenNode& self) { self.Insert(atSeconds, self.MakeCall(std::move(callback))); });
}

Tween Tween::Eased(Ease ease, float overshoot) const {
    return With([&](TweenNode& self) {
        self.ease = ease;
        self.overshoot = overshoot;
    });
}

Tween Tween::Delayed(float seconds) const {
    return With([&](TweenNode& self) { self.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([&](TweenNode& self) { self.isUnscaled = unscaled; });
}

Tween Tween::Repeat(int runs) const {
    // Repeat(0) plays once; a negative count is endless.
    return With([&](TweenNode& self) { self.runs = runs < 0 ? Forever : std::max(runs, 1); });
}

Tween Tween::Yoyo(int runs) const {
    return Repeat(runs).With([](TweenNode& self) { self.isYoyo = true; });
}

Tween Tween::Targeting(const Tracked* target) const {
    return With([&](TweenNode& self) { self.target = target; });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenNode& self) { self.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenNode& self) { self.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenNode& self) { self.onComplete = std::move(callback); });
}

void Tween::Kill() const {
    With([](TweenNode& self) { self.Kill(); });
}

void Tween::Pause() const {
    // A delay stands still too, since Advance returns before counting it down.
    With([](TweenNode& self) { self.isPaused = true; });
}

void Tween::Resume() const {
    With([](TweenNode& self) { self.isPaused = false; });
}

bool Tween::IsActive() const { return ActiveNode() != nullptr; }

bool Tween::IsPlaying() const {
    const auto active = ActiveNode();
    return active && !active->isPaused;
}

float Tween::Elapsed() const {
    const auto active = ActiveNode();
    return active ? static_cast<float>(active->Elapsed()) : 0;
}

float Tween::Duration() const {
    const auto active = ActiveNode();
    return active ? static_cast<float>(active->Duration()) : 0;
}
