#pragma once

#include <typeinfo>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/pools/PooledObject.h"

// Hands out copies of one template and takes them back when they deactivate. It grows one copy at a time, up to its
// limit. A copy that is destroyed behind its back, with a parent for instance, makes room for a new one.
//
// It may be a plain member, also one set in content as {pooledPrefab, startingAmount, maxPoolSize}, or be held by a
// shared_ptr. Either way a handler may drop it during one of its own calls.
class ObjectPoolController : public Shared<ObjectPoolController> {
public:
    static constexpr int Unlimited = -1;

    void Declare(Fields& fields);

    void SetPooledObject(Template<> prefab) { pooledPrefab = prefab; }
    template <class T>
    void SetPooledObject(Template<T> prefab) {
        pooledPrefab = prefab ? prefab->Object() : nullptr;
    }
    void SetStartingAmount(int amount) { startingAmount = amount; }
    void SetMaxPoolSize(int maxSize) { maxPoolSize = maxSize; }  // any negative size is unlimited

    // Makes the starting copies under `parent`.
    virtual void Initialize(SceneObject* parent);
    // Takes every copy back and lets go of it. The copies stay in the scene.
    virtual void Dispose();
    void DestroyAllObjectsInPool();

    // A free copy whose class is exactly T, else a new one; none, with a warning, when the pool cannot grow.
    template <class T>
    T* GetAvailableFromPool() {
        return static_cast<T*>(
            HandOut(typeid(T), [](const PooledObject* copy) { return dynamic_cast<const T*>(copy) != nullptr; }));
    }
    // The handed-out copy with that pool id, if there is one.
    template <class T>
    T* GetActivePoolObject(int id) const {
        return FindActive<T>([id](const T& copy) { return copy.PoolID() == id; });
    }
    // The first handed-out copy that `matches`, if there is one.
    template <class T, class Predicate>
    T* FindActive(const Predicate& matches) const {
        for (PooledObject* copy : pooledObjects) {
            T* typed = copy && !copy->IsAvailable() ? dynamic_cast<T*>(copy) : nullptr;
            if (typed && matches(*typed)) return typed;
        }
        return nullptr;
    }
    bool HasActiveObjects() const;
    bool CanHandOut() const;  // a copy is free, or there is room for another
    void ActivateAllInPool();
    void DeactivateAllActiveInPool();
    // In the order made. An entry is empty if its copy was destroyed.
    const std::vector<Ref<PooledObject>>& ObjectsInPool() const { return pooledObjects; }

protected:
    SceneObject* Parent() const { return parent; }

    virtual void InitializeNewlySpawnedObject(PooledObject* pooledObject) { pooledObject->Initialize(); }
    // Runs after a copy has come back.
    virtual void HandleOnPooledObjectPurposeFinished(PooledObject*) {}

private:
    PooledObject* HandOut(const std::type_info& type, bool (*isOfType)(const PooledObject*));
    bool SpawnObjects(int spawnCount);
    void Release(const std::vector<Ref<PooledObject>>& copies);
    bool IsWithinLimit(int size) const { return maxPoolSize < 0 || size <= maxPoolSize; }
    std::string Name() const;

    Template<> pooledPrefab;
    int startingAmount = 0;
    int maxPoolSize = 1;

    Ref<SceneObject> parent;
    int currentPoolSpawnCount = 0;  // numbers the copies' names
    std::vector<Ref<PooledObject>> pooledObjects;
};
