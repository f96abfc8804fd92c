/*
 * Generates a thousand levels per difficulty from numbered seeds and measures each against the
 * configuration that was asked for. ExpectCounts tallies owners, planets and ships, while
 * ExpectDistances rebuilds the occupied points and flight lines and measures the gaps. The
 * remaining tests cover the parts this depends on: distance to a segment, the fallback of the
 * position search, the difficulty index that moves with starts and wins, and the limits on stored
 * and authored values. The difficulty controller is used through static calls, so a test sets the
 * index or the stored values before it relies on them.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/content/Content.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/data/LevelCheck.h"
#include "levels/data/LevelData.h"
#include "levels/generator/LevelCreatorConfiguration.h"
#include "levels/generator/LevelCreatorConfigurationController.h"
#include "levels/generator/LevelCreatorConfigurationManager.h"
#include "levels/generator/LevelDataCreator.h"
#include "levels/generator/LevelDataCreatorHelper.h"
#include "platform/StoredSettings.h"
#include "support/GameTest.h"

namespace {

using namespace VX::Level::Data;
using namespace Creator;
using namespace Configuration;
using Difficulty = LevelCreatorConfigurationController;

class GeneratorTest : public GameTest {
protected:
    // Has to come before any use of Manager(), which dereferences the SettingsConnector instance.
    GeneratorTest() { Spawn("template: templates/SettingsConnector.yaml"); }

    static const LevelCreatorConfigurationManager& Manager() {
        return *SettingsConnector::Instance()->LevelCreatorConfigurationManager();
    }
    // Writes behind the controller's back. The names passed in start with an underscore
    // themselves, so the full key has two in a row.
    void Store(const std::string& name, int value) {
        StoredSettings::SetInt("LevelCreatorConfigurationStateData_" + name, value);
    }
};

bool Within(int value, const LevelRange<int>& range) {
    return value >= range.GuaranteedMin && value <= range.ReachableMax;
}

void ExpectCounts(const LevelData& level, const LevelCreatorConfiguration& configuration) {
    // None is entered with 0 so that a level without free planets still has that zero checked
    // against UnoccupiedPlanetsCount, and so that the subtraction below holds.
    std::map<PlayerName, int> planets{{PlayerName::None, 0}};
    std::map<PlayerName, int> ships;
    for (const auto& planet : level.PlanetsData()) {
        ++planets[planet->OwnerName()];
        ships[planet->OwnerName()] += planet->InitialSpaceshipsCount();
        // A planet must have room for its first ships: with 45 of them the population has to be 45
        // to 90, with 10 it has to be 30 to 90.
        EXPECT_TRUE(Within(planet->Population(), {std::max(30, planet->InitialSpaceshipsCount()), 90}));
    }
    // Takes away None and the human. Owners None, Player_1, Player_2 and Player_3 make 4 - 2 = 2
    // enemies.
    EXPECT_TRUE(Within(static_cast<int>(planets.size()) - 2, configuration.EnemiesCount));
    for (const auto& [owner, count] : planets) {
        const bool isPlayer = owner != PlayerName::None;
        EXPECT_TRUE(Within(count, isPlayer ? configuration.PlanetsPerPlayer : configuration.UnoccupiedPlanetsCount));
        EXPECT_TRUE(!isPlayer || Within(ships[owner], owner == PlayerName::Player_1 ? configuration.PlayerUnits
                                                                                    : configuration.EnemyUnits));
    }
    EXPECT_GT(LevelDataExtensions::GetReinforcementNonPermanentNumberOfUnits(&level), 0);
}

// Returns whether the level had room for every planet and spawn point at the full distance.
bool ExpectDistances(const LevelData& level) {
    const float spacing = LevelDataCreator::LevelRadius() / 2;
    Landmarks taken;
    Landmarks lines;
    float tightest = Math::Infinity;
    // Measures before adding, or each position would be at distance 0 from itself. The minimum
    // carries over from the planets to the spawn points, so the later checks cover both.
    const auto place = [&](Vec3 position) {
        tightest = std::min(tightest, taken.DistanceFrom(position));
        taken.Add(position);
    };
    for (const auto& planet : level.PlanetsData()) {
        place(planet->Position());
        // Includes the pair of a planet with itself, a segment of no length, so a planet's own
        // position counts as a line too.
        for (const auto& other : level.PlanetsData()) lines.Add(planet->Position(), other->Position());
    }
    EXPECT_GE(tightest, spacing);
    for (const auto& point : level.ReinforcementSpawnPointsData()) {
        place(point->Position());
        // Uses the target's id as an index, which relies on generated planets being listed in the
        // order of their ids from 0.
        lines.Add(point->Position(), level.PlanetsData().at(point->TargetPlanetId())->Position());
    }
    // Planets must keep the full spacing, but spawn points may fall to 80% of it. With a spacing
    // of 20, a spawn point at 17 passes here and makes the function return false.
    EXPECT_GE(tightest, 0.8f * spacing);

    Landmarks rocks;
    for (const DecorationData& decoration : level.DecorationData()) {
        // Both comparisons depend on the order of the enumerators: rocks first, then stations from
        // SpaceStation_Full, then starfields, which have no distance to keep.
        if (decoration.Type() >= DecorationType::Decoration_Starfield_01) continue;
        const bool isStation = decoration.Type() >= DecorationType::SpaceStation_Full;
        EXPECT_GE(lines.DistanceFrom(decoration.Position()), isStation ? 15.99f : 9.99f);
        EXPECT_GE(rocks.DistanceFrom(decoration.Position()), 3);
        rocks.Add(decoration.Position());
    }
    return tightest >= spacing;
}

TEST_F(GeneratorTest, AThousandBattlesOfEachDifficultyKeepTheirCountsAndDistances) {
    for (int index = 0; index < Manager().ConfigurationsCount(); ++index) {
        Difficulty::ForceSetCurrentConfigurationIndex(index);
        SkyboxType formerSky = SkyboxType::None;
        int crowded = 0;
        // The first failing seed ends the loop, and later difficulties then run no seeds.
        for (int seed = 0; seed < 1000 && !HasFailure(); ++seed) {
            SCOPED_TRACE(fmt::format("difficulty {}, seed {}", index, seed));
            Random::Seed(seed);
            LevelDataCreator::CreateLevelData();
            const auto level = LevelDataCreator::LevelData();

            EXPECT_EQ(LevelCheck::FindMistake(level.get()), "");
            EXPECT_EQ(LevelDataExtensions::GetStartingPlanet(level.get())->Position(), Vec3(0));
            // The exchange returns the previous sky and stores the new one, so neighbouring
            // battles must differ. Starting from None also means that the first sky may not be
            // None.
            EXPECT_NE(std::exchange(formerSky, level->SkyboxType()), level->SkyboxType());
            ExpectCounts(*level, *Manager().GetConfiguration(index));
            crowded += !ExpectDistances(*level);
        }
        EXPECT_LT(crowded, 10);
    }
}

TEST(LandmarksTest, MeasuresToTheNearestPointOfASegment) {
    Landmarks landmarks;
    landmarks.Add({0, 0, 0}, {10, 0, 0});
    // The first point is nearest to the inside of the segment, at (4, 0, 0). The next two lie past
    // its ends: (13, 0, 4) is 3 and 4 away from (10, 0, 0), which gives 5.
    EXPECT_FLOAT_EQ(landmarks.DistanceFrom({4, 3, 0}), 3);
    EXPECT_FLOAT_EQ(landmarks.DistanceFrom({13, 0, 4}), 5);
    EXPECT_FLOAT_EQ(landmarks.DistanceFrom({-2, 0, 0}), 2);
}

TEST_F(GeneratorTest, ASearchWithoutRoomEndsWithTheClearestPlace) {
    Landmarks centre;
    centre.Add(Vec3(0));
    // The search must return even when no position meets the request, and its answer still has to
    // lie more than 9.5 from the single landmark.
    EXPECT_GT(glm::length(LevelDataCreatorHelper::GetRandomPositionAwayFrom(centre, 100, 10)), 9.5f);
}

TEST_F(GeneratorTest, TheDifficultyFollowsStartsAndWins) {
    const struct {
        int from;
        std::string_view history;  // s: a battle starts, w: it is won
        int to;
    } cases[] = {{2, "ss", 2},    {2, "sss", 1},  {2, "sssw", 2},   {2, "sssss", 1}, {2, "ssssss", 0}, {2, "swsw", 3},
                 {2, "sswss", 2}, {0, "sssw", 0}, {2, "swsssw", 3}, {4, "swsw", 4},  {2, "ssssw", 1}};
    for (const auto& [from, history, to] : cases) {
        Difficulty::ForceSetCurrentConfigurationIndex(from);
        for (const char step : history) step == 's' ? Difficulty::RegisterAttempt() : Difficulty::RegisterVictory();
        EXPECT_EQ(Difficulty::CurrentConfigurationIndex(), to) << from << ", " << history;
    }

    Difficulty::SetAdaptiveDifficultyEnabled(false);
    for (int i = 0; i < 4; ++i) Difficulty::RegisterVictory();
    // The 1 is what the last row of the table left behind, so a new last row can change this
    // number.
    EXPECT_EQ(Difficulty::CurrentConfigurationIndex(), 1);
}

TEST_F(GeneratorTest, StoredValuesOutOfRangeAreLimited) {
    // Nothing is stored yet, so this is the default. The reads below must see values stored after
    // it, so the controller may not hold on to an earlier result.
    EXPECT_EQ(Difficulty::CurrentConfigurationIndex(), Manager().StartingIndex());
    Store("_currentConfigurationIndex", 99);
    Store("_lastConfigurationIndex", -5);
    // A flag that is neither 0 nor 1 has to read as off, not as true for being non-zero.
    Store("_adaptiveDifficultyEnabled", 2);

    EXPECT_EQ(Difficulty::CurrentConfigurationIndex(), Manager().ConfigurationsCount() - 1);
    EXPECT_EQ(Difficulty::LastConfigurationIndex(), 0);
    EXPECT_FALSE(Difficulty::AdaptiveDifficultyEnabled());
}

TEST_F(GeneratorTest, AConfigurationOutsideTheLimitsIsAContentError) {
    for (const char* yaml : {"EnemiesCount: 3", "PlayerUnits: [0, 5]", "EnemyUnits: [9, 8]", "PlanetsPerPlayer: 3",
                             "DistanceBetweenPlanets: 19"}) {
        EXPECT_THROW(Content::Build<LevelCreatorConfiguration>(Node::Parse(yaml, "test")), ContentError) << yaml;
    }
}

}  // namespace
