/*
 * Checks what surrounds the planets: decorations, the portal, the big spaceship, the finale's
 * content and the planet markers. Decorations and the ship are mostly run outside a level, so the
 * tests call AnimateIn, Execute and Dispose themselves and decide when each thing happens. Times
 * are measured from the previous wait and allowed to be off by Slack. Content errors must already
 * appear when the level is read, before anything is played.
 */
#include <gmock/gmock.h>

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Starfield.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text3D.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "levels/builder/LevelMarkers.h"
#include "levels/decorations/DecorationController.h"
#include "levels/decorations/DecorationKinds.h"
#include "levels/spaceship/SpaceshipBigController.h"
#include "levels/spaceship/SpaceshipBigPortal.h"
#include "levels/spaceship/SpaceshipBigUnit.h"
#include "support/BattleTest.h"

using testing::HasSubstr;

namespace {

constexpr float Slack = 0.15f;  // seconds

const std::string Duel = R"(planets:
- {id: 0, type: Planet_03_Moon, at: 0, owner: Player_1, ships: 30, start: true}
- {id: 1, type: Planet_03_Moon, at: [20, 0, 0], owner: Player_2, ships: 20}
)";

class Scenery : public BattleTest {
protected:
    // Outside any level, so that the test decides when they appear.
    void Spawn(std::string_view entries) {
        scenery.Initialize(ReadLevel(Duel + fmt::format("decorations: [{}]", entries))->DecorationData());
    }
    // The controller keeps decorations in the reverse of the file's order, so counting from the
    // back lets tests use the positions in the file: Entry(0) is the first one written.
    SceneObject* Entry(size_t index) const { return scenery.Decorations().rbegin()[std::ptrdiff_t(index)]->Object(); }

    DecorationController scenery;
};

TEST_F(Scenery, TheLastEntryAppearsFirstAndEachKindInItsOwnWay) {
    Spawn(
        "{type: Decoration_Asteroid_01, scale: 2}, {type: Decoration_Starfield_02}, {type: "
        "Decoration_Asteroid_Group_01, scale: 3}, {type: SpaceStation_Full}");
    const SceneObject* rock = Entry(0);
    const auto* stars = Need<Starfield>(Entry(1));
    const SceneObject* group = Entry(2);
    const SceneObject* station = Entry(3)->Child(0);
    const auto* lights = station->GetInChildren<ParticleSystem>();
    RunFor(1);
    // Before AnimateIn each kind hides in its own way: rocks by a scale of 0, stars by a clear
    // colour and stations by a disabled renderer.
    EXPECT_EQ(rock->LocalScale(), Vec3(0));
    EXPECT_EQ(stars->Color().a, 0);
    EXPECT_FALSE(Need<Renderer>(station)->IsEnabled());

    scenery.AnimateIn();
    RunFor(0.5f);
    EXPECT_TRUE(Need<Renderer>(station)->IsEnabled());
    EXPECT_FALSE(lights->IsPlaying());
    // A group's children also appear from the last to the first, so after half a second the last
    // is growing and child 0 still has no size.
    EXPECT_GT(group->Children().back()->LocalScale().x, 0);
    EXPECT_EQ(group->Child(0)->LocalScale().x, 0);
    // The first entry is the last to appear, 1.2 seconds after AnimateIn. Half a second has
    // already passed, which leaves 0.7.
    EXPECT_NEAR(SecondsUntil([&] { return rock->LocalScale().x > 0; }), 1.2f - 0.5f, Slack);

    RunFor(3);
    EXPECT_EQ(rock->LocalScale(), Vec3(2));
    EXPECT_EQ(stars->Color().a, 1);
    // The child has a scale of its own, 1.7, on top of the entry's 3, so its world scale is 5.1.
    EXPECT_FLOAT_EQ(group->Child(0)->WorldScale().x, 3 * 1.7f);
    EXPECT_TRUE(lights->IsPlaying());

    const Quat before = group->Child(1)->LocalRotation();
    // The turning of the group's rocks comes from Execute. No level calls it here, so the test has
    // to.
    scenery.Execute();
    EXPECT_NE(group->Child(1)->LocalRotation(), before);
}

TEST_F(Scenery, EveryTypeComesAndGoesWithItsLevel) {
    std::string level = Duel + "decorations:\n";
    // Takes the types from the enum, so a new enumerator is tested without a change here. None is
    // left out, hence the - 1 in the expected count.
    for (const DecorationType type : EnumValues<DecorationType>()) {
        if (type != DecorationType::None) level += fmt::format("- {{type: {}}}\n", EnumName(type));
    }
    Play(level);
    EXPECT_EQ(Level().DecorationController()->Decorations().size(), EnumValues<DecorationType>().size() - 1);
    RunFor(2);
    Level().UnloadLevel();
    Step();
    // Searches inactive objects as well, so a decoration that was merely switched off would still
    // be found.
    EXPECT_FALSE(Scenes::Find<Decoration>(Inactive::Include));
}

TEST_F(Scenery, APortalThatIsDisposedInAnyFrameLeavesNoHum) {
    int hums = 0;
    SoundPlayer::OnSoundStarted.Add(this,
                                    [&](const std::string& name) { hums += name == SoundNames_Portal::PortalIdle; });
    // Disposes after 1 frame, then 2, then 3, until a round lasts long enough for the hum to
    // start. Every frame before the opening has then been tried.
    for (int frames = 1; hums == 0; ++frames) {
        ASSERT_LT(frames, 60) << "the portal never opened";
        Spawn("{type: SpaceshipBigPath_Test_Run}");
        scenery.AnimateIn();
        for (int frame = 0; frame < frames; ++frame) Step();
        // Read before Dispose, so that a hum started by the disposal itself or in the next frame
        // is caught.
        const int before = hums;
        scenery.Dispose();
        Step();
        ASSERT_EQ(hums, before) << "disposed after frame " << frames;
    }
}

