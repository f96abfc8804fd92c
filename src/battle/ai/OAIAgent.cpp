/*
 * Drives one computer player from its set-up to its disposal. Initialize must come first: it
 * chooses the behaviour and sets the first time to act. Execute can then be called as often as
 * wanted, since it returns at once until that time has passed; after that it refreshes the context
 * and the evaluator, lets the behaviour choose an action and raises the move as an event. After
 * Dispose, it does nothing until the next Initialize.
 */
#include "battle/ai/OAIAgent.h"

#include "battle/ai/OAIAction.h"
#include "battle/ai/OAIBehaviour.h"
#include "battle/ai/OAISettings.h"
#include "battle/groups/SpaceshipGroupController.h"
#include "battle/planets/PlanetController.h"
#include "battle/players/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/LevelController.h"
#include "levels/data/LevelData.h"

void OAIAgent::Initialize(const PlayerData* playerData) {
    agentBehaviour = GetDesiredBehaviour(playerData->Name());
    Require(agentBehaviour, "the level's check lets no opponent without a behaviour through");

    const LevelController* level = LevelController::Current();
    agentContext.Initialize(playerData, level->PlanetController()->Data(), level->SpaceshipGroupController()->Data());
    // Reads the behaviour's cooldown, so it needs the behaviour set above. The first move thus
    // waits for a cooldown too.
    UpdateExecutionTime();
}

void OAIAgent::Execute() {
    if (!agentBehaviour || !IsActionTime()) return;
    // Set before the event is raised: a handler that disposes of this agent clears the behaviour,
    // which this call dereferences.
    UpdateExecutionTime();

    agentContext.Refresh();
    agentEvaluator.Refresh();
    const OAIActionResult result = agentBehaviour->Evaluate(agentContext, agentEvaluator)->Execute(agentContext);
    if (!result.IsEmpty()) RaiseOnMoveRequest(result);
}

void OAIAgent::Dispose() {
    agentBehaviour = nullptr;
    // Drops the pointers into the level's records along with the lists.
    agentContext = {};
    agentEvaluator.Refresh();
}

bool OAIAgent::IsActionTime() const { return Time::PreciseNow() > nextExecutionTime; }

const OAIBehaviour* OAIAgent::GetDesiredBehaviour(PlayerName playerName) {
    const auto& custom = LevelController::Current()->LevelData()->CustomAISettings();
    const OAIBehaviour* behaviour = custom ? custom->GetPlayerBehaviour(playerName) : nullptr;
    return behaviour ? behaviour : SettingsConnector::Instance()->AISettings()->GetPlayerBehaviour(playerName);
}

void OAIAgent::UpdateExecutionTime() { nextExecutionTime = Time::PreciseNow() + agentBehaviour->Cooldown(); }

void OAIAgent::RaiseOnMoveRequest(const OAIActionResult& result) const {
    OnMoveRequest(result.FromPlanetId, result.ToPlanetId);
}
