#pragma once

#include "platform/Device.h"
#include "platform/desktop/DesktopAR.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopConsent.h"
#include "platform/desktop/DesktopContext.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopPermissions.h"
#include "platform/desktop/DesktopReview.h"
#include "platform/desktop/DesktopVibrator.h"
#include "platform/desktop/DesktopWeb.h"

// The desktop's version of every service. They are honest about what they are and send nothing over a network. It
// needs no window, so tests and tools run the game on it too.
class DesktopDevice final : public Device {
public:
    // The store, the conditions and the record outlive the device.
    DesktopDevice(std::string dataFolder, SettingsStore& store, DeviceConditions& conditions,
                  DeviceRecord* record = nullptr);

    // The file of the game's settings in a data folder.
    static std::string SettingsPath(const std::string& dataFolder) { return dataFolder + "/settings.json"; }

    const DeviceInfo& Info() const override { return context.conditions.info; }
    DeviceLocale Locale() const override { return DeviceLocale::Parse(context.conditions.locale); }
    bool IsNetworkReachable() const override { return context.conditions.network; }
    const std::string& DataFolder() const override { return context.dataFolder; }

    SettingsStore& Store() override { return store; }
    DesktopConsent& Consent() override { return consent; }
    DesktopAds& Ads() override { return ads; }
    DesktopAnalytics& Analytics() override { return analytics; }
    DesktopNotifications& Notifications() override { return notifications; }
    DesktopPermissions& Permissions() override { return permissions; }
    DesktopReview& Review() override { return review; }
    DesktopVibrator& Vibrator() override { return vibrator; }
    DesktopWeb& Web() override { return web; }
    DesktopAR& AR() override { return ar; }

    void Update() override;

private:
    SettingsStore& store;
    DesktopContext context;
    DesktopConsent consent{context};
    DesktopAds ads{context};
    DesktopAnalytics analytics{context, consent};
    DesktopNotifications notifications{context};
    DesktopPermissions permissions{context};
    DesktopWeb web{context};
    DesktopReview review{context, web};
    DesktopVibrator vibrator{context};
    DesktopAR ar{context};
};
