/*
 * Decides what stands around a planet by its tracker state: one group's label in production, arcs
 * in a fight, a filling ring in colonisation. UpdateVisuals passes the current groups to the
 * method for that state. The graph draws the ring, while the colonised label stands for a single
 * group and is therefore hidden in a fight, where the graph has labels of its own.
 */
#include "battle/info/PlanetInfoProgressTracker.h"

#include "battle/groups/SpaceshipGroupData.h"
#include "battle/info/PlanetInfoGraph.h"
#include "battle/info/PlanetInfoProgressTrackerColonizedLabel.h"
#include "battle/planets/PlanetData.h"
#include "battle/players/PlayerColor.h"
#include "engine/content/Fields.h"

void PlanetInfoProgressTracker::Declare(Fields& fields) {
    fields.Add("graph", graph);
    fields.Add("colonizedLabel", colonizedLabel);
}

void PlanetInfoProgressTracker::Initialize() {
    graph->Initialize();
    colonizedLabel->Object()->SetLocalPosition(PlanetInfoGraph::GetTopCenterPositionOnGraph());
    HideColonizedLabel();
}

void PlanetInfoProgressTracker::Execute() { graph->Execute(); }

void PlanetInfoProgressTracker::ToggleVisibility(bool isEnabled) { Object()->SetActive(isEnabled); }

void PlanetInfoProgressTracker::SetToProductionStateAndShowVisuals(OrbitingGroups groups, PlayerName ownerName) {
    SetToProductionState();
    // A planet that starts without ships shows its owner all the same.
    colonizedLabel->SetColor(PlayerColor(ownerName));
    ShowProductionVisuals(groups);
}

void PlanetInfoProgressTracker::HandlePostAttack() {
    // Ends the attack helper's subscriptions and shrinks the ring. The production visuals are not
    // drawn here but by the next UpdateVisuals.
    graph->ResetGraph();
    SetToProductionState();
}

void PlanetInfoProgressTracker::UpdateVisuals(OrbitingGroups groups, PlayerName ownerName) {
    switch (trackerState) {
        case TrackerState::None: break;
        case TrackerState::Production: ShowProductionVisuals(groups); break;
        case TrackerState::Attack: ShowAttackVisuals(groups, ownerName); break;
        case TrackerState::Colonizing: ShowColonizationVisuals(groups); break;
    }
}

void PlanetInfoProgressTracker::SetColonizationProgress(int progress) {
    graph->SetProgress(progress);
    // The label is shown as soon as ownership is full, while the ring may still be filling
    // smoothly behind it.
    if (progress == PlanetData::FullOwnership) ShowColonizedLabel(false);
}

void PlanetInfoProgressTracker::ShowColonizedLabel(bool instantly) { colonizedLabel->Show(instantly); }

void PlanetInfoProgressTracker::HideColonizedLabel() { colonizedLabel->Hide(); }

void PlanetInfoProgressTracker::ShowProductionVisuals(OrbitingGroups groups) {
    if (groups.empty()) {
        colonizedLabel->HandleOnColonizerLeftPlanet();
        return;
    }
    // Just the first group is read, so a second one would not show in this state.
    SpaceshipGroupData* group = groups.front().get();
    const Color color = PlayerColor(group->OwnerName());
    // The reset detaches the attack helper before the colour is set; otherwise a later count
    // change could paint the fight's arcs over it.
    graph->ResetGraph();
    graph->SetColor(color, 1);
    colonizedLabel->UpdateLabelVisuals(color, group);
    ShowColonizedLabel(true);
}

void PlanetInfoProgressTracker::ShowColonizationVisuals(OrbitingGroups groups) {
    if (groups.empty()) {
        colonizedLabel->HandleOnColonizerLeftPlanet();
        return;
    }
    SpaceshipGroupData* group = groups.front().get();
    const Color color = PlayerColor(group->OwnerName());
    ShowColonizedLabel(false);
    graph->SetColonizerColor(color);
    // Repeated updates for the same coloniser keep the fill, so this may run whenever the groups
    // change.
    graph->PrepareForColonizing(group->OwnerName());
    colonizedLabel->UpdateLabelVisuals(color, group);
}

void PlanetInfoProgressTracker::ShowAttackVisuals(OrbitingGroups groups, PlayerName ownerName) {
    HideColonizedLabel();
    // Starts afresh from the groups given, so arrivals are picked up by calling this again, while
    // the helper follows count changes by itself.
    graph->PrepareForAttack(groups, ownerName);
}
