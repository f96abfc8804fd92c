#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Node.h"
#include "engine/scene/SceneObject.h"

// Turns a scene or template file into a tree of objects that belongs to no scene. The format is in docs/content.md.
class ObjectBuilder {
public:
    static std::unique_ptr<SceneObject> Build(const std::string& path, const Node* from);

private:
    struct PendingComponent {
        Component* component;
        const Node* values;
    };

    // The first pass works on the text alone, and resolves `template`, `without` and `override`.
    void ApplyFile(Node& object, const std::string& path, const Node* from);
    void Apply(Node& object, const Node& source);

    // The second makes the objects and their components. Their fields are read when all of them exist.
    std::unique_ptr<SceneObject> MakeObject(const Node& description, std::string name);
    void MakeComponent(SceneObject& object, const Node& values);

    std::vector<std::string> openFiles;
    std::vector<PendingComponent> pending;
};
