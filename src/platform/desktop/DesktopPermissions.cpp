/*
 * Answers permission questions from the first source that has an answer: the one the player gave
 * earlier, then the device's conditions. Only when neither has one does a request wait for the
 * dialog, whose choice is saved and passed to all waiting callbacks.
 */
#include "platform/desktop/DesktopPermissions.h"

#include <utility>

#include "engine/core/Translation.h"
#include "platform/desktop/DesktopContext.h"

std::optional<bool> DesktopPermissions::StandingAnswer(std::string_view permission) const {
    if (permission != Camera) return false;
    // The saved answer is 1 for allowed and 0 for denied. A missing one reads as -1 and, like any
    // other number, falls through to the conditions.
    if (const int answer = context.answers.GetInt(Camera, -1); answer == 0 || answer == 1) return answer == 1;
    if (context.conditions.camera == DeviceConditions::Permission::Ask) return std::nullopt;
    return context.conditions.camera == DeviceConditions::Permission::Granted;
}

bool DesktopPermissions::HasPermission(std::string_view permission) const {
    // With no answer yet, the permission is not held but can be requested, hence false here and
    // true in CanRequestPermission.
    return StandingAnswer(permission).value_or(false);
}

bool DesktopPermissions::CanRequestPermission(std::string_view permission) const {
    return StandingAnswer(permission).value_or(true);
}

void DesktopPermissions::RequestPermission(std::string_view permission, Callback onAnswer) {
    if (const std::optional<bool> granted = StandingAnswer(permission)) {
        return context.Answer(std::move(onAnswer), *granted ? Authorized : Denied);
    }
    waitingForCamera.push_back(std::move(onAnswer));
    ShowCameraDialog("PermissionRequest", Translatable("Allow Vexarion to use the camera?"), nullptr);
}

void DesktopPermissions::ShowAppSettings() {
    // Backing out of the settings keeps no answer, so the earlier one stands.
    ShowCameraDialog("AppSettings", Translatable("Camera permission"), [] {});
}

void DesktopPermissions::ForgetAnswer() {
    context.answers.DeleteKey(Camera);
    context.answers.Save();
}

void DesktopPermissions::ShowCameraDialog(std::string name, std::string title, std::function<void()> onEscape) {
    context.screens.ShowDialog({
        .name = std::move(name),
        .icon = "photo_camera",
        .title = std::move(title),
        .message = Translatable("On this computer the camera shows a simulated room. No real camera is used."),
        .choices = {{"PermissionAllow", Translatable("Allow"), [this] { Keep(true); }},
                    {"PermissionDeny", Translatable("Don’t allow"), [this] { Keep(false); }}},
        .onEscape = std::move(onEscape),
    });
}

void DesktopPermissions::Keep(bool granted) {
    context.answers.SetInt(Camera, granted);
    context.answers.Save();
    // The answer is saved first, so a callback that asks again finds it standing. The list is
    // emptied before the loop, so each callback is answered once and none can change the list
    // being walked. Coming from the settings, it may be empty.
    for (Callback& onAnswer : std::exchange(waitingForCamera, {})) {
        context.Answer(std::move(onAnswer), granted ? Authorized : Denied);
    }
}
