#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace VX::Level::Data {
class LevelData;
}

namespace VX::Level::Data::Creator {

// The ranges, in degrees, that a quick battle's camera angles are drawn from.
inline constexpr float MinCameraPitch = 10;
inline constexpr float MaxCameraPitch = 30;
inline constexpr float MostCameraYaw = 30;

// Generates quick battles at the current difficulty, and keeps the latest for the rest of the run.
class LevelDataCreator {
public:
    static inline StaticEvent<> OnLevelDataCreated;

    static void CreateLevelData();

    // A fresh copy of the latest battle; null before the first.
    static std::shared_ptr<Data::LevelData> LevelData();
    // Twice that battle's distance between planets.
    static float LevelRadius();
};

}  // namespace VX::Level::Data::Creator
