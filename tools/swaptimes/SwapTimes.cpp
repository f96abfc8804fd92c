// Loaded into the game with LD_PRELOAD, it notes each swap of the window's buffers: a line of the wall clock's seconds,
// the processor seconds of all the process's threads so far, and the peak of its memory in kilobytes, to the file that
// VEXARION_SWAP_TIMES names. tools/scripts/window-frames.sh reads them.

#include <dlfcn.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Window;

namespace {

double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

FILE* OpenLog() {
    const char* path = std::getenv("VEXARION_SWAP_TIMES");
    FILE* file = path ? std::fopen(path, "w") : nullptr;
    if (file) std::setvbuf(file, nullptr, _IOLBF, 0);  // a game that is killed keeps what it wrote
    return file;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static FILE* const log = OpenLog();
    swap(window);
    if (!log) return;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(log, "%.6f %.6f %ld\n", Seconds(CLOCK_REALTIME), Seconds(CLOCK_PROCESS_CPUTIME_ID), usage.ru_maxrss);
}
