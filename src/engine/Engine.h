#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One run of the engine: constructing it starts the run, and destroying it ends the run as closing the window does.
// Only one exists at a time, and it needs no window or sound device.
class Engine {
public:
    struct Options {
        std::vector<std::string> contentFolders;  // first match first; the program's own when empty
        uint64_t seed = 0;
    };

    explicit Engine(const Options& options);
    Engine(const Engine&) = delete;
    ~Engine();

    // Loads the first scene at once. Its objects start in the next Step.
    void LoadFirstScene(const std::string& name);
    // Runs one frame of `realSeconds`, without drawing it.
    void Step(float realSeconds);
    void SetFocus(bool focused);
    // Tells the components that the game quits and destroys every object. The destructor does it if nobody has.
    void Quit();
};
