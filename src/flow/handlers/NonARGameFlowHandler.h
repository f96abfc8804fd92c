#pragma once

#include "flow/handlers/NonARFlowHandler.h"

// The campaign in the plain 3D view: the level wheel chooses what the hologram shows.
class NonARGameFlowHandler final : public NonARFlowHandler {
public:
    void OnHologramFlowStarted() override;

private:
    std::shared_ptr<LevelData> HologramLevel() const override;
};
