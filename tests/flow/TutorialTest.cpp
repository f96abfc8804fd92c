/*
 * Checks the AR controls tutorial, the placing of the hint popup and the colouring of hint texts.
 * The first test raises the hologram's gesture events by hand and reads the hints on the screen
 * after each step. The second loads the tutorial's level, moves the camera and resizes the window,
 * and compares the popup's screen rectangles with those of the planets. Each change needs at least
 * a frame before its effect is read.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "battle/info/PlanetInfo.h"
#include "battle/info/PlanetInfoScalar.h"
#include "battle/planets/Planet.h"
#include "battle/planets/PlanetController.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UIInspector.h"
#include "flow/GameController.h"
#include "flow/handlers/IGameFlowHandler.h"
#include "flow/hologram/HologramLevelController.h"
#include "flow/tutorials/TutorialController.h"
#include "flow/tutorials/TutorialSettings.h"
#include "flow/tutorials/TutorialTexts.h"
#include "flow/tutorials/Tutorial_Gameplay.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/data/LevelDataManager.h"
#include "support/BattleTest.h"
#include "ui/hints/TutorialObject.h"

using testing::Contains;

namespace {

class Tutorial : public BattleTest {
protected:
    // Looks for a shown text that equals the whole string, so part of a longer one does not count.
    static bool Shows(const std::string& text) { return testing::Value(UIInspector::Texts(), Contains(text)); }
};

// The gestures come as events, so that their amounts are exact.
TEST_F(Tutorial, TheARControlsWaitForEnoughOfEachGestureInTurn) {
    GameManager& manager = *GameManager::Instance();
    HologramLevelController& hologram = *manager.HologramLevelController();
    IGameFlowHandler& flow = *manager.GameController()->GameFlowHandler();
    const TutorialSettings& settings = *SettingsConnector::Instance()->TutorialSettings();
    int completions = 0;
    manager.TutorialController()->OnARControlsTutorialCompleted.Add(this, [&] { ++completions; });
    // The amount is a share of what the settings ask for, so 1 is exactly enough whatever they
    // say. Positive shares scale up, negative ones down.
    const auto pinch = [&](float share) {
        hologram.OnPlayerHologramPlanetPinched(share * settings.TargetScaleAmount(), 0);
        Step();
    };
    const auto dragAndRelease = [&](int events) {
        // The arguments are empty because the way is taken from where the manager stands, not from
        // the event. All events fall into one frame.
        for (int event = 0; event < events; ++event) hologram.OnPlayerHologramPlanetDragged({}, {});
        hologram.OnPlayHologramPlanetTouchFinished();
        Step();
    };

    manager.TutorialController()->StartARControlsTutorial();
    Step();
    EXPECT_TRUE(Shows(TutorialTexts::ARTapHint));
    EXPECT_FALSE(Shows(TutorialTexts::ARDragHint));
    flow.OnStarterObjectIsPlaced(flow.WorldContainer());
    // Comes during the drag step and must not be saved up: it would be twice what the later
    // scale-up step asks for.
    pinch(2);
    EXPECT_FALSE(Shows(TutorialTexts::ARTapHint));

    // Downwards counts too, each event adds the whole way, and the sum outlasts a release.
    manager.Object()->SetLocalPosition({0, -0.3f * settings.TargetDragDistance(), 0});
    // Three events of 0.3 make 0.9 of the distance, just short. The single one after the release
    // brings it to 1.2 and ends the step.
    dragAndRelease(3);
    EXPECT_TRUE(Shows(TutorialTexts::ARDragHint));
    dragAndRelease(1);
    EXPECT_FALSE(Shows(TutorialTexts::ARDragHint));

    // The negative pinches neither help nor harm here, and 0.6 alone falls short, so the hint
    // stays.
    for (const float share : {-2.0f, 0.6f, -2.0f}) pinch(share);
    EXPECT_TRUE(Shows(TutorialTexts::ScaleUpHint));
    // Ends the scaling up and ends on a positive pinch, which must not finish the step that asks
    // for scaling down.
    for (const float share : {0.6f, -0.6f, 2.0f}) pinch(share);
    EXPECT_TRUE(Shows(TutorialTexts::ScaleDownHint));
    EXPECT_FALSE(TutorialController::IsARControlsTutorialCompleted());
    // The last pinch is more than enough by itself. If the step is already over by then, it must
    // not raise a second completion.
    for (const float share : {-0.6f, -2.0f}) pinch(share);
    EXPECT_FALSE(Shows(TutorialTexts::ScaleDownHint));
    EXPECT_EQ(completions, 1);

    // It holds for the run only.
    EXPECT_TRUE(TutorialController::IsARControlsTutorialCompleted());
    EXPECT_FALSE(TutorialController::IsARTutorialCompleted());
    Start();
    EXPECT_FALSE(TutorialController::IsARControlsTutorialCompleted());
}

// The first level's hint at the enemy's planet, seen from its side and from beyond it, where the player's planet stands
// just above it on the screen, in windows from a phone held upright to a wide desktop.
TEST_F(Tutorial, ThePopupCoversNeitherThePlanetThatItPointsAtNorAnyOtherNorTheirLabels) {
    GameManager::Instance()->SkipToBattle();
    Level().LoadLevel(Level().Data()->GetLevelData(TutorialController::LevelIndex).get());
    ASSERT_LT(SecondsUntil([] { return Level().IsLevelPlaying(); }), 20);
    const Planet* home = Level().PlanetController()->GetPlanet(0);
    const Planet* enemy = Level().PlanetController()->GetPlanet(1);
    // Points from the player's planet to the enemy's. The cross product with the up axis gives a
    // level direction to the side of that line.
    const Vec3 onward = glm::normalize(enemy->Object()->Position() - home->Object()->Position());
    const Vec3 aside = glm::cross(onward, Axis::Up);

    auto* popup = SettingsConnector::Instance()->TutorialSettings()->WorldSpacePopup().Instantiate(
        GameManager::InstanceTransform());
    popup->Initialize();
    popup->Object()->SetLocalPosition(PlanetAt(1)->Position());
    popup->Show();
    SceneObject& eye = *GameManager::Instance()->GameController()->MainCamera();
    const Camera& camera = *Need<Camera>(&eye);
    const auto bounds = [&](const char* name) {
        // Starts inside out, so the first corner sets both ends and the others can only widen it.
        // The result is the upright box in pixels around the projected corners, also when the pane
        // is seen at an angle.
        Rect seen{Vec2(Math::Infinity), Vec2(-Math::Infinity)};
        for (const Vec3& corner : Need<RectLayout>(popup->Object()->FindDescendant(name))->WorldCorners()) {
            seen.min = glm::min(seen.min, Vec2(camera.WorldToScreenPoint(corner)));
            seen.max = glm::max(seen.max, Vec2(camera.WorldToScreenPoint(corner)));
        }
        return seen;
    };

    const struct {
        // Names the case in the trace, which is how a failure in one of the ten combinations can
        // be told apart.
        const char* view;
        Vec3 from;  // from the enemy's planet
        bool isBelow;
    } views[] = {{"from the side", aside * 45.0f + Vec3(0, 20, 0), false},
                 {"from beyond", onward * 38.0f + Vec3(0, 16, 0), true}};
    for (const auto& view : views) {
        for (const glm::ivec2& size : {glm::ivec2(720, 1280), {800, 480}, {1280, 720}, {2560, 1440}, {2560, 1080}}) {
            SCOPED_TRACE(fmt::format("{}, {}x{}", view.view, size.x, size.y));
            Screen::Resize(size.x, size.y);
            eye.SetPosition(enemy->Object()->Position() + view.from);
            eye.LookAt(enemy->Object()->Position());
            // The popup places itself while frames run, so it needs them after the resize and the
            // camera's move before it is measured.
            Step(2);
            EXPECT_EQ(popup->IsBelow(), view.isBelow);
            for (const char* part : {"Pointer", "Pane"}) {
                const Rect hint = bounds(part);
                // Both parts must lie wholly inside the window, so getting out of a planet's way
                // by leaving the screen does not pass.
                EXPECT_TRUE((Rect{Vec2(0), Vec2(size)}.Encloses(hint)));
                for (const Planet* planet : {enemy, home}) {
                    // The disc reaches as far as the planet's number does, so it covers the labels
                    // as well as the planet.
                    const Rect labels =
                        camera.ScreenBoundsOfDisc(planet->Object()->Position(), planet->Info()->Scalar()->Reach());
                    EXPECT_FALSE(hint.Overlaps(labels)) << part << " over planet " << planet->Data()->Id();
                }
            }
        }
    }
}

TEST(TutorialHint, TakesItsColourAsRoundedAndClampedBytes) {
    // Red 2 is clamped to FF, green 0.5 gives 127.5 and rounds up to 128, which is 80, and blue -1
    // is clamped to 00. Alpha is left out, and both placeholders are replaced.
    EXPECT_EQ(Tutorial_Gameplay::SetPlayerColorInHintText("<ADD_COLOR_HERE|ADD_COLOR_HERE>", {2, 0.5f, -1, 0.3f}),
              "<#FF8000|#FF8000>");
}

}  // namespace
