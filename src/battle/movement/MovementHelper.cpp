/*
 * Flies a group's leader towards a planet and schedules the jobs that flock the ships around it.
 * Each frame the leader moves first, then the calculation job writes `groupBoidLocations`, and
 * then the update job copies them to the scene objects. The jobs hold spans into this object's
 * vectors, so a vector may only be changed once the jobs that use it are complete.
 */
#include "battle/movement/MovementHelper.h"

#include "battle/movement/LevelObstacleManager.h"
#include "battle/planets/PlanetController.h"
#include "battle/planets/PlanetScaleSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/LevelController.h"

namespace VX::Spaceship::Movement {

void JobUpdatePositions::Execute() const {
    for (size_t i = 0; i < Transforms.size(); ++i)
        Transforms[i]->SetLocalPose(Locations[i].Position, Locations[i].Rotation);
}

void MovementHelper::Initialize(SceneObject* groupLeader, int spaceshipMaxCount, bool considerObstacles) {
    groupLeaderTransform = groupLeader;
    groupMovementSettings = SettingsConnector::Instance()->SpaceshipGroupMovementSettings();
    obstacleManager = considerObstacles ? LevelController::Current()->ObstacleManager() : nullptr;
    groupBoidTransforms.reserve(spaceshipMaxCount);
    groupBoidLocations.reserve(spaceshipMaxCount);
}

void MovementHelper::Dispose() {
    // The jobs still point into the vectors cleared below.
    CompleteJobs();
    targetPlanet = nullptr;
    obstacleManager = nullptr;
    onHasReachedTargetPlanet = nullptr;
    groupBoidTransforms.clear();
    groupBoidLocations.clear();
}

void MovementHelper::PlaceAt(int orbitingPlanetId) { SetTarget(orbitingPlanetId, true); }

void MovementHelper::MoveTo(int targetPlanetId, std::function<void()> onComplete) {
    onHasReachedTargetPlanet = std::move(onComplete);
    SetTarget(targetPlanetId, false);
}

void MovementHelper::SetTarget(int planetId, bool hasReached) {
    targetPlanet = LevelController::Current()->PlanetController()->Data()->GetPlanetData(planetId);
    hasReachedTargetPlanet = hasReached;
}

void MovementHelper::RegisterSpaceshipTransform(SceneObject* spaceshipTransform, int index) {
    // The index in both vectors is the ship's index, so adding or removing elsewhere would pair
    // ships with the wrong locations.
    Require(index == std::ssize(groupBoidTransforms), "ships are registered in order");
    CompleteJobs();
    // Growing the vectors can move their storage, which would leave a pending job's spans
    // dangling.
    groupBoidTransforms.emplace_back(spaceshipTransform);
    groupBoidLocations.push_back({spaceshipTransform->LocalPosition(), spaceshipTransform->LocalRotation()});
}

void MovementHelper::UnregisterSpaceshipTransform(int index) {
    Require(index == std::ssize(groupBoidTransforms) - 1, "only the last ship can be unregistered");
    CompleteJobs();
    groupBoidTransforms.pop_back();
    groupBoidLocations.pop_back();
}

void MovementHelper::ExecuteGroupLeader() {
    if (!targetPlanet) return;

    // Read afresh each frame, so the leader also follows a planet that moves.
    const Vec3 target = targetPlanet->Position();
    if (hasReachedTargetPlanet) {
        if (targetPlanet->HasOrbit()) groupLeaderTransform->SetLocalPosition(target);
        return;
    }

    const Vec3 position = groupLeaderTransform->LocalPosition();
    // The limit of 0.6 is squared, so arrival is at about 0.77 units: from 1 unit away the leader
    // flies on, from 0.7 it snaps to the planet.
    if (Math::SqrLength(target - position) >= SpaceshipGroupMovementSettings::GroupTargetPlanetDifference) {
        const float step = Time::DeltaTime() * groupMovementSettings->GroupVelocity();
        groupLeaderTransform->SetLocalPosition(Math::MoveTowards(position, target, step));
        return;
    }

    groupLeaderTransform->SetLocalPosition(target);
    // Set before the callback, which may call `MoveTo` and clear it again.
    hasReachedTargetPlanet = true;
    // The callback is moved out first, so it runs once and can store a successor without
    // destroying itself. Nothing follows it, as it may have disposed this mover.
    if (const auto onComplete = std::exchange(onHasReachedTargetPlanet, nullptr)) onComplete();
}

void MovementHelper::ExecuteBoidCalculations() {
    constexpr float MicrosecondsPerShip = 0.3f;

    // The previous calculation reads the obstacle copies that are overwritten next.
    jobHandleCalculateBoidLocations.Complete();
    if (obstacleManager) {
        // Copies let the manager change its obstacles while the job runs.
        obstaclesPlanet = obstacleManager->ObstaclesPlanet();
        obstaclesPlanetSatellite = obstacleManager->ObstaclesPlanetSatellite();
    }
    jobCalculateBoidLocations = {.CurrentTime = Time::Now(),
                                 .CurrentDeltaTime = Time::SmoothDeltaTime(),
                                 .Settings = GetMovementValues(movementType),
                                 .LeaderPosition = groupLeaderTransform->LocalPosition(),
                                 .BoidLocations = groupBoidLocations,
                                 .ObstaclesPlanet = obstaclesPlanet,
                                 .ObstaclesPlanetSatellite = obstaclesPlanetSatellite};
    const float cost = MicrosecondsPerShip * static_cast<float>(groupBoidLocations.size());
    // Waits for the last position update, which reads the locations that this job writes.
    jobHandleCalculateBoidLocations = Jobs::Schedule(jobCalculateBoidLocations, cost, jobHandleUpdateBoidPositions);
}

void MovementHelper::ExecuteBoidPositionUpdate() {
    constexpr float OnTheMainThread = 0;

    // The update needs finished locations, and its spans are replaced only after this wait.
    jobHandleCalculateBoidLocations.Complete();
    jobUpdateBoidPositions = {groupBoidLocations, groupBoidTransforms};
    jobHandleUpdateBoidPositions = Jobs::Schedule(jobUpdateBoidPositions, OnTheMainThread);
}

SpaceshipGroupMovementSettings::MovementValues MovementHelper::GetMovementValues(
    SpaceshipGroupMovementType type) const {
    // A copy, so that the change below stays out of the shared settings.
    SpaceshipGroupMovementSettings::MovementValues values = groupMovementSettings->GetMovementValues(type);

    // The pull grows with the distance from the centre, so around a large planet it would press the ships in.
    if (type == SpaceshipGroupMovementType::Orbiting && obstacleManager && targetPlanet) {
        const PlanetScaleSettings* scales = SettingsConnector::Instance()->PlanetScaleSettings();
        // A planet of scale 2 halves the pull; one of scale 0.5 leaves it whole, as the divisor is
        // at least 1.
        values.leaderCoeff /= std::max(1.0f, scales->GetScaleForPopulation(targetPlanet->Population()));
    }
    return values;
}

void MovementHelper::CompleteJobs() const {
    jobHandleCalculateBoidLocations.Complete();
    jobHandleUpdateBoidPositions.Complete();
}

}  // namespace VX::Spaceship::Movement
