#pragma once

#include "flow/handlers/NonARFlowHandler.h"

// A quick battle in the plain 3D view: the hologram shows the level that was generated last.
class NonARQuickBattleFlowHandler final : public NonARFlowHandler {
public:
    void Initialize(ARHitIndicator* arPlaneIndicator) override;
    void OnHologramFlowStarted() override;

private:
    std::shared_ptr<LevelData> HologramLevel() const override;
};
