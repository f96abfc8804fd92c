/*
 * Turns the nodes of a level file into the records that a battle uses. The entry structs name the
 * keys and check their values; the FieldType specialisations read each list element into such an
 * entry and keep only the record that its Build returns. Level::Declare binds these lists straight
 * to its LevelData and adds the checks that compare one list with another. GetData then gives out
 * copies, completed with the AI settings that are held beside the data.
 */
#include "levels/data/Level.h"

#include "battle/ai/OAIBehaviour.h"
#include "battle/ai/OAISettings.h"
#include "engine/content/Fields.h"
#include "levels/data/LevelCheck.h"
#include "levels/data/OrbitShape.h"
#include "levels/finale/EndSequence.h"

namespace {

// Far beyond any real level, and low enough for sums not to overflow.
constexpr int MostShips = 10'000;
constexpr int LatestSecond = 86'400;

// A planet as a level file describes it.
struct PlanetEntry {
    void Declare(Fields& fields) {
        fields.Required("id", id);
        fields.Required("type", type);
        fields.Required("at", position);
        fields.Add("rotation", rotation);
        fields.Add("ring", ringType);
        fields.Add("population", population);
        fields.Add("owner", ownerName);
        fields.Add("ships", ships);
        fields.Add("start", isStartingPlanet);
        fields.Add("orbit", orbit);
        fields.Add("fate", fate);
        fields.Check(
            "ships", [this] { return ships >= 0; }, "must not be negative");
        fields.Check(
            "ships", [this] { return ships <= MostShips; }, "are too many");
        fields.Check(
            "population", [this] { return population <= MostShips; }, "is too large");
        // Ships need an owner, but an owner needs no ships: 5 ships without an owner are rejected,
        // while an owner with 0 ships passes.
        fields.Check(
            "ships", [this] { return ships == 0 || ownerName != PlayerName::None; }, "need an owner");
        fields.Check(
            "fate", [this] { return FirstStatus() != PlanetStatus::Dead; }, "must not begin with Dead");
        // Unlike the checks above, this one and the next word their own mistake: they return a
        // text, which is empty when nothing is wrong.
        fields.Check("type", [this] { return VX::Level::Data::LevelCheck::FindPlanetTypeMistake(type); });
        fields.Check("ring", [this] { return VX::Level::Data::LevelCheck::FindRingMistake(ringType); });
    }

    // Both the check on "fate" and Build ask here, so the status that is checked is the one the
    // planet begins with.
    PlanetStatus FirstStatus() const { return fate.empty() ? PlanetStatus::Alive : fate.front().sourceStatus; }

    std::shared_ptr<PlanetData> Build() const {
        auto planet = std::make_shared<PlanetData>();
        IPlanetDataSetter setter = planet->Setter();
        setter.SetId(id);
        setter.SetType(type);
        setter.SetRingType(ringType);
        setter.SetStatus(FirstStatus());
        setter.SetStatusSettings(fate);
        setter.SetOwnerName(ownerName);
        // Ownership has no key of its own. It follows from the owner: none for an unowned planet,
        // full for an owned one.
        setter.SetOwnership(ownerName == PlayerName::None ? 0 : PlanetData::FullOwnership);
        setter.SetPopulation(population);
        setter.SetInitialSpaceshipsCount(ships);
        setter.SetPosition(position);
        setter.SetRotation(rotation);
        setter.SetIsStartingPlanet(isStartingPlanet);
        setter.SetHasOrbit(orbit.has_value());
        // The orbit is built only here because its shape depends on the planet's own position and
        // rotation, which the orbit's entry does not know.
        if (orbit) setter.SetOrbitData(orbit->BuildFor(position, rotation));
        return planet;
    }

    int id = 0;
    PlanetType type = PlanetType::None;
    Vec3 position;
    Quat rotation;
    PlanetRingType ringType = PlanetRingType::None;
    // Used when the file gives no population. Zero and negative numbers pass the check above and
    // are rejected later by LevelCheck::FindPlanetMistake.
    int population = 60;
    PlayerName ownerName = PlayerName::None;
    int ships = 0;
    bool isStartingPlanet = false;
    std::optional<OrbitShape> orbit;
    std::vector<PlanetStatusSettingsEntry> fate;
};

// A spawn point as a level file describes it.
struct ReinforcementEntry {
    void Declare(Fields& fields) {
        fields.Required("owner", ownerName);
        fields.Required("at", position);
        fields.Add("rotation", rotation);
        fields.Required("target", targetPlanetId);
        fields.Add("ships", ships);
        fields.Add("appears", timeToAppear);
        fields.Add("arrives", timeToArrive);
        fields.Add("reward", isReward);
        fields.Check(
            "ships", [this] { return ships > 0; }, "must be above 0");
        fields.Check(
            "ships", [this] { return ships <= MostShips; }, "are too many");
        fields.Check(
            "appears", [this] { return timeToAppear <= LatestSecond; }, "is too late");
        fields.Check("owner", [this] { return VX::Level::Data::LevelCheck::FindReinforcementOwnerMistake(ownerName); });
    }

