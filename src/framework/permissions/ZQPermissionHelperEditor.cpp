/*
 * Simulates the system's permissions from two stored entries for a name: a grant key, whose
 * presence means granted, and a status text that decides how a request is answered. A request with
 * status NotDetermined shows the pop-up, whose buttons lead to Authorize or Deny; a settled status
 * goes to the same two methods without a pop-up. Those store the result and raise the helper's own
 * event. The settings pop-up changes the same entries directly and raises no event, so a
 * subscriber has to ask again to learn of a change made there.
 */
#include "framework/permissions/ZQPermissionHelperEditor.h"

#include <algorithm>
#include <array>

#include "engine/content/Fields.h"
#include "engine/content/NamesInCode.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/StoredSettings.h"

namespace ZQ::Permissions::Platform::Editor {

namespace {

using Status = ZQPermissionStatus;

constexpr std::array EditorPermissions{ZQPermissionType::Camera, ZQPermissionType::Microphone};

std::string GrantKey(std::string_view permission) {
    return std::string(ZQPermissionEditorConstStrings::HasPermissionKeyPrefix).append(permission);
}

std::string StatusKey(std::string_view permission) {
    return std::string(ZQPermissionEditorConstStrings::RequestPermissionKeyPrefix).append(permission);
}

// The key's presence counts, not the text under it, so revoking must delete the key.
bool IsGranted(std::string_view permission) { return StoredSettings::HasKey(GrantKey(permission)); }

std::optional<Status> StoredStatus(std::string_view permission) {
    return KNPermissionConverter::ConvertStringToPermissionStatusEnum(StoredSettings::GetString(StatusKey(permission)));
}

void StoreStatus(std::string_view permission, Status status) {
    StoredSettings::SetString(StatusKey(permission), EnumName(status));
}

// Writes both entries together, since HasPermission reads the grant key and RequestPermission the
// status.
void Grant(std::string_view permission) {
    StoredSettings::SetString(GrantKey(permission), "true");
    StoreStatus(permission, Status::Authorized);
}

// This only logs: the callers go on to the stored entries even for a name outside the list.
void ReportIfUnknown(std::string_view permission) {
    if (std::ranges::find(EditorPermissions, permission) != EditorPermissions.end()) return;
    Log::Info("Editor platform don't have this permission! Please check the permission belongs to Editor platform!");
}

// The templates are inactive, so a pop-up starts hidden.
template <class PopUp>
PopUp* MakePopUp(const TemplateName<PopUp>& name) {
    PopUp* popUp = name.Load().Instantiate();
    Scenes::KeepAcrossLoads(popUp->Object());
    return popUp;
}

}  // namespace

void ZQPermissionEditorRequestPopUp::Declare(Fields& fields) {
    fields.Add("txt_Permission", txt_Permission);
    fields.Add("allowButton", allowButton);
    fields.Add("notAllowButton", notAllowButton);
}

void ZQPermissionEditorRequestPopUp::OnCreated() {
    allowButton->OnClick.Add(this, &ZQPermissionEditorRequestPopUp::OnBtnAllowClick);
    notAllowButton->OnClick.Add(this, &ZQPermissionEditorRequestPopUp::OnBtnNotAllowClick);
}

void ZQPermissionEditorRequestPopUp::Show(std::string_view permissionName) {
    // Kept because the button handlers pass this name on with the answer.
    permission = permissionName;
    txt_Permission->SetText(permission);
    Object()->SetActive(true);
}

void ZQPermissionEditorRequestPopUp::Hide() { Object()->SetActive(false); }

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since the answer may close the pop-up that holds it
void ZQPermissionEditorRequestPopUp::OnRequestPermissionAuthorizedEditor(std::string permissionName) {
    // Hidden before the event: a handler that requests the next permission shows this same pop-up
    // again, and a later Hide would close it.
    Hide();
    OnAuthorized(permissionName);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): as above
void ZQPermissionEditorRequestPopUp::OnRequestPermissionDeniedEditor(std::string permissionName) {
    Hide();
    OnDenied(permissionName);
}

void ZQPermissionEditorAppSettingsPopUp::Declare(Fields& fields) {
    fields.Add("go_CameraCheckMark", go_CameraCheckMark);
    fields.Add("go_MicrophoneCheckMark", go_MicrophoneCheckMark);
    fields.Add("cameraButton", cameraButton);
    fields.Add("microphoneButton", microphoneButton);
    fields.Add("closeButton", closeButton);
}

void ZQPermissionEditorAppSettingsPopUp::OnCreated() {
    cameraButton->OnClick.Add(this, &ZQPermissionEditorAppSettingsPopUp::OnBtnCameraClick);
    microphoneButton->OnClick.Add(this, &ZQPermissionEditorAppSettingsPopUp::OnBtnMicrophoneClick);
    closeButton->OnClick.Add(this, &ZQPermissionEditorAppSettingsPopUp::OnBtnCloseClick);
}

void ZQPermissionEditorAppSettingsPopUp::Show() {
    Object()->SetActive(true);
    // Grants may have changed through requests since the last showing, so the marks are read
    // afresh.
    ShowCheckMarks();
}

void ZQPermissionEditorAppSettingsPopUp::OnBtnCloseClick() { Object()->SetActive(false); }

// A revoked permission becomes Denied, not NotDetermined. After the camera is switched off here,
// CanRequestPermission gives false and RequestPermission leads to Deny without a pop-up, until it
// is switched on again.
void ZQPermissionEditorAppSettingsPopUp::Toggle(std::string_view permission) {
    if (IsGranted(permission)) {
        StoredSettings::DeleteKey(GrantKey(permission));
        StoreStatus(permission, Status::Denied);
    } else {
        Grant(permission);
    }
    ShowCheckMarks();
}

void ZQPermissionEditorAppSettingsPopUp::ShowCheckMarks() {
    go_CameraCheckMark->SetActive(IsGranted(ZQPermissionType::Camera));
    go_MicrophoneCheckMark->SetActive(IsGranted(ZQPermissionType::Microphone));
}

namespace {

const TemplateName<ZQPermissionEditorRequestPopUp> RequestPopUpTemplate{
    "templates/permissions/ZQPermissionEditorRequestPopUp.yaml"};
const TemplateName<ZQPermissionEditorAppSettingsPopUp> AppSettingsPopUpTemplate{
    "templates/permissions/ZQPermissionEditorAppSettingsPopUp.yaml"};

}  // namespace

ZQPermissionHelperEditor::ZQPermissionHelperEditor()
    : requestPopUp(MakePopUp(RequestPopUpTemplate)), appSettingsPopUp(MakePopUp(AppSettingsPopUpTemplate)) {
    // Fills in only a missing status, so that answers stored in earlier runs are kept.
    for (const std::string_view permission : EditorPermissions) {
        if (!StoredSettings::HasKey(StatusKey(permission))) StoreStatus(permission, Status::NotDetermined);
    }
    requestPopUp->OnAuthorized.Add(this, &ZQPermissionHelperEditor::Authorize);
    requestPopUp->OnDenied.Add(this, &ZQPermissionHelperEditor::Deny);
}

bool ZQPermissionHelperEditor::HasPermission(std::string_view permission) const {
    ReportIfUnknown(permission);
    return IsGranted(permission);
}

bool ZQPermissionHelperEditor::CanRequestPermission(std::string_view permission) const {
    ReportIfUnknown(permission);
    return StoredStatus(permission) == Status::NotDetermined;
}

void ZQPermissionHelperEditor::RequestPermission(std::string_view permission) {
    ReportIfUnknown(permission);
    // Read once before the branches, so that at most one runs even when a handler changes the
    // stored status. A text that converts to no status starts none of them.
    const std::optional<Status> status = StoredStatus(permission);
    if (status == Status::Authorized) Authorize(permission);
    if (status == Status::Denied) Deny(permission);
    if (status == Status::NotDetermined) requestPopUp->Show(permission);
}

// Reached from the pop-up or from a stored Authorized. With no subscriber it returns before
// storing, so a first request that the player allows stays NotDetermined and the next one shows
// the pop-up again.
void ZQPermissionHelperEditor::Authorize(std::string_view permission) {
    if (OnAuthorized.IsEmpty()) return;
    if (!IsGranted(permission)) Grant(permission);
    OnAuthorized(permission);
}

void ZQPermissionHelperEditor::Deny(std::string_view permission) {
    if (OnDenied.IsEmpty()) return;
    // From now on a request is answered at once with OnDenied, until the settings pop-up grants
    // the permission.
    StoreStatus(permission, Status::Denied);
    OnDenied(permission);
}

}  // namespace ZQ::Permissions::Platform::Editor
