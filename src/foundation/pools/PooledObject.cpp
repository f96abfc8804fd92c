/*
 * Keeps a copy's free flag in step with its object's active state and gives it an id from a
 * counter that all pools share.
 */
#include "foundation/pools/PooledObject.h"

#include "engine/scene/SceneObject.h"

namespace {

PerRun<int> nextPoolID;

}  // namespace

void PooledObject::Initialize() {
    if (!IsInitialized()) poolID = (*nextPoolID)++;
}

void PooledObject::Deactivate() {
    Object()->SetActive(false);
    // Set before the event goes out, so that handlers such as HasActiveObjects callers already see
    // this copy as free.
    isAvailable = true;
    SendOnPooledObjectPurposeFinishedEvent();
}

void PooledObject::PrepareForUse() {
    isAvailable = false;
    Object()->SetActive(true);
}
