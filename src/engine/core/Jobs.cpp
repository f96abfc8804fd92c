#include "engine/core/Jobs.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Workers.h"

#ifdef __SANITIZE_THREAD__
#include <sanitizer/tsan_interface.h>
#endif

namespace {

// Starting workers and waiting for them orders the threads' memory. These tell the thread sanitizer, which cannot see
// it.
#ifdef __SANITIZE_THREAD__
void HandOver(void* token) { __tsan_release(token); }
void TakeOver(void* token) { __tsan_acquire(token); }
#else
void HandOver(void*) {}
void TakeOver(void*) {}
#endif

// Waking a thread takes tens of microseconds, so each one must have at least this much to do.
constexpr float MicrosecondsPerThread = 80;
constexpr int NoJob = -1;

// Jobs that depend on each other form a chain, which one thread runs in the order of scheduling.
class Batch {
public:
    int Add(void (*execute)(void*), void* data, float microseconds, int after) {
        const int index = static_cast<int>(jobs.size());
        jobs.push_back({execute, data});
        cost += microseconds;
        if (after == NoJob) {
            chains.push_back(index);
        } else {
            while (jobs[after].next != NoJob) after = jobs[after].next;
            jobs[after].next = index;
        }
        return index;
    }

    bool IsEmpty() const { return jobs.empty(); }

    int UsefulThreads() const {
        return std::min(static_cast<int>(chains.size()), static_cast<int>(cost / MicrosecondsPerThread));
    }

    // Comes before any thread calls Work.
    void Open() {
        nextChain = 0;
        HandOver(&inputToken);
    }

    void Work() {
        TakeOver(&inputToken);
        for (size_t chain = 0; (chain = nextChain.fetch_add(1, std::memory_order_relaxed)) < chains.size();) {
            for (int job = chains[chain]; job != NoJob; job = jobs[job].next) jobs[job].execute(jobs[job].data);
        }
        HandOver(&resultToken);
    }

    // Takes over the results once every Work has returned, and empties the batch.
    void Close() {
        TakeOver(&resultToken);
        jobs.clear();
        chains.clear();
        cost = 0;
    }

private:
    struct Job {
        void (*execute)(void*);
        void* data;
        int next = NoJob;
    };

    std::vector<Job> jobs;
    std::vector<int> chains;  // the first job of each
    float cost = 0;           // microseconds
    std::atomic<size_t> nextChain = 0;
    int inputToken = 0, resultToken = 0;  // only their addresses matter
};

// One batch collects jobs while the one before it may be running.
struct Scheduler {
    Batch batches[2];
    uint64_t collecting = 1;  // the number of the batch that takes new jobs
    int threadCount = 0;
    std::optional<Workers> workers;

    Batch& Collecting() { return batches[collecting % 2]; }
    Batch& Running() { return batches[(collecting + 1) % 2]; }

    void FinishRunning() {
        if (Running().IsEmpty()) return;
        Running().Work();
        if (workers) workers->Wait();
        Running().Close();
    }

    int HelpersFor(const Batch& batch) {
        if (batch.UsefulThreads() < 2) return 0;
        if (!workers) workers.emplace(threadCount);
        return std::min(batch.UsefulThreads(), workers->ThreadCount()) - 1;
    }
};

PerRun<Scheduler> scheduler;

}  // namespace

void JobHandle::Complete() const {
    if (batch == scheduler->collecting) Jobs::Dispatch();
    if (batch + 1 == scheduler->collecting) scheduler->FinishRunning();
}

JobHandle Jobs::Schedule(void (*execute)(void*), void* data, float microseconds, JobHandle after) {
    JobHandle handle;
    if (microseconds <= 0) {
        after.Complete();
        execute(data);
        return handle;
    }

    // A job of an earlier batch needs no link: batches run one after another.
    handle.batch = scheduler->collecting;
    const int previous = after.batch == handle.batch ? after.index : NoJob;
    handle.index = scheduler->Collecting().Add(execute, data, microseconds, previous);
    return handle;
}

void Jobs::Dispatch() {
    Batch& batch = scheduler->Collecting();
    if (batch.IsEmpty()) return;

    scheduler->FinishRunning();
    scheduler->collecting++;
    batch.Open();
    if (const int helpers = scheduler->HelpersFor(batch); helpers > 0) {
        scheduler->workers->Start(
            helpers, [](void* data) { static_cast<Batch*>(data)->Work(); }, &batch);
    } else {
        scheduler->FinishRunning();
    }
}

void Jobs::CompleteAll() {
    Dispatch();
    scheduler->FinishRunning();
}

void Jobs::SetThreadCount(int count) {
    CompleteAll();
    scheduler->workers.reset();
    scheduler->threadCount = count;
}
