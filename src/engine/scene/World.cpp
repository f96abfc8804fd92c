/*
 * Runs the life of components and scenes: it creates them, calls them frame by frame and destroys
 * them in batches. Scene changes wait in `requests`, destruction waits in `doomed`, and the frame
 * calls go through `scheduled`. Passes over components push them to `listed` and remember the
 * index where they began, so a pass started by a callback works above that index and cuts the list
 * back to it.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/content/NamesInCode.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace {

PerRun<World> world;

}  // namespace

World& World::Current() { return *world; }

World::World() {
    scenes.push_back(std::make_unique<Scene>());
    scenes.push_back(std::make_unique<Scene>());
}

void World::ListComponents(const SceneObject& top) {
    for (const auto& component : top.components) listed.emplace_back(component.get());
    for (const auto& child : top.children) ListComponents(*child);
}

void World::ListActiveComponents() {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) listed.push_back(component);
}

template <class Action>
void World::CallListed(size_t first, Action action) {
    // `end` is fixed and entries are read by index, because a callback may push to `listed` and
    // reallocate it. With `first` at 3 and five entries, indexes 3 and 4 are called and the list
    // is cut back to three. A component that has gone by its turn reads as null and is skipped.
    for (size_t i = first, end = listed.size(); i < end; ++i) {
        if (Component* component = listed[i]) action(*component);
    }
    listed.resize(first);
}

SceneObject* World::Insert(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject* inserted = object.get();
    if (parent) {
        parent->Adopt(std::move(object));
    } else {
        inserted->scene = &MainScene();
        MainScene().roots.push_back(std::move(object));
    }
    inserted->UpdateActiveFlags();

    const size_t first = listed.size();
    // Where GetScene gives nothing, no component is listed, so the tree is attached but its
    // components are not created here.
    if (inserted->GetScene()) ListComponents(*inserted);
    CreateListed(first);
    return inserted;
}

void World::MoveToTop(SceneObject& object, Scene& scene) {
    // `detached` owns the object between its old place and its new one, so the reference stays
    // valid throughout.
    std::unique_ptr<SceneObject> detached = object.Detach();
    object.scene = &scene;
    scene.roots.push_back(std::move(detached));
}

void World::CreateComponent(Component& component) {
    listed.emplace_back(&component);
    CreateListed(listed.size() - 1);
}

void World::CreateListed(size_t first) {
    // Two passes: each component in the batch has had OnCreated before the first one is refreshed,
    // so one that goes live finds the others already created.
    for (size_t i = first, end = listed.size(); i < end; ++i) {
        Component* component = listed[i];
        component->OnCreated();
        component->isCreated = true;
    }
    CallListed(first, [](Component& component) { component.RefreshLive(); });
}

void World::RefreshComponents(SceneObject& top) {
    const size_t first = listed.size();
    ListComponents(top);
    CallListed(first, [](Component& component) { component.RefreshLive(); });
}

void World::Schedule(Component& component) {
    // The flag keeps a component from standing in `scheduled` twice, which would update it twice a
    // frame.
    if (component.isScheduled || !component.NeedsFrames()) return;
    component.isScheduled = true;
    scheduled.emplace_back(&component);
}

void World::StartScheduled() {
    // The size is read anew each time, so a component scheduled by another's Start is started in
    // this same sweep.
    for (size_t i = 0; i < scheduled.size(); ++i) {
        Component* component = scheduled[i];
        if (!component || !component->isLive || component->isStarted) continue;
        component->isStarted = true;
        component->Start();
    }
}

void World::Update() {
    StartScheduled();
    for (size_t i = 0; i < scheduled.size(); ++i) {
        Component* component = scheduled[i];
        // A component scheduled during this loop is reached by it but has not started, so it is
        // passed over. LateUpdate starts it, and its first Update comes in the next frame.
        if (component && component->isLive && component->isStarted && component->hasUpdate) component->Update();
    }
}

void World::LateUpdate() {
    StartScheduled();
    for (size_t i = 0; i < scheduled.size(); ++i) {
        Component* component = scheduled[i];
        if (component && component->isLive && component->isStarted && component->hasLateUpdate) component->LateUpdate();
    }
    // Entries leave only here, after the loops, so no index shifts under them. Clearing
    // isScheduled lets Schedule add the component again later.
    std::erase_if(scheduled, [](const Ref<Component>& component) {
        if (component) component->isScheduled = component->NeedsFrames();
        return !component || !component->isScheduled;
    });
}

void World::Doom(SceneObject& object) {
    if (object.isDoomed) return;
    object.isDoomed = true;
    doomed.emplace_back(&object);
}

// Goes on until the callbacks doom no further object and add nothing to a doomed one.
void World::RunDestroyCallbacks() {
    const size_t first = listed.size();
    for (size_t settledCount = 0; settledCount != doomed.size();) {
        for (size_t i = 0; i < doomed.size(); ++i) {
            // Doom appends to the list being walked, so children are reached by this same loop and
            // whole subtrees join the batch.
            for (const auto& child : doomed[i]->children) Doom(*child);
            for (const auto& component : doomed[i]->components) {
                if (!std::exchange(component->isDestroyed, true)) listed.emplace_back(component.get());
            }
        }
        // A round that lists nothing new settles the batch; otherwise zero forces another. One
        // doomed object with one component takes two rounds: the first calls OnDestroyed, the
        // second finds nothing new and sets the count to 1.
        settledCount = listed.size() == first ? doomed.size() : 0;

        for (size_t i = first, end = listed.size(); i < end; ++i) listed[i]->RefreshLive();
        CallListed(first, [](Component& component) { component.OnDestroyed(); });
    }
}

void World::DestroyDoomed() {
    while (!doomed.empty()) {
        RunDestroyCallbacks();

        // Every Ref into the batch is empty before the first destructor runs.
        SceneObject::List freed;
        // The batch is taken out of `doomed` first, so anything doomed from here on forms the next
        // batch of the outer loop.
        for (SceneObject* object : std::exchange(doomed, {})) {
            for (const auto& component : object->components) component->EndLife();
            object->EndLife();
            // Only the tops of doomed trees are detached, since a doomed child is owned by its
            // parent and goes with it.
            if (!object->parent || !object->parent->isDoomed) freed.push_back(object->Detach());
        }
    }
}

std::shared_ptr<const SceneRequest> World::Request(std::function<void()> action) {
    return requests.emplace_back(PendingRequest{std::move(action), std::make_shared<SceneRequest>()}).request;
}

void World::CarryOutRequests() {
    // A request made by one of these actions lands in the emptied vector and waits for the next
    // call.
    for (const PendingRequest& pending : std::exchange(requests, {})) {
        pending.action();
        // Done means carried out, not successful: it is also set when LoadNow gave up on a content
        // error or UnloadNow found no such scene.
        pending.request->isDone = true;
    }
}

void World::Empty(const std::vector<Scene*>& ending) {
    // Destroy callbacks may make new objects.
    while (std::ranges::any_of(ending, [](const Scene* scene) { return !scene->roots.empty(); })) {
        for (const Scene* scene : ending) {
            for (const auto& root : scene->roots) Doom(*root);
        }
        DestroyDoomed();
    }
}

void World::LoadNow(const std::string& name, LoadMode mode) {
    const SceneObject* original = nullptr;
    try {
        // Fetched before any scene is ended, so a failed load leaves the present scenes as they
        // were.
        original = Content::LoadTemplate(SceneName::PathOf(name)).Get();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return;
    }

    if (mode == LoadMode::Single) {
        std::vector<Scene*> ending;
        for (size_t i = 1; i < scenes.size(); ++i) ending.push_back(scenes[i].get());
        Empty(ending);
        // The old scenes stay in the list until they are empty, because destroy callbacks may call
        // Insert, which needs a main scene.
        scenes.resize(1);
    }
    Scene& scene = *scenes.emplace_back(new Scene{name});

    CopyMap copies;
    const std::unique_ptr<SceneObject> copy = original->CopyStructure(copies);
    copy->CopyFieldsFrom(*original, copies);

    const size_t first = listed.size();
    // Each move takes child 0 away, so the next child becomes child 0 and the order is kept. The
    // emptied copy is dropped on return.
    while (copy->ChildCount() > 0) {
        SceneObject& root = *copy->Child(0);
        MoveToTop(root, scene);
        root.UpdateActiveFlags();
        ListComponents(root);
    }
    // All the roots are in place by now, so OnCreated can find objects anywhere in the new scene.
    CreateListed(first);
    Scenes::OnLoaded(name);
}

void World::UnloadNow(const std::string& name) {
    // The search starts after the kept scene, which therefore cannot be unloaded by name. If
    // several scenes share the name, the first goes.
    const auto found = std::find_if(scenes.begin() + 1, scenes.end(), [&](auto& scene) { return scene->name == name; });
    if (found == scenes.end()) return;

    Empty({found->get()});
    scenes.erase(found);
    // MainScene reads scenes[1], so a nameless empty scene fills the gap. If additive scenes
    // remain when the main one goes, the first of them moves up and becomes the main one.
    if (scenes.size() == 1) scenes.push_back(std::make_unique<Scene>());
}

void World::NotifyFocus(bool focused) {
    const size_t first = listed.size();
    ListActiveComponents();
    CallListed(first, [&](Component& component) { component.OnFocusChanged(focused); });
}

void World::Quit() {
    const size_t first = listed.size();
    ListActiveComponents();
    CallListed(first, [](Component& component) { component.OnQuit(); });

    // One batch, with the kept objects last: the scenes' own objects may still need them.
    std::vector<Scene*> ending;
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) ending.push_back(scene->get());
    Empty(ending);
    // Requests still waiting are dropped, and their isDone stays false.
    requests.clear();
}
