// The camera, the human's selection, and reinforcements.

#include <nlohmann/json.hpp>

#include "battle/players/PlayerController.h"
#include "battle/players/PlayerHuman.h"
#include "battle/reinforcements/ReinforcementManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "flow/camera/CameraController.h"
#include "levels/LevelController.h"
#include "playtest/Playtest.h"

namespace {

// Null while no level is loaded.
const LevelController* LoadedLevel() {
    // A controller can be there before or after a level is, so its existence alone is not enough.
    // The readers below rely on this to take their defaults.
    const LevelController* level = LevelController::Current();
    return level && level->IsLevelLoaded() ? level : nullptr;
}

// What a watched advertisement pays out.
void GrantReward(Playtest&) {
    // This call is static and is made with or without a level. Spawn points belong to a level's
    // own manager, so they are created only if one is loaded.
    ReinforcementManager::CallForReinforcement();
    if (const LevelController* level = LoadedLevel()) level->ReinforcementManager()->CreateReinforcementSpawnPoints();
}

Json ReadCamera(Playtest&) {
    const Camera* camera = Camera::Main();
    if (!camera) return Json::object();

    const Vec3 position = camera->Object()->Position();
    // The controller is searched for from the camera's object up through its parents. A camera
    // without one reads as not zoomed in.
    const auto* orbit = camera->Object()->GetInParents<CameraController>();
    return {{"position", {position.x, position.y, position.z}},
            {"fieldOfView", camera->FieldOfView()},
            {"zoomedIn", orbit && orbit->CurrentState() == CameraController::State::ZoomedIn}};
}

Json ReadSelection(Playtest&) {
    // Without a level `enabled` is false and `planet` is NoPlanet, so both members exist at all
    // times. PlayCameraTutorial waits on `enabled`.
    const PlayerHuman* human = LoadedLevel() ? LoadedLevel()->PlayerController()->GetPlayerHuman() : nullptr;
    return {{"enabled", human && human->PlanetSelector()->detectPlanetSelection},
            {"planet", human ? human->PlanetSelector()->SelectedPlanetId() : PlayerPlanetSelector::NoPlanet}};
}

Json ReadReinforcements(Playtest&) {
    const ReinforcementManager* manager = LoadedLevel() ? LoadedLevel()->ReinforcementManager() : nullptr;
    // `earned` is static and so is known even when no level is loaded, while the other three then
    // fall back to 0 and false.
    return {{"earned", ReinforcementManager::HasReinforcement()},
            {"progress", manager ? manager->ReinforcementProgress() : 0},
            {"used", manager && manager->WasReinforcementsUsed()},
            {"coolingDown", manager && manager->IsCoolingDown()}};
}

}  // namespace

void AddControlWords(Vocabulary& words) {
    // The command takes no words, so its reader ignores them and returns GrantReward itself as the
    // action.
    words.commands["reward"] = {[](Arguments&) -> Vocabulary::Action { return GrantReward; }};
    words.state["camera"] = {ReadCamera};
    words.state["selection"] = {ReadSelection};
    words.state["reinforcements"] = {ReadReinforcements};
}
