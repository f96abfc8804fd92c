#pragma once

#include <ctime>

// Milliseconds that the clock has counted: of the process's or the thread's processor time
// (CLOCK_PROCESS_CPUTIME_ID, CLOCK_THREAD_CPUTIME_ID) or of the wall (CLOCK_MONOTONIC).
inline double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}
