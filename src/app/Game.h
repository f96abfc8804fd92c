#pragma once

#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/content/NamesInCode.h"

class Device;

// One run of the whole game on a device: constructing it starts the game, and destroying it quits as closing the
// window does. It neither draws nor needs a sound device, and one process can run it again and again.
class Game {
public:
    static inline const SceneName FirstScene{"TitleScreen"};

    struct Options {
        Engine::Options engine;
        std::string firstScene = FirstScene;
        int screenWidth = 1280;
        int screenHeight = 720;
        float screenDpi = 96;
        bool checksContent = true;
        bool runsStartupHooks = true;
        bool forDevelopment = false;  // with the developers' tools, such as the debug console on F12
    };

    // Its text lists the mistakes, each with file and line.
    struct BadContent : std::runtime_error {
        using runtime_error::runtime_error;
    };

    // Throws BadContent. The device outlives the game.
    Game(Device& device, const Options& options);
    ~Game();

    void Step(float realSeconds);
    void SetFocus(bool focused);
    bool WantsToQuit() const;

private:
    Device& device;
    Engine engine;
};
