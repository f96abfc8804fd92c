/*
 * Answers questions about a planet from its record alone, except for the population limit, which
 * is asked of the current level's players. The checks for a player's group all go through one
 * search of the orbiting groups, so they agree on what counts as present.
 */
#include "battle/planets/PlanetDataExtensions.h"

#include "battle/groups/SpaceshipGroupData.h"
#include "battle/players/HumanPlayerName.h"
#include "battle/players/PlayerController.h"
#include "levels/LevelController.h"

bool PlanetDataExtensions::HasHumanOwner(const PlanetData* planet) { return planet->OwnerName() == HumanPlayerName(); }

bool PlanetDataExtensions::HasPlayerSpaceshipGroup(const PlanetData* planet, PlayerName playerName) {
    return GetPlayerSpaceshipGroup(planet, playerName) != nullptr;
}

bool PlanetDataExtensions::HasOwnerSpaceshipGroup(const PlanetData* planet) {
    // Without an owner this looks for a group whose owner is None.
    return HasPlayerSpaceshipGroup(planet, planet->OwnerName());
}

bool PlanetDataExtensions::HasColonizatorSpaceshipGroup(const PlanetData* planet) {
    return HasPlayerSpaceshipGroup(planet, planet->ColonizatorName());
}

bool PlanetDataExtensions::HasHumanPlayerSpaceshipGroup(const PlanetData* planet) {
    return HasPlayerSpaceshipGroup(planet, HumanPlayerName());
}

SpaceshipGroupData* PlanetDataExtensions::GetPlayerSpaceshipGroup(const PlanetData* planet, PlayerName playerName) {
    SpaceshipGroupData* latest = nullptr;
    for (const auto& group : planet->OrbitingSpaceshipGroups()) {
        // The loop goes on after a match, so a later group of the same player replaces an earlier
        // one.
        if (group->OwnerName() == playerName) latest = group.get();
    }
    return latest;
}

SpaceshipGroupData* PlanetDataExtensions::GetBiggestEnemySpaceshipGroup(const PlanetData* planet,
                                                                        PlayerName playerName) {
    SpaceshipGroupData* biggest = nullptr;
    for (const auto& group : planet->OrbitingSpaceshipGroups()) {
        if (group->OwnerName() == playerName) continue;
        // With enemy groups of 5, 8 and 8 ships in order of arrival, the equal count lets the
        // third replace the second.
        if (!biggest || group->Count() >= biggest->Count()) biggest = group.get();
    }
    return biggest;
}

bool PlanetDataExtensions::CanProduceSpaceships(const PlanetData* planet) {
    // Dead and ownerless planets are answered here, without needing a current level; the limit
    // below belongs to an owner.
    if (IsDead(planet) || !HasOwner(planet)) return false;
    return !LevelController::Current()->PlayerController()->Data()->HasReachedPopulationLimit(planet->OwnerName());
}

std::shared_ptr<PlanetData> PlanetDataExtensions::Copy(const PlanetData* planet) {
    // A new record has no subscribers, so the writes below reach no handler. What is not copied
    // keeps its default.
    auto copy = std::make_shared<PlanetData>();
    IPlanetDataSetter setter = copy->Setter();
    setter.SetId(planet->Id());
    setter.SetType(planet->Type());
    setter.SetRingType(planet->RingType());
    setter.SetStatus(planet->Status());
    setter.SetStatusSettings(planet->StatusSettings());
    setter.SetOwnerName(planet->OwnerName());
    setter.SetColonizatorName(planet->ColonizatorName());
    setter.SetOwnership(planet->Ownership());
    setter.SetPopulation(planet->Population());
    setter.SetInitialSpaceshipsCount(planet->InitialSpaceshipsCount());
    setter.SetPosition(planet->Position());
    setter.SetRotation(planet->Rotation());
    setter.SetIsStartingPlanet(planet->IsStartingPlanet());
    setter.SetHasOrbit(planet->HasOrbit());
    // Orbit data left on a planet that has no orbit is dropped, and the copy's stays unset.
    if (planet->HasOrbit()) setter.SetOrbitData(planet->OrbitData());
    return copy;
}
