#pragma once

#include <functional>
#include <vector>

#include "battle/movement/JobCalculateLocations.h"
#include "engine/core/Jobs.h"

class LevelObstacleManager;
class PlanetData;
class SceneObject;

namespace VX::Spaceship::Movement {

// Writes the calculated locations to the ships. It touches scene objects, so it runs on the main thread.
struct JobUpdatePositions {
    void Execute() const;

    std::span<const Location> Locations;
    std::span<const Ref<SceneObject>> Transforms;
};

// Moves one group. Its leader flies straight to the target planet and then rides along with it; the ships, which are
// the leader's siblings, flock around the leader. Every change to the ships first waits for the pending jobs.
class MovementHelper {
public:
    MovementHelper() = default;
    MovementHelper(const MovementHelper&) = delete;
    ~MovementHelper() { CompleteJobs(); }

    // There is room for `spaceshipMaxCount` ships at first, and it grows when needed.
    void Initialize(SceneObject* groupLeader, int spaceshipMaxCount, bool considerObstacles);
    void Dispose();

    // For a leader that is at the planet already.
    void PlaceAt(int orbitingPlanetId);
    // `onComplete` is called once, on arrival. It may dispose this mover or send it on.
    void MoveTo(int targetPlanetId, std::function<void()> onComplete);
    void SetMovementType(SpaceshipGroupMovementType type) { movementType = type; }

    // Ships are added and removed at the end: `index` is the last.
    void RegisterSpaceshipTransform(SceneObject* spaceshipTransform, int index);
    void UnregisterSpaceshipTransform(int index);

    // The steps of a frame, in order.
    void ExecuteGroupLeader();
    void ExecuteBoidCalculations();
    void ExecuteBoidPositionUpdate();

private:
    void SetTarget(int planetId, bool hasReached);
    SpaceshipGroupMovementSettings::MovementValues GetMovementValues(SpaceshipGroupMovementType type) const;
    void CompleteJobs() const;

    Ref<SceneObject> groupLeaderTransform;
    const SpaceshipGroupMovementSettings* groupMovementSettings = nullptr;
    Ref<const LevelObstacleManager> obstacleManager;  // none when obstacles are not considered
    SpaceshipGroupMovementType movementType = SpaceshipGroupMovementType::Orbiting;

    Ref<const PlanetData> targetPlanet;
    bool hasReachedTargetPlanet = false;
    std::function<void()> onHasReachedTargetPlanet;

    std::vector<Ref<SceneObject>> groupBoidTransforms;
    std::vector<Location> groupBoidLocations;
    // This frame's obstacles, copied for the job.
    std::vector<LevelObstacle> obstaclesPlanet;
    std::vector<LevelObstacle> obstaclesPlanetSatellite;

    JobCalculateLocations jobCalculateBoidLocations;
    JobHandle jobHandleCalculateBoidLocations;
    JobUpdatePositions jobUpdateBoidPositions;
    JobHandle jobHandleUpdateBoidPositions;
};

}  // namespace VX::Spaceship::Movement
