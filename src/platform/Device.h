#pragma once

#include <string>

#include "platform/DeviceLocale.h"

class ARService;
class AdsService;
class AnalyticsService;
class ConsentService;
class NotificationService;
class PermissionService;
class ReviewService;
class SettingsStore;
class Vibrator;
class WebService;

// Which of the game's platform branches a device takes. `Editor` stands for any development machine.
enum class PlatformIdentity { Android, IOS, Editor };

struct DeviceInfo {
    PlatformIdentity identity = PlatformIdentity::Android;
    std::string applicationId = "vexarion";
    std::string model = "Desktop";
    int apiLevel = 34;             // of the system that `identity` names
    int graphicsShaderLevel = 35;  // shader model times ten; OpenGL ES 3.0 is 35
    int processorCount = 8;
    int processorFrequency = 2400;  // MHz
    bool hasGraphicsCard = false;   // a desktop's renderer that does not draw on the processor
};

// The seam between the game and the machine: one object holds every service for one run of the game, and a port
// replaces it. There is one at a time, and it is used from the main thread.
//
// A service never answers inside the call that asks: it calls back on a later frame, or not at all when the game ends
// first. So a callback captures a `Ref` to whatever may be gone by then.
class Device {
public:
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device();

    static Device& Current();
    static PlatformIdentity Identity() { return Current().Info().identity; }

    virtual const DeviceInfo& Info() const = 0;
    virtual DeviceLocale Locale() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    // Where the game may keep files of its own.
    virtual const std::string& DataFolder() const = 0;

    virtual SettingsStore& Store() = 0;
    virtual ConsentService& Consent() = 0;
    virtual AdsService& Ads() = 0;
    virtual AnalyticsService& Analytics() = 0;
    virtual NotificationService& Notifications() = 0;
    virtual PermissionService& Permissions() = 0;
    virtual ReviewService& Review() = 0;
    virtual ::Vibrator& Vibrator() = 0;
    virtual WebService& Web() = 0;
    virtual ARService& AR() = 0;

    // Delivers the answers that are due. The game calls it before each frame.
    virtual void Update() = 0;

protected:
    Device();
};
