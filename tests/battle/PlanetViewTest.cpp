/*
 * Checks what a player sees of a planet in a running battle: ship counts, the coloured ring, the
 * selection rim, the zoom icon, the orbit line and the satellite. Most tests start a small battle
 * with PlayWith, change its data through helpers such as Arrive and Destroy, and then read text,
 * colours and positions back from the scene objects of the one planet under test. Where the view
 * follows the data with a delay or a fade, the test lets time pass with RunFor, SecondsUntil or
 * Step before it looks.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "battle/info/PlanetInfoProgressTrackerLabel.h"
#include "battle/planets/Planet.h"
#include "battle/planets/PlanetOrbit.h"
#include "battle/planets/PlanetPrefabSettingsContainer.h"
#include "battle/planets/PlanetRingSettingsContainer.h"
#include "battle/planets/PlanetSatelliteController.h"
#include "battle/players/PlayerColor.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/Line.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "foundation/settings/SettingsConnector.h"
#include "foundation/sound/SoundPlayer.h"
#include "support/BattleTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The helpers keep no pointer between calls but look the planet up afresh, so they follow the
// battle that PlayWith has begun. They need that call first, and Part and the helpers built on it
// also need the planet to be there still.
class PlanetViewTest : public BattleTest {
protected:
    // This has to match the id of the last planet in PlayWith, the one that takes the caller's
    // keys.
    static constexpr int Subject = 2;

    // Each player has a home far away; `subject` holds the further keys of the planet that is looked at.
    void PlayWith(std::string_view subject) {
        // Doubled braces come out of the formatting as single ones, and the lone pair takes
        // `subject`. "owner: Player_2, ships: 10" thus ends the last line as at: [10, 0, 0],
        // owner: Player_2, ships: 10}.
        Play(fmt::format(R"(
planets:
  - {{id: 0, type: Planet_01_EarthLike_01, at: [-60, 0, 0], owner: Player_1, ships: 1, start: true}}
  - {{id: 1, type: Planet_05_Fire, at: [60, 0, 0], owner: Player_2, ships: 1}}
  - {{id: 3, type: Planet_05_Fire, at: [0, 0, 60], owner: Player_3, ships: 1}}
  - {{id: 2, type: Planet_03_Moon, at: [10, 0, 0], {}}}
)",
                         subject));
    }

    // Null once the planet has gone from the battle, which the orbit test waits for.
    static Planet* View() { return Level().PlanetController()->GetPlanet(Subject); }
    static SceneObject* Part(std::string_view name) { return View()->Object()->FindDescendant(name); }
    // A part that is hidden must still be found by name, as the result is used without a check for
    // null.
    static bool Shows(std::string_view name) { return Part(name)->IsActiveInHierarchy(); }
    // Turns run from 0 at the top of the ring through positive x and back to 1 at the top.
    static Color RingAt(float turns) { return Need<Line>(Part("Arcs"))->Gradient().Evaluate(turns); }

    // Comparing text and colour together ties each count to its player. PrintTo is what the test
    // library calls to describe a label when an expectation fails.
    struct Label {
        std::string text;
        Color color;

        bool operator==(const Label&) const = default;
        friend void PrintTo(const Label& label, std::ostream* out) { *out << label.text << " red " << label.color.r; }
    };
    static Label Count(int ships, PlayerName player) { return {std::to_string(ships), PlayerColor(player)}; }
    static std::vector<Label> Labels() {
        std::vector<Label> labels;
        for (Text* text : View()->Object()->GetAllInChildren<Text>()) labels.push_back({text->String(), text->Color()});
        return labels;
    }
    // A label is recognised by its player's colour. The text may sit deeper in the label, so the
    // position is taken from the object above it that carries the tracker label. With no match the
    // result is the centre, which fails the callers' checks, as they expect a distance of 4.2.
    static Vec3 LabelPosition(PlayerName player) {
        for (Text* text : View()->Object()->GetAllInChildren<Text>()) {
            if (text->Color() != PlayerColor(player)) continue;
            return text->Object()->GetInParents<PlanetInfoProgressTrackerLabel>()->Object()->LocalPosition();
        }
        return Vec3(0);
    }
};

TEST_F(PlanetViewTest, EveryPlanetAndRingTypeHasLooksOfItsOwn) {
    const SettingsConnector* settings = SettingsConnector::Instance();
    // Starting with null in the set makes a missing texture count as a duplicate. Planets and
    // rings share the set, so a ring may not reuse a planet's texture either.
    std::set<const Texture*> textures{nullptr};
    // Both loops run from 1 to the last type by name, so a type added behind that one is checked
    // only if the bound is moved.
    for (int type = 1; type <= static_cast<int>(PlanetType::Planet_09_Alien_02); ++type) {
        const auto planet = settings->PlanetPrefabSettingsContainer()->GetPlanetPrefab(static_cast<PlanetType>(type));
        const auto* surface = Need<Renderer>(planet->Object()->FindDescendant("Surface"));
        EXPECT_TRUE(textures.insert(surface->SharedMaterial()->GetTexture("_BaseMap").get()).second) << type;
    }
    for (int type = 1; type <= static_cast<int>(PlanetRingType::Ring_11); ++type) {
        const auto ring = settings->PlanetRingSettingsContainer()->GetSettings(static_cast<PlanetRingType>(type));
        EXPECT_TRUE(textures.insert(ring.albedo.get()).second) << type;
    }
}

TEST_F(PlanetViewTest, AFightSharesOutTheRingWithTheOwnerOnTop) {
    PlayWith("owner: Player_2, ships: 10");
    EXPECT_THAT(Labels(), ElementsAre(Count(10, Enemy)));

    Arrive(Subject, Third, 5);
    Arrive(Subject, Human, 5);
    EXPECT_THAT(Labels(), UnorderedElementsAre(Count(10, Enemy), Count(5, Third), Count(5, Human)));
    // Ten of 20 ships give the owner half the ring, centred on the top: from 0.75 over 0 to 0.25.
    // The two groups of five take a quarter each after that. Every border is probed 0.01 turns to
    // either side.
    const std::pair<float, PlayerName> arcs[] = {{0.01f, Enemy}, {0.24f, Enemy}, {0.26f, Third}, {0.49f, Third},
                                                 {0.51f, Human}, {0.74f, Human}, {0.76f, Enemy}, {0.99f, Enemy}};
    for (const auto& [turns, player] : arcs) EXPECT_EQ(RingAt(turns), PlayerColor(player)) << turns;
    // A label stands at the middle of its arc, 4.2 from the centre. The middle of Third's arc is
    // at 0.375 turns, or 135 degrees, which gives 4.2 * 0.707 = 2.97 to the side and as much down.
    EXPECT_TRUE(IsNear(LabelPosition(Enemy), Vec3(0, 4.2f, 0), 0.02f));
    EXPECT_TRUE(IsNear(LabelPosition(Third), Vec3(2.97f, -2.97f, 0), 0.02f));
    EXPECT_TRUE(IsNear(LabelPosition(Human), Vec3(-2.97f, -2.97f, 0), 0.02f));

    // Without the owner, the smallest group takes the top.
    GroupAt(Subject, Third)->Setter().SetCount(15);
    Destroy(Subject, Enemy);
    EXPECT_THAT(Labels(), UnorderedElementsAre(Count(15, Third), Count(5, Human)));
    // Human has 5 of 20 ships, a quarter of the ring centred on the top, so its arc ends at 0.125
    // turns and Third's begins there.
    EXPECT_EQ(RingAt(0.12f), PlayerColor(Human));
    EXPECT_EQ(RingAt(0.13f), PlayerColor(Third));
}

TEST_F(PlanetViewTest, TheLabelShowsWhoIsLeftAfterAFight) {
    PlayWith("owner: Player_2, ships: 10");
    Arrive(Subject, Human, 7);
    Destroy(Subject, Human);
    RunFor(0.5f);
    // The expected count is asked of the battle, so the check holds whatever half a second has
    // done to the ships.
    EXPECT_THAT(Labels(), ElementsAre(Count(Ships(Subject, Enemy), Enemy)));
    EXPECT_FALSE(Shows("Arcs"));

    // The label was following the group whose last loss turns it to the attacker.
    Arrive(Subject, Human, 7);
    Destroy(Subject, Enemy);
    EXPECT_THAT(Labels(), ElementsAre(Count(7, Human)));
    EXPECT_TRUE(Shows("Arcs"));

    Destroy(Subject, Human);
    // With nobody left the label neither vanishes nor goes back to the owner: it stays with the
    // group it showed last, at zero.
    EXPECT_THAT(Labels(), ElementsAre(Count(0, Human)));
}

TEST_F(PlanetViewTest, APlanetThatStartsWithoutShipsShowsItsOwner) {
    PlayWith("owner: Player_2");
    // An owner is enough for a label, even at zero ships. A planet without an owner or ships has
    // none, as the next test expects.
    EXPECT_THAT(Labels(), ElementsAre(Count(0, Enemy)));
}

TEST_F(PlanetViewTest, ColonisationFillsTheRingAndARivalStartsAfresh) {
    PlayWith("population: 60");
    EXPECT_THAT(Labels(), IsEmpty());

    Arrive(Subject, Human, 10);
    SecondsUntil([] { return PlanetAt(Subject)->Ownership() >= 60; });
    // Ownership is a percentage and the arc grows from the top to both sides, hence 200. At 60
    // each side reaches 0.3 turns, so 0.1 and 0.9 are coloured while 0.31 and 0.69 are still
    // clear. The value is read back because the wait may end a little above 60.
    const float earned = static_cast<float>(PlanetAt(Subject)->Ownership()) / 200;
    for (const float turns : {0.1f, 0.9f}) EXPECT_EQ(RingAt(turns), PlayerColor(Human));
    for (const float turns : {earned + 0.01f, 0.99f - earned}) EXPECT_EQ(RingAt(turns).a, 0);

    Arrive(Subject, Enemy, 10);
    Destroy(Subject, Human);
    Step();
    // This point was Human's a moment ago. It is clear after one step because the rival inherits
    // nothing of the earlier progress.
    EXPECT_EQ(RingAt(0.1f).a, 0);

    SecondsUntil([] { return PlanetAt(Subject)->OwnerName() == Enemy; });
    RunFor(0.5f);
    EXPECT_FALSE(Shows("Arcs"));
    EXPECT_THAT(Labels(), ElementsAre(Count(Ships(Subject, Enemy), Enemy)));
}

TEST_F(PlanetViewTest, TheSelectionRimPulsesWhilePausedAndAFlashEndsByItself) {
    using State = PlanetInfoOutline::State;
    PlayWith("population: 60");
    // Game time stands still from here on, while RunFor and SecondsUntil still move the rim along.
    Time::SetScale(0);
    const auto* rim = Need<Renderer>(Part("Outline"));
    // A disabled rim reads as -1, which no expected alpha can be mistaken for.
    const auto alpha = [&] { return rim->IsEnabled() ? rim->Properties().GetFloat("_Alpha") : -1; };

    View()->ToggleSelectionMarker(State::Selected);
    RunFor(1.5f);
    View()->ToggleSelectionMarker(State::Selected);
    RunFor(0.3f);
    EXPECT_NEAR(alpha(), 0.6f, 0.01f);

    View()->ToggleSelectionMarker(State::Unselected);
    // SecondsUntil returns the time it took, so this measures how long the rim takes to fade out.
    EXPECT_NEAR(SecondsUntil([&] { return !rim->IsEnabled(); }), 0.18f, 0.04f);

    View()->ToggleSelectionMarker(State::Punched);
    // Nothing unselects the planet here: the flash has to switch the rim off by itself.
    EXPECT_NEAR(SecondsUntil([&] { return !rim->IsEnabled(); }), 1.2f, 0.04f);
}

TEST_F(PlanetViewTest, ZoomModeSwapsTheTrackerForAnIconExceptOnADeadPlanet) {
    PlayWith("owner: Player_2, ships: 5, fate: [{from: Dying, to: Dead, after: 10}]");
    // The mode is switched both ways and is left on, so that the planet dies in zoom mode.
    for (const bool isZoomMode : {true, false, true}) {
        Level().PlanetController()->TogglePlanetZoomMode(isZoomMode);
        EXPECT_EQ(Shows("ZoomIcon"), isZoomMode);
        EXPECT_NE(Shows("Tracker"), isZoomMode);
    }

    SecondsUntil([] { return PlanetAt(Subject)->Status() == PlanetStatus::Dead; });
    EXPECT_FALSE(Shows("ZoomIcon"));
    // Leaving zoom mode normally brings the tracker back, but not for a dead planet.
    Level().PlanetController()->TogglePlanetZoomMode(false);
    EXPECT_FALSE(Shows("Tracker"));
}

TEST_F(PlanetViewTest, AnOrbitHoldsInAMovedAndScaledWorldAndEndsWithItsPlanet) {
    // The root is moved, turned and shrunk before the battle starts, so a view that mixed up local
    // and world space would miss the positions below.
    SceneObject* root = GameManager::InstanceTransform();
    root->SetLocalPose({5, 1, -3}, Math::Euler(0, 70, 0));
    root->SetLocalScale(0.02f);
    PlayWith(
        "rotation: [20, 40, 0], orbit: {around: [0, 0, 0], speed: 5, reverse: true}, owner: Player_2, ships: 1, "
        "fate: [{from: Dying, to: Dead, after: 25}]");
    EXPECT_NEAR(Part("PlanetInfo")->WorldScale().x, 0.02f, 1e-5f);

    // A quarter of the circle takes pi seconds; the last of these is past the start again.
    for (const Vec3& expected : {Vec3(0, 0, -10), Vec3(-10, 0, 0), Vec3(0, 0, 10), Vec3(10, 0, 0), Vec3(0, 0, -10)}) {
        // The planet is 10 from the centre, so a quarter of its circle is 5 * pi long, which takes
        // pi seconds at speed 5.
        RunFor(Math::Pi);
        EXPECT_TRUE(IsNear(PlanetAt(Subject)->Position(), expected, 0.4f));
        // The view is held to the data more tightly than the data to the ideal circle, since steps
        // of time need not end exactly at the quarter.
        EXPECT_TRUE(IsNear(View()->Object()->LocalPosition(), PlanetAt(Subject)->Position(), 0.02f));
    }

    // This reference turns false when the orbit is destroyed, which the end of the test relies on.
    const Ref<PlanetOrbit> orbit = Scenes::Find<PlanetOrbit>();
    const auto lineColor = [&] { return Need<Line>(orbit->Object())->MaterialInstance()->MainColor(); };
    EXPECT_EQ(lineColor(), PlayerColor(Enemy));
    PlanetAt(Subject)->Setter().SetOwnerName(Third);
    // The line takes on the new owner's colour in a fade, so it is compared only after that has
    // had time to finish.
    RunFor(1.1f);
    EXPECT_TRUE(IsNear(Vec3(lineColor().ToVec4()), Vec3(PlayerColor(Third).ToVec4()), 0.02f));

    SecondsUntil([] { return View() == nullptr; });
    Step();
    EXPECT_FALSE(orbit);
}

TEST_F(PlanetViewTest, TheSatelliteCirclesTheHumansPlanetAndExplodesWhenItIsLost) {
    PlayWith("population: 90, owner: Player_1, ships: 3");
    RunFor(4);
    const auto* controller = View()->Object()->GetInChildren<PlanetSatelliteController>();
    // Measured from the planet and in multiples of its scale, the offset holds for any place and
    // size. The angle is left open, since the satellite keeps moving.
    const Vec3 offset = PlanetAt(Subject)->SatellitePosition() - PlanetAt(Subject)->Position();
    EXPECT_NEAR(offset.y, 2.5f * View()->Scale(), 0.01f);
    EXPECT_NEAR(std::hypot(offset.x, offset.z), 4.1f * View()->Scale(), 0.01f);

    std::vector<std::string> sounds;
    // Listening starts just before the fight, so the count at the end covers only the loss of the
    // planet.
    SoundPlayer::OnSoundStarted.Add(this, [&](const std::string& name) { sounds.push_back(name); });
    Arrive(Subject, Enemy, 30);
    Destroy(Subject, Human);
    const Vec3 lastPosition = PlanetAt(Subject)->SatellitePosition();
    RunFor(0.5f);
    EXPECT_FALSE(controller->HasSatellite());
    EXPECT_FALSE(Need<Renderer>(Part("Model"))->IsEnabled());
    // The record keeps the last position after the satellite has gone.
    EXPECT_EQ(PlanetAt(Subject)->SatellitePosition(), lastPosition);
    EXPECT_EQ(std::ranges::count(sounds, "SFX_Satellite_Explosion"), 1);
}

}  // namespace
