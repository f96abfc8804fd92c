#pragma once

#include "engine/scene/Component.h"

class Camera;

// Makes the camera on its object an overlay, and keeps it in the stack of whichever camera is the main one.
class OverlayCameraStackJoiner final : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override { TryRegisterWithBaseCamera(); }
    void Update() override;
    void OnDestroyed() override;

    void TryRegisterWithBaseCamera();
    Routine JoinStackNextFrame();
    void UnregisterFrom(Camera* baseCamera) const;

    Ref<Camera> overlayCamera;
    Ref<Camera> registeredBaseCamera;
    RoutineHandle pendingJoin;
};
