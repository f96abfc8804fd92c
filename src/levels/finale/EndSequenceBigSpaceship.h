#pragma once

#include <memory>
#include <vector>

#include "battle/planets/PlanetData.h"
#include "engine/content/Asset.h"
#include "levels/finale/EndSequence.h"
#include "levels/spaceship/SpaceshipBigController.h"

class EndSequenceSatelliteController;

// The fate that a finale forces on planets.
class EndSequencePlanetStatusSettings final : public Asset {
public:
    void Declare(Fields& fields) override;

    const std::vector<PlanetStatusSettingsEntry>& Settings() const { return settings; }

private:
    std::vector<PlanetStatusSettingsEntry> settings;
};

// The big spaceship crosses the level, and the end of each of its paths seals the fate of some planets. The satellite
// follows it into the second portal, and the finale is over when that has closed.
class EndSequenceBigSpaceship final : public EndSequence {
public:
    struct PathPlanetId {
        void Declare(Fields& fields);

        Ref<BezierSpline> path;
        int planetId = 0;
    };

    void Declare(Fields& fields) override;

    void Initialize() override;
    void Begin() override { spaceshipBigController->AnimateIn(); }
    void Execute() override { spaceshipBigController->Execute(); }
    void HideImmediately() override;
    void Dispose() override;
    std::vector<int> PlanetIds() const override;

private:
    bool HasClosedLoop() const;
    void SpaceshipBigController_OnPathCompleted(const SpaceshipBigController::PathConfiguration& pathConfiguration);
    void SatelliteController_OnAnimatedOut();

    Ref<SpaceshipBigController> spaceshipBigController;
    Template<EndSequenceSatelliteController> satelliteControllerPrefab;
    std::vector<PathPlanetId> pathPlanetIds;
    std::shared_ptr<EndSequencePlanetStatusSettings> planetStatusSettings;

    Ref<EndSequenceSatelliteController> satelliteController;
    RoutineHandle portalClosing;
};
