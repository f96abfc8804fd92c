/*
 * Merges a content file and the templates below it into one description tree, then makes
 * SceneObjects and components from that tree. Apply recurses through ApplyFile for templates and
 * calls itself for children and overrides, so later text overlays earlier text. MakeObject then
 * walks the merged result, and MakeComponent queues each component with a pointer to its node.
 * Build loads the queued fields last, which lets a field refer to an object or component made
 * later in the walk. The description must therefore stay alive and unchanged until Build has
 * emptied its two loops over the queue.
 */
#include "engine/content/ObjectBuilder.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/Types.h"

namespace {

constexpr int LayerCount = 32;

// The case of the first letter separates the two kinds of key: "Light" is a component, "layer" a
// field of the object.
bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

// Keeps the file and line of the place, so that a later Reject on the merged node still points at
// authored text.
Node EmptyMapLike(const Node& place) {
    return {.kind = Node::Kind::Map, .key = place.key, .file = place.file, .line = place.line};
}

// Finds or adds. Adding may move the other items of the map, so a reference from an earlier call
// on the same map must not be used after it.
Node& EntryLike(Node& map, const Node& entry) {
    Node* existing = map.Find(entry.key);
    return existing ? *existing : map.items.emplace_back(EmptyMapLike(entry));
}

// Searches at every depth, and goes on below a match, so an object nested in another of the same
// name counts as a second match.
void CollectDescendants(Node& object, std::string_view name, std::vector<Node*>& matches) {
    Node* children = object.Find("children");
    if (!children) return;
    for (Node& child : children->items) {
        if (child.key == name) matches.push_back(&child);
        CollectDescendants(child, name, matches);
    }
}

// Each step of the path names the only object of that name below the step before.
Node& FindOverridden(Node& object, std::string_view path, const Node& from) {
    // For "Arm/Hand" the step is "Arm", and the recursion looks for "Hand" below it. Without a
    // slash the step is the whole path, which ends the recursion.
    const std::string_view step = path.substr(0, path.find('/'));
    std::vector<Node*> matches;
    CollectDescendants(object, step, matches);
    if (matches.size() != 1) from.Reject(fmt::format("there are {} objects '{}' to override", matches.size(), step));
    return step == path ? *matches[0] : FindOverridden(*matches[0], path.substr(step.size() + 1), from);
}

// The object's own entries come first: a child is removed only if no entry of the object itself
// has that name.
void RemoveInherited(Node& object, const Node& name) {
    const auto isNamed = [&](const Node& entry) { return entry.key == name.Text(); };
    if (std::erase_if(object.items, isNamed) > 0) return;
    Node* children = object.Find("children");
    if (!children || std::erase_if(children->items, isNamed) == 0) {
        name.Reject(fmt::format("there is no component or child '{}' to leave out", name.text));
    }
}

}  // namespace

std::unique_ptr<SceneObject> ObjectBuilder::Build(const std::string& path, const Node* from) {
    const Node& document = Content::Document(path, from);
    // Looks at the document itself and not at the merged description, so a file built on an
    // abstract template can still be built.
    if (document.Find("abstract")) (from ? *from : document).Reject(fmt::format("'{}' can only be included", path));

    ObjectBuilder builder;
    Node description = EmptyMapLike(document);
    builder.ApplyFile(description, path, from);

    const Node* name = document.Find("name");
    // Apply drops `name`, so a template's name is not inherited; without one of its own, the root
    // is called after the file, "scenes/Main.yaml" giving "Main".
    auto object = builder.MakeObject(description, name ? name->Text() : std::filesystem::path(path).stem().string());
    for (const auto& [component, values] : builder.pending) {
        Fields::Of(*component).Load(*values, {component->Object()}, {"enabled"});
    }
    // A separate loop, so that the checks of one component run when the fields of all the others
    // are loaded.
    for (const auto& [component, values] : builder.pending) Fields::Of(*component).RunChecks(*values);
    return object;
}

void ObjectBuilder::ApplyFile(Node& object, const std::string& path, const Node* from) {
    // openFiles holds the chain of files being applied, not all files seen, so two children may
    // use the same template. It is empty in the call from Build, so `from` is only dereferenced
    // for a nested file, where it is the `template` node.
    if (std::ranges::count(openFiles, path) > 0) from->Reject(fmt::format("'{}' includes itself", path));
    openFiles.push_back(path);
    Apply(object, Content::Document(path, from));
    openFiles.pop_back();
}

void ObjectBuilder::Apply(Node& object, const Node& source) {
    if (const Node* base = source.Find("template")) {
        // A template replaces what the object had so far, which matters for an inherited or
        // overridden child that names a new one.
        object.items.clear();
        ApplyFile(object, base->Text(), base);
    }
    // Runs after the template and before the file's own entries, so it takes away inherited things
    // only, and the entries may add the same name afresh.
    if (const Node* without = source.Find("without")) {
        for (const Node& name : without->Elements()) RemoveInherited(object, name);
    }

    for (const Node& entry : source.Entries()) {
        const std::string& key = entry.key;
        if (key == "children") {
            for (const Node& child : entry.Entries()) Apply(EntryLike(EntryLike(object, entry), child), child);
        } else if (key == "override") {
            // Searches the object as merged so far, including children from entries already
            // handled in this loop.
            for (const Node& change : entry.Entries()) Apply(FindOverridden(object, change.key, change), change);
        } else if (key != "template" && key != "without" && key != "abstract" && key != "name") {
            Node& value = EntryLike(object, entry);
            // A bare component name adds the component, or leaves an inherited one as it is.
            if (!entry.IsNull() || !IsComponentKey(key)) value.Overlay(entry);
        }
    }
}

std::unique_ptr<SceneObject> ObjectBuilder::MakeObject(const Node& description, std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    for (const Node& entry : description.items) {
        const std::string& key = entry.key;
        if (IsComponentKey(key)) {
            MakeComponent(*object, entry);
        } else if (key == "active") {
            LoadValue(object->isActiveSelf, entry);
        } else if (key == "position") {
            LoadValue(object->localPosition, entry);
        } else if (key == "rotation") {
            LoadValue(object->localRotation, entry);
        } else if (key == "scale") {
            LoadValue(object->localScale, entry);
        } else if (key == "layer") {
            LoadValue(object->layer, entry);
            if (object->layer < 0 || object->layer >= LayerCount) entry.Reject("must be from 0 to 31");
        } else if (key != "children") {
            entry.Reject(
                "unknown field (known: template, without, override, active, position, rotation, scale, "
                "layer, children, and the components)");
        }
    }
    // Children follow the object's own components, so the queue holds a parent's components before
    // those of its children.
    if (const Node* children = description.Find("children")) {
        for (const Node& child : children->items) object->Adopt(MakeObject(child, child.key));
    }
    return object;
}

void ObjectBuilder::MakeComponent(SceneObject& object, const Node& values) {
    // "Type#label" lets an object have two components of one type.
    const Types::Entry* type = Types::Find(values.key.substr(0, values.key.find('#')));
    if (!type || !type->makeComponent) values.Reject("unknown component");

    // The object has not been adopted by its parent yet when its components are attached.
    Component* component = object.Attach(type->makeComponent);
    // Set at once, ahead of the other fields, which wait in the queue; this is why Build names
    // "enabled" to Load.
    if (const Node* enabled = values.Find("enabled")) component->SetEnabled(ReadValue<bool>(*enabled));
    pending.push_back({component, &values});
}
