/*
 * Passes on permission answers that arrive on a kept scene object: the constructor makes that
 * object and links its two events to the helper's own, so subscribers need to know only the
 * helper. Names outside the platform's list are logged as errors.
 */
#include "framework/permissions/ZQPermissionHelperIOS.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace ZQ::Permissions::Platform::IOS {

namespace {

constexpr std::array IOSPermissions{ZQPermissionType::Camera, ZQPermissionType::Microphone,
                                    ZQPermissionType::IOSPhotoLibrary, ZQPermissionType::IOSNotification};

void ReportIfUnknown(std::string_view permission) {
    if (std::ranges::find(IOSPermissions, permission) != IOSPermissions.end()) return;
    Log::Error("IOS platform don't have this permission! Please check the permission belongs to IOS platform!");
}

}  // namespace

ZQPermissionHelperIOS::ZQPermissionHelperIOS() {
    // The object is kept across scene loads, so an answer can still arrive after the scene has
    // changed.
    auto* callBack = Scenes::CreateKept(ZQPermissionCallBackIOS::ObjectName)->Add<ZQPermissionCallBackIOS>();
    callBack->OnAuthorized.Add(this, [this](std::string_view permission) { OnAuthorized(permission); });
    callBack->OnDenied.Add(this, [this](std::string_view permission) { OnDenied(permission); });
}

bool ZQPermissionHelperIOS::HasPermission(std::string_view permission) const {
    ReportIfUnknown(permission);
    return false;
}

void ZQPermissionHelperIOS::RequestPermission(std::string_view permission) { ReportIfUnknown(permission); }

}  // namespace ZQ::Permissions::Platform::IOS
