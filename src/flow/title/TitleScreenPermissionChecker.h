#pragma once

#include "engine/core/Event.h"

// Obtains the camera for AR. A request that is still open ends with the checker.
class TitleScreenPermissionChecker final : public Tracked {
public:
    Event<bool> OnPermissionResultReceived;

    TitleScreenPermissionChecker();

    // Answers at once when the camera is granted, or refused for good.
    void TryRequestCameraPermission();

private:
    void StopListening();
    void Conclude(bool granted);

    bool hasCameraPermission;
};
