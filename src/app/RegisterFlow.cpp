#include "app/Registration.h"
#include "app/Showcase.h"
#include "engine/content/Types.h"
#include "flow/BattleDriver.h"
#include "flow/GameManager.h"

void RegisterFlow(StartupHooks&) { Types::Add<BattleDriver, GameManager, Showcase>(); }
