#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/DeviceConditions.h"
#include "platform/desktop/FileSettingsStore.h"
#include "platform/desktop/SystemScreens.h"

// Calls that wait for the start of the next frame.
class DeferredCalls {
public:
    void Post(std::function<void()> call) { waiting.push_back(std::move(call)); }

    // What these calls post in turn waits for the next time.
    void RunDue() {
        for (const auto& call : std::exchange(waiting, {})) call();
    }

private:
    std::vector<std::function<void()>> waiting;
};

// What the services of one desktop device share.
struct DesktopContext {
    DesktopContext(std::string folder, DeviceConditions& deviceConditions, DeviceRecord* deviceRecord)
        : dataFolder(std::move(folder)), conditions(deviceConditions), record(deviceRecord) {}

    // Passes an answer to the game on the next frame. The game need not want it.
    template <class Callback, class... Args>
    void Answer(Callback callback, Args... args) {
        if (callback) later.Post([=] { callback(args...); });
    }

    std::string dataFolder;
    DeviceConditions& conditions;
    DeviceRecord* record;  // null on a player's machine
    // The player's answers to the device's own questions, which are not the game's to reset.
    FileSettingsStore answers{dataFolder + "/device.json"};
    DeferredCalls later;
    SystemScreens screens;
};
