/*
 * Checks the computer player's decisions from the single move up to a running battle. Most tests
 * build a small row of planets as plain data, wrap it in a context and hand that to actions or
 * behaviours built from YAML, so no level has to run. Actions answer with a source and a target,
 * considerations with a score, and a behaviour picks among its actions by those scores. The last
 * test plays a real level to see the chosen behaviour give orders in time.
 */
#include "battle/ai/OAIAction.h"
#include "battle/ai/OAIBehaviour.h"
#include "battle/ai/OAIContext.h"
#include "engine/content/Types.h"
#include "engine/core/Time.h"
#include "support/BattleTest.h"

namespace {

// The context below is initialized for this player, so "mine" and "theirs" in a row are seen from
// Player_2's side.
constexpr PlayerName Me = PlayerName::Player_2;
constexpr PlayerName Foe = PlayerName::Player_1;
constexpr PlayerName Free = PlayerName::None;

// Planets in a row, with ids counting from 0.
struct Situation {
    struct Planet {
        float x;
        PlayerName owner;
        int mine = 0;
        int theirs = 0;
        // Foe ships on their way to this planet. They count as a threat but are not in its orbit.
        int approaching = 0;
    };

    // Ids are positions in the row, so the expected moves can name planets by index. The context
    // is given pointers to the members, so a Situation has to stay in place while its context is
    // used.
    Situation(const std::vector<Planet>& row) {
        PlanetDataList records;
        for (const Planet& planet : row) {
            const int id = static_cast<int>(records.size());
            IPlanetDataSetter setter = records.emplace_back(std::make_shared<PlanetData>())->Setter();
            setter.SetId(id);
            setter.SetOwnerName(planet.owner);
            setter.SetPosition({planet.x, 0, 0});
            // A count of zero adds no group at all, since a group with no ships would be a
            // different situation from an empty orbit.
            if (planet.mine > 0) setter.OrbitingSpaceshipGroupsAdd(AddGroup(Me, id, planet.mine));
            if (planet.theirs > 0) setter.OrbitingSpaceshipGroupsAdd(AddGroup(Foe, id, planet.theirs));
            // The group gets -1 instead of a planet and is tied to this one by its target alone.
            if (planet.approaching > 0) AddGroup(Foe, -1, planet.approaching)->Setter().SetTargetPlanetId(id);
        }
        planets.Initialize(records);
        player->Setter().SetName(Me);
        context.Initialize(player.get(), &planets, &groups);
    }

    SpaceshipGroupData* AddGroup(PlayerName owner, int planetId, int count) {
        const auto group = groups.CreateSpaceshipGroupData(owner, planetId);
        group->Setter().SetCount(count);
        return group.get();
    }

