#pragma once

struct DeviceInfo;

enum class QualityLevels { Low, Good };

// Picks the rendering quality once in a run, from the device's graphics and processor. Only Android devices are
// judged; others keep the engine's default. A desktop with a graphics card draws at Good, whatever its processor.
class QualityHelper {
public:
    static bool IsQualitySelected();
    static void SelectQuality();

    static QualityLevels PickQualityForAndroid(const DeviceInfo& device);
};
