#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/PermissionService.h"

struct DesktopContext;

// Asks for the camera in a dialog and keeps the answer. The game declares no other permission, so those are refused.
class DesktopPermissions final : public PermissionService {
public:
    using Callback = std::function<void(std::string_view answer)>;

    explicit DesktopPermissions(DesktopContext& context) : context(context) {}

    bool HasPermission(std::string_view permission) const override;
    bool CanRequestPermission(std::string_view permission) const override;
    void RequestPermission(std::string_view permission, Callback onAnswer) override;
    void ShowAppSettings() override;

    // Lets the device's conditions stand in for the player again.
    void ForgetAnswer();

private:
    std::optional<bool> StandingAnswer(std::string_view permission) const;
    void ShowCameraDialog(std::string name, std::string title, std::function<void()> onEscape);
    void Keep(bool granted);

    DesktopContext& context;
    std::vector<Callback> waitingForCamera;
};
