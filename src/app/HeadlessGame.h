#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Game.h"
#include "engine/core/TemporaryFolder.h"
#include "platform/SettingsStore.h"
#include "platform/desktop/DeviceConditions.h"

class DesktopDevice;
class Graphics;
class OffscreenContext;

// The game without a window or sound, in fixed steps, on a desktop device that its owner controls: what the tests, the
// playtest tool and the benchmarks run. The device's conditions, record and data last from one run to the next.
class HeadlessGame {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr float FrameSeconds = 1.0f / FramesPerSecond;

    // With settings in memory, and the device's other files in a temporary folder.
    HeadlessGame();
    // With all data in that folder, the settings being read from it at each start.
    explicit HeadlessGame(std::string dataFolder);
    ~HeadlessGame();

    // Starts a run with `options`, after stopping one that is under way. Throws Game::BadContent.
    void Start();
    // Quits as closing the window does. The device stays, to be looked at, until the next start.
    void Stop();
    bool IsRunning() const { return game.has_value(); }

    void Step(float seconds = FrameSeconds) { Running().Step(seconds); }
    Game& Running();
    DesktopDevice& Device() { return *device; }
    SettingsStore& Store() { return *store; }

    // Draws the current frame. Null on a machine without OpenGL ES 3.
    ::Graphics* Graphics();

    Game::Options options{.checksContent = false};
    DeviceConditions conditions = DeviceConditions::Agreed();
    DeviceRecord record;

private:
    void OpenDevice();

    std::optional<TemporaryFolder> temporaryFolder;
    std::string dataFolder;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<DesktopDevice> device;
    std::unique_ptr<OffscreenContext> context;
    std::optional<Game> game;
    std::unique_ptr<::Graphics> graphics;
};
