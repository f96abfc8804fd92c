#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/permissions/IZQPermissionHelper.h"

namespace ZQ::Permissions {

// The system's run-time permissions, by the names in ZQPermissionType, through the helper of the device's platform.
class ZQPermissionHandler final : public Tracked {
public:
    // The answers to every request, on the main thread. A subscriber picks out the permission that it waits for.
    Event<std::string_view> OnPermissionRequestAuthorized;
    Event<std::string_view> OnPermissionRequestDenied;

    static ZQPermissionHandler* Instance();

    bool HasPermission(std::string_view permission) const { return permissionHelper->HasPermission(permission); }
    // Whether the system would still ask the player.
    bool CanRequestPermission(std::string_view permission) const {
        return permissionHelper->CanRequestPermission(permission);
    }
    void RequestPermission(std::string_view permission) { permissionHelper->RequestPermission(permission); }
    // Opens the game's page of the system's settings.
    void ShowAppSettings() { permissionHelper->ShowAppSettings(); }

private:
    friend class PerRun<ZQPermissionHandler>;
    ZQPermissionHandler();

    std::unique_ptr<Core::IZQPermissionHelper> permissionHelper;
};

}  // namespace ZQ::Permissions
