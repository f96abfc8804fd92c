/*
 * Moves the desktop services on once a frame: deferred calls that are due, then screens, then the
 * vibrator, which counts unscaled time.
 */
#include "platform/desktop/DesktopDevice.h"

#include <utility>

#include "engine/core/Time.h"

DesktopDevice::DesktopDevice(std::string dataFolder, SettingsStore& store, DeviceConditions& conditions,
                             DeviceRecord* record)
    : store(store), context(std::move(dataFolder), conditions, record) {}

void DesktopDevice::Update() {
    context.later.RunDue();
    context.screens.Update();
    vibrator.Advance(Time::UnscaledDeltaTime());
}
