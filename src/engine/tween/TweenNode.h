#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/Tween.h"

// What a Tween handle stands for. A node either writes one value or holds the parts of a sequence; a part with neither
// a value nor a length is a callback. Times are seconds, in double precision so that endless repeats stay smooth.
class TweenNode {
public:
    TweenNode(const Tracked* owner, double length, std::function<Tween::Writer()> begin);
    TweenNode(const TweenNode&) = delete;
    ~TweenNode() { Kill(); }

    // What the handle sets.
    Ease ease = Ease::Linear;
    float overshoot = DefaultOvershoot;
    double delay = 0;
    int runs = 1;
    bool isYoyo = false;
    bool isUnscaled = false;
    bool isPaused = false;
    std::optional<Ref<const Tracked>> target;
    Tween::Callback onStart, onUpdate, onComplete;

    bool IsActive() const;
    bool IsPart() const { return sequence != nullptr; }
    double Elapsed() const { return elapsed; }
    double Duration() const;  // infinite for endless repeats

    void Append(std::shared_ptr<TweenNode> part);
    void Join(std::shared_ptr<TweenNode> part) { Insert(lastAppendedAt, std::move(part)); }
    void Insert(double at, std::shared_ptr<TweenNode> part);
    void Wait(double seconds);
    std::shared_ptr<TweenNode> MakeCall(Tween::Callback callback) const;

    void Kill();
    // For a tween that is no part of another.
    void Advance(double seconds);

private:
    struct Part {
        std::shared_ptr<TweenNode> node;
        double start, end;
        bool isReached = false;  // in the present run
    };

    void Seek(double time, bool notify);
    void ShowRun(int64_t newRun, double time, bool notify);
    void Show(double time, bool notify);
    void ShowParts(double newPosition, bool notify);
    void PrepareNextRun();

    Ref<const Tracked> owner;
    double length;  // of one run
    std::function<Tween::Writer()> begin;
    Tween::Writer write;

    const TweenNode* sequence = nullptr;  // the one that this is a part of
    std::vector<Part> parts;              // by start time
    double lastAppendedAt = 0;
    double position = 0;  // where the parts were last shown

    double elapsed = 0;
    int64_t run = 0;
    bool hasBegun = false;
    bool hasEnded = false;
};
