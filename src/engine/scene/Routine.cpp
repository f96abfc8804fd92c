/*
 * Keeps the started coroutines in a list and resumes those whose wait is over. A wait, when
 * awaited, notes itself and the suspended coroutine on the scheduler's current routine, so Resume
 * has to set that before it hands over control. ResumeDue goes through the list in starting order,
 * once for ordinary waits and once for the end of the frame. Stopping only sets a flag; the memory
 * is freed at the end of a ResumeDue pass.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

class RunningRoutine final : public Tracked {
public:
    RunningRoutine(const Tracked* owner, Routine routine, const SceneObject* host)
        : owner(owner), routine(std::move(routine)), host(host), hostDeactivations(host ? host->deactivations : 0) {}

    // Comparing the count of deactivations, not the active flag, also catches a host that was
    // switched off and on again between two checks.
    bool IsOver() const { return isStopped || !owner || (host && host->deactivations != hostDeactivations); }

    Ref<const Tracked> owner;
    Routine routine;
    Ref<const SceneObject> host;
    int hostDeactivations;
    std::coroutine_handle<> next;  // the innermost routine that is waiting
    Wait* wait = nullptr;          // lives in that routine's frame
    bool isStopped = false;
    bool isPaused = false;
};

namespace {

struct Scheduler {
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    RunningRoutine* current = nullptr;
    bool isEndOfFrame = false;
};
PerRun<Scheduler> scheduler;

}  // namespace

// The earliest frame is the next one, so even a wait of 0 seconds lasts until then.
Wait::Wait(Kind kind, double end) : kind(kind), firstFrame(Time::FrameCount() + 1), end(end) {}

Wait Wait::Frames(int count) {
    Wait wait(Kind::Frames);
    wait.firstFrame = Time::FrameCount() + std::max(count, 1);
    return wait;
}

Wait Wait::Seconds(float seconds) { return Wait(Kind::Seconds, Time::PreciseNow() + seconds); }

Wait Wait::RealSeconds(float seconds) { return Wait(Kind::RealSeconds, Time::RealTime() + seconds); }

Wait Wait::EndOfFrame() {
    Wait wait(Kind::EndOfFrame);
    // During the end-of-frame pass the next frame stays the earliest, or a routine started in that
    // pass could be resumed again in it.
    if (!scheduler->isEndOfFrame) wait.firstFrame = Time::FrameCount();
    return wait;
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    // With nested routines this is the handle of the inner one, so resuming goes straight there;
    // its caller continues when it ends.
    scheduler->current->next = waiting;
    scheduler->current->wait = this;
}

bool Wait::IsOver(bool atEndOfFrame) const {
    if (Time::FrameCount() < firstFrame || atEndOfFrame != (kind == Kind::EndOfFrame)) return false;

    // Six frames of 1/60 s make 0.1 s, whichever way the floats were rounded.
    constexpr double Tolerance = 1e-6;
    switch (kind) {
        case Kind::Seconds: return Time::PreciseNow() + Tolerance >= end;
        case Kind::RealSeconds: return Time::RealTime() + Tolerance >= end;
        case Kind::Frames:
        case Kind::EndOfFrame: break;
    }
    return true;
}

RoutineHandle::RoutineHandle(RunningRoutine* running) : running(running) {}

bool RoutineHandle::IsRunning() const { return running && !running->IsOver(); }

void RoutineHandle::Stop() {
    if (running) running->isStopped = true;
}

void RoutineHandle::SetPaused(bool paused) {
    if (running) running->isPaused = paused;
}

RoutineHandle Routines::Start(const Tracked* owner, Routine routine, const SceneObject* host) {
    // Each entry is allocated separately, so this reference holds when the routine's first step
    // starts others and the vector grows.
    RunningRoutine& running = *scheduler->routines.emplace_back(new RunningRoutine(owner, std::move(routine), host));
    running.next = running.routine.handle;
    Resume(running);
    return RoutineHandle(&running);
}

void Routines::StopAll(const Tracked* owner) {
    for (const auto& running : scheduler->routines) {
        // Entries can be null here when a local destroyed by the clean-up in ResumeDue calls this.
        if (running && running->owner == owner) running->isStopped = true;
    }
}

void Routines::Resume(RunningRoutine& running) {
    const auto held = running.owner->Hold();
    // A routine can start another in the middle of its step, so the outer one is put back
    // afterwards for its own next wait.
    RunningRoutine* outer = std::exchange(scheduler->current, &running);
    running.next.resume();
    scheduler->current = outer;
    if (running.routine.handle.done()) running.isStopped = true;
}

void Routines::ResumeDue(bool atEndOfFrame) {
    auto& routines = scheduler->routines;
    scheduler->isEndOfFrame = atEndOfFrame;
    // Goes by index and reads the size anew, since a resumed routine may append to the list and
    // invalidate iterators.
    for (size_t i = 0; i < routines.size(); ++i) {
        RunningRoutine& running = *routines[i];
        if (!running.IsOver() && !running.isPaused && running.wait->IsOver(atEndOfFrame)) Resume(running);
    }
    scheduler->isEndOfFrame = false;

    // Freeing a routine destroys its locals, which may start or stop others.
    for (size_t i = 0; i < routines.size(); ++i) {
        // The entry is already null when the old routine's locals are destroyed, and the vector is
        // not shortened until the loop has ended.
        if (routines[i]->IsOver()) std::exchange(routines[i], nullptr);
    }
    std::erase(routines, nullptr);
}
