#pragma once

#include "engine/scene/Component.h"

// Opens the game scene straight into a battle, in place of the game flow's stages, and frames whichever level loads.
class BattleDriver final : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void Update() override;
    void LevelController_OnLevelLoading();

    int levelIndex = 1;
    Ref<SceneObject> camera;

    bool hasBegun = false;
};
