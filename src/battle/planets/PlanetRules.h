#pragma once

#include "battle/planets/PlanetData.h"

class Planet;

// Decides what one planet becomes when groups come and go, a task reports, or its status chain fires. The rules stay
// in force after the planet has died, since groups may still be at its place.
//
// They are handlers of the planet's record, and each of their writes runs further handlers at once. The order of the
// writes is therefore part of the rules.
class PlanetRules final : public Tracked {
public:
    // Made before the planet is initialised, so that the planet's own handlers run after these.
    PlanetRules(Planet* planet, PlanetData* planetData);

    // Gives an owned planet its first ships and starts its production.
    void Launch();

private:
    void PlanetData_OnOrbitingSpaceshipGroupsChanged();
    void PlanetData_OnColonizatorNameChanged();
    void PlanetData_OnOwnerNameChanged();
    void PlanetData_OnOwnerNameChangedDetailed(PlayerName formerOwner, PlayerName newOwner);
    void PlanetData_OnTaskChanged(PlanetTask::Name task, bool isAdded);

    void Planet_OnProductionComplete();
    void Planet_OnAttackPerformed(SpaceshipGroupData* group);
    void Planet_OnColonizationPerformed(int ownershipGain);
    void Planet_OnStatusChanged(PlanetStatus status);

    bool IsPlanetReadyToBeColonized() const;
    void BeginColonization(PlayerName colonizator);
    void AddInitialSpaceshipsGroup();
    void ToggleTask(PlanetTask::Name task, bool isRunning);

    Ref<PlanetData> data;
};
