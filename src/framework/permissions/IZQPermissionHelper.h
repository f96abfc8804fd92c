#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace ZQ::Permissions {

// The short names by which permissions are asked for and answered.
struct ZQPermissionType {
    static constexpr std::string_view Camera = "CAMERA";
    static constexpr std::string_view Microphone = "RECORD_AUDIO";
    static constexpr std::string_view IOSPhotoLibrary = "PhotoLibrary";
    static constexpr std::string_view IOSNotification = "Notification";
    static constexpr std::string_view AndroidWriteExternalStorage = "WRITE_EXTERNAL_STORAGE";
};

// The names are what the device answers and the simulator stores.
enum class ZQPermissionStatus { Authorized, Denied, NotDetermined, Restricted, Provisional };
ENUM_NAMES(ZQPermissionStatus, Authorized, Denied, NotDetermined, Restricted, Provisional)

class KNPermissionConverter {
public:
    static std::optional<ZQPermissionStatus> ConvertStringToPermissionStatusEnum(std::string_view status) {
        return ParseEnum<ZQPermissionStatus>(status);
    }
};

namespace Core {

// One platform's permissions.
class IZQPermissionHelper : public Tracked {
public:
    Event<std::string_view> OnAuthorized;
    Event<std::string_view> OnDenied;

    virtual void ShowAppSettings() = 0;
    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission) = 0;
    virtual bool CanRequestPermission(std::string_view permission) const = 0;
};

}  // namespace Core
}  // namespace ZQ::Permissions
