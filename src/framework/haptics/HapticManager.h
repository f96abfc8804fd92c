#pragma once

#include "foundation/settings/ImpactFeedback.h"

namespace ZQ::Haptics {

enum class NotificationFeedback { Success, Warning, Error };

// Short vibrations for taps and game events. A call does nothing unless haptics are switched on and the device is an
// Android one with a vibrator. The switch starts on and is not stored here.
class HapticManager {
public:
    static void Impact(ImpactFeedback feedback);
    static void Notification(NotificationFeedback feedback);

    static bool HapticsEnabled();
    static void ToggleHaptics(bool enable);
    // What the device can do, whatever the switch says.
    static bool IsSupported();

    // The patterns themselves; these ignore the switch.
    class AndroidSpecific {
    public:
        static void Impact(ImpactFeedback feedback);
        static void Notification(NotificationFeedback feedback);
        static bool IsSupported();
        static void Cancel();

        static void ImpactLight();
        static void ImpactMedium();
        static void ImpactHeavy();
        static void NotificationSuccess();
        static void NotificationWarning();
        static void NotificationError();

        static void HapticClockTick();
        static void HapticContextClick();
        static void HapticKeyboardPress();
        static void HapticKeyboardRelease();
        static void HapticKeyboardTap();
        static void HapticLongPress();
        static void HapticTextHandleMove();
        static void HapticVirtualKey();
        static void HapticVirtualKeyRelease();
    };

    // The game has no haptics on iOS.
    class IOSSpecific {
    public:
        static void Impact(ImpactFeedback) {}
        static void Notification(NotificationFeedback) {}
        static void Selection() {}
        static bool IsSupported() { return false; }
    };
};

}  // namespace ZQ::Haptics
