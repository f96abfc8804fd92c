/*
 * Picks the permission helper for the platform the game runs on and passes its answers on.
 */
#include "framework/permissions/ZQPermissionHandler.h"

#include "framework/permissions/ZQPermissionHelperAndroid.h"
#include "framework/permissions/ZQPermissionHelperEditor.h"
#include "framework/permissions/ZQPermissionHelperIOS.h"
#include "platform/Device.h"

namespace ZQ::Permissions {

namespace {

PerRun<ZQPermissionHandler> instance;

// Anything other than Android and iOS gets the editor's helper, so the result is never null and
// the constructor may use it unchecked.
std::unique_ptr<Core::IZQPermissionHelper> MakeHelper() {
    switch (Device::Identity()) {
        case PlatformIdentity::Android: return std::make_unique<Platform::Android::ZQPermissionHelperAndroid>();
        case PlatformIdentity::IOS: return std::make_unique<Platform::IOS::ZQPermissionHelperIOS>();
        default: return std::make_unique<Platform::Editor::ZQPermissionHelperEditor>();
    }
}

}  // namespace

ZQPermissionHandler* ZQPermissionHandler::Instance() { return &*instance; }

ZQPermissionHandler::ZQPermissionHandler() : permissionHelper(MakeHelper()) {
    // Both answers are subscribed to in the constructor, before a caller can request a permission
    // through this object.
    permissionHelper->OnAuthorized.Add(this, [this](std::string_view name) { OnPermissionRequestAuthorized(name); });
    permissionHelper->OnDenied.Add(this, [this](std::string_view name) { OnPermissionRequestDenied(name); });
}

}  // namespace ZQ::Permissions
