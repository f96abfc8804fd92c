/*
 * Runs the finale as a chain of events. The ship flies its paths, and each path's end forces a
 * status on the planets listed for it. Once the ship has gone, the satellite appears, circles the
 * destination portal and enters it. That starts a delayed closing of the portal, and the portal's
 * own OnAnimatedOut completes the finale.
 */
#include "levels/finale/EndSequenceBigSpaceship.h"

#include <algorithm>
#include <ranges>

#include "battle/planets/PlanetController.h"
#include "engine/content/Fields.h"
#include "engine/scene/BezierSpline.h"
#include "foundation/utilities/InvokeHelper.h"
#include "levels/LevelController.h"
#include "levels/finale/EndSequenceSatellite.h"
#include "levels/spaceship/SpaceshipBigPortal.h"

namespace {

constexpr float SatelliteDelay = 2;      // seconds after the ship has gone
constexpr float PortalClosingDelay = 2;  // seconds after the satellite has gone

}  // namespace

void EndSequencePlanetStatusSettings::Declare(Fields& fields) {
    fields.Required("settings", settings);
    fields.Check(
        "settings", [this] { return !settings.empty(); }, "must not be empty");
}

void EndSequenceBigSpaceship::PathPlanetId::Declare(Fields& fields) {
    fields.Add("path", path);
    fields.Required("planetId", planetId);
}

void EndSequenceBigSpaceship::Declare(Fields& fields) {
    fields.Add("spaceshipBigController", spaceshipBigController);
    fields.Add("satelliteControllerPrefab", satelliteControllerPrefab);
    fields.Add("pathPlanetIds", pathPlanetIds);
    fields.Add("planetStatusSettings", planetStatusSettings);
    fields.Check(
        "spaceshipBigController", [this] { return !HasClosedLoop(); },
        "flies a closed loop, so the finale would never end");
}

// One looping path is enough to refuse the finale, since the flight has to get through all of
// them.
bool EndSequenceBigSpaceship::HasClosedLoop() const {
    return std::ranges::any_of(spaceshipBigController->PathConfigurations(),
                               [](const auto& each) { return each.path->IsLoop(); });
}

// Gives one id per entry, so a planet listed for two paths appears twice.
std::vector<int> EndSequenceBigSpaceship::PlanetIds() const {
    std::vector<int> ids;
    ids.reserve(pathPlanetIds.size());
    for (const PathPlanetId& entry : pathPlanetIds) ids.push_back(entry.planetId);
    return ids;
}

void EndSequenceBigSpaceship::Initialize() {
    // The destination portal is kept because the satellite still has to enter it and its closing
    // is what completes the finale.
    spaceshipBigController->Initialize(/*keepPortalSource=*/false, /*keepPortalDestination=*/true);
    spaceshipBigController->OnPathCompleted.Add(this, &EndSequenceBigSpaceship::SpaceshipBigController_OnPathCompleted);
    spaceshipBigController->OnAnimatedOut.Add(this, [this] { satelliteController->AnimateIn(SatelliteDelay); });
    SpaceshipBigPortal* portal = spaceshipBigController->PortalDestination();
    portal->OnAnimatedOut.Add(this, [this] { RaiseOnCompleted(); });

    satelliteController = satelliteControllerPrefab.Instantiate(Object());
    // The satellite's controller circles by turning its own object, so that object has to sit at
    // the portal, with the portal's rotation, for the path to go round it.
    satelliteController->Object()->SetPosition(portal->PortalTransform()->Position());
    satelliteController->Object()->SetRotation(portal->PortalTransform()->Rotation());
    satelliteController->Initialize();
    satelliteController->OnEnteringPortal.Add(portal, &SpaceshipBigPortal::ShowDepartureParticles);
    satelliteController->OnAnimatedOut.Add(this, &EndSequenceBigSpaceship::SatelliteController_OnAnimatedOut);
    // Has to come after the satellite's controller exists and is initialized, since hiding reaches
    // into it.
    HideImmediately();
}

void EndSequenceBigSpaceship::HideImmediately() {
    // A closing still waiting for its delay would otherwise animate the portal after everything
    // has been hidden.
    InvokeHelper::CancelInvoke(portalClosing);
    spaceshipBigController->HideImmediately();
    satelliteController->HideImmediately();
}

// Its objects last until the end of the frame, in which nothing of it may go on.
void EndSequenceBigSpaceship::Dispose() {
    HideImmediately();
    EndSequence::Dispose();
}

void EndSequenceBigSpaceship::SpaceshipBigController_OnPathCompleted(
    const SpaceshipBigController::PathConfiguration& pathConfiguration) {
    for (const PathPlanetId& entry : pathPlanetIds | std::views::reverse) {
        // The loop goes on after a match, so one path can seal the fate of several planets. A path
        // without an entry changes nothing.
        if (entry.path != pathConfiguration.path) continue;
        LevelController::Current()->PlanetController()->ForcePlanetStatusSettings(entry.planetId,
                                                                                  planetStatusSettings->Settings());
    }
}

void EndSequenceBigSpaceship::SatelliteController_OnAnimatedOut() {
    // The handle is kept so that HideImmediately can call the closing off during the delay.
    portalClosing = InvokeHelper::Invoke(spaceshipBigController->PortalDestination(), &SpaceshipBigPortal::AnimateOut,
                                         PortalClosingDelay);
}
