/*
 * SelectQuality runs its choice once and passes it to the render settings, while
 * PickQualityForAndroid holds the rule and changes nothing.
 */
#include "foundation/utilities/QualityHelper.h"

#include <cstdint>

#include "engine/core/PerRun.h"
#include "engine/render/RenderSettings.h"
#include "platform/Device.h"

namespace {

constexpr int OldestGoodShaderLevel = 30;
constexpr int64_t BestLowProcessorValue = 15664;  // cores times MHz

PerRun<bool> isQualitySelected;

}  // namespace

bool QualityHelper::IsQualitySelected() { return *isQualitySelected; }

void QualityHelper::SelectQuality() {
    if (IsQualitySelected()) return;
    *isQualitySelected = true;
    // The choice already counts as made here, so later calls stop at the first check on other
    // platforms too.
    if (Device::Identity() != PlatformIdentity::Android) return;

    // The rule weighs a phone's processor, which on a desktop only matters while it does the drawing too.
    const DeviceInfo& device = Device::Current().Info();
    const bool isGood = device.hasGraphicsCard || PickQualityForAndroid(device) == QualityLevels::Good;
    RenderSettings::SetQuality(isGood ? RenderQuality::Good : RenderQuality::Low);
}

QualityLevels QualityHelper::PickQualityForAndroid(const DeviceInfo& device) {
    if (device.graphicsShaderLevel < OldestGoodShaderLevel) return QualityLevels::Low;
    // Widened before multiplying, so the product cannot overflow an int.
    const int64_t processorValue = int64_t{device.processorCount} * device.processorFrequency;
    // The limit itself is still Low: 8 cores at 1958 MHz make exactly 15664, while 1959 MHz make
    // 15672 and give Good.
    return processorValue > BestLowProcessorValue ? QualityLevels::Good : QualityLevels::Low;
}
