/*
 * Records at start-up what the vibrator can do and passes vibrations on only if one was found.
 * One-shots and plain timings are both turned into a waveform with one amplitude for each timing,
 * so a single function builds the effect. Before Initialize has run the flags are false, and
 * nothing reaches the vibrator.
 */
#include "framework/haptics/AndroidVibrator.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "platform/Device.h"

namespace ZQ::Haptics {
namespace {

struct Capabilities {
    bool isSupportedApiLevel = false;
    bool hasVibrator = false;
    bool hasAmplitudeControl = false;
};
PerRun<Capabilities> capabilities;

}  // namespace

void AndroidVibrator::Initialize() {
    Device& device = Device::Current();
    // Leaving here keeps all three flags false, so HasVibrator is false below the supported level
    // even if the hardware is there.
    if (Device::Identity() != PlatformIdentity::Android || device.Info().apiLevel < SupportedApiLevel) return;
    *capabilities = {.isSupportedApiLevel = true,
                     .hasVibrator = device.Vibrator().HasVibrator(),
                     .hasAmplitudeControl = device.Vibrator().HasAmplitudeControl()};
}

bool AndroidVibrator::IsSupportedApiLevel() { return capabilities->isSupportedApiLevel; }
bool AndroidVibrator::HasVibrator() { return capabilities->hasVibrator; }
bool AndroidVibrator::HasAmplitudeControl() { return capabilities->hasAmplitudeControl; }

void AndroidVibrator::CreateOneShot(int64_t milliseconds, int amplitude) {
    CreateWaveform({&milliseconds, 1}, {&amplitude, 1}, NoRepeat);
}

void AndroidVibrator::CreateWaveform(std::span<const int64_t> timings, int repeat) {
    std::vector<int> amplitudes(timings.size(), 0);
    // Odd positions are the on times: four timings get 0, default, 0, default.
    for (size_t on = 1; on < amplitudes.size(); on += 2) amplitudes[on] = Vibrator::DefaultAmplitude;
    CreateWaveform(timings, amplitudes, repeat);
}

void AndroidVibrator::CreateWaveform(std::span<const int64_t> timings, std::span<const int> amplitudes, int repeat) {
    // Tested before the vibrator, so a mismatch also shows on devices without one.
    Require(timings.size() == amplitudes.size(), "a waveform has one amplitude for each timing");
    if (!HasVibrator()) return;

    VibrationEffect effect{.repeatFrom = repeat};
    for (size_t i = 0; i < timings.size(); ++i) effect.segments.push_back({timings[i], amplitudes[i]});
    Device::Current().Vibrator().Vibrate(effect);
}

void AndroidVibrator::CancelVibration() {
    if (HasVibrator()) Device::Current().Vibrator().Cancel();
}

bool AndroidVibrator::PerformHapticFeedback(AndroidFeedbackConstants::Feedback feedback) {
    // False also means that nothing was asked of the device, for want of a vibrator or a known id.
    return HasVibrator() && feedback.Id() != AndroidFeedbackConstants::Feedback::Unknown &&
           Device::Current().Vibrator().PerformFeedback(feedback.Id());
}

}  // namespace ZQ::Haptics
