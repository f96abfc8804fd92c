#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

// The objects that were loaded, and will be unloaded, together.
struct Scene {
    std::string name;
    SceneObject::List roots;
};

enum class LoadMode {
    Single,    // replaces every loaded scene and becomes the main one
    Additive,  // joins them
};

// A load or unload that was asked for. It is carried out at the start of the next frame.
struct SceneRequest {
    bool isDone = false;
};

// Loads `content/scenes/NAME.yaml` and finds what the loaded scenes hold.
class Scenes {
public:
    static std::shared_ptr<const SceneRequest> Load(std::string name, LoadMode mode = LoadMode::Single);
    static std::shared_ptr<const SceneRequest> Unload(std::string name);
    static inline StaticEvent<const std::string&> OnLoaded;  // its objects are created but have not started

    // Moves the object to the top of a scene that is never unloaded.
    static void KeepAcrossLoads(SceneObject* object);
    // Makes an empty object there, such as the host of a service.
    static SceneObject* CreateKept(std::string name) {
        SceneObject* object = SceneObject::Create(std::move(name));
        KeepAcrossLoads(object);
        return object;
    }

    static const std::string& MainName();
    static bool IsLoaded(std::string_view name);
    static const std::vector<std::unique_ptr<Scene>>& All();  // the kept objects' scene comes first
    static int ObjectCount();

    static SceneObject* FindObject(std::string_view name, Inactive inactive = Inactive::Skip);

    template <class T>
    static T* Find(Inactive inactive = Inactive::Skip) {
        for (SceneObject* root : Roots(inactive)) {
            if (T* match = root->GetInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> matches;
        for (SceneObject* root : Roots(inactive)) {
            root->ForEachInChildren<T>(inactive, [&](T* match) { matches.push_back(match); });
        }
        return matches;
    }

private:
    static std::vector<SceneObject*> Roots(Inactive inactive);
};
