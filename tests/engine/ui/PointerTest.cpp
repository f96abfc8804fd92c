/*
 * Feeds queued touches and keys through whole engine frames and checks which objects hear which
 * pointer events, and in what order. Watch spawns a scene and subscribes to its triggers and
 * buttons, whose handlers append to one shared list. Settle steps until the input queue is empty,
 * then takes that list and leaves it blank, so an expected list holds what was heard since the
 * last Settle or Tap, single steps between them included.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UIInspector.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const Vec2 Middle(640, 360);

class PointerTest : public EngineTest {
protected:
    PointerTest() { Screen::Resize(1280, 720); }

    // Records the events of every trigger and button in it.
    SceneObject* Watch(std::string_view yaml) {
        SceneObject* root = Spawn(yaml);
        root->ForEachInChildren<PointerTrigger>(Inactive::Include, [&](PointerTrigger* trigger) {
            auto record = [&](Event<const PointerEvent&>& event, const std::string& what) {
                // The line is built now and captured by value, so the handler needs nothing from
                // the trigger when it fires.
                event.Add(this, [this, line = trigger->Object()->Name() + " " + what](const PointerEvent& pointer) {
                    heard.push_back(line + (pointer.isDragging ? "*" : ""));
                });
            };
            record(trigger->Pressed, "down");
            record(trigger->DragBegan, "begin");
            record(trigger->Dragged, "drag");
            record(trigger->Released, "up");
            record(trigger->Clicked, "click");
            record(trigger->DragEnded, "end");
        });
        root->ForEachInChildren<Button>(Inactive::Include, [&](Button* button) {
            button->OnClick.Add(this, [this, name = button->Object()->Name()] { heard.push_back(name); });
        });
        return root;
    }

    std::vector<std::string> Settle() {
        // A down and an up of one finger take a frame each, so a tap needs more than one step.
        do Step();
        while (Input::HasQueuedEvents());
        return std::exchange(heard, {});
    }

    std::vector<std::string> Tap(Vec2 point) {
        Input::QueueTouchDown(0, point);
        Input::QueueTouchUp(0, point);
        return Settle();
    }

    std::vector<std::string> heard;
};

constexpr std::string_view Surface = R"(
Canvas: {}
children:
  Pad: {RectLayout: {size: 200}, PointerTrigger: {}}
)";

// Near has its trigger on the parent and its collider on the child. Body is a sphere of radius 2 *
// 0.5 = 1, centred 10 from the eye; Far is a box 4 * 2 = 8 wide with its front at z = 5 - 4 = 1,
// 11 from the eye.
constexpr std::string_view Planets = R"(
children:
  Eye: {position: [0, 0, -10], Camera: {}}
  Far: {position: [0, 0, 5], scale: 4, BoxCollider: {size: 2}, PointerTrigger: {}}
  Near:
    PointerTrigger: {}
    children:
      Body: {scale: 2, SphereCollider: {radius: 0.5}}
)";

TEST_F(PointerTest, TheQuickestTapIsSeenToBeginAndToEnd) {
    Input::QueueTouchDown(3, {10, 10});
    Input::QueueTouchMove(3, {12, 10});
    Input::QueueTouchMove(3, {15, 14});
    Input::QueueTouchUp(3, {15, 15});
    Input::QueueTouchDown(3, {50, 50});

    std::vector<std::pair<TouchPhase, Vec2>> seen;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        seen.emplace_back(Input::Touches()[0].phase, Input::Touches()[0].deltaPosition);
    }
    // Both moves fold into the up, whose delta is the whole way from {10, 10} to {15, 15}. The
    // second down of the same finger waits for a frame of its own.
    EXPECT_THAT(seen, ElementsAre(std::pair(TouchPhase::Began, Vec2()), std::pair(TouchPhase::Ended, Vec2(5)),
                                  std::pair(TouchPhase::Began, Vec2()), std::pair(TouchPhase::Stationary, Vec2())));
}

TEST_F(PointerTest, TheReleaseGoesToThePressedObjectAndAClickKnowsOfItsDrag) {
    Watch(Surface);
    // Pointer events must still arrive while game time stands still.
    Time::SetScale(0);
    EXPECT_THAT(Tap(Middle), ElementsAre("Pad down", "Pad up", "Pad click"));

    Input::QueueTouchDown(0, Middle);
    Input::QueueTouchUp(0, Middle + 50.0f);
    // No move was queued: the up itself travels 50, so it begins the drag before it ends the
    // press. It is still over Pad, hence the click.
    EXPECT_THAT(Settle(), ElementsAre("Pad down", "Pad begin*", "Pad drag*", "Pad up*", "Pad click*", "Pad end*"));

    Input::QueueTouchDown(0, Middle);
    Input::QueueTouchUp(0, {10, 10});
    EXPECT_THAT(Settle(), ElementsAre("Pad down", "Pad begin*", "Pad drag*", "Pad up*", "Pad end*"));

    Input::QueueTouchDown(0, Middle);
    // A cancel ends the press with an up but no click.
    Input::QueueCancelAll();
    EXPECT_THAT(Settle(), ElementsAre("Pad down", "Pad up"));

    Input::QueueTouchDown(Input::FirstGestureFinger, Middle);
    EXPECT_THAT(Settle(), IsEmpty());
}

TEST_F(PointerTest, AHandlerMayEndTheDragOrDestroyItsObject) {
    Watch(Surface);
    auto* pad = Need<PointerTrigger>(Named("Pad"));
    pad->Exited.Add(this, [](const PointerEvent& event) { PointerRouter::EndDrag(event.pointerId); });
    Input::QueueTouchDown(0, Middle);
    Input::QueueTouchMove(0, Middle + 50.0f);
    Settle();
    Input::QueueTouchMove(0, {10, 10});
    Input::QueueTouchUp(0, {20, 20});
    // Exited is raised before the move is sent as a drag, so only the end is heard from it. The up
    // still follows, without a second end.
    EXPECT_THAT(Settle(), ElementsAre("Pad end*", "Pad up*"));

    // Destroys the canvas, and Pad with it, while the press is being delivered; neither up nor
    // click may follow.
    pad->Pressed.Add(this, [pad](const PointerEvent&) { pad->Object()->Parent()->Destroy(); });
    EXPECT_THAT(Tap(Middle), ElementsAre("Pad down"));
}

TEST_F(PointerTest, OnlyTheTopmostThingThatTakesInputIsHit) {
    // Window's centre is at (1280 - 50, 720 - 50) = (1230, 670), so Masked lies around (1030,
    // 670), outside the mask.
    Watch(R"(
children:
  Upper:
    Canvas: {sortOrder: 1}
    children:
      Decoration: {Image: {}}
      Pane: {RectLayout: {anchor: LeftEdge, size: [200, 0]}, Image: {blocksInput: true}}
  Lower:
    Canvas: {}
    children:
      Covered: {RectLayout: {anchor: Left, size: 100}, Button: {}}
      First: {RectLayout: {size: [400, 100]}, Button: {}}
      Last: {RectLayout: {size: 100}, Button: {}, CanvasGroup: {alpha: 0}}
      Window:
        RectLayout: {anchor: TopRight, size: 100}
        RectMask: {}
        children:
          Masked: {RectLayout: {size: 50, position: [-200, 0]}, Button: {}}
)");
    // Last wins as the later sibling, even at alpha 0.
    EXPECT_THAT(Tap(Middle), ElementsAre("Last"));
    EXPECT_THAT(Tap({50, 360}), IsEmpty());
    EXPECT_THAT(Tap({1030, 670}), IsEmpty());
    EXPECT_TRUE(PointerRouter::IsOverUI({50, 100}));
    EXPECT_FALSE(PointerRouter::IsOverUI({640, 100}));
    EXPECT_THAT(Controls(), ElementsAre("Last", "First"));
    // First spans x 440 to 840 and Last covers 590 to 690 of it, so the point given for First has
    // to avoid its own centre.
    EXPECT_THAT(Tap(UIInspector::Controls()[1].point), ElementsAre("First"));

    // While not interactable, Last still stops the tap and shields First; once it takes no input,
    // the tap falls through.
    Need<CanvasGroup>(Named("Last"))->SetInteractable(false);
    EXPECT_THAT(Tap(Middle), IsEmpty());
    EXPECT_THAT(Controls(), ElementsAre("First"));
    Need<CanvasGroup>(Named("Last"))->SetTakesInput(false);
    EXPECT_THAT(Tap(Middle), ElementsAre("First"));
    Need<Canvas>(Named("Upper"))->SetEnabled(false);
    EXPECT_THAT(Tap({50, 360}), ElementsAre("Covered"));
}

TEST_F(PointerTest, TheNearestColliderIsHitUnlessACanvasIsInTheWay) {
    Watch(Planets);
    // The edge of Near's sphere falls between 55 and 70 pixels from the centre, that of Far's box
    // between 70 and 240.
    EXPECT_THAT(Tap(Middle + Vec2(55, 0)), ElementsAre("Near down", "Near up", "Near click"));
    EXPECT_THAT(Tap(Middle + Vec2(70, 0)), ElementsAre("Far down", "Far up", "Far click"));
    EXPECT_THAT(Tap(Middle + Vec2(240, 0)), IsEmpty());
    EXPECT_THAT(Tap(UIInspector::PointOn(Named("Far")).value()), testing::Contains("Far click"));

    Named("Body")->SetLocalScale(0);
    EXPECT_THAT(Tap(Middle), testing::Contains("Far click"));
    Watch(Surface);
    EXPECT_THAT(Tap(Middle), testing::Contains("Pad click"));
}

TEST_F(PointerTest, AKeyIsASecondFingerOnItsButtonWhileThatCanBeReached) {
    Watch(Planets);
    Watch(
        "{Canvas: {}, children: {View: {RectLayout: {anchor: Left, size: 80}, Button: {key: Space}, PointerTrigger: "
        "{}}}}");
    Input::QueueKey(Key::Space, true);
    // Space is still held here, so key and touch are two pointers at once.
    EXPECT_THAT(Tap(Middle), ElementsAre("View down", "Near down", "Near up", "Near click"));
    Input::QueueKey(Key::Space, false);
    EXPECT_THAT(Settle(), ElementsAre("View up", "View", "View click"));

    Input::QueueKey(Key::Space, true);
    Settle();
    Spawn("{Canvas: {sortOrder: 1}, Image: {blocksInput: true}}");
    // The first release ends the press begun before the cover appeared, without a click. The press
    // after it cannot reach View and adds nothing.
    for (bool down : {false, true, false}) Input::QueueKey(Key::Space, down);
    EXPECT_THAT(Settle(), ElementsAre("View up"));
}

TEST_F(PointerTest, AModalCanvasTakesAllInputUntilEachPressHasEnded) {
    Watch(Planets);
    Watch("{Canvas: {sortOrder: 999}, children: {Game: {RectLayout: {anchor: Left, size: 80}, Button: {}}}}");
    Input::QueueTouchDown(1, Middle);
    Settle();

    SceneObject* dialog = Watch(
        "{Canvas: {modal: true}, children: {Close: {RectLayout: {anchor: Top, size: 80}, Button: {key: Escape}}}}");
    Need<Button>(Named("Close"))->OnClick.Add(this, [dialog] { dialog->SetActive(false); });
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    Input::QueueTouchUp(1, Middle);
    // The one line is the up of the cancelled press; the finger's real release adds none. The tap
    // lands on Game, which the dialog shuts out despite its sort order of 999.
    EXPECT_THAT(Tap({40, 360}), ElementsAre("Near up"));
    // A touch that ends is otherwise still listed in that frame, as the first test shows; the
    // dialog hides it.
    EXPECT_THAT(Input::Touches(), IsEmpty());
    EXPECT_THAT(Controls(), ElementsAre("Close"));

    Input::QueueKey(Key::W, true);
    Input::QueueKey(Key::Escape, true);
    Input::QueueKey(Key::Escape, false);
    EXPECT_THAT(Settle(), ElementsAre("Close"));
    // The release that clicked Close was the dialog's, so it stays hidden although the dialog is
    // now inactive. The same goes for W, pressed while the dialog was up; the next press of Escape
    // is new and gets through.
    EXPECT_FALSE(Input::WasKeyReleased(Key::Escape));
    Input::QueueKey(Key::W, false);
    Input::QueueKey(Key::Escape, true);
    Step();
    EXPECT_FALSE(Input::WasKeyReleased(Key::W));
    EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
}

}  // namespace
