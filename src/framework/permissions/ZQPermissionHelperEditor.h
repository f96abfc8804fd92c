#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/permissions/IZQPermissionHelper.h"

class Button;
class Text;

namespace ZQ::Permissions::Platform::Editor {

// The simulator's stored settings: each prefix is followed by a permission's name.
struct ZQPermissionEditorConstStrings {
    static constexpr std::string_view HasPermissionKeyPrefix = "HasPermission";          // present while granted
    static constexpr std::string_view RequestPermissionKeyPrefix = "RequestPermission";  // a ZQPermissionStatus
};

// Stands in for the system's permission dialog.
class ZQPermissionEditorRequestPopUp final : public Component {
public:
    Event<std::string_view> OnAuthorized;
    Event<std::string_view> OnDenied;

    void Declare(Fields& fields) override;

    void Show(std::string_view permissionName);
    void Hide();
    // These take a copy of the name, since a handler may show the pop-up again.
    void OnRequestPermissionAuthorizedEditor(std::string permissionName);
    void OnRequestPermissionDeniedEditor(std::string permissionName);

private:
    void OnCreated() override;
    void OnBtnAllowClick() { OnRequestPermissionAuthorizedEditor(permission); }
    void OnBtnNotAllowClick() { OnRequestPermissionDeniedEditor(permission); }

    Ref<Text> txt_Permission;
    Ref<Button> allowButton;
    Ref<Button> notAllowButton;

    std::string permission;
};

// Stands in for the game's page of the system's settings.
class ZQPermissionEditorAppSettingsPopUp final : public Component {
public:
    void Declare(Fields& fields) override;

    void Show();

private:
    void OnCreated() override;
    void OnBtnCameraClick() { Toggle(ZQPermissionType::Camera); }
    void OnBtnMicrophoneClick() { Toggle(ZQPermissionType::Microphone); }
    void OnBtnCloseClick();
    void Toggle(std::string_view permission);
    void ShowCheckMarks();

    Ref<SceneObject> go_CameraCheckMark;
    Ref<SceneObject> go_MicrophoneCheckMark;
    Ref<Button> cameraButton;
    Ref<Button> microphoneButton;
    Ref<Button> closeButton;
};

// Simulates permissions on a development machine, with two pop-ups and the stored settings. An answer that nobody
// listens to is not stored.
class ZQPermissionHelperEditor final : public Core::IZQPermissionHelper {
public:
    ZQPermissionHelperEditor();

    void ShowAppSettings() override { appSettingsPopUp->Show(); }
    bool HasPermission(std::string_view permission) const override;
    void RequestPermission(std::string_view permission) override;
    bool CanRequestPermission(std::string_view permission) const override;

private:
    void Authorize(std::string_view permission);
    void Deny(std::string_view permission);

    Ref<ZQPermissionEditorRequestPopUp> requestPopUp;
    Ref<ZQPermissionEditorAppSettingsPopUp> appSettingsPopUp;
};

}  // namespace ZQ::Permissions::Platform::Editor
