#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace {

// The callback is taken out for the call, so that it may replace itself.
void Run(Tween::Callback& callback) {
    if (!callback) return;
    Tween::Callback running = std::exchange(callback, nullptr);
    running();
    if (!callback) callback = std::move(running);
}

}  // namespace

TweenNode::TweenNode(const Tracked* owner, double length, std::function<Tween::Writer()> begin)
    : owner(owner), length(length > 0 ? length : 0), begin(std::move(begin)) {
    Require(owner != nullptr, "a tween needs an owner");
}

bool TweenNode::IsActive() const {
    return !hasEnded && owner && (!target || *target) && (!sequence || sequence->IsActive());
}

double TweenNode::Duration() const {
    if (length == 0) return 0;
    return runs == Tween::Forever ? std::numeric_limits<double>::infinity() : length * runs;
}

void TweenNode::Append(std::shared_ptr<TweenNode> part) {
    lastAppendedAt = length;
    Join(std::move(part));
}

void TweenNode::Insert(double at, std::shared_ptr<TweenNode> part) {
    Require(!begin, "only a sequence has parts");
    if (!part) return;
    Require(!part->IsPart() && !part->hasBegun && part.get() != this,
            "a tween can join one sequence, before it begins");

    part->sequence = this;
    isUnscaled |= part->isUnscaled;
    const double start = std::max(at, 0.0) + part->delay;
    const double end = start + part->Duration();
    length = std::max(length, end);
    parts.insert(std::ranges::upper_bound(parts, start, {}, &Part::start), {std::move(part), start, end});
}

void TweenNode::Wait(double seconds) {
    Require(!begin, "only a sequence can wait");
    lastAppendedAt = length;
    length += std::max(seconds, 0.0);
}

std::shared_ptr<TweenNode> TweenNode::MakeCall(Tween::Callback callback) const {
    auto call = std::make_shared<TweenNode>(owner, 0, nullptr);
    call->onComplete = std::move(callback);
    return call;
}

// The callbacks stay until the node is dropped, since one of them may be running.
void TweenNode::Kill() {
    hasEnded = true;
    for (Part& part : parts) part.node->Kill();
}

void TweenNode::Advance(double seconds) {
    if (isPaused || !IsActive()) return;
    // In frozen time only a tween without a length has anything to do.
    if (seconds == 0 && Duration() > 0) return;

    delay -= seconds;
    if (delay > 0) return;
    const double played = -std::exchange(delay, 0);
    Seek(std::min(elapsed + played, Duration()), true);
}

// Any callback, and any write, may end this tween; hence the repeated questions.
void TweenNode::Seek(double time, bool notify) {
    if (!IsActive()) return;
    const auto held = owner->Hold();

    if (!hasBegun) {
        hasBegun = true;
        Run(onStart);
        if (begin && IsActive()) write = begin();
    }

    elapsed = time;
    if (time >= Duration()) {
        ShowRun(std::max(runs, 1) - 1, length, notify);
    } else if (time < length) {
        ShowRun(0, time, notify);
    } else {
        const double wholeRuns = std::floor(time / length);
        ShowRun(static_cast<int64_t>(wholeRuns), time - wholeRuns * length, notify);
    }
    if (IsActive()) Run(onUpdate);

    if (!notify || time < Duration() || !IsActive()) return;
    // A part stays alive for the further runs of its sequence.
    if (!IsPart()) Kill();
    Run(onComplete);
}

void TweenNode::ShowRun(int64_t newRun, double time, bool notify) {
    // The parts of a sequence see every run to its end, however long the frame was.
    while (!parts.empty() && run < newRun && IsActive()) {
        Show(length, notify);
        if (!isYoyo) ShowParts(0, false);
        run++;
    }
    run = newRun;
    Show(time, notify);
}

void TweenNode::Show(double time, bool notify) {
    if (!IsActive()) return;

    const bool isBackwards = isYoyo && run % 2 == 1;
    const double share = length > 0 ? time / length : 1;
    const float progress = ApplyEase(ease, static_cast<float>(isBackwards ? 1 - share : share), overshoot);
    if (write) {
        write(progress);
    } else if (ease == Ease::Linear || std::isinf(length)) {
        ShowParts(isBackwards ? length - time : time, notify && !isBackwards);
    } else {
        ShowParts(Math::Clamp01(progress) * length, notify && !isBackwards);
    }
}

// Parts are visited in the direction of travel, so that the last one to write a value is the right one.
void TweenNode::ShowParts(double newPosition, bool notify) {
    const double oldPosition = std::exchange(position, newPosition);
    if (newPosition == oldPosition && !notify) return;

    const bool isForwards = newPosition >= oldPosition;
    for (size_t i = 0; i < parts.size() && IsActive(); i++) {
        Part& part = parts[isForwards ? i : parts.size() - 1 - i];
        const bool isPassedOver = isForwards ? part.start > newPosition || (part.isReached && part.end <= oldPosition)
                                             : !part.isReached || part.start > oldPosition || part.end < newPosition;
        if (isPassedOver) continue;

        const bool isNew = !std::exchange(part.isReached, true);
        const double time = newPosition >= part.end ? part.node->Duration() : std::max(newPosition - part.start, 0.0);
        part.node->Seek(time, notify && isForwards && (isNew || part.end > part.start));
    }
    if (newPosition == 0 && !isForwards) PrepareNextRun();
}

void TweenNode::PrepareNextRun() {
    for (Part& part : parts) {
        part.isReached = false;
        part.node->PrepareNextRun();
    }
}
