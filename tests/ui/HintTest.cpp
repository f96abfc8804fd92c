/*
 * Checks the tutorial hints: three animated gestures, the markers and popups in the world, and the
 * hands over the Change View button. The fixture starts the game scene and can spawn a tap, a hold
 * and a drag gesture, each initialised before its first Show. Tests run time on and read the
 * moving parts, which the fixture keeps in finger, timer, trail and sparks. World hints are
 * compared with the camera, and button hints by geometry in several window sizes.
 */
#include <vector>

#include <fmt/core.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "support/GameTest.h"
#include "ui/hints/TutorialUIGesture.h"
#include "ui/panels/UIPanelInGame.h"

namespace {

constexpr float Tolerance = 0.001f;

class HintTest : public GameTest {
protected:
    HintTest() {
        Start("GameScene");
        Step(2);
    }
    // The time scale is global, so a test that stops time would otherwise stop it for the next one
    // too.
    ~HintTest() override { Time::SetScale(1); }

    // Each gesture is authored active, as the in-game panel's are.
    template <class Gesture>
    Gesture* SpawnGesture(const std::string& yaml) {
        auto* gesture = Need<Gesture>(Spawn(yaml));
        // Initialize comes while the parts still stand as authored; that is the pose each Show
        // goes back to.
        gesture->Initialize();
        return gesture;
    }
    TutorialUITapGesture* SpawnTap() {
        // The finger is authored off the origin, at x = 5, so a reset to zero would not pass for a
        // return to its own place. The timer's 20 degrees serve the same end.
        auto* tap = SpawnGesture<TutorialUITapGesture>(
            "{TutorialUITapGesture: {fingerTransform: Finger, fingerMoveBackDistance: 10, pointDuration: 0.6}, "
            "children: {Finger: {position: [5, 0, 0]}}}");
        finger = tap->Object()->FindDescendant("Finger");
        return tap;
    }
    TutorialUIHoldGesture* SpawnHold() {
        auto* hold = SpawnGesture<TutorialUIHoldGesture>(
            "{TutorialUIHoldGesture: {timerTransform: Timer, rotateDelay: 0.2, rotateDuration: 0.6}, "
            "children: {Timer: {rotation: [0, 0, 20]}}}");
        timer = hold->Object()->FindDescendant("Timer");
        return hold;
    }
    TutorialUIGestureDrag* SpawnDrag() {
        // The trail covers 2 units in 0.8 s, from x = -1 to x = 1, and carries the sparks as its
        // child.
        auto* drag = SpawnGesture<TutorialUIGestureDrag>(
            "{TutorialUIGestureDrag: {startPoint: Start, endPoint: End, particleTransform: Trail, particle: "
            "Trail/Sparks, particleMoveDuration: 0.8}, children: {Start: {position: [-1, 0, 0]}, End: {position: [1, "
            "0, 0]}, Trail: {children: {Sparks: {ParticleSystem: {loop: true, rate: 100, lifetime: [1, 1]}}}}}}");
        trail = drag->Object()->FindDescendant("Trail");
        sparks = Need<ParticleSystem>(trail->FindDescendant("Sparks"));
        return drag;
    }

    void SpawnGestures() {
        tap = SpawnTap();
        hold = SpawnHold();
        drag = SpawnDrag();
    }
    void ShowGestures() {
        for (TutorialUIGesture* gesture : Gestures()) gesture->Show();
    }
    void HideGestures() {
        for (TutorialUIGesture* gesture : Gestures()) gesture->Hide();
    }
    std::vector<TutorialUIGesture*> Gestures() const { return {tap, hold, drag}; }

    float TimerAngle() const { return timer->LocalEulerAngles().z; }