TEST_F(Scenery, TheBigSpaceshipKeepsItsTimetableAndStaysLevel) {
    // Both paths are 8 long: Climb rises 4.8 over 6.4, and On runs level from z = 6.4 to 14.4. At
    // 1.6 units a second each takes 5 seconds.
    WriteContent("Flight.yaml", R"(
template: templates/spaceship/Flight.yaml
SpaceshipBigController: {delayBeforePortal: 1, pathConfigurations: [{path: Climb, delayBeforeEnd: 2}, {path: On, delayBeforeStart: 1}]}
children:
  Climb: {BezierSpline: {through: [[0, 0, 0], [0, 4.8, 6.4]]}}
  "On": {BezierSpline: {through: [[0, 4.8, 6.4], [0, 4.8, 14.4]]}}
)");
    auto* flight = Content::LoadTemplate<SpaceshipBigController>("Flight.yaml").Instantiate();
    flight->Initialize(false, false);
    flight->HideImmediately();
    // The portal lies straight ahead of the last path, 6.6 beyond its end at z = 14.4.
    EXPECT_LT(glm::distance(flight->PortalDestination()->Object()->Position(), Vec3(0, 4.8f, 21)), 0.01f);

    const auto* ship = flight->Object()->GetInChildren<SpaceshipBigUnit>();
    int reports = 0;
    // Both events share one counter: 1 and 2 are the finished paths, 3 is the end of the way out.
    flight->OnPathCompleted.Add(this, [&](const auto&) { ++reports; });
    flight->OnAnimatedOut.Add(this, [&] { ++reports; });
    const auto secondsUntil = [&](auto condition) {
        return SecondsUntil([&] {
            // No level drives this ship, so the condition also moves it on before each look.
            flight->Execute();
            return condition();
        });
    };

    flight->AnimateIn();
    // Each wait starts where the last one ended. The ship flies after 4 seconds, lands on Climb's
    // end after 5, and reports after `delayBeforeEnd`, 2. The second report needs
    // `delayBeforeStart`, 1, and another 5.
    EXPECT_NEAR(secondsUntil([&] { return ship->Jet()->IsPlayingFlying(); }), 1 + 3, Slack);
    EXPECT_NEAR(secondsUntil([&] { return !ship->Jet()->IsPlayingFlying(); }), 8 / 1.6f, Slack);
    // Climb rises 0.6 for each unit flown, yet the ship must not keep its nose up at the end.
    EXPECT_NEAR(ship->Object()->Forward().y, 0, 0.01f);
    EXPECT_NEAR(secondsUntil([&] { return reports == 1; }), 2, Slack);
    EXPECT_NEAR(secondsUntil([&] { return reports == 2; }), 1 + 8 / 1.6f, Slack);
    EXPECT_NEAR(secondsUntil([&] { return ship->Object()->LocalScale() == Vec3(0); }), 2, Slack);
    EXPECT_NEAR(secondsUntil([&] { return reports == 3; }), 4, Slack);
}

TEST_F(Scenery, AFinaleThatCouldNeverEndIsAContentError) {
    const std::pair<const char*, const char*> cases[] = {
        {"EndSequenceBigSpaceship: {pathPlanetIds: [{path: First, planetId: 7}]}", "needs planet 7"},
        {"EndSequenceBigSpaceship: {planetStatusSettings: {settings: []}}", "must not be empty"},
        {"override: {Second: {BezierSpline: {loop: true}}}", "closed loop"},
        {"SpaceshipBigController: {pathConfigurations: []}", "needs a path"},
    };
    int number = 0;
    for (const auto& [change, reason] : cases) {
        // A new name for each case, so that none can be handed the content of an earlier one.
        const std::string path = fmt::format("Finale{}.yaml", ++number);
        WriteContent(path, fmt::format("template: templates/spaceship/Finale.yaml\n{}", change));
        EXPECT_THAT([&] { ReadLevel(fmt::format("{}endSequence: {}", Duel, path)); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(reason)));
    }
}

TEST_F(Scenery, APlanetsMarkerTellsItsOwnerAndItsFate) {
    const SceneObject* marker = Content::LoadTemplate<SceneObject>("templates/builder/PlanetMarker.yaml").Instantiate();
    auto* info = marker->GetInChildren<LevelPlanetMarkerInfo>();
    const auto* text = marker->GetInChildren<Text3D>();

    const PlanetStatusSettingsEntry fate[] = {{40}, {2.5f}};
    info->DisplayInfo(PlanetType::Planet_03_Moon, Nobody, 30, 0, false, true, fate);
    // The fate's times are joined with a plus and printed without trailing zeros. With 0 ships the
    // line for spaceships is left out.
    EXPECT_EQ(text->String(),
              "<color=#ff0000ff><b>[ 40 + 2.5 ]</b>\n\n<size=500>☠</size></color>\n<b>None</b>\nPopulation: 30");
    info->DisplayInfo(PlanetType::Planet_03_Moon, Enemy, 60, 12, false, false, {});
    // Without a fate the red heading disappears completely, blank lines included.
    EXPECT_EQ(text->String(), "<b>Player_2</b>\nPopulation: 60\nSpaceships [12]");
}

}  // namespace
