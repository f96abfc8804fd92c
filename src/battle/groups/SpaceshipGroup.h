#pragma once

#include <memory>
#include <vector>

#include "battle/groups/SpaceshipGroupData.h"
#include "battle/movement/MovementHelper.h"
#include "engine/scene/Component.h"

class Spaceship;
class SpaceshipGroupFXAndSFXManager;

// The view of one group: its own object is the leader, and it holds one ship for each of the record's Count.
class SpaceshipGroup final : public Component {
public:
    Event<SpaceshipGroupData*> OnMovedToPlanet;

    void Declare(Fields& fields) override;

    // Makes room for `count` ships; it grows when the record asks for more.
    void Initialize(SpaceshipGroupData* record, int count);
    void Dispose();
    // Ends the view but leaves its effects playing. Ships that it still holds are the pool's to destroy.
    void DiscardGroup();

    // Takes over the other view's ships where they are. The caller then sets both records' counts.
    void ConsumeSpaceshipGroupSpaceships(SpaceshipGroup* spaceshipGroup);

    SpaceshipGroupData* Data() const { return data.get(); }  // null once discarded
    VX::Spaceship::Movement::MovementHelper* MovementHelper() { return &movementHelper; }
    SpaceshipGroupFXAndSFXManager* FXAndSFXManager() const { return fxAndSfxManager; }
    const std::vector<Ref<Spaceship>>& Spaceships() const { return spaceships; }

private:
    static constexpr float DyingTimeMax = 2.6f;
    static constexpr float DyingTimeStep = 0.1f;
    static constexpr float NonOrbitingSpawnRadius = 0.2f;
    static constexpr int MaxShootingSpaceships = 20;

    void Data_OnCountChanged();
    void Data_OnTargetPlanetIdChanged();
    void Data_OnMovementTypeChanged();
    void Data_OnIsDyingChanged();
    void Data_OnIsShootingChanged();

    int SpaceshipCount() const { return static_cast<int>(spaceships.size()); }
    float SpawnRadius() const;
    void SpawnSpaceship(float radius);
    void AddSpaceship(Spaceship* spaceship);
    Spaceship* RemoveLastSpaceship();
    void ExplodeLastSpaceship();
    Routine Die();

    std::shared_ptr<SpaceshipGroupData> data;
    std::vector<Ref<Spaceship>> spaceships;
    Ref<SpaceshipGroupFXAndSFXManager> fxAndSfxManager;
    VX::Spaceship::Movement::MovementHelper movementHelper;
    bool isDying = false;
};
