// The world on the simulated table.

#include <nlohmann/json.hpp>

#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/ar/ARFoundationController.h"
#include "flow/tutorials/TutorialController.h"
#include "playtest/Playtest.h"
#include "playtest/words/FlowWords.h"

namespace {

Json ReadAR(Playtest&) {
    // The rig of the AR session is what tells an AR scene from the others. Without one the state
    // is null as a whole, not an object of zeros that a script could take for real values.
    const auto* rig = Scenes::Find<ARFoundationController>();
    if (!rig) return nullptr;

    const SceneObject* world = GameManager::InstanceTransform();
    return {{"scale", rig->ARContentScale()},
            {"height", world->Position().y},
            {"yaw", world->EulerAngles().y},
            {"controlsTaught", TutorialController::IsARControlsTutorialCompleted()}};
}

}  // namespace

void PlaceWorldOnTable(Playtest& playtest) {
    constexpr float ScanTimeLimit = 20;  // seconds
    constexpr float Pinch = 2;           // centimetres
    const GameController* controller = GameManager::Instance()->GameController();
    const Vec2 center = Screen::Size() / 2.0f;

    // An orbiting satellite is taken as the sign that a surface was found, so the tap that places
    // the world has to wait for it.
    if (!playtest.RunUntil([&] { return controller->IsSatelliteOrbiting(); }, ScanTimeLimit))
        throw Failure("no surface was found");
    playtest.Tap(center);
    if (!controller->IndicatorPlaced()) throw Failure("the world was not placed");
    // Once the controls have been taught no gestures are needed, and the world stays as the tap
    // left it.
    if (TutorialController::IsARControlsTutorialCompleted()) return;

    // The two pinches are equal and opposite, 2 and then -2 centimetres, so together they cancel
    // out. The drag is not taken back.
    playtest.Drag(center, {0, -30}, 0.3f);
    playtest.Pinch(Pinch, 0.5f);
    playtest.Pinch(-Pinch, 0.5f);
    if (!TutorialController::IsARControlsTutorialCompleted())
        throw Failure("the tutorial of the AR controls did not end");
}

void AddARWords(Vocabulary& words) { words.state["ar"] = {ReadAR}; }
