/*
 * Draws the ring as a line of fixed points and leaves its colouring during a fight or a
 * colonisation to one of two helpers. Both write gradients to the same line, so preparing one
 * state first stops the other. Initialize must come before the rest, since it gives the helpers
 * the line. Showing and hiding share one scale tween.
 */
#include "battle/info/PlanetInfoGraph.h"

#include "battle/info/PlanetInfoGraphGradientHelper.h"
#include "battle/info/PlanetInfoProgressTrackerLabel.h"
#include "engine/content/Fields.h"
#include "engine/render/effects/Line.h"

namespace {

constexpr int RingPositionCount = 100;
constexpr size_t PlayerCount = 4;

}  // namespace

// Sine gives x and cosine gives y, so 0 turns is (0, 1, 0) and 0.25 turns is (1, 0, 0).
Vec3 PlanetInfoGraph::Direction(float turns) {
    const float angle = turns * 2 * Math::Pi;
    return {std::sin(angle), std::cos(angle), 0};
}

void PlanetInfoGraph::Declare(Fields& fields) {
    fields.Add("scaleDuration", scaleDuration);
    fields.Add("markerLineRenderer", markerLineRenderer);
    fields.Required("progressTrackerLabels", progressTrackerLabels);
    fields.Check(
        "progressTrackerLabels", [this] { return progressTrackerLabels.size() >= PlayerCount; },
        "each of the four players needs a label");
}

void PlanetInfoGraph::Initialize() {
    DrawRing();
    markerLineRenderer->Object()->SetActive(false);
    markerLineRenderer->Object()->SetLocalScale(0);

    graphAttackHelper.Initialize(markerLineRenderer, progressTrackerLabels);
    graphColonizationHelper.Initialize(markerLineRenderer);
    // A ring that has filled up shrinks away without a call from outside.
    graphColonizationHelper.OnGraphColonizationComplete.Add(this, [this] { ToggleLineRenderer(false); });
}

void PlanetInfoGraph::SetColor(Color color, float alpha) {
    markerLineRenderer->SetGradient(PlanetInfoGraphGradientHelper::CreateSingleColorGradient(color, alpha));
}

void PlanetInfoGraph::ResetGraph() {
    graphAttackHelper.Reset();
    StopColonization();
    ToggleLineRenderer(false);
}

void PlanetInfoGraph::PrepareForAttack(OrbitingGroups groupsOnPlanet, PlayerName ownerName) {
    StopColonization();
    ToggleLineRenderer(true);
    graphAttackHelper.PrepareForAttack(groupsOnPlanet, ownerName);
}

void PlanetInfoGraph::PrepareForColonizing(PlayerName colonizerName) {
    graphAttackHelper.Reset();
    if (colonizerName != planetColonizer) {
        // The colonisation helper draws nothing until progress reaches 1, so whatever the line
        // showed before has to be cleared here.
        SetColor(Color::Clear, 0);
        graphColonizationHelper.Restart();
    }
    planetColonizer = colonizerName;
    graphColonizationHelper.SetColonizing(true);
    ToggleLineRenderer(true);
}

void PlanetInfoGraph::DrawRing() {
    markerLineRenderer->SetPositionCount(RingPositionCount);
    for (int index = 0; index < RingPositionCount; ++index) {
        // The points stop at 0.99 turns, so the last does not repeat the first.
        markerLineRenderer->SetPosition(index, Direction(static_cast<float>(index) / RingPositionCount) * CircleRadius);
    }
}

void PlanetInfoGraph::ToggleLineRenderer(bool enable) {
    SceneObject* ring = markerLineRenderer->Object();
    // A shrink still running would switch the ring off when it ended, even after a newer call to
    // show it.
    scaleTween.Kill();
    if (enable) {
        ring->SetActive(true);
        scaleTween = Tween::Scale(this, ring, Vec3(1), scaleDuration).Eased(Ease::OutBack);
    } else {
        scaleTween = Tween::Scale(this, ring, Vec3(0), scaleDuration).Eased(Ease::InBack).OnComplete([ring] {
            ring->SetActive(false);
        });
    }
}
