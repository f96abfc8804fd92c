#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/settings/PlayerName.h"

class Line;
class PlanetInfoProgressTrackerLabel;
class SpaceshipGroupData;

using OrbitingGroups = std::span<const std::shared_ptr<SpaceshipGroupData>>;

// Shows a fight on a planet's ring: an arc for each group, as long as its share of the ships, with its count at the
// middle. The first arc straddles the top and is the owner's, if there is one; the others follow clockwise, smallest
// first.
class PlanetInfoGraphAttackHelper final : public Tracked {
public:
    using Label = PlanetInfoProgressTrackerLabel;

    // Where a label stands, `turns` clockwise from the top.
    static Vec3 LabelPosition(float turns);

    void Initialize(Line* ring, const std::vector<Ref<Label>>& labels);
    // Follows the groups' counts until the next Reset.
    void PrepareForAttack(OrbitingGroups groupsOnPlanet, PlayerName planetOwnerName);
    void Reset();

private:
    void Group_OnCountChanged();
    void Sort();
    void Draw();
    void ShowLabel(const SpaceshipGroupData& group, float turns);
    void HideLabels();

    Ref<Line> markerLineRenderer;
    std::vector<Ref<Label>> progressTrackerLabels;
    std::vector<PlayerName> labelledPlayers;                               // each keeps the label of the same index
    std::vector<std::shared_ptr<SpaceshipGroupData>> spaceshipGroupDatas;  // in the order of their arcs
    PlayerName ownerName = PlayerName::None;
};
