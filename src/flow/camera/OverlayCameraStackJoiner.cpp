/*
 * Moves one overlay camera between the stacks of successive main cameras. Update compares the
 * current main camera with the base that was joined last; when another has taken over, the overlay
 * leaves the old stack at once and joins the new one a frame later, from a routine. Destruction
 * takes it out again.
 */
#include "flow/camera/OverlayCameraStackJoiner.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"

void OverlayCameraStackJoiner::Declare(Fields& fields) {
    fields.Check(
        "enabled", [this] { return Object()->Get<Camera>() != nullptr; }, "needs a Camera on the same object");
}

void OverlayCameraStackJoiner::OnCreated() {
    overlayCamera = Object()->Get<Camera>();
    overlayCamera->SetOverlay(true);
}

void OverlayCameraStackJoiner::Update() {
    if (Camera::Main() != registeredBaseCamera) TryRegisterWithBaseCamera();
}

void OverlayCameraStackJoiner::OnDestroyed() {
    UnregisterFrom(registeredBaseCamera ? registeredBaseCamera.Get() : Camera::Main());
}

void OverlayCameraStackJoiner::TryRegisterWithBaseCamera() {
    Camera* base = Camera::Main();
    if (!base || base == overlayCamera) return;

    if (base != registeredBaseCamera) UnregisterFrom(registeredBaseCamera);
    registeredBaseCamera = base;
    // A base that changes again before the frame is over cancels the earlier join, so at most one
    // is waiting.
    pendingJoin.Stop();
    pendingJoin = StartRoutine(JoinStackNextFrame());
}

Routine OverlayCameraStackJoiner::JoinStackNextFrame() {
    co_await Wait::NextFrame();
    if (!registeredBaseCamera) co_return;

    std::vector<Ref<Camera>>& stack = registeredBaseCamera->Stack();
    // Added only if absent, so joining the same base again leaves a single entry.
    if (std::ranges::count(stack, overlayCamera.Get(), &Ref<Camera>::Get) == 0) stack.push_back(overlayCamera);
}

void OverlayCameraStackJoiner::UnregisterFrom(Camera* baseCamera) const {
    if (baseCamera) std::erase(baseCamera->Stack(), overlayCamera.Get());
}
