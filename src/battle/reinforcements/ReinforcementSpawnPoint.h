#pragma once

#include <memory>
#include <vector>

#include "battle/reinforcements/ReinforcementSpawnPointData.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Line;
class ParticleSystem;
class PlanetData;
class SpaceshipGroup;

// Plays one reinforcement, in game time: a glowing point and a line to the target appear, a group comes into being
// there and is sent off, and the point dies down.
class ReinforcementSpawnPoint final : public Component {
public:
    Event<ReinforcementSpawnPoint*> OnReinforcementSpawned;  // the group has been sent
    Event<ReinforcementSpawnPoint*> OnPointDisabled;         // it has finished, and its object is inactive

    void Declare(Fields& fields) override;

    // The object must be in its place already. Nothing shows until AnimateIn.
    void Initialize(std::shared_ptr<const ReinforcementSpawnPointData> spawnPointData);
    // Starts the timeline, or starts it over.
    void AnimateIn();
    void Kill();

    const ReinforcementSpawnPointData* Data() const { return data.get(); }
    // From 0 before AnimateIn to 1 once the group has been sent.
    float GetProgress() const;

private:
    void AppearPointAndAnimateLine();
    void CreateSpaceshipGroup();
    void MoveSpaceshipGroupAndAnimateOutLine();
    void DieDown();
    void Disable();

    void ConfigureColors();
    void ConfigureLinePosition();
    void FadeLine(float from, float to);

    Ref<ParticleSystem> pointParticles;
    Ref<ParticleSystem> spawnParticles;
    std::vector<Ref<ParticleSystem>> ownerColoredParticles;
    Ref<Line> line;  // from its position 0, as authored, to the target

    std::shared_ptr<const ReinforcementSpawnPointData> data;
    Ref<PlanetData> targetPlanetData;
    Ref<SpaceshipGroup> spaceshipGroup;
    Tween sequence;
    Tween lineAlphaTweener;
    Tween lineOffsetTweener;
    bool isGoingToDisappear = false;
};
