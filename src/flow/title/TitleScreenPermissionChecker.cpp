/*
 * Answers whether the camera may be used, through one event for both the known and the requested
 * case. The constructor reads the present permission, and a request is made only when it is
 * missing and can still be asked for.
 */
#include "flow/title/TitleScreenPermissionChecker.h"

#include "framework/permissions/ZQPermissionHandler.h"

using namespace ZQ::Permissions;

TitleScreenPermissionChecker::TitleScreenPermissionChecker()
    : hasCameraPermission(ZQPermissionHandler::Instance()->HasPermission(ZQPermissionType::Camera)) {}

void TitleScreenPermissionChecker::TryRequestCameraPermission() {
    ZQPermissionHandler* handler = ZQPermissionHandler::Instance();
    if (hasCameraPermission || !handler->CanRequestPermission(ZQPermissionType::Camera)) {
        // The answer comes within the call here, so a listener must be bound beforehand.
        OnPermissionResultReceived(hasCameraPermission);
        return;
    }
    StopListening();  // asked twice, it still answers once
    handler->OnPermissionRequestAuthorized.Add(this, [this](std::string_view) { Conclude(true); });
    handler->OnPermissionRequestDenied.Add(this, [this](std::string_view) { Conclude(false); });
    handler->RequestPermission(ZQPermissionType::Camera);
}

void TitleScreenPermissionChecker::StopListening() {
    ZQPermissionHandler::Instance()->OnPermissionRequestAuthorized.RemoveAll(this);
    ZQPermissionHandler::Instance()->OnPermissionRequestDenied.RemoveAll(this);
}

void TitleScreenPermissionChecker::Conclude(bool granted) {
    // Stops before answering, so that a listener may ask again without losing the new
    // subscriptions.
    StopListening();
    hasCameraPermission = granted;
    OnPermissionResultReceived(granted);
}
