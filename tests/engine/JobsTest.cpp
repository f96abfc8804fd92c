/*
 * Checks that jobs keep their order with 1, 2 and 8 threads, and that small batches stay on the
 * main thread. Each group of three jobs works on one value, and the single-threaded pass also
 * computes directly what the passes must all reach.
 */
#include "engine/core/Jobs.h"

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "support/EngineTest.h"

namespace {

// Its result depends on the order in which jobs reach the value.
struct Stir {
    uint64_t* value = nullptr;
    uint64_t salt = 0;

    void Execute() const {
        for (int i = 0; i < 2000; i++) *value = (*value ^ (*value >> 7)) * 31 + salt;
    }
};

using JobsTest = EngineTest;

}  // namespace

TEST_F(JobsTest, DependenciesHoldWhateverTheNumberOfThreads) {
    constexpr int Groups = 20;
    std::array<uint64_t, Groups> expected{};
    // 1 has to come first, because that pass fills in expected for the others.
    for (const int threads : {1, 2, 8}) {
        Jobs::SetThreadCount(threads);
        std::array<uint64_t, Groups> values{};
        std::array<std::array<Stir, 3>, Groups> jobs;
        std::array<JobHandle, Groups> last;
        for (int i = 0; i < Groups; i++) jobs[i] = {{{&values[i], 1}, {&values[i], 2}, {&values[i], 3}}};

        for (int frame = 0; frame < 50; frame++) {
            for (int i = 0; i < Groups; i++)
                last[i] = Jobs::Schedule(jobs[i][1], 50, Jobs::Schedule(jobs[i][0], 50, last[i]));
            // In odd frames nothing is dispatched here, so Complete itself has to get the jobs
            // going.
            if (frame % 2 == 0) Jobs::Dispatch();
            for (int i = 0; i < Groups; i++) {
                last[i].Complete();
                values[i] += i;
            }
            for (int i = 0; i < Groups; i++) last[i] = Jobs::Schedule(jobs[i][2], 50);
            Jobs::Dispatch();
        }
        // Jobs point into values, which ends with this pass, so none may still be running then.
        Jobs::CompleteAll();

        if (threads == 1) {
            for (int step = 0; step < 50 * Groups; step++) {
                uint64_t& value = expected[step % Groups];
                Stir{&value, 1}.Execute();
                Stir{&value, 2}.Execute();
                value += step % Groups;
                Stir{&value, 3}.Execute();
            }
        }
        EXPECT_EQ(values, expected) << threads << " threads";
    }
}

TEST_F(JobsTest, OnlyLargeBatchesLeaveTheMainThread) {
    struct Probe {
        std::thread::id thread;
        std::atomic<bool> hasRun = false;

        void Execute() {
            thread = std::this_thread::get_id();
            hasRun = true;
        }
    } small[3], large[2];

    Jobs::Schedule(small[0], 10);
    const JobHandle second = Jobs::Schedule(small[1], 10);
    Jobs::Schedule(small[2], 0, second);
    // No Complete comes before this, so the small jobs must have run already; a probe that has not
    // run holds the id of no thread.
    for (const Probe& probe : small) EXPECT_EQ(probe.thread, std::this_thread::get_id());

    if (std::thread::hardware_concurrency() < 2) return;
    for (Probe& probe : large) Jobs::Schedule(probe, 1000);
    Jobs::Dispatch();
    // Gives a worker time to take the job, as the main thread could otherwise run it in
    // CompleteAll. hasRun is set after thread, so once it reads true, thread can be read too.
    for (int i = 0; i < 10000 && !large[0].hasRun; i++) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Jobs::CompleteAll();
    EXPECT_NE(large[0].thread, std::this_thread::get_id());
}