    std::shared_ptr<PlayerData> player = std::make_shared<PlayerData>();
    PlanetDataManager planets;
    SpaceshipGroupDataManager groups;
    // Declared last and therefore destroyed first, before the player, planets and groups it was
    // given pointers to.
    OAIContext context;
};

class OpponentTest : public BattleTest {
protected:
    template <class T>
    static std::shared_ptr<T> Make(const std::string& yaml) {
        // Building from YAML goes through the type name, just as the behaviour in a settings file
        // names its actions.
        return Content::Build<T>(Node::Parse(yaml, "test"));
    }
};

TEST_F(OpponentTest, EachActionPicksItsMove) {
    // Strength is compared strictly. In the first Defend row 10 ships face 4 + 7 = 11, so help is
    // needed; with 4 + 6 = 10 it is not. Helpers are ranked by ships over squared distance: 8 / 16
    // = 0.5 from planet 1 loses to 3 / 4 = 0.75 from planet 2, hence the move from 2 to 0.
    const struct {
        const char* action;
        const char* why;
        std::vector<Situation::Planet> row;
        // Source and target ids; an empty result means that the action finds no move.
        OAIActionResult move;
    } cases[] = {
        {"Attack", "an even fight is no target", {{0, Me, 6}, {10, Foe, 0, 6}, {30, Foe, 0, 5}}, {0, 2}},
        {"Attack", "the first of equals", {{0, Me, 6}, {10, Foe}, {20, Me, 9}}, {0, 1}},
        {"Attack", "a besieged group stays", {{0, Me, 9, 1}, {10, Foe}}, {}},
        {"AttackColonizator", "only contested planets", {{0, Me, 6}, {5, Free}, {20, Free, 0, 2}}, {0, 2}},
        {"Colonize", "the nearest without ships", {{0, Me, 1}, {5, Free, 1}, {-9, Free}, {9, Free}}, {0, 2}},
        {"Colonize", "not from a planet in danger", {{0, Me, 10, 4, 7}, {5, Free}}, {}},
        {"Defend", "ships over squared distance", {{0, Me, 10, 4, 7}, {4, Me, 8}, {-2, Me, 3}}, {2, 0}},
        {"Defend", "an even fight is safe", {{0, Me, 10, 4, 6}, {4, Me, 8}}, {}},
        {"Flee", "to the thinly held", {{0, Foe, 6, 9}, {10, Me, 5}, {-10, Me, 2}}, {0, 2}},
        {"Flee", "an empty planet beats all", {{0, Free, 6, 9}, {10, Me, 5}, {1, Me}}, {0, 2}},
        {"Flee", "nowhere to go", {{0, Foe, 6, 9}}, {}},
        {"FleeToAttack", "to a weaker enemy", {{0, Foe, 6, 9}, {5, Foe, 0, 6}, {9, Foe, 0, 5}, {1, Me}}, {0, 2}},
        {"FleeToAttack", "or else home", {{0, Foe, 6, 9}, {5, Foe, 0, 6}, {1, Me}}, {0, 2}},
        {"FleeToAttack", "an even fight goes on", {{0, Foe, 6, 6}, {5, Foe}}, {}},
    };
    for (const auto& each : cases) {
        const auto action = Make<OAIAction>(fmt::format("type: OAIAction{}", each.action));
        // The temporary Situation lives until the end of this full expression, so the pointers in
        // its context stay valid while the action runs.
        EXPECT_TRUE(action->Execute(Situation(each.row).context) == each.move) << each.action << ": " << each.why;
    }
}

TEST_F(OpponentTest, ConsiderationsMeasureTheBattleAndGiveZeroForAnEmptyOne) {
    const Situation battle(
        {{0, Me, 6}, {5, Me, 7}, {9, Me}, {14, Me, 1, 3}, {20, Free, 0, 2}, {30, Foe, 1, 6}, {40, Free}});
    const Situation nothing({});
    // The free planet without ships is 1 of 7. Three of the four owned planets are safe, the
    // fourth having 1 ship against 3. Both battles, 1 against 3 and 1 against 6, are failing,
    // which gives 1. Two of the four groups share no planet with a foe, which gives 0.5.
    const std::pair<const char*, float> cases[] = {{"PlanetsAttractiveToColonize", 1.0f / 7},
                                                   {"PlanetsColonizedByWeakerEnemy", 1},
                                                   {"PlanetsSafe", 0.75f},
                                                   {"PlanetsTakenByWeakerEnemy", 0.25f},
                                                   {"PlanetsUnsafe", 0.25f},
                                                   {"PlanetsWithFailingBattles", 1},
                                                   {"SpaceshipGroupsSafeToMove", 0.5f}};
    for (const auto& [name, score] : cases) {
        // The curve from 0 to 1 passes the measured value through unchanged, so the action's score
        // is the consideration's own result.
        const auto action = Make<OAIAction>(fmt::format(
            "{{type: OAIActionIdle, considerations: [{{type: OAIConsideration{}, utilityCurve: [0, 1]}}]}}", name));
        OAIEvaluator evaluator;
        EXPECT_FLOAT_EQ(action->Evaluate(battle.context, evaluator), score) << name;
        // The same evaluator now meets another battle. A value kept from the first would not be
        // zero.
        evaluator.Refresh();
        // An empty battle has nothing to divide by, and a NaN from 0 / 0 would fail this
        // comparison.
        EXPECT_EQ(action->Evaluate(nothing.context, evaluator), 0) << name;
    }
}

TEST_F(OpponentTest, TheFirstBestActionWinsAndAnyZeroRulesOneOut) {
    const auto choose = [](std::string_view attackUtilities, std::string_view fleeUtilities) {
        const auto list = [](std::string_view utilities) {
            std::string text;
            for (const char digit : utilities) {
                // Each digit becomes a flat curve, so "39" means two considerations worth 0.3 and
                // 0.9 whatever the battle looks like.
                text += fmt::format("{{type: OAIConsiderationPlanetsSafe, utilityCurve: 0.{}}},", digit);
            }
            return text;
        };
        const auto behaviour = Make<OAIBehaviour>(fmt::format(
            "{{template: settings/ai/Passive.yaml, actions: [{{type: OAIActionAttack, considerations: [{}]}},"
            "{{type: OAIActionFlee, considerations: [{}]}}]}}",
            list(attackUtilities), list(fleeUtilities)));
        OAIEvaluator evaluator;
        const OAIAction* action = behaviour->Evaluate(Situation({}).context, evaluator);
        return Types::NameOf(typeid(*action));
    };
    EXPECT_EQ(choose("5", "55"), "OAIActionAttack");
    EXPECT_EQ(choose("5", "39"), "OAIActionFlee");
    EXPECT_EQ(choose("909", "1"), "OAIActionFlee");
    // A zero rules out the attack and an action without considerations does not win either, which
    // leaves idling.
    EXPECT_EQ(choose("0", ""), "OAIActionIdle");
}

TEST_F(OpponentTest, ALevelsOwnChoiceComesFirstAndNobodyThinksWhilePaused) {
    Play(R"(
ai: {Player_2: Ruthless}
planets:
  - {id: 0, type: Planet_03_Moon, at: [0, 0, 0], owner: Player_1, ships: 1, start: true}
  - {id: 1, type: Planet_03_Moon, at: [24, 0, 0], owner: Player_2, ships: 40}
  - {id: 2, type: Planet_03_Moon, at: [-24, 0, 0], owner: Player_3, ships: 40}
)");
    // Both opponents have 40 ships and stand 24 away from a home with one ship, so only the choice
    // of behaviour can make them act differently.
    const Ref<SpaceshipGroupData> ruthless = GroupAt(1, Enemy);
    const Ref<SpaceshipGroupData> passive = GroupAt(2, Third);

    Time::SetScale(0);
    // Longer than the 3.1 s that are enough for an order once time runs, so the stillness is due
    // to the pause.
    RunFor(5);
    EXPECT_EQ(ruthless->OrbitingPlanetId(), 1);

    Time::SetScale(1);
    RunFor(3.1f);
    EXPECT_EQ(ruthless->TargetPlanetId(), 0);
    EXPECT_EQ(passive->OrbitingPlanetId(), 2);
}

}  // namespace
