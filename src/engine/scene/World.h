#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"

// Holds the loaded scenes and calls their components. It is the engine's own: game code uses Scenes and SceneObject.
// Any callback may change the hierarchy, so components are listed first and called afterwards.
class World {
public:
    static World& Current();
    World();

    const std::vector<std::unique_ptr<Scene>>& AllScenes() const { return scenes; }
    Scene& KeptScene() { return *scenes[0]; }
    Scene& MainScene() { return *scenes[1]; }

    // Puts a new tree under `parent`, or at the top of the main scene, and brings its components to life.
    SceneObject* Insert(std::unique_ptr<SceneObject> object, SceneObject* parent);
    void MoveToTop(SceneObject& object, Scene& scene);
    void CreateComponent(Component& component);
    void RefreshComponents(SceneObject& top);
    void Schedule(Component& component);
    void Doom(SceneObject& object);

    std::shared_ptr<const SceneRequest> Request(std::function<void()> action);
    void LoadNow(const std::string& name, LoadMode mode);
    void UnloadNow(const std::string& name);

    // The steps of a frame, in order.
    void CarryOutRequests();
    void Update();
    void LateUpdate();
    void DestroyDoomed();

    void NotifyFocus(bool focused);
    void Quit();

private:
    struct PendingRequest {
        std::function<void()> action;
        std::shared_ptr<SceneRequest> request;
    };

    void ListComponents(const SceneObject& top);
    void ListActiveComponents();
    // Calls `action` for each component listed from `first` on that still exists, and takes them off the list.
    template <class Action>
    void CallListed(size_t first, Action action);
    void CreateListed(size_t first);
    void StartScheduled();
    void RunDestroyCallbacks();
    void Empty(const std::vector<Scene*>& ending);

    std::vector<std::unique_ptr<Scene>> scenes;  // the kept objects, the main scene, then the additive ones
    std::vector<PendingRequest> requests;
    std::vector<Ref<Component>> scheduled;  // in the order in which they were enabled
    std::vector<Ref<Component>> listed;     // a stack, since callbacks nest
    std::vector<Ref<SceneObject>> doomed;
};
