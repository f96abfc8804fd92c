#include "flow/BattleDriver.h"

#include "engine/content/Fields.h"
#include "flow/ApplicationHelper.h"
#include "levels/LevelController.h"
#include "levels/data/LevelData.h"

using VX::Level::Data::LevelDataExtensions;

void BattleDriver::Declare(Fields& fields) {
    fields.Add("levelIndex", levelIndex);
    fields.Add("camera", camera);
}

void BattleDriver::Update() {
    LevelController* level = LevelController::Current();
    if (hasBegun || !level) return;

    hasBegun = true;
    ApplicationHelper::ConfigureForGameScene(false);
    level->OnLevelLoading.Add(this, &BattleDriver::LevelController_OnLevelLoading);
    level->LoadLevel(levelIndex);
}

void BattleDriver::LevelController_OnLevelLoading() {
    const auto* level = LevelController::Current()->LevelData();
    const auto& view = level->CameraData();
    const Vec3 center = LevelDataExtensions::GetCenterPosition(level);
    const float distance =
        LevelDataExtensions::GetFurthestPlanetDistanceFromPosition(level, center) + view.RadiusOffset() / 2;
    const Quat rotation = Math::Euler(view.RotationVertical(), view.RotationHorizontal(), 0);
    camera->SetLocalPose(center - rotation * Axis::Forward * distance, rotation);
}
