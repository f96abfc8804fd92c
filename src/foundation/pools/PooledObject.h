#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// A copy that belongs to an ObjectPoolController. It is either free and inactive, or handed out and active.
class PooledObject : public Component {
public:
    Event<PooledObject*> OnPooledObjectPurposeFinished;  // it is free again

    int PoolID() const { return poolID; }  // unique in the run; -1 before Initialize
    bool IsAvailable() const { return isAvailable; }

    virtual void Initialize();
    virtual void Dispose() {}
    // Goes back to the pool. Harmless on a copy that is free already.
    virtual void Deactivate();
    virtual void PrepareForUse();

protected:
    bool IsInitialized() const { return poolID >= 0; }
    // What a copy calls when its work is done.
    virtual void OnObjectPurposeFinished() { Deactivate(); }
    void SendOnPooledObjectPurposeFinishedEvent() { OnPooledObjectPurposeFinished(this); }

private:
    int poolID = -1;
    bool isAvailable = true;
};

class PooledSound final : public PooledObject {};
