/*
 * Plays the showcase scene for one second from a restart, then judges the picture by counting
 * pixels of expected colours in fixed rectangles, or touches the button and listens for its sound.
 * The rectangles hold only for the 1280 by 720 screen set before the scene loads.
 */
#include <algorithm>

#include "app/Showcase.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/content/Types.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

#include "engine/render/PictureTest.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIInspector.h"

namespace {

class ShowcaseTest : public PictureTest {
protected:
    Bitmap PlayOneSecond() {
        Restart();
        Types::Add<Showcase>();
        // Its scene is kept apart from the shared test content, where the class would be unknown.
        Content::SetFolders({Content::FindFolder() + "/../tests/app/showcase", Content::FindFolder()});
        Screen::Resize(1280, 720);
        engine->LoadFirstScene("Showcase");
        // Longer than the half second in which the panel pops up, so it is at full size in the
        // picture and when touched.
        RunFor(1);
        return graphics->TakePicture();
    }
};

// Right and bottom edges are left out. The end pointer is taken from the pixel after the last, so
// callers keep left + width inside the picture's width.
template <class Test>
int CountPixels(const Bitmap& picture, int left, int top, int width, int height, Test test) {
    int count = 0;
    for (int y = top; y < top + height; ++y)
        count += std::count_if(&picture.At(left, y), &picture.At(left + width, y), test);
    return count;
}

}  // namespace

TEST_F(ShowcaseTest, DrawsEveryPartInFewCallsAndTheSameEachRun) {
    const Bitmap picture = PlayOneSecond();
    EXPECT_LE(graphics->Statistics().drawCalls, 15);
    EXPECT_TRUE(UIInspector::TextProblems().empty());

    const auto isSkyBlue = [](Pixel p) { return p.b > 15 && p.b > p.r; };
    const auto isLandGreen = [](Pixel p) { return p.g > p.b + 20 && p.g > p.r; };
    const auto isSwarmRed = [](Pixel p) { return p.r > 180 && p.g < 110; };
    const auto isTextWhite = [](Pixel p) { return std::min({p.r, p.g, p.b}) > 200; };
    // The area holds 40000 pixels, so over three quarters must be sky.
    EXPECT_GT(CountPixels(picture, 0, 0, 400, 100, isSkyBlue), 30000);
    EXPECT_GT(CountPixels(picture, 660, 180, 360, 360, isLandGreen), 1000);
    EXPECT_GT(CountPixels(picture, 500, 0, 700, 720, isSwarmRed), 1000);
    for (const int top : {205, 275, 330, 385})
        EXPECT_GT(CountPixels(picture, 80, top, 340, 45, isTextWhite), 200) << top;

    // Every pixel must match, although Launch draws random orbits: a restart has to repeat both
    // the random numbers and the frame times.
    EXPECT_TRUE(PlayOneSecond() == picture);
}

TEST_F(ShowcaseTest, ButtonPlaysItsSound) {
    PlayOneSecond();
    const auto controls = UIInspector::Controls();
    // Stops the test here if there is no control, as controls[0] is read next.
    ASSERT_EQ(controls.size(), 1u);

    Input::QueueTouchDown(0, controls[0].point);
    // A frame between down and up lets the button see the press before the release.
    Step();
    Input::QueueTouchUp(0, controls[0].point);
    Step();
    EXPECT_TRUE(Scenes::Find<AudioSource>()->IsPlaying());
}
