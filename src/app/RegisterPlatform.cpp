/*
 * Names the platform's component and asset classes that content may use; it adds no hooks, so its
 * parameter stays unnamed.
 */
#include "app/Registration.h"
#include "engine/content/Types.h"
#include "platform/ARRig.h"
#include "platform/WebAddresses.h"
#include "platform/desktop/SystemViews.h"

void RegisterPlatform(StartupHooks&) {
    Types::Add<WebAddresses, SystemDialogView, SystemNoticeView, PlaceholderAdView>();
    Types::Add<ARSession, ARSessionOrigin, ARPointCloud>();
}