    Ref<TutorialUITapGesture> tap;
    Ref<TutorialUIHoldGesture> hold;
    Ref<TutorialUIGestureDrag> drag;
    Ref<SceneObject> finger, timer, trail;
    Ref<ParticleSystem> sparks;
};

TEST_F(HintTest, AGestureShownAgainStartsOverFromItsRecordedPose) {
    SpawnGestures();
    EXPECT_TRUE(tap->Object()->IsActiveSelf());  // initialising leaves these two as authored
    EXPECT_TRUE(hold->Object()->IsActiveSelf());

    ShowGestures();
    EXPECT_EQ(sparks->ParticleCount(), 0);
    // Half a second lies inside all three movements: the timer is 0.3 s into its 0.6 s turn after
    // the delay of 0.2, and the trail has not yet finished its 0.8 s.
    RunFor(0.5f);
    EXPECT_GT(finger->LocalPosition().y, 1);
    EXPECT_GT(std::abs(TimerAngle() - 20), 10);
    EXPECT_GT(trail->Position().x, -0.5f);
    EXPECT_GT(sparks->ParticleCount(), 0);

    // Shown again without a Hide in between. The poses are read before any frame passes, so Show
    // itself must put them back.
    ShowGestures();
    EXPECT_TRUE(IsNear(finger->LocalPosition(), {5, 0, 0}));
    EXPECT_NEAR(TimerAngle(), 20, Tolerance);
    EXPECT_TRUE(IsNear(trail->Position(), {-1, 0, 0}));
    EXPECT_EQ(sparks->ParticleCount(), 0);  // the trail starts with fresh sparks

    // The trail runs again and again, each time from its start.
    RunFor(0.7f);
    const float nearEnd = trail->Position().x;
    EXPECT_GT(nearEnd, 0.5f);
    // 0.7 s and 0.2 s make 0.9 s, just past one run of 0.8, so the trail is back near its start.
    RunFor(0.2f);
    EXPECT_LT(trail->Position().x, nearEnd);
}

TEST_F(HintTest, AHiddenGestureStopsWhereItWas) {
    SpawnGestures();
    ShowGestures();
    RunFor(0.5f);

    HideGestures();
    // Read after the Hide, so the later comparison shows that nothing moves while hidden.
    const Vec3 fingerAt = finger->LocalPosition(), trailAt = trail->Position();
    const float angle = TimerAngle();
    RunFor(1);
    EXPECT_FALSE(tap->Object()->IsActiveSelf());
    EXPECT_FALSE(drag->Object()->IsActiveSelf());
    EXPECT_TRUE(IsNear(finger->LocalPosition(), fingerAt));
    EXPECT_TRUE(IsNear(trail->Position(), trailAt));
    EXPECT_NEAR(TimerAngle(), angle, Tolerance);
}

TEST_F(HintTest, OnlyTheTapKeepsMovingWhileTimeStandsStill) {
    SpawnGestures();
    // Time stops before the gestures are shown, so the two that follow game time must stay exactly
    // at their starting pose, while the tap runs on real time.
    Time::SetScale(0);
    ShowGestures();
    RunFor(0.5f);
    EXPECT_GT(finger->LocalPosition().y, 1);
    EXPECT_NEAR(TimerAngle(), 20, Tolerance);
    EXPECT_TRUE(IsNear(trail->Position(), {-1, 0, 0}));
}

TEST_F(HintTest, APopupStaysUprightWhileTheCameraRollsAndAMarkerRollsWithIt) {
    SceneObject* world = GameManager::InstanceTransform();
    auto* marker = Need<TutorialWorldSpaceObject>(Spawn("template: templates/tutorials/PlanetMarker.yaml", world));
    auto* popup = Need<TutorialWorldSpacePopup>(Spawn("template: templates/tutorials/PlanetPopup.yaml", world));
    // The cast gives both pointers one type, which the braced list needs. Unlike the gestures,
    // these hints hide themselves when initialised.
    for (TutorialWorldSpaceObject* hint : {marker, static_cast<TutorialWorldSpaceObject*>(popup)}) {
        hint->Initialize();
        EXPECT_FALSE(hint->Object()->IsActiveSelf());
    }

    SceneObject* camera = GameManager::Instance()->GameController()->MainCamera();
    // The 40 degrees are the roll; without it, an upright hint and one that rolls along would look
    // the same.
    camera->SetRotation(Math::Euler(20, 30, 40));
    popup->Show();
    EXPECT_TRUE(IsNear(popup->Object()->Forward(), camera->Forward()));  // already as it appears
    marker->Show();
    Step();
    // Checked after the frame, as the game could have turned the camera back by then and the
    // checks below would prove nothing.
    ASSERT_GT(std::abs(camera->Right().y), 0.1f) << "the camera has lost its roll";

    EXPECT_TRUE(IsNear(marker->Object()->Forward(), camera->Forward()));
    EXPECT_TRUE(IsNear(marker->Object()->Up(), camera->Up()));
    EXPECT_TRUE(IsNear(popup->Object()->Forward(), camera->Forward()));
    // A level right-hand axis means upright: the popup takes the camera's direction but not its
    // roll, while the marker takes both.
    EXPECT_NEAR(popup->Object()->Right().y, 0, Tolerance);
}

// The hand of each hint over the Change View button points at it from outside, in windows from a phone held upright to
// a wide desktop: no corner or edge of its picture comes onto the button.
TEST_F(HintTest, TheChangeViewHintsPointAtTheButtonWithoutCoveringIt) {
    auto* panel = GameManager::Instance()->GetPanel<UIPanelInGame>();
    panel->Object()->SetActive(true);
    SceneObject* button = panel->Object()->FindDescendant("ChangeView");
    const struct {
        const char* hint;
        void (UIPanelInGame::*toggle)(bool);
    } hints[] = {{"TapHint", &UIPanelInGame::ToggleChangeViewButtonTapParticle},
                 {"HoldHint", &UIPanelInGame::ToggleChangeViewButtonHoldParticle}};
    for (const auto& [name, toggle] : hints) {
        (panel->*toggle)(true);
        for (const glm::ivec2& size : {glm::ivec2(720, 1280), {800, 480}, {1280, 720}, {2560, 1440}, {2560, 1080}}) {
            Screen::Resize(size.x, size.y);
            // Gives the layout time to follow the new window size before corners are read.
            Step(2);
            SCOPED_TRACE(fmt::format("{}, {}x{}", name, size.x, size.y));
            const std::array<Vec3, 4> round = Need<RectLayout>(button)->WorldCorners();
            // Corners 0 and 2 lie opposite each other, so their mean is the middle; corners 0 and
            // 3 share a side, and half its length is the radius of the round button. A square from
            // (100, 100) to (200, 200) gives the middle (150, 150) and radius 50.
            const Vec2 middle = (Vec2(round[0]) + Vec2(round[2])) / 2.0f;
            const float radius = glm::length(Vec2(round[3]) - Vec2(round[0])) / 2;
            // A button with no size would let every distance pass.
            ASSERT_GT(radius, 10);
            const SceneObject* hand = panel->Object()->FindDescendant(name)->FindDescendant("Finger");
            const std::array<Vec3, 4> corners = Need<RectLayout>(hand)->WorldCorners();
            for (size_t corner = 0; corner < corners.size(); ++corner) {
                const Vec2 from(corners[corner]);
                // The remainder leads from the last corner back to the first, which closes the
                // outline.
                const Vec2 to(corners[(corner + 1) % corners.size()]);
                // Finds the point of the edge nearest the middle, as a share of its length. For an
                // edge from (0, 0) to (10, 0) and a middle at (4, 3) that is 40 / 100 = 0.4, so
                // the point is (4, 0) and the distance 3. The clamp keeps the point on the edge
                // when the middle lies beyond one of its ends.
                const float along = Math::Clamp01(glm::dot(middle - from, to - from) / glm::dot(to - from, to - from));
                EXPECT_GE(glm::length(from + (to - from) * along - middle), radius) << "edge " << corner;
            }
        }
        (panel->*toggle)(false);
    }
}

}  // namespace
