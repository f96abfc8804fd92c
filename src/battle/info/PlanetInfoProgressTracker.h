#pragma once

#include "battle/info/PlanetInfoGraphAttackHelper.h"
#include "engine/scene/Component.h"

class PlanetInfoGraph;
class PlanetInfoProgressTrackerColonizedLabel;

// Tells what goes on at a planet: one label while it produces, a filling ring too while it is colonised, and an arc and
// a label for each player in a fight. The planet sets the state as its tasks start, and has the visuals follow when its
// groups change.
class PlanetInfoProgressTracker final : public Component {
public:
    enum class TrackerState { None, Production, Attack, Colonizing };

    void Declare(Fields& fields) override;

    void Initialize();
    void Execute();
    void ToggleVisibility(bool isEnabled);

    void SetToProductionState() { trackerState = TrackerState::Production; }
    void SetToProductionStateAndShowVisuals(OrbitingGroups groups, PlayerName ownerName);
    void SetToColonizationState() { trackerState = TrackerState::Colonizing; }
    void SetToAttackState() { trackerState = TrackerState::Attack; }
    // After a fight that leaves nobody colonising.
    void HandlePostAttack();

    void UpdateVisuals(OrbitingGroups groups, PlayerName ownerName);
    void SetColonizationProgress(int progress);
    void ShowColonizedLabel(bool instantly);
    void HideColonizedLabel();

private:
    void ShowProductionVisuals(OrbitingGroups groups);
    void ShowColonizationVisuals(OrbitingGroups groups);
    void ShowAttackVisuals(OrbitingGroups groups, PlayerName ownerName);

    Ref<PlanetInfoGraph> graph;
    Ref<PlanetInfoProgressTrackerColonizedLabel> colonizedLabel;

    TrackerState trackerState = TrackerState::None;
};
