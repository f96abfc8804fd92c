#include "app/Registration.h"
#include "app/Showcase.h"
#include "engine/content/Types.h"
#include "flow/BattleDriver.h"
#include "flow/GameManager.h"
#include "flow/camera/CameraController.h"
#include "flow/camera/OverlayCameraStackJoiner.h"
#include "flow/input/GeneralInputReceiver.h"
#include "flow/input/MovementTester.h"
#include "flow/loading/BaseLoader.h"
#include "flow/loading/SceneLoader.h"

void RegisterFlow(StartupHooks&) {
    Types::Add<CameraController, GeneralInputReceiver, MovementTester, OverlayCameraStackJoiner>();
    Types::Add<BaseLoader, SceneLoader>();
    Types::Add<BattleDriver, GameManager, Showcase>();
}
