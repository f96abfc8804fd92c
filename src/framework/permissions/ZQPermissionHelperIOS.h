#pragma once

#include "engine/scene/Component.h"
#include "framework/permissions/IZQPermissionHelper.h"

namespace ZQ::Permissions::Platform::IOS {

// Knows the platform's permissions and relays its answers. It asks the system nothing, so it holds no permission.
class ZQPermissionHelperIOS final : public Core::IZQPermissionHelper {
public:
    ZQPermissionHelperIOS();

    void ShowAppSettings() override {}
    bool HasPermission(std::string_view permission) const override;
    void RequestPermission(std::string_view permission) override;
    bool CanRequestPermission(std::string_view) const override { return false; }
};

// Where the system's answers arrive, on an object of this name.
class ZQPermissionCallBackIOS final : public Component {
public:
    static constexpr char ObjectName[] = "ZQPermissionCallBackIOS";

    Event<std::string_view> OnAuthorized;
    Event<std::string_view> OnDenied;

    void OnRequestPermissionAuthorizedIOS(std::string_view permission) { OnAuthorized(permission); }
    void OnRequestPermissionDeniedIOS(std::string_view permission) { OnDenied(permission); }
};

}  // namespace ZQ::Permissions::Platform::IOS
