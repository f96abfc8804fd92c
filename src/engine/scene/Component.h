#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

class Fields;
class SceneObject;

// A piece of behaviour or looks on a SceneObject, which owns it.
//
// The engine calls, in this order: OnCreated (once, also on an inactive object, when the whole scene or copy is in
// place), OnEnabled, Start (once, before the first Update), Update and LateUpdate (every frame while active and
// enabled), OnDisabled, OnDestroyed (once, also on an inactive object, while the rest of its batch still exists).
// The originals of templates get no calls.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Names the fields that content sets and that a copy takes over. A subclass calls its base first.
    virtual void Declare(Fields&) {}

    SceneObject* Object() const { return object; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return isLive; }

protected:
    // The routine ends when the object is deactivated or destroyed; on an inactive object it does not run at all.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { Routines::StopAll(this); }

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void Start() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    // These two reach the components of active objects.
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class World;

    // A component that overrides neither drops out of the frame's loop at its first call.
    virtual void Update() { hasUpdate = false; }
    virtual void LateUpdate() { hasLateUpdate = false; }

    void RefreshLive();
    bool NeedsFrames() const { return isLive && (!isStarted || hasUpdate || hasLateUpdate); }

    SceneObject* object = nullptr;
    Component* (*makeSameType)() = nullptr;
    bool isEnabled = true;
    bool isCreated = false;
    bool isLive = false;  // between OnEnabled and OnDisabled
    bool isStarted = false;
    bool isDestroyed = false;
    bool isScheduled = false;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
};
