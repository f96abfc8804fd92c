#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/Ref.h"

class RunningRoutine;
class SceneObject;

// What a routine waits for. Every wait resumes in a later frame, after the updates, except EndOfFrame.
//
//     Routine Beacon::Blink() {
//         while (true) {
//             light->SetActive(!light->IsActiveSelf());
//             co_await Wait::Seconds(0.5f);
//         }
//     }
//     ... blinking = StartRoutine(Blink());
class Wait {
public:
    static Wait NextFrame() { return Frames(1); }
    static Wait Frames(int count);
    static Wait Seconds(float seconds);  // scaled time
    static Wait RealSeconds(float seconds);
    // The end of this frame, or of the next when the wait begins there.
    static Wait EndOfFrame();

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

private:
    friend class Routines;
    enum class Kind { Frames, Seconds, RealSeconds, EndOfFrame };

    explicit Wait(Kind kind, double end = 0);
    bool IsOver(bool atEndOfFrame) const;

    Kind kind;
    int firstFrame;  // the earliest frame to resume in
    double end;
};

// A coroutine that waits for frames or seconds. It does nothing until it is started, or awaited by another routine.
// Its parameters outlive the call, so take them by value; and write it as a function, since a lambda's captures don't.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) const noexcept { return ended.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }

        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(std::coroutine_handle<> caller) const {
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {}

private:
    friend class Routines;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

// A started routine. Every operation is harmless on one that has ended, and from inside the routine itself.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // Stopped from inside, the routine runs on to its next wait and ends there.
    void Stop();
    // A paused routine is not resumed, however long ago its wait was over.
    void SetPaused(bool paused);

private:
    friend class Routines;
    explicit RoutineHandle(RunningRoutine* running);

    Ref<RunningRoutine> running;
};

// Runs the routines, in the order in which they were started. Components use their own StartRoutine.
class Routines {
public:
    // Runs the first step at once. The routine ends with `owner`, and when `host`, if given, is deactivated.
    static RoutineHandle Start(const Tracked* owner, Routine routine, const SceneObject* host = nullptr);
    static void StopAll(const Tracked* owner);

private:
    friend class Engine;
    static void ResumeAfterUpdate() { ResumeDue(false); }
    static void ResumeAtEndOfFrame() { ResumeDue(true); }
    static void ResumeDue(bool atEndOfFrame);
    static void Resume(RunningRoutine& running);
};
