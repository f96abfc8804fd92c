/*
 * Compares the screen with the values last applied and, on a change, gives every panel the safe
 * area as fractions of the screen.
 */
#include "foundation/utilities/SafeAreaScaler.h"

#include "engine/content/Fields.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectLayout.h"
#include "platform/Device.h"

void SafeAreaScaler::Declare(Fields& fields) {
    fields.Add("enableOnAndroid", enableOnAndroid);
    fields.Add("panelList", panelList);
}

void SafeAreaScaler::ForceUpdate() {
    if (!enableOnAndroid && Device::Identity() == PlatformIdentity::Android) return;

    const Vec2 screenSize = Screen::Size();
    const Rect safeArea = Screen::SafeArea();
    // The division below needs a real size.
    if (screenSize.x <= 0 || screenSize.y <= 0) return;
    if (safeArea == cachedSafeArea && screenSize == cachedScreenSize) return;

    cachedSafeArea = safeArea;
    cachedScreenSize = screenSize;
    for (RectLayout* panel : panelList) {
        // On a screen 2000 high, a safe area from 100 to 1900 gives anchors 0.05 and 0.95.
        if (panel) panel->SetAnchor({safeArea.min / screenSize, safeArea.max / screenSize});
    }
}
