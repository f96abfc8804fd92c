/*
 * Plays short vibrations for impacts and notifications on Android. The outer calls test the switch
 * and the platform, then hand the feedback to AndroidSpecific, which picks a strength or a set of
 * timings for AndroidVibrator. Each pattern has two forms, and the choice between them is made at
 * the moment of playing. Direct calls to AndroidSpecific skip both tests, but AndroidVibrator
 * still drops them where it found no vibrator.
 */
#include "framework/haptics/HapticManager.h"

#include "engine/core/PerRun.h"
#include "framework/haptics/AndroidVibrator.h"
#include "platform/Device.h"

namespace ZQ::Haptics {
namespace {

// Milliseconds. The plain timings are for a vibrator that is only on or off; the others go with the amplitudes.
constexpr int64_t NotificationSuccessTimings[] = {0, 30, 200, 10};
// Pairs with the amplitudes below by index, so both need the same length: 10 ms at 255, 200 ms
// off, 10 ms at 100.
constexpr int64_t NotificationSuccessAmplitudeTimings[] = {0, 10, 200, 10};
constexpr int NotificationSuccessAmplitudes[] = {0, 255, 0, 100};
constexpr int64_t NotificationWarningTimings[] = {0, 10, 200, 30};
// The reverse of success: the weak pulse comes first and the strong one last.
constexpr int64_t NotificationWarningAmplitudeTimings[] = {0, 10, 200, 10};
constexpr int NotificationWarningAmplitudes[] = {0, 100, 0, 255};
// The four pulses fade by growing shorter, 25, 20, 15 and 10 ms. The amplitude form keeps each at
// 10 ms and drops from 255 to 100 instead.
constexpr int64_t NotificationErrorTimings[] = {0, 25, 100, 20, 90, 15, 80, 10};
constexpr int64_t NotificationErrorAmplitudeTimings[] = {0, 10, 100, 10, 100, 10, 100, 10};
constexpr int NotificationErrorAmplitudes[] = {0, 255, 0, 200, 0, 150, 0, 100};

struct Switch {
    bool isOn = true;
};
PerRun<Switch> haptics;

bool IsAndroid() { return Device::Identity() == PlatformIdentity::Android; }

// Strength is told by the amplitude where the vibrator can vary it, and else by the length.
void PlayImpact(int amplitude, int64_t plainMilliseconds) {
    constexpr int64_t PulseMilliseconds = 10;
    if (AndroidVibrator::HasAmplitudeControl()) {
        AndroidVibrator::CreateOneShot(PulseMilliseconds, amplitude);
    } else {
        // No amplitude is given, so the vibrator's default applies.
        AndroidVibrator::CreateOneShot(plainMilliseconds);
    }
}

void PlayPattern(std::span<const int64_t> plainTimings, std::span<const int64_t> timings,
                 std::span<const int> amplitudes) {
    // Also false where there is no vibrator; the plain form is then chosen, and CreateWaveform
    // discards it.
    if (AndroidVibrator::HasAmplitudeControl()) {
        AndroidVibrator::CreateWaveform(timings, amplitudes, AndroidVibrator::NoRepeat);
    } else {
        AndroidVibrator::CreateWaveform(plainTimings, AndroidVibrator::NoRepeat);
    }
}

}  // namespace

void HapticManager::Impact(ImpactFeedback feedback) {
    if (HapticsEnabled() && IsAndroid()) AndroidSpecific::Impact(feedback);
}

void HapticManager::Notification(NotificationFeedback feedback) {
    if (HapticsEnabled() && IsAndroid()) AndroidSpecific::Notification(feedback);
}

bool HapticManager::HapticsEnabled() { return haptics->isOn; }
// Affects later calls only: a vibration already under way runs on until it ends or is cancelled.
void HapticManager::ToggleHaptics(bool enable) { haptics->isOn = enable; }
bool HapticManager::IsSupported() { return IsAndroid() && AndroidSpecific::IsSupported(); }

using Android = HapticManager::AndroidSpecific;

void Android::Impact(ImpactFeedback feedback) {
    // There is no default case, so a value outside the enumerators plays nothing.
    switch (feedback) {
        case ImpactFeedback::Light: return ImpactLight();
        case ImpactFeedback::Medium: return ImpactMedium();
        case ImpactFeedback::Heavy: return ImpactHeavy();
    }
}

void Android::Notification(NotificationFeedback feedback) {
    switch (feedback) {
        case NotificationFeedback::Success: return NotificationSuccess();
        case NotificationFeedback::Warning: return NotificationWarning();
        case NotificationFeedback::Error: return NotificationError();
    }
}

bool Android::IsSupported() { return AndroidVibrator::IsSupportedApiLevel() && AndroidVibrator::HasVibrator(); }
void Android::Cancel() { AndroidVibrator::CancelVibration(); }

// With amplitude control the three impacts last 10 ms each and differ in strength, 150, 200 and
// 255. Without it they last 10, 20 and 30 ms at the default strength.
void Android::ImpactLight() { PlayImpact(150, 10); }
void Android::ImpactMedium() { PlayImpact(200, 20); }
void Android::ImpactHeavy() { PlayImpact(255, 30); }

void Android::NotificationSuccess() {
    PlayPattern(NotificationSuccessTimings, NotificationSuccessAmplitudeTimings, NotificationSuccessAmplitudes);
}

void Android::NotificationWarning() {
    PlayPattern(NotificationWarningTimings, NotificationWarningAmplitudeTimings, NotificationWarningAmplitudes);
}

void Android::NotificationError() {
    PlayPattern(NotificationErrorTimings, NotificationErrorAmplitudeTimings, NotificationErrorAmplitudes);
}

// These ask for the system's own feedback by id instead of playing a pattern. The result is
// dropped, so a feedback the device does not know passes silently.
void Android::HapticClockTick() { AndroidVibrator::PerformHapticFeedback(AndroidFeedbackConstants::ClockTick()); }
void Android::HapticContextClick() { AndroidVibrator::PerformHapticFeedback(AndroidFeedbackConstants::ContextClick()); }
void Android::HapticKeyboardPress() {
    AndroidVibrator::PerformHapticFeedback(AndroidFeedbackConstants::KeyboardPress());
}
void Android::HapticKeyboardRelease() {
    AndroidVibrator::PerformHapticFeedback(AndroidFeedbackConstants::KeyboardRelease());
}
void Android::HapticKeyboardTap() { AndroidVibrator::PerformHapticFeedback(AndroidFeedbackConstants::KeyboardTap()); }
void Android::HapticLongPress() { AndroidVibrator::PerformHapticFeedback(AndroidFeedbackConstants::LongPress()); }
void Android::HapticTextHandleMove() {
    AndroidVibrator::PerformHapticFeedback(AndroidFeedbackConstants::TextHandleMove());
}
void Android::HapticVirtualKey() { AndroidVibrator::PerformHapticFeedback(AndroidFeedbackConstants::VirtualKey()); }
void Android::HapticVirtualKeyRelease() {
    AndroidVibrator::PerformHapticFeedback(AndroidFeedbackConstants::VirtualKeyRelease());
}

}  // namespace ZQ::Haptics
