#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/AnalyticsService.h"
#include "platform/Device.h"
#include "platform/Vibrator.h"

// How the desktop device behaves. The defaults are a player's machine; tests and playtests change them at any time.
struct DeviceConditions {
    // `Granted` and `Denied` stand in for a player's answer until there is a real one.
    enum class Consent { Ask, Granted, Denied, Error };
    enum class Permission { Ask, Granted, Denied };
    // With `None` no advertisement loads; with `Fail` one loads and then fails to show.
    enum class Ads { Ready, None, Fail };

    DeviceInfo info;
    std::string locale = "en_US";

    // The desktop's services send nothing, so the machine's real connection does not matter to them. Switched off,
    // they fail as a phone's would.
    bool network = true;
    Consent consent = Consent::Ask;
    Permission camera = Permission::Ask;
    Ads ads = Ads::Ready;
    bool analyticsAvailable = true;
    bool arSupported = true;
    bool arInstalled = true;
    bool vibrator = true;
    bool amplitudeControl = true;
    std::optional<std::string> openedNotification;  // its intent data

    // The machine's motor (strength from 0 to 1) and browser, where it has them.
    std::function<void(float strength, int milliseconds)> rumble;
    std::function<bool(const std::string& address)> openBrowser;

    // For tests and tools: a player who has agreed to everything, so that no dialog gets in the way.
    static DeviceConditions Agreed() { return {.consent = Consent::Granted, .camera = Permission::Granted}; }
};

// What the game has had the device do, in order, for tests and tools.
struct DeviceRecord {
    std::vector<AnalyticsEvent> analytics;  // those that were written
    std::vector<VibrationEffect> vibrations;
    std::vector<std::string> addresses;  // those the game asked to open, also empty ones
};
