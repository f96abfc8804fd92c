/*
 * Implements the tree of scene nodes: ownership, copying, activity and pose. The local pose is
 * what is stored; the world matrix is a cache that setters mark stale down the tree and that is
 * rebuilt when read. Whether an object is active also follows from its own flag and its parent,
 * and is passed down at each change before World refreshes the components. An object without a
 * scene at its top is a template or a copy still being built.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    // An axis without size gives 0 where a division would give infinity or NaN.
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : 0;
    return value;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    return World::Current().Insert(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent);
}

SceneObject* SceneObject::Instantiate(SceneObject* newParent) const {
    CopyMap copies;
    // The whole structure is copied before any field, so that `copies` already knows each object
    // and component a field may refer to, even one further on in the tree. Insertion comes last,
    // when the fields have their values.
    std::unique_ptr<SceneObject> copy = CopyStructure(copies);
    copy->CopyFieldsFrom(*this, copies);
    return World::Current().Insert(std::move(copy), newParent);
}

std::unique_ptr<SceneObject> SceneObject::CopyStructure(CopyMap& copies) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(name));
    copies.Add(this, copy.get());
    copy->localPosition = localPosition;
    copy->localRotation = localRotation;
    copy->localScale = localScale;
    copy->isActiveSelf = isActiveSelf;
    copy->layer = layer;

    for (const auto& component : components) {
        // The maker kept by Attach gives the copy the same concrete type. Adding in the original's
        // order is what lets CopyFieldsFrom pair components by index.
        Component* componentCopy = copy->Attach(component->makeSameType);
        componentCopy->isEnabled = component->isEnabled;
        copies.Add(component.get(), componentCopy);
    }
    for (const auto& child : children) copy->Adopt(child->CopyStructure(copies));
    return copy;
}

void SceneObject::CopyFieldsFrom(const SceneObject& original, const CopyMap& copies) {
    for (size_t i = 0; i < components.size(); ++i) {
        Fields::Of(*components[i]).CopyFrom(Fields::Of(*original.components[i]), copies);
    }
    for (size_t i = 0; i < children.size(); ++i) children[i]->CopyFieldsFrom(*original.children[i], copies);
}

void SceneObject::Destroy() {
    Require(GetScene(), "a template cannot be destroyed");
    World::Current().Doom(*this);
}

bool SceneObject::IsBeingDestroyed() const { return isDoomed || (parent && parent->IsBeingDestroyed()); }

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

Component* SceneObject::Attach(Component* (*make)()) {
    Component* component = components.emplace_back(make()).get();
    component->object = this;
    component->makeSameType = make;
    // While a copy is being built it has no scene, so this step is skipped for it.
    if (GetScene()) World::Current().CreateComponent(*component);
    return component;
}

int SceneObject::IndexOf(const Component* component) const {
    // A component that is not found gives the number of components, not -1.
    return static_cast<int>(std::ranges::find(components, component, &std::unique_ptr<Component>::get) -
                            components.begin());
}

void SceneObject::SetActive(bool active) {
    isActiveSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    const bool wasActive = isActiveInHierarchy;
    // The flags of the whole subtree are settled before World hears of the change, so components
    // that are then called see the new state throughout.
    UpdateActiveFlags();
    if (isActiveInHierarchy != wasActive) World::Current().RefreshComponents(*this);
}

void SceneObject::UpdateActiveFlags() {
    // At the top the scene stands in for the parent, which is why a template is inactive even with
    // its own flag set.
    const bool active = isActiveSelf && (parent ? parent->isActiveInHierarchy : scene != nullptr);
    // The flags below depend on this one and their own, so if it stays the same nothing below has
    // to change.
    if (active == isActiveInHierarchy) return;

    isActiveInHierarchy = active;
    // Routines hosted by this object compare this count with the one at their start, and end when
    // it differs.
    if (!active) ++deactivations;
    for (const auto& child : children) child->UpdateActiveFlags();
}

Scene* SceneObject::GetScene() const { return parent ? parent->GetScene() : scene; }

SceneObject::List& SceneObject::Siblings() const { return parent ? parent->children : scene->roots; }

// Takes ownership and marks the world pose stale, but leaves the active flags alone; SetParent
// refreshes those itself.
SceneObject* SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    child->MarkWorldStale();
    return children.emplace_back(std::move(child)).get();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // The list is found through `parent` or `scene`, so it has to be looked up before both are
    // cleared.
    List& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    scene = nullptr;
    MarkWorldStale();
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent) return;
    Require(GetScene() && (!newParent || newParent->GetScene()), "a template cannot be rearranged");
    // Otherwise the object would become its own ancestor, and the walks up through the parents
    // would not end.
    Require(!newParent || !newParent->IsWithin(this), "an object cannot be put inside itself");

    // Read before the move, since these follow from the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    if (newParent) {
        newParent->Adopt(Detach());
    } else {
        World::Current().MoveToTop(*this, *GetScene());
    }
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes 3; under a parent of scale 0 it
        // becomes 0 and the world scale is lost.
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }
    // Comes after the pose, so that callbacks set off here find the object in its final place.
    RefreshActive();
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (SceneObject* match = child->FindDescendant(descendantName)) return match;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject* ancestor) const {
    return this == ancestor || (parent && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const List& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    List& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + Math::Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating shifts the objects in between by one and keeps their order. In A B C D, moving A to
    // 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void SceneObject::SetLocalPosition(Vec3 value) {
    localPosition = value;
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(Quat value) { SetLocalPose(localPosition, value); }

void SceneObject::SetLocalPose(Vec3 position, Quat rotation) {
    localRotation = Math::Normalized(rotation);
    // Marks the world pose stale for the rotation as well.
    SetLocalPosition(position);
}

void SceneObject::SetLocalScale(Vec3 value) {
    localScale = value;
    MarkWorldStale();
}

// Multiplied up from the local rotations, not taken from the world matrix, which has scale mixed
// in.
Quat SceneObject::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void SceneObject::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->PointToLocal(value) : value); }

void SceneObject::SetRotation(Quat value) {
    // Solves parent rotation * local = value for the local rotation.
    SetLocalRotation(parent ? Math::Inverse(parent->Rotation()) * value : value);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Math::Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(Math::LookRotation(direction, up));
}

Vec3 SceneObject::PointToLocal(Vec3 world) const {
    // Undoes the pose in reverse, from the outermost parent inwards: position, rotation, then
    // scale. With position 10, scale 2 and no rotation, 14 becomes (14 - 10) / 2 = 2. No matrix is
    // inverted, so a scale of 0 can be handled.
    const Vec3 inParent = parent ? parent->PointToLocal(world) : world;
    return DivideOrZero(Math::Inverse(localRotation) * (inParent - localPosition), localScale);
}

void SceneObject::MarkWorldStale() {
    // A stale object has only stale descendants, so the walk can stop here, and moving an object
    // repeatedly between reads costs little.
    if (isWorldStale) return;
    isWorldStale = true;
    for (const auto& child : children) child->MarkWorldStale();
}

void SceneObject::RefreshWorld() const {
    const Mat4 local = Math::Compose(localPosition, localRotation, localScale);
    // Reading the parent's matrix refreshes the ancestors first, so this object does not become
    // fresh under a stale parent.
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    isWorldStale = false;
}
