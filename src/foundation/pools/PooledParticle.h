#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/pools/PooledObject.h"
#include "foundation/utilities/InvokeHelper.h"

class ParticleFX;

// A pooled effect. Each play picks one of its alternatives at random, and the copy goes back to its pool when that
// one's length has passed in scaled time.
class PooledParticle : public PooledObject {
public:
    void Declare(Fields& fields) override;

    void Initialize() override;
    void Dispose() override;
    void Deactivate() override;

    // Starts afresh if it is playing. Without a position it stays where it is in the world.
    void Play(SceneObject* parent, std::optional<Vec3> localPosition = std::nullopt);
    bool IsPlaying() const;

private:
    void StopCurrentEffect();

    std::vector<Ref<ParticleFX>> particleFxs;
    Ref<ParticleFX> currentParticleFX;
    InvokeHelper::Handle pendingEnd;
};
