/*
 * Answers questions about the loaded scenes by walking the trees that World holds, and hands
 * changes of scene on to it. Load and Unload only queue a closure, so nothing has changed yet when
 * they return. The searches visit the scenes in World's order, with the kept objects first, and go
 * depth first within each tree.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace {

int CountObjects(const SceneObject::List& objects) {
    int count = 0;
    for (const auto& object : objects) count += 1 + CountObjects(object->Children());
    return count;
}

SceneObject* FindIn(const SceneObject::List& objects, std::string_view name, Inactive inactive) {
    for (const auto& object : objects) {
        // An object that is itself inactive hides its whole subtree here: an active child below it
        // is not found either.
        if (!object->IsActiveSelf() && inactive == Inactive::Skip) continue;
        if (object->Name() == name) return object.get();
        if (SceneObject* match = FindIn(object->Children(), name, inactive)) return match;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const SceneRequest> Scenes::Load(std::string name, LoadMode mode) {
    // The closure owns its copy of the name, because it runs after this call has returned.
    return World::Current().Request([name = std::move(name), mode] { World::Current().LoadNow(name, mode); });
}

std::shared_ptr<const SceneRequest> Scenes::Unload(std::string name) {
    return World::Current().Request([name = std::move(name)] { World::Current().UnloadNow(name); });
}

void Scenes::KeepAcrossLoads(SceneObject* object) {
    object->SetParent(nullptr);
    World::Current().MoveToTop(*object, World::Current().KeptScene());
}

const std::string& Scenes::MainName() { return World::Current().MainScene().name; }

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::any_of(All(), [&](const auto& scene) { return scene->name == name; });
}

const std::vector<std::unique_ptr<Scene>>& Scenes::All() { return World::Current().AllScenes(); }

int Scenes::ObjectCount() {
    int count = 0;
    for (const auto& scene : All()) count += CountObjects(scene->roots);
    return count;
}

SceneObject* Scenes::FindObject(std::string_view name, Inactive inactive) {
    for (const auto& scene : All()) {
        if (SceneObject* match = FindIn(scene->roots, name, inactive)) return match;
    }
    return nullptr;
}

std::vector<SceneObject*> Scenes::Roots(Inactive inactive) {
    std::vector<SceneObject*> roots;
    for (const auto& scene : All()) {
        for (const auto& root : scene->roots) {
            // Only the root's own flag is tested, so callers that skip inactive objects must pass
            // `inactive` on when they search below it.
            if (root->IsActiveSelf() || inactive == Inactive::Include) roots.push_back(root.get());
        }
    }
    return roots;
}
