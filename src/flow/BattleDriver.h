#pragma once

#include "engine/scene/Component.h"

class CameraController;

// Opens the game scene straight into a battle, in place of the game flow's stages, and frames whichever level loads.
class BattleDriver final : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void Update() override;
    void Begin();
    void LevelController_OnLevelLoading();
    void LevelController_OnLevelLoadComplete();

    int levelIndex = 1;
    Ref<CameraController> cameraController;

    bool hasBegun = false;
};
