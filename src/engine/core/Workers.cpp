/*
 * Runs batches of calls in a TBB task group. Start and Wait both enter the pool's own arena, so
 * that its thread limit governs the work.
 */
#include "engine/core/Workers.h"

#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>

struct Workers::Pool {
    tbb::task_arena arena;
    tbb::task_group group;
};

Workers::Workers(int threadCount) : pool(std::make_unique<Pool>()) {
    const int cores = tbb::this_task_arena::max_concurrency();
    // With 8 cores, 3 gives 3 threads, while 0 and 12 both give 8.
    pool->arena.initialize(threadCount > 0 && threadCount < cores ? threadCount : cores);
}

// A task group must have been waited for before it is destroyed.
Workers::~Workers() { Wait(); }

int Workers::ThreadCount() const { return pool->arena.max_concurrency(); }

void Workers::Start(int count, void (*work)(void*), void* data) {
    pool->arena.execute([&] {
        for (int i = 0; i < count; i++) pool->group.run([work, data] { work(data); });
    });
}

void Workers::Wait() {
    pool->arena.execute([this] { pool->group.wait(); });
}
