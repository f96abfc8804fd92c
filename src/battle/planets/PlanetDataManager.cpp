/*
 * Answers questions about the planets by walking the list that Initialize stored. Nothing is
 * cached, so an answer follows the state of the records at the moment of the call, such as who
 * owns a planet or whether it is dead. The pointers handed out are those held by the list's own
 * entries.
 */
#include "battle/planets/PlanetDataManager.h"

#include <algorithm>

#include "battle/planets/PlanetDataExtensions.h"

PlanetData* PlanetDataManager::GetPlanetData(int planetId) const {
    const auto found = std::ranges::find(planetsData, planetId, &PlanetData::Id);
    return found == planetsData.end() ? nullptr : found->get();
}

PlanetData* PlanetDataManager::GetClosestNotDeadPlanetData(Vec3 position) const {
    return GetClosestNotDead(position, nullptr);
}

// Reads the target's position, so the target must not be null.
PlanetData* PlanetDataManager::GetClosestNotDeadPlanetData(const PlanetData* targetPlanet) const {
    return GetClosestNotDead(targetPlanet->Position(), targetPlanet);
}

PlanetData* PlanetDataManager::GetClosestNotDead(Vec3 position, const PlanetData* excluded) const {
    PlanetData* closest = nullptr;
    float closestSqrDistance = Math::Infinity;
    for (const auto& planet : planetsData) {
        // The excluded planet is recognised by its id, not its address. With null, only the dead
        // are skipped.
        if (PlanetDataExtensions::IsDead(planet.get()) || (excluded && planet->Id() == excluded->Id())) continue;

        const float sqrDistance = Math::SqrLength(planet->Position() - position);
        // With squared distances 9, 4, 4 the third planet is returned; a plain < would give the
        // second.
        if (sqrDistance <= closestSqrDistance) {
            closest = planet.get();
            closestSqrDistance = sqrDistance;
        }
    }
    return closest;
}

std::vector<PlayerName> PlanetDataManager::GetPlanetOwnerNames() const {
    std::vector<PlayerName> names;
    for (const auto& planet : planetsData) {
        const PlayerName owner = planet->OwnerName();
        if (owner != PlayerName::None && std::ranges::count(names, owner) == 0) names.push_back(owner);
    }
    return names;
}

int PlanetDataManager::CountTotalPopulation(PlayerName ownerName) const {
    int total = 0;
    for (const auto& planet : planetsData) {
        if (planet->OwnerName() == ownerName) total += planet->Population();
    }
    return total;
}

// Dead planets and those without an owner count too.
int PlanetDataManager::CountMaxPopulation() const {
    int total = 0;
    for (const auto& planet : planetsData) total += planet->Population();
    return total;
}
