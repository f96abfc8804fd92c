/*
 * Keeps the state of one planet apart from its scene object, so rules and views can share it.
 * Readers use the const accessors and subscribe to events; writers go through the object that
 * Setter returns, whose methods change a field and name the event that belongs to it. Records are
 * held by shared_ptr, and so are the groups in orbit, while accessors for a single group hand out
 * plain pointers.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/RecordSetter.h"
#include "battle/planets/PlanetOrbitData.h"
#include "battle/planets/PlanetStatus.h"
#include "battle/planets/PlanetType.h"
#include "battle/planets/tasks/PlanetTask.h"
#include "engine/core/Math.h"
#include "foundation/settings/PlayerName.h"

class IPlanetDataSetter;
class SpaceshipGroupData;

// The observable record of one planet: what it is, who holds it, and what goes on there now. A planet that dies keeps
// its record.
class PlanetData final : public Shared<PlanetData> {
public:
    // The id of a record that has not been given one.
    static constexpr int BlankPlanetId = -1;
    // Ownership counts up to this value, as a percentage does; reaching it is what the planet
    // treats as a capture.
    static constexpr int FullOwnership = 100;

    // Events without arguments tell only which value was written. Handlers read the new value from
    // the record.
    Event<> OnIdChanged;
    Event<> OnTypeChanged;
    Event<> OnRingTypeChanged;
    Event<> OnStatusChanged;
    Event<> OnStatusSettingsChanged;
    Event<> OnOwnerNameChanged;
    Event<> OnColonizatorNameChanged;
    Event<> OnOwnershipChanged;
    Event<> OnPopulationChanged;
    Event<> OnInitialSpaceshipsCountChanged;
    Event<> OnPositionChanged;
    Event<> OnRotationChanged;
    Event<> OnIsStartingPlanetChanged;
    Event<> OnHasOrbitChanged;
    Event<> OnOrbitDataChanged;
    Event<> OnHasSatelliteChanged;
    Event<> OnSatellitePositionChanged;
    Event<PlayerName, PlayerName> OnOwnerNameChangedDetailed;  // former and new owner; follows OnOwnerNameChanged
    Event<> OnOrbitingSpaceshipGroupsChanged;                  // precedes the next two
    Event<SpaceshipGroupData*> OnOrbitingSpaceshipGroupsAdded;
    Event<SpaceshipGroupData*> OnOrbitingSpaceshipGroupsRemoved;
    // The list of tasks is already updated when this is raised, so TasksContains agrees with the
    // flag unless another handler has changed it since.
    Event<PlanetTask::Name, bool> OnTaskChanged;  // true when the task was added

    // Not const, so whoever holds a pointer to a const record can read and compare but not write.
    // The result refers to this record and must not outlive it.
    IPlanetDataSetter Setter();

    int Id() const { return id; }
    PlanetType Type() const { return type; }
    PlanetRingType RingType() const { return ringType; }
    PlanetStatus Status() const { return status; }
    const std::vector<PlanetStatusSettingsEntry>& StatusSettings() const { return statusSettings; }
    PlayerName OwnerName() const { return ownerName; }
    PlayerName ColonizatorName() const { return colonizatorName; }
    int Ownership() const { return ownership; }
    int Population() const { return population; }
    int InitialSpaceshipsCount() const { return initialSpaceshipsCount; }
    Vec3 Position() const { return position; }
    Quat Rotation() const { return rotation; }
    bool IsStartingPlanet() const { return isStartingPlanet; }
    bool HasOrbit() const { return hasOrbit; }
    const std::optional<PlanetOrbitData>& OrbitData() const { return orbitData; }
    bool HasSatellite() const { return hasSatellite; }
    Vec3 SatellitePosition() const { return satellitePosition; }

    // In the order of their arrival.
    const std::vector<std::shared_ptr<SpaceshipGroupData>>& OrbitingSpaceshipGroups() const {
        return orbitingSpaceshipGroups;
    }
    int OrbitingSpaceshipGroupsCount() const { return static_cast<int>(orbitingSpaceshipGroups.size()); }
    // An index outside the list throws. The pointer does not keep the group alive; call
    // shared_from_this on the group to hold it beyond its stay here.
    SpaceshipGroupData* OrbitingSpaceshipGroupsAtIndex(int index) const {
        return orbitingSpaceshipGroups.at(index).get();
    }

    // A reference to the live list: adding or removing a task while looping over it invalidates
    // the iterators.
    const std::vector<PlanetTask::Name>& Tasks() const { return tasks; }
    int TasksCount() const { return static_cast<int>(tasks.size()); }
    PlanetTask::Name TaskAtIndex(int index) const { return tasks.at(index); }
    bool TasksContains(PlanetTask::Name task) const;

private:
    // The setter writes the private fields directly, which leaves it as the one way in from
    // outside.
    friend class IPlanetDataSetter;

    int id = BlankPlanetId;  // unique within the level
    PlanetType type = PlanetType::None;
    PlanetRingType ringType = PlanetRingType::None;
    PlanetStatus status = PlanetStatus::Alive;
    // The first entry's source status is the one a planet is put in when its chain is replaced.
    std::vector<PlanetStatusSettingsEntry> statusSettings;  // empty: the status never changes by itself
    // None means that nobody holds the planet, which also keeps it from producing.
    PlayerName ownerName = PlayerName::None;
    // Kept apart from the owner, since a planet can be held by one player while another gains
    // ownership. None when nobody is colonizing.
    PlayerName colonizatorName = PlayerName::None;
    int ownership = 0;   // the colonizator's progress; it stays full after the capture
    int population = 0;  // sets the size, and adds to the owner's population limit
    int initialSpaceshipsCount = 0;
    // Written back by the scene planet as it moves along its orbit, so it is the current place and
    // not just the starting one.
    Vec3 position;  // relative to the world root, like the rotation and the satellite
    Quat rotation;
    bool isStartingPlanet = false;
    // Set separately from the orbit data. The planet gets an orbit only when this is true and the
    // data is not empty.
    bool hasOrbit = false;
    std::optional<PlanetOrbitData> orbitData;
    // Set when the planet is spawned: true for the human player's planets, false for the others.
    bool hasSatellite = false;
    // Follows the satellite in the scene, which reports each move.
    Vec3 satellitePosition;
    // Shared, so a group stays valid while it is listed here. Holds a group at most once.
    std::vector<std::shared_ptr<SpaceshipGroupData>> orbitingSpaceshipGroups;
    // Holds a task at most once; the scene planet starts and stops its running tasks to match.
    std::vector<PlanetTask::Name> tasks;
};

using PlanetDataList = std::vector<std::shared_ptr<PlanetData>>;

// A short-lived handle for writing. Each plain setter passes the field, the new value and the
// matching event to Write; a new field needs all three, plus a line in PlanetDataExtensions::Copy
// if levels should store it.
class IPlanetDataSetter final : public RecordSetter<PlanetData> {
public:
    using RecordSetter::RecordSetter;

    void SetId(int value) { Write(record.id, value, record.OnIdChanged); }
    void SetType(PlanetType value) { Write(record.type, value, record.OnTypeChanged); }
    void SetRingType(PlanetRingType value) { Write(record.ringType, value, record.OnRingTypeChanged); }
    void SetStatus(PlanetStatus value) { Write(record.status, value, record.OnStatusChanged); }
    // Taken by value and moved on, so a caller's own list is copied once and a temporary not at
    // all.
    void SetStatusSettings(std::vector<PlanetStatusSettingsEntry> value) {
        Write(record.statusSettings, std::move(value), record.OnStatusSettingsChanged);
    }
    void SetOwnerName(PlayerName value);
    void SetColonizatorName(PlayerName value) { Write(record.colonizatorName, value, record.OnColonizatorNameChanged); }
    void SetOwnership(int value) { Write(record.ownership, value, record.OnOwnershipChanged); }
    void SetPopulation(int value) { Write(record.population, value, record.OnPopulationChanged); }
    void SetInitialSpaceshipsCount(int value) {
        Write(record.initialSpaceshipsCount, value, record.OnInitialSpaceshipsCountChanged);
    }
    void SetPosition(Vec3 value) { Write(record.position, value, record.OnPositionChanged); }
    void SetRotation(Quat value) { Write(record.rotation, value, record.OnRotationChanged); }
    void SetIsStartingPlanet(bool value) { Write(record.isStartingPlanet, value, record.OnIsStartingPlanetChanged); }
    void SetHasOrbit(bool value) { Write(record.hasOrbit, value, record.OnHasOrbitChanged); }
    void SetOrbitData(std::optional<PlanetOrbitData> value) {
        Write(record.orbitData, std::move(value), record.OnOrbitDataChanged);
    }
    void SetHasSatellite(bool value) { Write(record.hasSatellite, value, record.OnHasSatelliteChanged); }
    void SetSatellitePosition(Vec3 value) { Write(record.satellitePosition, value, record.OnSatellitePositionChanged); }

    // Adding what is listed, or removing what is not, raises nothing.
    void OrbitingSpaceshipGroupsAdd(SpaceshipGroupData* group);
    // The group must be held by a shared_ptr, since the list is searched by shared pointer.
    void OrbitingSpaceshipGroupsRemove(SpaceshipGroupData* group);
    void TasksAdd(PlanetTask::Name task);
    void TasksRemove(PlanetTask::Name task);
};

// Defined down here because it returns the setter by value, which needs the complete class.
inline IPlanetDataSetter PlanetData::Setter() { return IPlanetDataSetter(*this); }
