#pragma once

#include <algorithm>

#include "battle/RecordSetter.h"
#include "engine/core/Enum.h"
#include "foundation/settings/PlayerName.h"

class ISpaceshipGroupDataSetter;

enum class SpaceshipGroupMovementType {
    Orbiting,    // around a planet where nothing goes on
    Attacking,   // around a planet that is fought over or colonised
    Travelling,  // on the way to the target
};
ENUM_NAMES(SpaceshipGroupMovementType, Orbiting, Attacking, Travelling)

// The observable record of the ships of one owner that orbit one planet, or fly to one, together. A reinforcement
// that still waits at its spawn point does neither.
class SpaceshipGroupData final : public Shared<SpaceshipGroupData> {
public:
    static constexpr int NoPlanet = -1;

    Event<> OnIdChanged;
    Event<> OnOwnerNameChanged;
    Event<> OnCountChanged;
    Event<> OnOrbitingPlanetIdChanged;
    Event<> OnTargetPlanetIdChanged;
    Event<> OnMovementTypeChanged;
    Event<> OnIsDyingChanged;
    Event<> OnIsShootingChanged;

    ISpaceshipGroupDataSetter Setter();

    int Id() const { return id; }
    PlayerName OwnerName() const { return ownerName; }
    int Count() const { return count; }
    int OrbitingPlanetId() const { return orbitingPlanetId; }
    int TargetPlanetId() const { return targetPlanetId; }
    SpaceshipGroupMovementType MovementType() const { return movementType; }
    bool IsDying() const { return isDying; }
    bool IsShooting() const { return isShooting; }

private:
    friend class ISpaceshipGroupDataSetter;

    int id = 0;
    PlayerName ownerName = PlayerName::None;
    int count = 0;  // ships; never negative
    int orbitingPlanetId = NoPlanet;
    int targetPlanetId = NoPlanet;
    SpaceshipGroupMovementType movementType = SpaceshipGroupMovementType::Orbiting;
    bool isDying = false;  // the ships explode, batch after batch, until none is left
    bool isShooting = false;
};

class ISpaceshipGroupDataSetter final : public RecordSetter<SpaceshipGroupData> {
public:
    using RecordSetter::RecordSetter;

    void SetId(int value) { Write(record.id, value, record.OnIdChanged); }
    void SetOwnerName(PlayerName value) { Write(record.ownerName, value, record.OnOwnerNameChanged); }
    void SetCount(int value) { Write(record.count, std::max(value, 0), record.OnCountChanged); }
    void SetOrbitingPlanetId(int value) { Write(record.orbitingPlanetId, value, record.OnOrbitingPlanetIdChanged); }
    void SetTargetPlanetId(int value) { Write(record.targetPlanetId, value, record.OnTargetPlanetIdChanged); }
    void SetMovementType(SpaceshipGroupMovementType value) {
        Write(record.movementType, value, record.OnMovementTypeChanged);
    }
    void SetIsDying(bool value) { Write(record.isDying, value, record.OnIsDyingChanged); }
    void SetIsShooting(bool value) { Write(record.isShooting, value, record.OnIsShootingChanged); }
};

inline ISpaceshipGroupDataSetter SpaceshipGroupData::Setter() { return ISpaceshipGroupDataSetter(*this); }

class SpaceshipGroupDataExtensions {
public:
    static bool IsTravellingToPlanet(const SpaceshipGroupData* group, int planetId) {
        return group->TargetPlanetId() == planetId;
    }
};
