#pragma once

#include <cmath>
#include <set>
#include <string_view>

#include "engine/content/Content.h"
#include "levels/data/Level.h"

// Whatever bytes a level file has, it is refused with a ContentError or gives a level that a battle can rely on.
// Returns the rule that `file` breaks, or null. It needs a running game; the fuzzer and the test of its corpus share
// it.
inline const char* BrokenLevelFileRule(std::string_view file) {
    using namespace VX::Level::Data;
    std::shared_ptr<LevelData> level;
    try {
        level = Content::Build<Level>(Node::Parse(file, "Level.yaml"))->GetData();
    } catch (const ContentError&) {
        return nullptr;
    }

    const auto isMeasurable = [](Vec3 point) { return std::isfinite(glm::length(point)); };
    std::set<int> ids;
    for (const auto& planet : level->PlanetsData()) {
        if (!ids.insert(planet->Id()).second) return "planet ids differ";
        if (!isMeasurable(planet->Position())) return "a planet's distance is a number";
        if (!isMeasurable(planet->Rotation() * Axis::Up)) return "a planet's rotation is made of numbers";
        const auto& orbit = planet->OrbitData();
        if (!orbit) continue;
        for (const auto& point : orbit->Points) {
            if (!isMeasurable(point.FollowingControlPointLocalPosition)) return "an orbit's length is a number";
        }
    }
    for (const auto& point : level->ReinforcementSpawnPointsData()) {
        if (!ids.contains(point->TargetPlanetId())) return "reinforcements have a target";
        if (!isMeasurable(point->Position())) return "a spawn point's distance is a number";
    }
    if (LevelDataExtensions::GetReinforcementNonPermanentNumberOfUnits(level.get(), PlayerName::Player_1) < 0)
        return "a reward is never negative";
    return LevelDataExtensions::GetStartingPlanet(level.get()) ? nullptr : "there is a starting planet";
}
