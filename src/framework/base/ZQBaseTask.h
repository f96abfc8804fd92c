#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace ZQ::Base {

// The hidden host of all tasks. It is made with the first one and kept across scene loads.
class ZQBaseTaskManager final : public Component {
public:
    // Drives one routine. Once started it keeps itself alive until it has finished.
    class ZQBaseTaskState final : public Shared<ZQBaseTaskState> {
    public:
        Event<bool> Finished;  // once; true if it was stopped

        explicit ZQBaseTaskState(Routine routine) : routine(std::move(routine)) {}

        bool Running() const { return running; }
        bool Paused() const { return paused; }

        // The routine takes its first step in the next frame. A task starts only once.
        void Start();
        // For another routine to await: starts the task and ends when it has finished.
        Routine StartAndWait();
        // The routine goes no further, and Finished follows in the next frame.
        void Stop();
        void Pause() { SetPaused(true); }
        void Unpause() { SetPaused(false); }

    private:
        using Self = std::shared_ptr<ZQBaseTaskState>;

        static Routine CallWrapper(Self self);
        static Routine FinishNextFrame(Self self);
        static Routine RunToFinish(Self self);
        void SetPaused(bool value);
        void Finish();

        Routine routine;
        RoutineHandle wrapper;
        bool started = false;
        bool running = false;
        bool paused = false;
        bool stopped = false;
        bool finished = false;
    };

    static std::shared_ptr<ZQBaseTaskState> CreateTask(Routine routine);

private:
    static ZQBaseTaskManager* Host();
};

// A routine that can be paused and stopped from outside, and that outlives both its creator's scene and this object.
class ZQBaseTask final : public Tracked {
public:
    Event<bool> Finished;  // once; true if it was stopped

    explicit ZQBaseTask(Routine routine, bool autoStart = true);
    ZQBaseTask(const ZQBaseTask&) = delete;

    bool Running() const { return task->Running(); }
    bool Paused() const { return task->Paused(); }

    void Start() { task->Start(); }
    void Stop() { task->Stop(); }
    void Pause() { task->Pause(); }
    void Unpause() { task->Unpause(); }

private:
    void TaskFinished(bool manual) { Finished(manual); }

    std::shared_ptr<ZQBaseTaskManager::ZQBaseTaskState> task;
};

}  // namespace ZQ::Base