    std::shared_ptr<ReinforcementSpawnPointData> Build(int id) const {
        auto point = std::make_shared<ReinforcementSpawnPointData>();
        IReinforcementSpawnPointDataSetter setter = point->Setter();
        setter.SetId(id);
        setter.SetTargetPlanetId(targetPlanetId);
        setter.SetOwnerName(ownerName);
        setter.SetNumberOfUnits(ships);
        // Arrival is a point in time, not a duration, so the default is added to the time of
        // appearing: a point that appears at 30 arrives at 30 plus DefaultTimeToArrive. A time
        // given in the file is taken as it stands, and LevelCheck::FindReinforcementMistake
        // rejects it if it lies before the appearance.
        setter.SetTimeToArrive(timeToArrive.value_or(timeToAppear + ReinforcementSpawnPointData::DefaultTimeToArrive));
        setter.SetTimeToAppear(timeToAppear);
        setter.SetPosition(position);
        setter.SetRotation(rotation);
        // The file marks the exception, a reward, while the record stores the opposite.
        setter.SetIsPermanent(!isReward);
        return point;
    }

    PlayerName ownerName = PlayerName::None;
    Vec3 position;
    Quat rotation;
    int targetPlanetId = 0;
    int ships = ReinforcementSpawnPointData::DefaultNumberOfUnits;
    int timeToAppear = 0;
    // Optional, so that an arrival given as 0 can be told from one that is left out.
    std::optional<int> timeToArrive;
    bool isReward = false;
};

}  // namespace

template <>
struct FieldType<PlanetDataList> {
    static void Load(PlanetDataList& planets, const Node& node, const LoadContext&) {
        // The order in the file is kept, and it matters: it is the order of spawning, and it
        // decides between planets that are equally far away.
        for (const Node& entry : node.Elements()) planets.push_back(ReadValue<PlanetEntry>(entry).Build());
    }
};

template <>
struct FieldType<ReinforcementSpawnPointDataList> {
    static void Load(ReinforcementSpawnPointDataList& points, const Node& node, const LoadContext&) {
        for (const Node& entry : node.Elements()) {
            // The size is taken before the point is added, so ids follow the position in the list:
            // 0, 1, 2 and so on. A level file has no key for them.
            points.push_back(ReadValue<ReinforcementEntry>(entry).Build(static_cast<int>(points.size())));
        }
    }
};

void DecorationData::Declare(Fields& fields) {
    fields.Required("type", type);
    fields.Add("at", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
    // Requiring the key is not enough, since None is also a value of the enum.
    fields.Check(
        "type", [this] { return type != DecorationType::None; }, "has no template");
}

namespace VX::Level::Data {

void LevelCameraData::Declare(Fields& fields) {
    fields.Add("offset", radiusOffset);
    fields.Add("vertical", rotationVertical);
    fields.Add("horizontal", rotationHorizontal);
}

// Each key names a player and each value a behaviour file: {Player_2: Cautious} loads
// settings/ai/Cautious.yaml for Player_2. The player is dereferenced right after the test, so this
// relies on Reject not returning. Players who are not listed simply get no entry here.
Level::Opponents Level::Opponents::FromNode(const Node& node) {
    std::vector<OAISettings::OAIPlayerBehaviour> behaviours;
    for (const Node& entry : node.Entries()) {
        const std::optional<PlayerName> player = ParseEnum<PlayerName>(entry.key);
        if (!player) entry.Reject("is not the name of a player");
        behaviours.push_back({*player, Content::Load<OAIBehaviour>("settings/ai/" + entry.Text() + ".yaml", &entry)});
    }
    return {std::make_shared<OAISettings>(std::move(behaviours))};
}

// The AI settings are set after copying because Declare loads them into opponents, not into data.
// A call to CopyCustomSettings therefore shows in the records handed out afterwards, not in
// earlier ones.
std::shared_ptr<LevelData> Level::GetData() const {
    std::shared_ptr<LevelData> copy = LevelDataExtensions::Copy(&data);
    copy->Setter().SetCustomAISettings(opponents.customAISettings);
    return copy;
}

void Level::Declare(Fields& fields) {
    fields.Required("index", data.levelIndex);
    fields.Add("skybox", data.skyboxType);
    fields.Add("camera", data.cameraData);
    fields.Add("ai", opponents);
    fields.Add("planets", data.planetsData);
    fields.Add("reinforcements", data.reinforcementSpawnPointsData);
    fields.Add("decorations", data.decorationData);
    fields.Optional("endSequence", data.endSequence);
    // These three checks take the whole level because they compare its parts, such as the planets
    // a finale needs with those that exist. What depends on the scene's settings is not checked
    // here but in LevelCheck::FindMistake.
    fields.Check("endSequence", [this] { return LevelCheck::FindEndSequenceMistake(&data); });
    fields.Check("planets", [this] { return LevelCheck::FindPlanetMistake(&data); });
    fields.Check("reinforcements", [this] { return LevelCheck::FindReinforcementMistake(&data); });
}

}  // namespace VX::Level::Data
