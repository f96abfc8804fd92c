/*
 * Instantiates a level's finale and passes its completion on; Dispose unsubscribes first, so
 * nothing raised during the teardown gets through.
 */
#include "levels/finale/EndSequence.h"

#include "flow/GameManager.h"

void EndSequenceController::Initialize(const Template<EndSequence>& prefab) {
    endSequence = prefab.Instantiate(GameManager::InstanceTransform());
    endSequence->OnCompleted.Add(this, [this] { OnSequenceCompleted(); });
    endSequence->Initialize();
}

void EndSequenceController::Dispose() {
    endSequence->OnCompleted.RemoveAll(this);
    endSequence->Dispose();
}
