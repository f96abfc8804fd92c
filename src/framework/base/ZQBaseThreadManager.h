#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace ZQ::Base {

// Lets any thread hand actions to the main thread, and runs actions in the background. In a frame the immediate
// actions run before the delayed ones that are due, each in the order queued; what they queue waits for a later batch.
class ZQBaseThreadManager final : public Component {
public:
    using Action = std::function<void()>;

    static constexpr int MaxThreads = 8;

    // Start-up hook, after the first scene has loaded. It makes one dispatcher in a run.
    static void Initialize();
    // For the main thread. None once the dispatcher has ended.
    static ZQBaseThreadManager* Current();

    // For any thread; `time` is a delay in scaled seconds. While there is no dispatcher the action is dropped.
    static void QueueOnMainThread(Action action, float time = 0);
    // For the main thread. The action waits while MaxThreads others are running; its failure is dropped.
    static void RunAsync(Action action);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

    Routine AddToPool(Action action);

    // Shared with the background threads, which may outlast the dispatcher.
    std::shared_ptr<std::atomic<int>> numThreads = std::make_shared<std::atomic<int>>(0);
};

}  // namespace ZQ::Base
