/*
 * Runs a routine inside a wrapper routine, on a host that survives scene loads. After Start the
 * wrapper waits a frame, drives the routine and calls Finish, which raises Finished once. Stop
 * ends the wrapper and leaves that call to FinishNextFrame. These routines hold a shared pointer
 * to the state, which keeps it alive until then.
 */
#include "framework/base/ZQBaseTask.h"

#include "engine/scene/Scenes.h"

namespace ZQ::Base {

using TaskState = ZQBaseTaskManager::ZQBaseTaskState;

std::shared_ptr<TaskState> ZQBaseTaskManager::CreateTask(Routine routine) {
    return std::make_shared<ZQBaseTaskState>(std::move(routine));
}

ZQBaseTaskManager* ZQBaseTaskManager::Host() {
    static Ref<ZQBaseTaskManager> instance;
    if (!instance) instance = Scenes::CreateKept("ZQBaseTaskManager")->Add<ZQBaseTaskManager>();
    return instance;
}

void TaskState::Start() {
    if (started) return;
    started = running = true;
    wrapper = Host()->StartRoutine(CallWrapper(shared_from_this()));
    // A Pause before Start had no running wrapper to act on, so it takes effect here.
    wrapper.SetPaused(paused);
}

Routine TaskState::StartAndWait() { return RunToFinish(shared_from_this()); }

void TaskState::Stop() {
    // Set even if the task is not running: one stopped before Start skips its steps when started,
    // yet still finishes and reports true.
    stopped = true;
    if (!running) return;
    running = false;
    // Started before the wrapper is stopped, so the state stays owned when the wrapper lets go of
    // it. It is not paused with the wrapper, so a paused task finishes too.
    Host()->StartRoutine(FinishNextFrame(shared_from_this()));
    wrapper.Stop();
}

Routine TaskState::CallWrapper(Self self) {
    co_await Wait::NextFrame();
    // Taken out, so that what the routine holds is let go when the wrapper ends.
    Routine steps = std::move(self->routine);
    if (!self->stopped) co_await steps;
    self->Finish();
}

Routine TaskState::FinishNextFrame(Self self) {
    co_await Wait::NextFrame();
    self->Finish();
}

Routine TaskState::RunToFinish(Self self) {
    self->Start();
    while (!self->finished) co_await Wait::NextFrame();
}

void TaskState::SetPaused(bool value) {
    paused = value;
    wrapper.SetPaused(value);
}

void TaskState::Finish() {
    if (finished) return;
    finished = true;
    running = false;
    Finished(stopped);
}

ZQBaseTask::ZQBaseTask(Routine routine, bool autoStart) : task(ZQBaseTaskManager::CreateTask(std::move(routine))) {
    task->Finished.Add(this, &ZQBaseTask::TaskFinished);
    if (autoStart) Start();
}

}  // namespace ZQ::Base
