#pragma once

#include <memory>
#include <vector>

#include "battle/RecordSetter.h"
#include "engine/core/Math.h"
#include "foundation/settings/PlayerName.h"

class IReinforcementSpawnPointDataSetter;

// The observable record of a place where, at a set time, a group comes into being and flies to a planet.
class ReinforcementSpawnPointData final : public Shared<ReinforcementSpawnPointData> {
public:
    static constexpr int BlankSpawnPointId = -1;
    static constexpr int DefaultNumberOfUnits = 10;
    static constexpr int DefaultTimeToArrive = 6;

    Event<> OnIdChanged;
    Event<> OnTargetPlanetIdChanged;
    Event<> OnOwnerNameChanged;
    Event<> OnNumberOfUnitsChanged;
    Event<> OnTimeToArriveChanged;
    Event<> OnTimeToAppearChanged;
    Event<> OnPositionChanged;
    Event<> OnRotationChanged;
    Event<> OnIsPermanentChanged;

    IReinforcementSpawnPointDataSetter Setter();

    int Id() const { return id; }
    int TargetPlanetId() const { return targetPlanetId; }
    PlayerName OwnerName() const { return ownerName; }
    int NumberOfUnits() const { return numberOfUnits; }
    int TimeToArrive() const { return timeToArrive; }
    int TimeToAppear() const { return timeToAppear; }
    Vec3 Position() const { return position; }
    Quat Rotation() const { return rotation; }
    bool IsPermanent() const { return isPermanent; }

private:
    friend class IReinforcementSpawnPointDataSetter;

    int id = BlankSpawnPointId;
    int targetPlanetId = -1;
    PlayerName ownerName = PlayerName::None;
    int numberOfUnits = DefaultNumberOfUnits;
    int timeToArrive = DefaultTimeToArrive;  // seconds from the start until the group is made
    int timeToAppear = 0;                    // seconds from the start until the point is shown
    Vec3 position;                           // relative to the world root, like the rotation
    Quat rotation;
    bool isPermanent = false;  // part of the level; otherwise a reward, used only once it is earned
};

using ReinforcementSpawnPointDataList = std::vector<std::shared_ptr<ReinforcementSpawnPointData>>;

class IReinforcementSpawnPointDataSetter final : public RecordSetter<ReinforcementSpawnPointData> {
public:
    using RecordSetter::RecordSetter;

    void SetId(int value) { Write(record.id, value, record.OnIdChanged); }
    void SetTargetPlanetId(int value) { Write(record.targetPlanetId, value, record.OnTargetPlanetIdChanged); }
    void SetOwnerName(PlayerName value) { Write(record.ownerName, value, record.OnOwnerNameChanged); }
    void SetNumberOfUnits(int value) { Write(record.numberOfUnits, value, record.OnNumberOfUnitsChanged); }
    void SetTimeToArrive(int value) { Write(record.timeToArrive, value, record.OnTimeToArriveChanged); }
    void SetTimeToAppear(int value) { Write(record.timeToAppear, value, record.OnTimeToAppearChanged); }
    void SetPosition(Vec3 value) { Write(record.position, value, record.OnPositionChanged); }
    void SetRotation(Quat value) { Write(record.rotation, value, record.OnRotationChanged); }
    void SetIsPermanent(bool value) { Write(record.isPermanent, value, record.OnIsPermanentChanged); }
};

inline IReinforcementSpawnPointDataSetter ReinforcementSpawnPointData::Setter() {
    return IReinforcementSpawnPointDataSetter(*this);
}

class ReinforcementSpawnPointDataExtensions {
public:
    static int GetTimeToArriveAfterAppearing(const ReinforcementSpawnPointData* data);
    static bool HasHumanOwner(const ReinforcementSpawnPointData* data);
    // The same values, without the subscribers.
    static std::shared_ptr<ReinforcementSpawnPointData> Copy(const ReinforcementSpawnPointData* data);
};
