/*
 * Turns the ship counts of the groups at a planet into a sharp-edged gradient and a set of labels.
 * PrepareForAttack copies the group list, subscribes to the counts, sorts and draws. A later count
 * change drops empty groups and redraws while at least two remain. Reset ends the subscriptions,
 * so it has to run before the list is replaced.
 */
#include "battle/info/PlanetInfoGraphAttackHelper.h"

#include <algorithm>
#include <array>

#include "battle/groups/SpaceshipGroupData.h"
#include "battle/info/PlanetInfoGraph.h"
#include "battle/info/PlanetInfoGraphGradientHelper.h"
#include "battle/info/PlanetInfoProgressTrackerLabel.h"
#include "battle/players/PlayerColor.h"
#include "engine/render/effects/Line.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float LabelOffsetFromTargetPosition = 0.6f;

}  // namespace

Vec3 PlanetInfoGraphAttackHelper::LabelPosition(float turns) {
    return PlanetInfoGraph::Direction(turns) * (PlanetInfoGraph::CircleRadius + LabelOffsetFromTargetPosition);
}

void PlanetInfoGraphAttackHelper::Initialize(Line* ring, const std::vector<Ref<Label>>& labels) {
    markerLineRenderer = ring;
    progressTrackerLabels = labels;
    HideLabels();
}

void PlanetInfoGraphAttackHelper::PrepareForAttack(OrbitingGroups groupsOnPlanet, PlayerName planetOwnerName) {
    Reset();
    // The copied shared pointers keep the groups alive for RemoveAll, whatever becomes of the
    // caller's list.
    spaceshipGroupDatas.assign(groupsOnPlanet.begin(), groupsOnPlanet.end());
    for (const auto& group : spaceshipGroupDatas) {
        group->OnCountChanged.Add(this, &PlanetInfoGraphAttackHelper::Group_OnCountChanged);
    }
    ownerName = planetOwnerName;
    Sort();
    Draw();
}

void PlanetInfoGraphAttackHelper::Reset() {
    HideLabels();
    for (const auto& group : spaceshipGroupDatas) group->OnCountChanged.RemoveAll(this);
    spaceshipGroupDatas.clear();
}

void PlanetInfoGraphAttackHelper::Group_OnCountChanged() {
    HideLabels();
    std::erase_if(spaceshipGroupDatas, [this](const auto& group) {
        if (group->Count() > 0) return false;
        group->OnCountChanged.RemoveAll(this);
        return true;
    });
    // With fewer than two groups left there is no fight to show: the labels stay hidden and the
    // ring keeps its last gradient.
    if (spaceshipGroupDatas.size() < 2) return;

    Sort();
    Draw();
}

// By insertion, which keeps equal groups in their order and needs no memory.
void PlanetInfoGraphAttackHelper::Sort() {
    // The owner ranks below any count and so comes first: counts of 20, 30 (the owner's) and 5 end
    // up as 30, 5, 20.
    const auto rank = [this](const auto& group) { return group->OwnerName() == ownerName ? -1 : group->Count(); };
    const auto first = spaceshipGroupDatas.begin();
    for (auto next = first; next != spaceshipGroupDatas.end(); ++next) {
        std::rotate(std::ranges::upper_bound(first, next, rank(*next), {}, rank), next, next + 1);
    }
}

void PlanetInfoGraphAttackHelper::Draw() {
    int totalShipsOnPlanet = 0;
    for (const auto& group : spaceshipGroupDatas) totalShipsOnPlanet += group->Count();
    // Besides a division by zero, this keeps an empty list away from the front() below.
    if (totalShipsOnPlanet == 0) return;

    const auto shareOf = [&](const auto& group) {
        return static_cast<float>(group->Count()) / static_cast<float>(totalShipsOnPlanet);
    };
    std::array<Gradient::ColorKey, Gradient::MaxKeys> keys;
    size_t keyCount = 0;
    // Starting half an arc before the top centres the first group there. With 10 and 30 ships the
    // shares are 0.25 and 0.75, so the arcs end at 0.125 and 0.875, and the labels stand at 0 and
    // 0.5.
    float arcStart = -shareOf(spaceshipGroupDatas.front()) / 2;
    for (const auto& group : spaceshipGroupDatas) {
        ShowLabel(*group, arcStart + shareOf(group) / 2);
        arcStart += shareOf(group);
        keys.at(keyCount++) = {arcStart, PlayerColor(group->OwnerName())};
    }
    // The top cuts the first arc in two, so its other half, from 0.875 to 1 in that example, needs
    // a key of its own.
    keys.at(keyCount++) = {1, keys.front().value};
    markerLineRenderer->SetGradient(PlanetInfoGraphGradientHelper::CreateGradientForAttack({keys.data(), keyCount}));
}

void PlanetInfoGraphAttackHelper::ShowLabel(const SpaceshipGroupData& group, float turns) {
    // An index equal to the size means a player not seen before, who takes the next label and
    // keeps it in later fights, since Reset leaves this list alone.
    const size_t index = std::ranges::find(labelledPlayers, group.OwnerName()) - labelledPlayers.begin();
    Label* label = progressTrackerLabels.at(index);
    if (index == labelledPlayers.size()) {
        labelledPlayers.push_back(group.OwnerName());
        label->SetColor(PlayerColor(group.OwnerName()));
    }
    label->SetCountText(group.Count());
    label->Object()->SetLocalPosition(LabelPosition(turns));
    label->Object()->SetActive(true);
}

void PlanetInfoGraphAttackHelper::HideLabels() {
    for (Label* label : progressTrackerLabels) label->Object()->SetActive(false);
}
