// Starting, steering and reading a battle.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "battle/groups/SpaceshipGroupData.h"
#include "battle/planets/Planet.h"
#include "battle/planets/PlanetController.h"
#include "battle/players/PlayerController.h"
#include "engine/content/Content.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/GamePause.h"
#include "flow/tutorials/TutorialController.h"
#include "levels/LevelController.h"
#include "levels/data/Level.h"
#include "levels/generator/LevelDataCreator.h"
#include "playtest/Playtest.h"
#include "playtest/words/FlowWords.h"

using Action = Vocabulary::Action;

namespace {

constexpr float LoadTimeLimit = 30;  // seconds

// Throws where Planets() gives null, so a command used outside the game scene ends with a message.
// The controller is looked up at each call and no reference to it is kept between commands.
LevelController& Level() {
    if (!LevelController::Current()) throw Failure("the game scene is not running");
    return *LevelController::Current();
}

// Null while no level is loaded.
PlanetController* Planets() { return LevelController::Current() ? Level().PlanetController() : nullptr; }

// Commands

void OpenGameSceneForBattle(Playtest& playtest, GameMode mode, XRMode view) {
    // A running scene is used again when both its mode and its view are the ones asked for. A
    // change of either, or the lack of a manager, opens the scene anew.
    if (!GameManager::Instance() || GameConfig::SelectedGameMode() != mode || GameConfig::SelectedXRMode() != view) {
        OpenGameScene(playtest, mode, view);
    }
    // This comes before the skip to the battle, since in AR the world has to stand on the table
    // first. A scene used again with its world already placed goes straight on.
    if (view == XRMode::AR && !GameManager::Instance()->GameController()->IndicatorPlaced())
        PlaceWorldOnTable(playtest);
    GameManager::Instance()->SkipToBattle();
}

// Words are consumed here, while the returned action holds only their values. A wrong word is
// therefore rejected on reading, but a level that does not exist shows only when the action runs.
Action ReadLoad(Arguments& arguments) {
    enum class Source { Campaign, Generator, File };
    const auto source = arguments.Choice<Source>(
        {{"campaign", Source::Campaign}, {"quick", Source::Generator}, {"level", Source::File}});
    if (source == Source::Generator) {
        return [view = ReadView(arguments)](Playtest& playtest) {
            OpenGameSceneForBattle(playtest, GameMode::QuickBattle, view);
            // LoadLevelGenerated is handed no level, so the data has to be created before the
            // call.
            VX::Level::Data::Creator::LevelDataCreator::CreateLevelData();
            Level().LoadLevelGenerated(/*isReloading=*/false);
        };
    }
    if (source == Source::Campaign) {
        // The number must be read before the capture below calls ReadView, because both consume
        // words in the script's order. `load campaign 3 ar` gives index 3 in AR, and `load
        // campaign 3` the same level without AR.
        const int index = arguments.Integer("the level's number");
        return [index, view = ReadView(arguments)](Playtest& playtest) {
            OpenGameSceneForBattle(playtest, GameMode::Campaign, view);
            Level().LoadLevel(index);
        };
    }
    const std::string path = arguments.Word("the level's path in the content");
    return [path, view = ReadView(arguments)](Playtest& playtest) {
        OpenGameSceneForBattle(playtest, GameMode::Campaign, view);
        // Checked before loading, so that a mistyped path is named in the failure.
        if (!Content::Exists(path)) throw Failure("there is no " + path);
        Level().LoadLevel(Content::Load<VX::Level::Data::Level>(path)->GetData().get());
    };
}

// Does what the first level's hints ask of the camera, and leaves the view as it was.
void PlayCameraTutorial(Playtest& playtest) {
    constexpr float SettleTime = 1.5f;  // seconds that outlast a panel's slide and a camera's flight
    const Vec2 center = Screen::Size() / 2.0f;
    const Vec2 turn{200, 0};

    playtest.Wait(SettleTime);
    playtest.Drag(center, turn, 0.2f);
    // Starts where the first drag ended and goes back by the same 200, which cancels the turn.
    playtest.Drag(center + turn, -turn, 0.2f);

    // The button stays held while the planet is tapped, so Release must come after that tap.
    playtest.Press(playtest.Locate("ui:ChangeView"));
    playtest.Wait(0.3f);
    playtest.Tap("planet:0");
    playtest.Release();
    playtest.Wait(SettleTime);

    playtest.Tap("ui:ChangeView");
    // This is the member that ReadSelection fills from the human's selector. Selection being
    // enabled is taken as the end of the tutorial, and a member that cannot be read counts as not
    // yet.
    if (!playtest.RunUntil([&] { return playtest.Read("/selection/enabled") == Json(true); }, SettleTime))
        throw Failure("the camera tutorial did not end");
}

// Wraps the action of ReadLoad, so it takes the same words as `load`, and then plays on for up to
// 30 seconds until the level is playing.
Action ReadStart(Arguments& arguments) {
    return [load = ReadLoad(arguments)](Playtest& playtest) {
        load(playtest);
        if (!playtest.RunUntil([] { return Level().IsLevelPlaying(); }, LoadTimeLimit))
            throw Failure("the battle did not begin");
        // The gestures are made only when the gameplay tutorial is active and the view is not AR.
        // Any other battle is handed to the script as soon as it plays.
        if (GameManager::Instance()->TutorialController()->IsGameplayTutorialActive() &&
            !GameConfigExtensions::IsAR(GameConfig::SelectedXRMode()))
            PlayCameraTutorial(playtest);
    };
}

Action ReadPause(Arguments& arguments) {
    return [paused = arguments.OnOrOff()](Playtest&) {
        if (!GameManager::Instance()) throw Failure("the game scene is not running");
        GamePause* pause = GameManager::Instance()->GamePause();
        paused ? pause->Pause() : pause->Unpause();
    };
}

// An order for any player, without taps.
Action ReadMove(Arguments& arguments) {
    const std::string name = arguments.Word("a player such as Player_2");
    const std::optional<PlayerName> player = ParseEnum<PlayerName>(name);
    // An unknown name is refused on reading, which is why the action can dereference the optional
    // without a test.
    if (!player) Arguments::Reject("a player such as Player_2", name);
    const int from = arguments.Integer("the source planet");
    const int to = arguments.Integer("the target planet");
    return [=](Playtest&) {
        // Both ids are checked before any order is given. Ids can be checked only when the action
        // runs, because they depend on the level loaded by then, and with no level the first id
        // already fails.
        for (const int id : {from, to}) {
            if (!Planets() || !Planets()->Data()->GetPlanetData(id))
                throw Failure(fmt::format("there is no planet {}", id));
        }
        Level().MoveSpaceshipGroup(*player, from, to);
    };
}

// Targets

Vec2 LocatePlanet(const std::string& name) {
    if (Planets()) {
        for (const Planet* planet : Planets()->Planets()) {
            if (std::to_string(planet->Data()->Id()) != name) continue;

            // A point behind the camera has a z of 0 or less and may still have x and y within the
            // screen, so z is tested as well as the rectangle.
            const Vec3 point = Camera::Main()->WorldToScreenPoint(planet->Object()->Position());
            if (point.z <= 0 || !Rect{{0, 0}, Screen::Size()}.Contains(point))
                throw Failure("planet " + name + " is off the screen");
            // The camera counts y from the bottom and a tap counts it from the top: on a screen
            // 800 high, a planet at y 600 is tapped at 200.
            return {point.x, Screen::Size().y - point.y};
        }
    }
    throw Failure("there is no planet " + name);
}

std::vector<std::string> PlanetNames() {
    std::vector<std::string> names;
    if (!Planets()) return names;

    // Ids are written the same way as LocatePlanet compares them, so each name listed here can be
    // looked up there. Planets off the screen are listed too, although locating them fails.
    for (const Planet* planet : Planets()->Planets()) names.push_back(std::to_string(planet->Data()->Id()));
    return names;
}

// State

Json ReadLevel(Playtest&) {
    const LevelController* level = LevelController::Current();
    // With no controller the index is -1 and the flags are false, so a script finds the same
    // members in whatever scene it reads them.
    return {{"index", level ? level->LevelIndex() : -1},
            {"loaded", level && level->IsLevelLoaded()},
            {"playing", level && level->IsLevelPlaying()},
            {"completed", level && level->IsLevelCompleted()},
            {"won", level && level->HasHumanPlayerWon()}};
}

Json Describe(const PlanetData& planet) {
    Json ships = Json::object();
    // Players without ships here get an explicit 0, so a script can compare their count without
    // first asking whether the member exists. None is left out because it is no player.
    for (const PlayerName name : EnumValues<PlayerName>()) {
        if (name != PlayerName::None) ships[std::string(EnumName(name))] = 0;
    }
    for (const auto& group : planet.OrbitingSpaceshipGroups())
        ships[std::string(EnumName(group->OwnerName()))] = group->Count();

    const Vec3 position = planet.Position();
    return {{"owner", EnumName(planet.OwnerName())},
            {"colonizer", EnumName(planet.ColonizatorName())},
            {"ownership", planet.Ownership()},
            {"population", planet.Population()},
            {"status", EnumName(planet.Status())},
            {"position", {position.x, position.y, position.z}},
            {"ships", ships}};
}

Json ReadPlanets(Playtest&) {
    Json planets = Json::object();
    if (!Planets()) return planets;

    // The key is the planet's id and not its place in the list, so /planets/4/owner is about the
    // same planet that `move` and `planet:4` mean.
    for (const auto& planet : Planets()->Data()->PlanetsData())
        planets[std::to_string(planet->Id())] = Describe(*planet);
    return planets;
}

Json ReadPlayers(Playtest&) {
    Json players = Json::object();
    if (!Planets()) return players;

    // Keyed by the enum's name, as the `ships` of a planet are, so Player_2 is spelled alike in
    // both states and in `move`.
    for (const auto& player : Level().PlayerController()->Data()->PlayersData()) {
        players[std::string(EnumName(player->Name()))] = {{"population", player->Population()},
                                                          {"populationLimit", player->PopulationLimit()},
                                                          {"defeated", player->IsDefeated()}};
    }
    return players;
}

}  // namespace

void AddBattleWords(Vocabulary& words) {
    words.commands["start"] = {ReadStart};
    words.commands["load"] = {ReadLoad};  // like start, but returns at once
    words.commands["unload"] = {[](Arguments&) -> Action { return [](Playtest&) { Level().UnloadLevel(); }; }};
    words.commands["pause"] = {ReadPause};
    words.commands["move"] = {ReadMove};

    // The first function finds the point for one name, as in `planet:0`, and the second lists the
    // names there are.
    words.targets["planet"] = {LocatePlanet, PlanetNames};

    words.state["level"] = {ReadLevel};
    words.state["planets"] = {ReadPlanets};
    words.state["players"] = {ReadPlayers};
}
