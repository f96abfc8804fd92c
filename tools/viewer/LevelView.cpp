/*
 * Builds the picture of a level from its data: a marker for each planet, then one for each
 * reinforcement spawn point, tied by a line to the planet it targets. Open does this once and then
 * sets up the camera, either at a fixed pose or under a CameraController. In the second case it
 * leaves a LevelView behind, whose Update drives that controller.
 */
#include "LevelView.h"

#include <map>

#include "battle/planets/PlanetScaleSettings.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "flow/camera/CameraController.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/builder/LevelMarkers.h"
#include "levels/data/Level.h"

using VX::Level::Data::LevelDataExtensions;

namespace {

// Shared by both kinds of marker; the template must have a LevelReinforcementMarkerVisual among
// its children, as the result is used unchecked.
SceneObject* PlaceMarker(const char* path, Vec3 position, PlayerName owner) {
    SceneObject* marker = Content::LoadTemplate<SceneObject>(path).Instantiate();
    marker->SetLocalPosition(position);
    auto* visual = marker->GetInChildren<LevelReinforcementMarkerVisual>();
    visual->Initialize();
    visual->Visualize(owner);
    return marker;
}

SceneObject* MarkPlanet(const PlanetData& planet) {
    using Constants = LevelPlanetMarkerConstants;
    SceneObject* marker = PlaceMarker("templates/builder/PlanetMarker.yaml", planet.Position(), planet.OwnerName());
    marker->SetName(std::string(planet.IsStartingPlanet() ? Constants::PlanetMarkerStartingText : "") +
                    Constants::PlanetMarkerNameText + std::to_string(planet.Id()));

    SceneObject* body = marker->GetInChildren<LevelReinforcementMarkerVisual>()->Object();
    // Multiplies the template's own scale instead of replacing it: a body of scale 2 with a factor
    // of 1.5 ends at 3.
    body->SetLocalScale(
        body->LocalScale() *
        SettingsConnector::Instance()->PlanetScaleSettings()->GetScaleForPopulation(planet.Population()));
    marker->GetInChildren<LevelPlanetMarkerInfo>()->DisplayInfo(
        planet.Type(), planet.OwnerName(), planet.Population(), planet.InitialSpaceshipsCount(),
        planet.IsStartingPlanet(), !planet.StatusSettings().empty(), planet.StatusSettings());
    return marker;
}

// A null `target` is passed on to the line as it is, and the info is told that there is none.
void MarkSpawnPoint(const ReinforcementSpawnPointData& point, SceneObject* target) {
    const SceneObject* marker =
        PlaceMarker("templates/builder/ReinforcementMarker.yaml", point.Position(), point.OwnerName());
    marker->GetInChildren<LevelReinforcementMarkerInfo>()->DisplayInfo(point.OwnerName(), point.NumberOfUnits(),
                                                                       point.TimeToArrive(), point.TimeToAppear(),
                                                                       target != nullptr, point.IsPermanent());
    auto* line = marker->GetInChildren<LevelReinforcementMarkerLine>();
    line->SetTarget(target);
    line->SetLineColourForPlayer(point.OwnerName());
}

}  // namespace

// The scene must already be running, because the skybox controller and the camera settings are
// looked up in it.
void LevelView::Open(const std::string& path) {
    const auto level = Content::Load<VX::Level::Data::Level>(path)->GetData();
    Scenes::Find<LevelBuilderSkyboxController>()->SetSkybox(level->SkyboxType());

    // Planets come first so that spawn points can find their targets by id. An id that no planet
    // has yields null here, which MarkSpawnPoint takes as no target.
    std::map<int, SceneObject*> planets;
    for (const auto& planet : level->PlanetsData()) planets[planet->Id()] = MarkPlanet(*planet);
    for (const auto& point : level->ReinforcementSpawnPointsData())
        MarkSpawnPoint(*point, planets[point->TargetPlanetId()]);

    const auto* settings = Scenes::Find<LevelBuilderCamera>();
    if (!settings->followsSceneView) {
        Camera::Main()->Object()->SetPosition(settings->defaultPosition);
        Camera::Main()->Object()->SetEulerAngles(settings->defaultRotation);
        // A fixed camera needs no work per frame, so no LevelView is added.
        return;
    }
    auto* camera = settings->Object()->Get<CameraController>();
    const Vec3 center = LevelDataExtensions::GetCenterPosition(level.get());
    camera->Initialize();
    camera->Setup(center, LevelDataExtensions::GetFurthestPlanetDistanceFromPosition(level.get(), center),
                  level->CameraData());
    camera->EnableInputDetection();
    // Update uses `camera` unchecked, so it is set as soon as the component is added.
    camera->Object()->Add<LevelView>()->camera = camera;
}

void LevelView::Update() { camera->Execute(); }
