#pragma once

#include <cstdint>
#include <span>

#include "framework/haptics/AndroidFeedbackConstants.h"
#include "platform/Vibrator.h"

namespace ZQ::Haptics {

// The device's vibrator, as found at start-up. Without one, or below the supported API level, nothing vibrates.
class AndroidVibrator {
public:
    static constexpr int SupportedApiLevel = 26;
    static constexpr int NoRepeat = -1;

    // Start-up hook, before the first scene loads.
    static void Initialize();

    static bool IsSupportedApiLevel();
    static bool HasVibrator();
    static bool HasAmplitudeControl();

    // Durations are milliseconds, and amplitudes run from 0 to 255.
    static void CreateOneShot(int64_t milliseconds, int amplitude = Vibrator::DefaultAmplitude);
    // The timings alternate between off and on, beginning with off.
    static void CreateWaveform(std::span<const int64_t> timings, int repeat);
    static void CreateWaveform(std::span<const int64_t> timings, std::span<const int> amplitudes, int repeat);
    static void CancelVibration();
    static bool PerformHapticFeedback(AndroidFeedbackConstants::Feedback feedback);
};

}  // namespace ZQ::Haptics
