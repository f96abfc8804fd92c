#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

// A finale between a level's win and its completion, at the top of its template. It is hidden until it begins.
class EndSequence : public Component {
public:
    Event<> OnCompleted;

    virtual void Initialize() { HideImmediately(); }
    virtual void Begin() = 0;
    virtual void Execute() = 0;
    virtual void HideImmediately() = 0;
    virtual void Dispose() { Object()->Destroy(); }

    // The planets that it needs the level to have.
    virtual std::vector<int> PlanetIds() const = 0;

protected:
    void RaiseOnCompleted() { OnCompleted(); }
};

// Holds one level's finale from the load to the unload.
class EndSequenceController final : public Tracked {
public:
    Event<> OnSequenceCompleted;

    // The pose of the template's top object is the finale's pose in the level.
    void Initialize(const Template<EndSequence>& prefab);
    void Begin() { endSequence->Begin(); }
    void Execute() { endSequence->Execute(); }
    void Dispose();

private:
    Ref<EndSequence> endSequence;
};
