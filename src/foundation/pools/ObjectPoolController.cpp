/*
 * Lends out copies of one template from a single list. Whether a copy is free is a flag on the
 * copy itself, so taking and returning never move entries. HandOut looks for a free copy and
 * otherwise has SpawnObjects add one within the limit; the copy comes back through its own
 * Deactivate, whose event the pool subscribes to when it makes the copy. Initialize sets the
 * parent for new copies, so it belongs before the first hand-out. Code that takes copies back
 * walks local lists, because event handlers may change or drop the pool meanwhile.
 */
#include "foundation/pools/ObjectPoolController.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

void ObjectPoolController::Declare(Fields& fields) {
    fields.Add("pooledPrefab", pooledPrefab);
    fields.Add("startingAmount", startingAmount);
    fields.Add("maxPoolSize", maxPoolSize);
    fields.Check(
        "pooledPrefab", [this] { return pooledPrefab->Get<PooledObject>() != nullptr; },
        "needs a PooledObject component at its top");
    // Initialize tests the same limit again, since amounts set in code through the setters do not
    // pass this check.
    fields.Check(
        "startingAmount", [this] { return IsWithinLimit(startingAmount); }, "is above maxPoolSize");
}

void ObjectPoolController::Initialize(SceneObject* newParent) {
    parent = newParent;
    // This only forgets earlier copies; it neither deactivates nor destroys them.
    pooledObjects.clear();
    // With a limit of 3, a starting amount of 5 makes no copies at all rather than 3. The pool can
    // still grow one by one through HandOut.
    if (IsWithinLimit(startingAmount)) {
        SpawnObjects(startingAmount);
    } else {
        Log::Error("{} starting amount is greater than the poolSize", Name());
    }
}

void ObjectPoolController::Dispose() { Release(std::vector(pooledObjects)); }

void ObjectPoolController::DestroyAllObjectsInPool() {
    const std::vector copies = pooledObjects;
    const Ref<ObjectPoolController> self = this;
    // Release may end with this pool gone, so the list is cleared only if self still holds, and
    // the loop below reads the local copies instead of members.
    Release(copies);
    if (self) pooledObjects.clear();
    for (PooledObject* copy : copies) {
        if (copy) copy->Object()->Destroy();
    }
}

bool ObjectPoolController::HasActiveObjects() const {
    return std::any_of(pooledObjects.begin(), pooledObjects.end(),
                       [](const PooledObject* copy) { return copy && !copy->IsAvailable(); });
}

void ObjectPoolController::ActivateAllInPool() {
    for (PooledObject* copy : std::vector(pooledObjects)) {
        if (copy && copy->IsAvailable()) copy->PrepareForUse();
    }
}

void ObjectPoolController::DeactivateAllActiveInPool() {
    std::vector handedOut = pooledObjects;
    // Free copies are left out because Deactivate raises the finished event even on a copy that is
    // already free.
    std::erase_if(handedOut, [](const PooledObject* copy) { return !copy || copy->IsAvailable(); });
    for (PooledObject* copy : handedOut) copy->Deactivate();
}

PooledObject* ObjectPoolController::HandOut(const std::type_info& type, bool (*isOfType)(const PooledObject*)) {
    const auto free = std::find_if(pooledObjects.begin(), pooledObjects.end(), [&](const PooledObject* copy) {
        return copy && copy->IsAvailable() && typeid(*copy) == type;
    });
    PooledObject* copy = nullptr;
    if (free != pooledObjects.end()) {
        // The lookup compares the exact dynamic class, so a free copy of a class derived from the
        // requested one is passed over.
        copy = *free;
    } else if (SpawnObjects(1) && isOfType(pooledObjects.back())) {
        // GetAvailableFromPool applies a static_cast to the result, so a new copy must pass
        // isOfType before it is returned.
        copy = pooledObjects.back();
    } else {
        Log::Warning("{}: No available objects in pool", Name());
        return nullptr;
    }
    // Marks the copy as taken before the caller gets it, so the next HandOut cannot pick it again.
    copy->PrepareForUse();
    return copy;
}

bool ObjectPoolController::CanHandOut() const {
    // An empty entry counts as room because SpawnObjects erases such entries before it tests the
    // limit. With a limit of 3 and three entries, one of them empty, the erase leaves 2, and 2 + 1
    // still fits.
    return IsWithinLimit(static_cast<int>(pooledObjects.size()) + 1) ||
           std::ranges::any_of(pooledObjects, [](const PooledObject* copy) { return !copy || copy->IsAvailable(); });
}

// Adds all the requested copies or none. It returns false for a count of zero or less, for a total
// above the limit and for a template without a PooledObject; only the last case logs an error.
bool ObjectPoolController::SpawnObjects(int spawnCount) {
    std::erase(pooledObjects, nullptr);
    if (spawnCount <= 0 || !IsWithinLimit(static_cast<int>(pooledObjects.size()) + spawnCount)) return false;
    if (!pooledPrefab || !pooledPrefab->Get<PooledObject>()) {
        Log::Error("{} is missing the PooledObject component", pooledPrefab ? pooledPrefab->Name() : Name());
        return false;
    }

    for (int i = 0; i < spawnCount; ++i) {
        SceneObject* object = pooledPrefab.Instantiate(parent);
        object->SetActive(false);
        // The counter is not reset by Initialize, so numbers go on rising: after three starting
        // copies ending in _0 to _2, the next one ends in _3.
        object->SetName(fmt::format("{}_{}", object->Name(), currentPoolSpawnCount++));

        auto* copy = object->Get<PooledObject>();
        InitializeNewlySpawnedObject(copy);
        copy->OnPooledObjectPurposeFinished.Add(this, &ObjectPoolController::HandleOnPooledObjectPurposeFinished);
        pooledObjects.emplace_back(copy);
    }
    return true;
}

// Deactivating a copy reaches handlers that may dispose or drop this pool, so the caller owns the list.
void ObjectPoolController::Release(const std::vector<Ref<PooledObject>>& copies) {
    const Ref<ObjectPoolController> self = this;
    for (PooledObject* copy : copies) {
        if (!copy) continue;
        // The pool is still subscribed here, so its own handler runs for each copy, free ones
        // included. Unsubscribing afterwards needs a living pool, while Dispose on the copy does
        // not.
        copy->Deactivate();
        if (self) copy->OnPooledObjectPurposeFinished.RemoveAll(this);
        copy->Dispose();
    }
}

std::string ObjectPoolController::Name() const { return parent ? parent->Name() : "Pool"; }
