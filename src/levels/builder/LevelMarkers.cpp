/*
 * Draws a level's planets and spawn points as coloured text, lines and materials in the level
 * viewer. The Display functions choose a text from the marker's data and hand it to the shared
 * base, which colours it for the owner. Text and lines correct themselves in LateUpdate, so they
 * follow a moving camera or target without being told, while skies and player materials change
 * only on a call.
 */
#include "levels/builder/LevelMarkers.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/players/PlayerColor.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/Line.h"
#include "engine/ui/Text3D.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/skybox/SkyboxSettingsContainer.h"

namespace {

using Constants = LevelPlanetMarkerConstants;

constexpr ShaderProperty SkyboxCubemapId{"_Cubemap1"};
constexpr const char* TextIsPermanent = "<color=#ff0000ff><size=300>⍟</size></color>\n";
constexpr const char* SpawnPointFormat = "<b>{0}</b>\nUnits: {1}\nTime to arrive: {2}\nTime to appear: {3}";

// Joins the durations in order: 5 and 10 give "5 + 10". With no entries the text is an ellipsis,
// so the brackets around it are never empty.
std::string Durations(std::span<const PlanetStatusSettingsEntry> statusSettings) {
    std::string text;
    for (const PlanetStatusSettingsEntry& entry : statusSettings)
        text += fmt::format("{}{}", text.empty() ? "" : " + ", entry.durationBeforeStatusChange);
    return text.empty() ? "..." : text;
}

}  // namespace

void LevelBuilderCamera::Declare(Fields& fields) {
    fields.Add("followsSceneView", followsSceneView);
    fields.Add("defaultPosition", defaultPosition);
    fields.Add("defaultRotation", defaultRotation);
}

void LevelBuilderSkyboxController::Declare(Fields& fields) { fields.Add("skyboxRenderer", skyboxRenderer); }

void LevelBuilderSkyboxController::SetSkybox(SkyboxType type) {
    const SkyboxSettingsContainer* skies = SettingsConnector::Instance()->SkyboxSettingsContainer();
    skyboxRenderer->MaterialInstance()->SetTexture(SkyboxCubemapId, skies->GetSkyboxCubemap(type));
}

// Texts

void LevelMarkerInfo::Declare(Fields& fields) { fields.Add("infoText", infoText); }

void LevelMarkerInfo::Display(std::string_view text, PlayerName ownerName) {
    infoText->SetText(text);
    infoText->SetColor(PlayerColor(ownerName));
}

// Copying the camera's rotation keeps the text parallel to the screen, rather than turning it
// towards the camera's position. Without a main camera it keeps its last rotation.
void LevelMarkerInfo::LateUpdate() {
    if (const Camera* camera = Camera::Main()) Object()->SetRotation(camera->Object()->Rotation());
}

void LevelPlanetMarkerInfo::DisplayInfo(PlanetType planetType, PlayerName ownerName, int population,
                                        int initialSpaceshipsCount, bool isStartingPlanet, bool hasDynamicStatus,
                                        std::span<const PlanetStatusSettingsEntry> statusSettings) {
    const char* ownedFormat = isStartingPlanet ? Constants::InfoFullFormatAndStartingPlanet : Constants::InfoFullFormat;
    // The later choice wins: an unset planet type overrides everything, then a missing owner,
    // which hides the ship count, and last the starting planet's heading.
    const char* format = ownerName == PlayerName::None ? Constants::InfoPartialFormat : ownedFormat;
    if (planetType == PlanetType::None) format = Constants::NotConfiguredText;

    const std::string fate =
        hasDynamicStatus ? fmt::format(Constants::InfoDynamicStatus, Durations(statusSettings)) : "";
    // The format is picked at run time, so it needs fmt::runtime. All three values are passed
    // whichever it is, since fmt ignores arguments that a format does not use.
    Display(fate + fmt::format(fmt::runtime(format), EnumName(ownerName), population, initialSpaceshipsCount),
            ownerName);
}

void LevelReinforcementMarkerInfo::DisplayInfo(PlayerName ownerName, int numberOfUnits, int timeToArrive,
                                               int timeToAppear, bool hasTargetPlanet, bool isPermanent) {
    // A spawn point needs both an owner and a target before its numbers are shown; the text still
    // takes the owner's colour.
    if (ownerName == PlayerName::None || !hasTargetPlanet) return Display(Constants::NotConfiguredText, ownerName);

    const std::string info =
        fmt::format(SpawnPointFormat, EnumName(ownerName), numberOfUnits, timeToArrive, timeToAppear);
    Display(isPermanent ? TextIsPermanent + info : info, ownerName);
}

// A spawn point's line and body

void LevelReinforcementMarkerLine::Declare(Fields& fields) {
    fields.Add("markerLine", markerLine);
    // LateUpdate moves the position with index 1 and leaves index 0 as authored, so the line must
    // have both.
    fields.Check(
        "markerLine", [this] { return markerLine->PositionCount() == 2; }, "needs two positions");
}

void LevelReinforcementMarkerLine::SetLineColourForPlayer(PlayerName playerName) {
    // Full opacity is forced, whatever alpha the player's colour has.
    markerLine->SetGradient(Gradient(PlayerColor(playerName).WithAlpha(1)));
}

void LevelReinforcementMarkerLine::LateUpdate() {
    // Tested every frame, so the line disappears when the target is cleared or its object is gone,
    // and returns with a new one.
    markerLine->SetEnabled(static_cast<bool>(targetTransform));
    if (!targetTransform) return;

    SceneObject* line = markerLine->Object();
    // The line is first turned so that its forward axis meets the target; then its end needs only
    // a length along that axis. A target 3 across and 4 ahead puts the end 5 forward.
    line->LookAt(targetTransform->Position());
    markerLine->SetPosition(1, Axis::Forward * glm::distance(line->Position(), targetTransform->Position()));
}

void LevelReinforcementMarkerVisual::MaterialSettings::Declare(Fields& fields) {
    fields.Required("PlayerName", PlayerName);
    fields.Add("Material", Material);
}

void LevelReinforcementMarkerVisual::Declare(Fields& fields) {
    fields.Add("materialSettings", materialSettings);
    fields.Check(
        "materialSettings", [this] { return Object()->Get<Renderer>() != nullptr; }, "need a renderer beside them");
}

// Has to run before Visualize, which would otherwise show the authored materials without the
// players' colours. Each entry gets its own clone, so two entries may start from the same
// material.
void LevelReinforcementMarkerVisual::Initialize() {
    for (MaterialSettings& entry : materialSettings) {
        entry.Material = entry.Material->Clone();  // the authored one is shared
        entry.Material->SetMainColor(PlayerColor(entry.PlayerName));
    }
}

void LevelReinforcementMarkerVisual::Visualize(PlayerName playerName) {
    // If a player is listed twice, the first entry is used.
    const auto entry = std::ranges::find(materialSettings, playerName, &MaterialSettings::PlayerName);
    auto* renderer = Object()->Get<Renderer>();
    // Switched both ways, so a renderer hidden for one player comes back for the next that has an
    // entry.
    renderer->SetEnabled(entry != materialSettings.end());
    if (entry != materialSettings.end()) renderer->SetSharedMaterial(entry->Material);
}
