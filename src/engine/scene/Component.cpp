/*
 * Starts a component's routines and tells it when it goes live or stops being so, judged by its
 * own flags and its object's activity.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    RefreshLive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActiveInHierarchy()) return {};
    return Routines::Start(this, std::move(routine), object);
}

void Component::RefreshLive() {
    const bool shouldLive = isCreated && !isDestroyed && isEnabled && object->IsActiveInHierarchy();
    if (shouldLive == isLive) return;

    // Stored before the callbacks, so that a SetEnabled call inside one compares with the new
    // state.
    isLive = shouldLive;
    if (isLive) {
        World::Current().Schedule(*this);
        OnEnabled();
    } else {
        OnDisabled();
    }
}
