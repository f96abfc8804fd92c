/*
 * Checks the battle's data records without a scene: which writes are announced and in what order,
 * and which group or planet a search picks when several would fit. Handlers append to `heard`, so
 * its order is the order of the announcements, including those made from within other handlers.
 */
#include <gmock/gmock.h>

#include "battle/groups/SpaceshipGroupDataManager.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "battle/planets/PlanetDataManager.h"
#include "battle/planets/PlanetScaleSettings.h"

using testing::ElementsAre;
using enum PlayerName;

namespace {

struct Records : testing::Test, Tracked {
    // The manager keeps the group alive, so the plain pointer stays valid until the group is
    // removed there. The count is set before the planet gets the group, so handlers of that
    // addition already see it.
    SpaceshipGroupData* AddGroup(PlayerName owner, int count) {
        const auto group = groups.CreateSpaceshipGroupData(owner, 0);
        group->Setter().SetCount(count);
        planet->Setter().OrbitingSpaceshipGroupsAdd(group.get());
        return group.get();
    }

    std::shared_ptr<PlanetData> planet = std::make_shared<PlanetData>();
    SpaceshipGroupDataManager groups;
    std::vector<std::string> heard;
};

TEST_F(Records, AnOwnerWriteIsAnnouncedEvenIfUnchangedAndReportsTheOwnerWrittenLast) {
    planet->OnOwnerNameChangedDetailed.Add(this, [&](PlayerName former, PlayerName now) {
        heard.push_back(std::string(EnumName(former)) + ">" + std::string(EnumName(now)));
    });
    planet->OnOwnerNameChanged.Add(this, [&] {
        // Writing the owner again from inside the announcement nests one write in the other.
        if (planet->OwnerName() == Player_1) planet->Setter().SetOwnerName(Player_2);
    });

    planet->Setter().SetOwnerName(None);
    planet->Setter().SetOwnerName(Player_1);
    // The first write changes nothing and is still announced. In the second, the plain event runs
    // first and its handler writes Player_2, so the inner write reports Player_1>Player_2 before
    // the outer one does. The outer one keeps its own former owner, None, but reads the present
    // owner late and so reports Player_2.
    EXPECT_THAT(heard, ElementsAre("None>None", "Player_1>Player_2", "None>Player_2"));
}

TEST_F(Records, ListsAnnounceOnlyRealChangesAndTheListBeforeTheItem) {
    planet->OnOrbitingSpaceshipGroupsChanged.Add(
        this, [&] { heard.push_back(std::to_string(planet->OrbitingSpaceshipGroupsCount())); });
    planet->OnOrbitingSpaceshipGroupsAdded.Add(this, [&](SpaceshipGroupData*) { heard.emplace_back("added"); });
    planet->OnOrbitingSpaceshipGroupsRemoved.Add(this, [&](SpaceshipGroupData*) { heard.emplace_back("removed"); });
    planet->OnTaskChanged.Add(this,
                              [&](PlanetTask::Name, bool isAdded) { heard.emplace_back(isAdded ? "start" : "stop"); });

    SpaceshipGroupData* group = AddGroup(Player_1, 1);
    // AddGroup has already added this group, so adding it again has to stay silent, as does the
    // second round of each loop below.
    planet->Setter().OrbitingSpaceshipGroupsAdd(group);
    for (int twice = 0; twice < 2; ++twice) planet->Setter().OrbitingSpaceshipGroupsRemove(group);
    for (int twice = 0; twice < 2; ++twice) planet->Setter().TasksAdd(PlanetTask::Name::Attack);
    for (int twice = 0; twice < 2; ++twice) planet->Setter().TasksRemove(PlanetTask::Name::Attack);
    EXPECT_THAT(heard, ElementsAre("1", "added", "0", "removed", "start", "stop"));
}

TEST_F(Records, AGroupDroppedByItsOwnHandlerOutlastsTheWrite) {
    const Ref<SpaceshipGroupData> group = groups.CreateSpaceshipGroupData(Player_1, 0).get();
    group->OnCountChanged.Add(this, [&] { groups.RemoveSpaceshipGroupData(group); });
    // This handler runs after the one that removes the group and must still find it, with -5
    // raised to 0. The group may go only when the write has finished.
    group->OnCountChanged.Add(this, [&] { heard.push_back(group ? std::to_string(group->Count()) : "gone"); });

    group->Setter().SetCount(-5);
    EXPECT_THAT(heard, ElementsAre("0"));
    EXPECT_FALSE(group);
    // The next group gets id 1 although the manager is empty again.
    EXPECT_EQ(groups.CreateSpaceshipGroupData(Player_1, 0)->Id(), 1);
}

TEST_F(Records, AmongEqualGroupsTheLatestIsFound) {
    SpaceshipGroupData* first = AddGroup(Player_2, 5);
    AddGroup(Player_3, 7);
    SpaceshipGroupData* latest = AddGroup(Player_2, 7);
    AddGroup(Player_1, 50);

    // Player_1's own 50 ships do not count. Two enemy groups have 7, and the one added later wins.
    EXPECT_EQ(PlanetDataExtensions::GetBiggestEnemySpaceshipGroup(planet.get(), Player_1), latest);
    EXPECT_EQ(PlanetDataExtensions::GetPlayerSpaceshipGroup(planet.get(), Player_2), latest);
    EXPECT_EQ(groups.GetOwnerSpaceshipGroupData(Player_2, 0), latest);
    // The list runs from the newest group to the oldest.
    EXPECT_THAT(groups.GetOwnerSpaceshipGroupData(Player_2), ElementsAre(latest, first));
    EXPECT_EQ(groups.CountPopulation(Player_2), 12);
}

TEST_F(Records, TheClosestPlanetIsNeitherDeadNorThePlanetItselfAndTheLastOfEquals) {
    PlanetDataList planets;
    for (const float x : {0.0f, -10.0f, 10.0f, 1.0f}) {
        planets.push_back(std::make_shared<PlanetData>());
        // Ids start at 1 here and indices at 0, so the numbers expected below are places in the
        // list and not ids.
        planets.back()->Setter().SetId(static_cast<int>(planets.size()));
        planets.back()->Setter().SetPosition({x, 0, 0});
    }
    PlanetDataManager manager;
    manager.Initialize(planets);

    // Seen from the planet at 0, index 3 is nearest at distance 1. Indices 1 and 2 tie at 10 and
    // the later one is taken first. Each planet found is marked dead, which uncovers the next.
    for (const int expected : {3, 2, 1}) {
        EXPECT_EQ(manager.GetClosestNotDeadPlanetData(planets[0].get()), planets[expected].get());
        planets[expected]->Setter().SetStatus(PlanetStatus::Dead);
    }
    EXPECT_EQ(manager.GetClosestNotDeadPlanetData(planets[0].get()), nullptr);
    // A bare position excludes no planet, so the one at 0 is found 9 away, although a dead one is
    // only 1 away.
    EXPECT_EQ(manager.GetClosestNotDeadPlanetData(Vec3(9, 0, 0)), planets[0].get());
}

TEST(PlanetScale, AThresholdBelongsToTheSmallerSize) {
    const PlanetScaleSettings settings;
    // The borders are inclusive: 30 still has the smallest scale and 31 the next, and likewise for
    // 60 and 61.
    for (const auto& [population, scale] : {std::pair{30, 0.6f}, {31, 1.0f}, {60, 1.0f}, {61, 1.66f}, {200, 1.66f}}) {
        EXPECT_EQ(settings.GetScaleForPopulation(population), scale) << population;
    }
}

}  // namespace
