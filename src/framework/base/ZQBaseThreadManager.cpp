#include "framework/base/ZQBaseThreadManager.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

namespace ZQ::Base {
namespace {

using Action = ZQBaseThreadManager::Action;

// Actions on their way to the main thread. No action runs, or is destroyed, under the lock.
class ActionQueue {
public:
    void Open() {
        const std::scoped_lock lock(mutex);
        isOpen = true;
    }

    void Close() {
        std::vector<DelayedQueueItem> dropped;
        const std::scoped_lock lock(mutex);
        isOpen = false;
        dropped.swap(items);
    }

    void Push(Action action, double dueTime) {
        const std::scoped_lock lock(mutex);
        if (isOpen) items.push_back({dueTime, std::move(action)});
    }

    void RunDue(double now) {
        for (const DelayedQueueItem& item : TakeDue(now)) item.action();
    }

private:
    struct DelayedQueueItem {
        double time;
        Action action;
    };

    std::vector<DelayedQueueItem> TakeDue(double now) {
        const auto isDue = [now](const DelayedQueueItem& item) { return item.time <= now; };
        std::vector<DelayedQueueItem> due;
        const std::scoped_lock lock(mutex);
        for (DelayedQueueItem& item : items) {
            if (isDue(item)) due.push_back({item.time, std::move(item.action)});
        }
        std::erase_if(items, isDue);
        return due;
    }

    std::mutex mutex;
    std::vector<DelayedQueueItem> items;
    bool isOpen = false;
};

// Other threads may call at any time, also between runs and while the program ends, so this is never destroyed. The
// queues are closed and empty outside a run.
struct Mailbox {
    ActionQueue actions;
    ActionQueue delayed;
    std::atomic<double> lastFrameTime = 0;  // the scaled time, for the threads that may not read the engine's clock
    std::atomic<std::thread::id> mainThread;
};
Mailbox& mailbox = *new Mailbox;

struct RunState {
    Ref<ZQBaseThreadManager> current;
    bool initialized = false;
};
PerRun<RunState> run;

}  // namespace

void ZQBaseThreadManager::Initialize() {
    if (!run->initialized) Scenes::CreateKept("ZQBaseThreadManager")->Add<ZQBaseThreadManager>();
}

ZQBaseThreadManager* ZQBaseThreadManager::Current() {
    Initialize();
    return run->current;
}

void ZQBaseThreadManager::QueueOnMainThread(Action action, float time) {
    if (time == 0) return mailbox.actions.Push(std::move(action), 0);

    const bool isMainThread = std::this_thread::get_id() == mailbox.mainThread;
    mailbox.delayed.Push(std::move(action), (isMainThread ? Time::PreciseNow() : mailbox.lastFrameTime.load()) + time);
}

void ZQBaseThreadManager::RunAsync(Action action) {
    if (ZQBaseThreadManager* dispatcher = Current()) dispatcher->StartRoutine(dispatcher->AddToPool(std::move(action)));
}

void ZQBaseThreadManager::OnEnabled() {
    *run = {.current = this, .initialized = true};
    mailbox.mainThread = std::this_thread::get_id();
    mailbox.lastFrameTime = Time::PreciseNow();
    mailbox.actions.Open();
    mailbox.delayed.Open();
}

void ZQBaseThreadManager::OnDisabled() {
    if (run->current != this) return;
    run->current = nullptr;
    mailbox.actions.Close();
    mailbox.delayed.Close();
}

void ZQBaseThreadManager::Update() {
    mailbox.lastFrameTime = Time::PreciseNow();
    try {
        mailbox.actions.RunDue(Time::PreciseNow());
        mailbox.delayed.RunDue(Time::PreciseNow());
    } catch (const std::exception& failure) {
        Log::Error("An action queued on the main thread failed: {}", failure.what());
    }
}

// Only the main thread tests and raises the count, so it never passes the limit.
Routine ZQBaseThreadManager::AddToPool(Action action) {
    while (*numThreads >= MaxThreads) co_await Wait::NextFrame();

    ++*numThreads;
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): this lambda is no coroutine
    std::thread([action = std::move(action), count = numThreads] {
        try {
            action();
        } catch (...) {
            // Nobody waits for the result.
        }
        --*count;
    }).detach();
}

}  // namespace ZQ::Base
