#pragma once

#include <vector>

#include "battle/info/PlanetInfoGraphAttackHelper.h"
#include "battle/info/PlanetInfoGraphColonizationHelper.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// The ring around a planet. It grows in to show a fight or a colonisation, and shrinks away afterwards.
class PlanetInfoGraph final : public Component {
public:
    static constexpr float CircleRadius = 3.6f;

    // From the centre to the place `turns` clockwise from the top, as the camera sees it. Its length is 1.
    static Vec3 Direction(float turns);
    static Vec3 GetTopCenterPositionOnGraph() { return PlanetInfoGraphAttackHelper::LabelPosition(0); }

    void Declare(Fields& fields) override;

    void Initialize();
    void Execute() { graphColonizationHelper.Execute(); }

    void SetColor(Color color, float alpha);
    void ResetGraph();
    void PrepareForAttack(OrbitingGroups groupsOnPlanet, PlayerName ownerName);
    // The player who colonised last goes on from the fill there was; any other starts with an empty ring.
    void PrepareForColonizing(PlayerName colonizerName);
    void SetColonizerColor(Color color) { graphColonizationHelper.SetColonizerColor(color); }
    void SetProgress(int progress) { graphColonizationHelper.SetProgress(progress); }
    void StopColonization() { graphColonizationHelper.SetColonizing(false); }

private:
    void DrawRing();
    void ToggleLineRenderer(bool enable);

    float scaleDuration = 0.3f;
    Ref<Line> markerLineRenderer;
    std::vector<Ref<PlanetInfoProgressTrackerLabel>> progressTrackerLabels;

    PlanetInfoGraphAttackHelper graphAttackHelper;
    PlanetInfoGraphColonizationHelper graphColonizationHelper;
    Tween scaleTween;
    PlayerName planetColonizer = PlayerName::None;
};
