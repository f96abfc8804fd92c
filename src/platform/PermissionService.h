#pragma once

#include <functional>
#include <string_view>

// The system's run-time permissions, by their full names. Answers outlast the run.
class PermissionService {
public:
    static constexpr std::string_view Camera = "android.permission.CAMERA";

    // The two answers to a request.
    static constexpr std::string_view Authorized = "Authorized";
    static constexpr std::string_view Denied = "Denied";

    virtual ~PermissionService() = default;

    virtual bool HasPermission(std::string_view permission) const = 0;
    // False once the player has refused: from then on only the settings page can grant it.
    virtual bool CanRequestPermission(std::string_view permission) const = 0;
    // Unlike the other services, this one may answer on any thread on some devices.
    virtual void RequestPermission(std::string_view permission,
                                   std::function<void(std::string_view answer)> onAnswer) = 0;
    // Opens the game's page of the system's settings.
    virtual void ShowAppSettings() = 0;
};
