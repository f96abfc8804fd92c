#pragma once

#include <memory>

// The worker threads behind Jobs. The thread sanitizer cannot see into the scheduling library, so this class is built
// without it too: callers tell it about their hand-overs themselves.
class Workers {
public:
    // `threadCount` includes the calling thread; 0 is one for each core.
    explicit Workers(int threadCount);
    ~Workers();

    int ThreadCount() const;

    // Offers `count` calls of `work(data)` to other threads.
    void Start(int count, void (*work)(void*), void* data);
    // Returns when they have all ended; those that no thread took up run here.
    void Wait();

private:
    struct Pool;
    std::unique_ptr<Pool> pool;
};
