#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

struct Scene;

// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

// What stays as it is when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

// A named node of a scene, with a pose, children and components. Its parent, or its scene, owns it.
class SceneObject final : public Tracked {
public:
    using List = std::vector<std::unique_ptr<SceneObject>>;

    // Makes an empty, active object under `parent`, or at the top of the main scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // Copies this object, or template, with all below it, keeping its local pose and its fields' current values.
    // References to something inside the original lead into the copy; assets are shared.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;
    // Takes effect at the end of the frame, for the children too. Asking twice is harmless.
    void Destroy();
    bool IsBeingDestroyed() const;

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string Path() const;  // the names from the top of the scene down, for messages
    // 0 to 31; cameras choose what they see by it.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }  // never true in a template
    void SetActive(bool active);

    // Hierarchy

    SceneObject* Parent() const { return parent; }
    // Becomes the last child. With no parent it goes to the top of the scene that it is in.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    const List& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject* Child(int index) const { return children.at(index).get(); }
    SceneObject* FindDescendant(std::string_view descendantName) const;  // the first, depth first
    bool IsWithin(const SceneObject* ancestor) const;                    // also true for the object itself
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // limited to the places there are

    // Pose, relative to the parent

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return Math::EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Math::Euler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    // Pose in the world. It is worked out when first read after a change, so jobs use the local pose only.

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    Vec3 WorldScale() const;  // the product of the scales; exact unless a child is turned in a stretched parent
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Math::Euler(degrees)); }
    // Does nothing when `point` is the object's own position.
    void LookAt(Vec3 point, Vec3 up = Axis::Up);
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Math::Euler(degrees)); }  // about its own axes

    const Mat4& LocalToWorld() const {
        if (isWorldStale) RefreshWorld();
        return localToWorld;
    }
    Vec3 PointToWorld(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 PointToLocal(Vec3 world) const;  // 0 along an axis of no size
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return Math::Inverse(Rotation()) * world; }

    // Components. T may be a base class or an interface. Searches go depth first and begin with this object, which is
    // looked at even when inactive.

    template <class T>
    T* Add() {
        return static_cast<T*>(Attach([]() -> Component* { return new T; }));
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetExact() const {
        for (const auto& component : components) {
            if (const Component& each = *component; typeid(each) == typeid(T)) return static_cast<T*>(component.get());
        }
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* own = Get<T>()) return own;
        for (const auto& child : children) {
            if (!child->IsSearched(inactive)) continue;
            if (T* match = child->GetInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> matches;
        ForEachInChildren<T>(inactive, [&](T* match) { matches.push_back(match); });
        return matches;
    }
    // `visit` must not change the hierarchy.
    template <class T, class Visit>
    void ForEachInChildren(Inactive inactive, const Visit& visit) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) visit(match);
        }
        for (const auto& child : children) {
            if (child->IsSearched(inactive)) child->ForEachInChildren<T>(inactive, visit);
        }
    }

    // The place of a component among this object's own, and back; a copy has the same places.
    int IndexOf(const Component* component) const;

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Routines;
    friend class RunningRoutine;
    friend class World;

    explicit SceneObject(std::string name);

    bool IsSearched(Inactive inactive) const { return isActiveSelf || inactive == Inactive::Include; }
    Component* Attach(Component* (*make)());
    SceneObject* Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    List& Siblings() const;
    Scene* GetScene() const;
    std::unique_ptr<SceneObject> CopyStructure(class CopyMap& copies) const;
    void CopyFieldsFrom(const SceneObject& original, const CopyMap& copies);
    void RefreshActive();
    void UpdateActiveFlags();
    void MarkWorldStale();
    void RefreshWorld() const;

    Vec3 localPosition{0};
    Quat localRotation;
    Vec3 localScale{1};
    mutable bool isWorldStale = true;  // if set, it is set in all descendants too
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isDoomed = false;
    int layer = 0;
    int deactivations = 0;
    mutable Mat4 localToWorld;

    SceneObject* parent = nullptr;
    Scene* scene = nullptr;  // set at the top of a scene only
    List children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
};

// A template file, seen through the component of type T at its top (or through the object itself). In content it is
// the file's path.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    Template(T* original) : original(original) {}
    template <class U>
    requires std::convertible_to<U*, T*> Template(const Template<U>& other) : original(other.Get()) {}

    explicit operator bool() const { return Get() != nullptr; }
    // The original, to read its authored values.
    T* Get() const { return original; }
    const T* operator->() const { return original.operator->(); }

    T* Instantiate(SceneObject* parent = nullptr) const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return original->Instantiate(parent);
        } else {
            const SceneObject* object = original->Object();
            return static_cast<T*>(object->Instantiate(parent)->Components()[object->IndexOf(Get())].get());
        }
    }

private:
    Ref<T> original;
};
