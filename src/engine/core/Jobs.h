#pragma once

#include <cstdint>

// Names a scheduled job. The default handle, like that of a job long done, is complete.
class JobHandle {
public:
    // Returns once the job has run, helping with the work meanwhile.
    void Complete() const;

private:
    friend class Jobs;

    uint64_t batch = 0;
    int index = 0;
};

// Spreads work over the processor's cores. Jobs are collected into a batch, which starts at Dispatch or when one of
// them must be complete; a batch too small to be worth waking a thread for simply runs on the main thread. Jobs that
// share data that either writes must be ordered with `after`; then the results do not depend on the number of threads.
// Every call belongs on the main thread, and none allocates once the batches have reached their usual size.
class Jobs {
public:
    // Schedules `job.Execute()`, to run after the job `after`. The job is not copied: it must stay alive and unchanged
    // until it is complete. `microseconds` is a rough estimate of its cost. A job estimated at 0 runs at once, on the
    // main thread, so it alone may touch scene objects.
    template <class Job>
    static JobHandle Schedule(Job& job, float microseconds, JobHandle after = {}) {
        return Schedule([](void* data) { static_cast<Job*>(data)->Execute(); }, &job, microseconds, after);
    }

    // Starts the jobs scheduled so far.
    static void Dispatch();
    static void CompleteAll();

    // The most threads that work on a batch, the main thread included; 0 for as many as there are cores.
    static void SetThreadCount(int count);

private:
    friend class JobHandle;

    static JobHandle Schedule(void (*execute)(void*), void* data, float microseconds, JobHandle after);
};
