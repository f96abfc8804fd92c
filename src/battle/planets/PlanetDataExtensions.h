#pragma once

#include <memory>

#include "battle/planets/PlanetData.h"

// The questions that rules, players and views ask about a planet, each with one answer everywhere.
class PlanetDataExtensions {
public:
    static bool HasRing(const PlanetData* planet) { return planet->RingType() != PlanetRingType::None; }
    static bool HasOwner(const PlanetData* planet) { return planet->OwnerName() != PlayerName::None; }
    static bool HasHumanOwner(const PlanetData* planet);
    static bool HasColonizator(const PlanetData* planet) { return planet->ColonizatorName() != PlayerName::None; }

    static bool HasPlayerSpaceshipGroup(const PlanetData* planet, PlayerName playerName);
    static bool HasOwnerSpaceshipGroup(const PlanetData* planet);
    static bool HasColonizatorSpaceshipGroup(const PlanetData* planet);
    static bool HasHumanPlayerSpaceshipGroup(const PlanetData* planet);
    // These two give null when there is no such group. Among equals, the latest arrival wins.
    static SpaceshipGroupData* GetPlayerSpaceshipGroup(const PlanetData* planet, PlayerName playerName);
    static SpaceshipGroupData* GetBiggestEnemySpaceshipGroup(const PlanetData* planet, PlayerName playerName);
    static bool HasMultipleOrbitingSpaceshipGroups(const PlanetData* planet) {
        return planet->OrbitingSpaceshipGroupsCount() > 1;
    }
    static bool HasNoOrbitingSpaceshipGroups(const PlanetData* planet) {
        return planet->OrbitingSpaceshipGroupsCount() == 0;
    }

    // Not dead, owned, and the owner is below its population limit.
    static bool CanProduceSpaceships(const PlanetData* planet);
    static bool IsUnderAttack(const PlanetData* planet) { return planet->TasksContains(PlanetTask::Name::Attack); }
    static bool IsBeingColonized(const PlanetData* planet) {
        return planet->TasksContains(PlanetTask::Name::Colonization);
    }

    static bool IsAlive(const PlanetData* planet) { return planet->Status() == PlanetStatus::Alive; }
    static bool IsDying(const PlanetData* planet) { return planet->Status() == PlanetStatus::Dying; }
    static bool IsDead(const PlanetData* planet) { return planet->Status() == PlanetStatus::Dead; }
    static bool HasStatusSettings(const PlanetData* planet) { return !planet->StatusSettings().empty(); }

    // The planet as a level would store it: without satellite, groups, tasks and subscribers.
    static std::shared_ptr<PlanetData> Copy(const PlanetData* planet);
};
