/*
 * Plays a real campaign game without a window and stages a battle that can go on for as long as it
 * is stepped. The constructor does the work in a fixed order: it starts the game, skips to the
 * battle, loads the level written out below, steps until that level plays, adds the fighting
 * groups and lets everything settle. Afterwards the caller is to call MakeLossesGood before each
 * step. The helpers reach the battle through the current LevelController, so they can be used only
 * once the game has one.
 */
#include "StagedBattle.h"

#include <fmt/core.h>

#include "battle/groups/SpaceshipGroup.h"
#include "battle/groups/SpaceshipGroupController.h"
#include "battle/planets/PlanetController.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "flow/GameManager.h"
#include "foundation/data/GameConfig.h"
#include "levels/LevelController.h"
#include "levels/data/Level.h"

namespace {

constexpr int Homes = 4;
constexpr int Planets = 9;
// One at each home, two at four more planets, and all four players at the centre.
constexpr int Groups = 16;
// At 60 frames a second this makes 1200 steps, or 20 seconds of game time, run without waiting for
// the clock.
constexpr int SettlingFrames = 20 * HeadlessGame::FramesPerSecond;

constexpr const char* LevelText = R"(
type: Level
index: 100
skybox: Skybox_04_Purple
camera: {offset: 64, vertical: 48}
ai: {Player_2: Passive, Player_3: Passive, Player_4: Passive}
planets:
  - {id: 0, type: Planet_01_EarthLike_01, at: [-34, 0, -22], owner: Player_1, ships: 1, start: true}
  - {id: 1, type: Planet_05_Fire, at: [34, 0, 22], owner: Player_2, ships: 1}
  - {id: 2, type: Planet_06_HiTech_01, at: [-34, 0, 22], owner: Player_3, ships: 1, ring: Ring_05}
  - {id: 3, type: Planet_08_Alien_01, at: [34, 0, -22], owner: Player_4, ships: 1}
  - {id: 4, type: Planet_03_Moon, at: [0, 2, -24], population: 30}
  - {id: 5, type: Planet_04_Crystal, at: [0, -2, 24], population: 30}
  - {id: 6, type: Planet_07_HiTech_02, at: [-30, 2, 0]}
  - {id: 7, type: Planet_09_Alien_02, at: [30, -2, 0]}
  - {id: 8, type: Planet_02_EarthLike_02, at: [0, 0, 0], population: 90, ring: Ring_01, rotation: [15, 0, 10]}
decorations:
)";

LevelController& Level() { return *LevelController::Current(); }

// Entries that continue the level text, which therefore ends with an open `decorations:` list. The
// seed is fixed, so the same count gives the same field in each run; a count of 0 gives an empty
// string.
std::string Asteroids(int count) {
    RandomStream random(1);
    std::string text;
    for (int i = 0; i < count; ++i) {
        const Vec3 at = random.InsideUnitSphere() * Vec3(60, 8, 45) - Vec3(0, 14, 0);
        // The kinds take turns as 1, 2, 3, 1 and so on. Squaring the random value favours small
        // rocks: 0.5 becomes 0.25, which gives a scale of 0.3 + 0.25 * 1.7 = 0.725.
        text += fmt::format("  - {{type: Decoration_Asteroid_0{}, at: [{}, {}, {}], scale: {}}}\n", i % 3 + 1, at.x,
                            at.y, at.z, Math::Lerp(0.3f, 2.0f, std::pow(random.Value(), 2.0f)));
    }
    return text;
}

void Arrive(int planetId, int player, int ships) {
    PlanetData* planet = Level().PlanetController()->Data()->GetPlanetData(planetId);
    // Wraps round the four players, whose values start at 1: player 7 gives 7 % 4 + 1 = 4, and
    // player 8 gives 1 again.
    const auto owner = static_cast<PlayerName>(player % Homes + 1);
    SpaceshipGroupData* group =
        Level().SpaceshipGroupController()->CreateSpaceshipGroup(owner, planetId, planet->Position(), Quat())->Data();
    group->Setter().SetCount(ships);
    // Creating the group does not enter it in the planet's own list of orbiting groups here, so
    // that is done by hand.
    planet->Setter().OrbitingSpaceshipGroupsAdd(group);
}

}  // namespace

// Whole ships only: 800 make 50 a group and 3200 make 200, while the remainder of a count that 16
// does not divide is dropped.
StagedBattle::StagedBattle(int ships, int asteroids, glm::ivec2 screen) : shipsPerGroup(ships / Groups) {
    game.options.firstScene = "GameScene";
    game.options.screenWidth = screen.x;
    game.options.screenHeight = screen.y;
    game.Start();
    GameConfig::SetSelectedGameMode(GameMode::Campaign);
    game.Step();
    GameManager::Instance()->SkipToBattle();
    Level().LoadLevel(Content::Build<VX::Level::Data::Level>(Node::Parse(LevelText + Asteroids(asteroids), "benchmark"))
                          ->GetData()
                          .get());
    Require(Level().IsLevelLoaded(), "the benchmark's level was refused");
    while (!Level().IsLevelPlaying()) game.Step();

    for (int planetId = Homes; planetId < Planets; ++planetId) {
        // The last planet, at the centre, gets all four players and the others two neighbours in
        // the order of players: planet 4 gets players 1 and 2, planet 7 gets 4 and 1.
        const int sides = planetId == Planets - 1 ? Homes : 2;
        for (int side = 0; side < sides; ++side) Arrive(planetId, planetId + side, shipsPerGroup);
    }
    // Lets the pools grow to their working size.
    for (int frame = 0; frame < SettlingFrames; ++frame) {
        // Also raises the groups that the level itself starts with a single ship to full strength,
        // before the first settling step.
        MakeLossesGood();
        game.Step();
    }
}

void StagedBattle::MakeLossesGood() {
    for (const auto& group : Level().SpaceshipGroupController()->Data()->SpaceshipGroupsData()) {
        // A group already at its full count is not written to.
        if (group->Count() != shipsPerGroup) group->Setter().SetCount(shipsPerGroup);
    }
}

std::vector<int> StagedBattle::Fingerprint() const {
    std::vector<int> values;
    for (const auto& group : Level().SpaceshipGroupController()->Data()->SpaceshipGroupsData())
        values.push_back(group->Count());
    for (const auto& planet : Level().PlanetController()->Data()->PlanetsData()) {
        values.insert(values.end(), {planet->TasksCount(), planet->Ownership()});
    }
    return values;
}
