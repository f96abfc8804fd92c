/*
 * Draws small interfaces and compares single pixels or whole pictures with the colours that layout
 * and blending should give. Show sizes the screen, spawns a canvas, steps once and keeps a
 * picture, which RedAt then reads relative to the middle. A test that changes the scene or screen
 * afterwards has to take a new picture, or RedAt goes on reading the old one.
 */
#include "engine/render/PictureTest.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text3D.h"

namespace {

class InterfacePictureTest : public PictureTest {
protected:
    // A canvas unit is a pixel.
    SceneObject* Show(const std::string& children) {
        // Matches referenceSize, which is what makes a canvas unit one pixel. The children are
        // pasted right after the colon, so they must begin with a line break and indentation or
        // with a value such as {}.
        Screen::Resize(200, 100);
        SceneObject* canvas = Spawn("Canvas: {referenceSize: [200, 100]}\nchildren:" + children);
        Step();
        picture = graphics->TakePicture();
        return canvas;
    }

    // From the middle of the screen, +y up.
    int RedAt(int x, int y) const { return picture.At(100 + x, 49 - y).r; }

    Bitmap picture;
};

TEST_F(InterfacePictureTest, ShapesAreCutByTheirCornersBandFillAmountAndMask) {
    Show(R"(
  Box: {RectLayout: {size: 40, position: [-70, 0]}, Image: {radius: [20, 0, 0, 0]}, CanvasGroup: {alpha: 0.6}}
  Ring: {RectLayout: {size: 60}, Image: {round: true, thickness: 10, fillMode: Radial, fillAmount: 0.25}}
  Window:
    RectLayout: {size: 20, position: [70, 0]}
    RectMask: {}
    children:
      Turned: {rotation: [0, 0, 30], RectLayout: {size: 50}, Image: {}}
)");
    // The box shows 0.6 * 255 = 153 and loses just its top left corner. The ring has colour
    // between radii 20 and 30 and in its upper right quarter alone. The turned child ends at its
    // window's edge, x = 80.
    const struct {
        int x, y, red;
    } expected[] = {{-70, 0, 153}, {-88, 18, 0}, {-51, 19, 153}, {-50, 19, 0}, {17, 17, 255},
                    {5, 5, 0},     {17, -17, 0}, {-17, 17, 0},   {79, 9, 255}, {80, 0, 0}};
    for (auto [x, y, red] : expected) EXPECT_NEAR(RedAt(x, y), red, 1) << x << ", " << y;
}

TEST_F(InterfacePictureTest, ALargeTranslucentBoxHasNoSeams) {
    Show("\n  Dim: {Image: {color: white 40%}}");
    Screen::Resize(641, 363);
    Step();
    picture = graphics->TakePicture();
    // 40% of 255 is 102. Pieces that overlapped would blend twice and come out brighter, and a gap
    // would stay dark.
    EXPECT_EQ(picture, Bitmap(641, 363, {102, 102, 102, 255}));
}

TEST_F(InterfacePictureTest, AButtonLightsUpUnderTheMouseAndSinksInWhenHeld) {
    Show("\n  Key: {RectLayout: {size: 80}, Button: {pressedScale: 0.5}, Image: {fill: [0.2, 0, 0]}}");
    const int resting = RedAt(30, 0);
    Input::QueueMouseMove({100, 50}, {});
    RunFor(0.3f);
    picture = graphics->TakePicture();
    EXPECT_GT(RedAt(30, 0), resting);

    Input::QueueTouchDown(0, {100, 50});
    RunFor(0.3f);
    picture = graphics->TakePicture();
    // At half scale the button reaches 20 pixels from the middle instead of 40, so the pixel at 30
    // is now bare.
    EXPECT_EQ(RedAt(30, 0), 0);
}

TEST_F(InterfacePictureTest, TextStillShowsAfterItsAtlasHasFilledUp) {
    SceneObject* canvas = Show("\n  Label: {Text: {text: Vexarion, size: 40}}");
    const Bitmap first = picture;
    // A picture of one flat colour would mean that no text was drawn, and the comparison at the
    // end would prove nothing.
    EXPECT_NE(first, Bitmap(200, 100, first.At(0, 0)));

    std::string many;
    for (int code = 0x4e00; code < 0x4e00 + 1200; ++code)
        many += {char(0xe0 | code >> 12), char(0x80 | (code >> 6 & 0x3f)), char(0x80 | (code & 0x3f))};
    canvas->GetInChildren<TextBlock>()->SetText(many);
    graphics->TakePicture();
    canvas->GetInChildren<TextBlock>()->SetText("Vexarion");
    picture = graphics->TakePicture();
    for (size_t i = 0; i < first.pixels.size(); ++i) ASSERT_NEAR(picture.pixels[i].r, first.pixels[i].r, 8);
}

TEST_F(InterfacePictureTest, TextInTheWorldTakesItsPropertyBlocksColour) {
    Spawn("{position: [0, 0, -10], Camera: {bloom: 0}}");
    auto* text = Need<Text3D>(Spawn("Text3D: {text: ■, size: 1000}"));
    text->Properties().SetColor(ShaderProperty("_Color"), Color{0.4f, 0, 0});
    Show(" {}");
    // The red of 0.4 gives 0.4 * 255 = 102.
    EXPECT_NEAR(RedAt(0, 0), 102, 2);
}

}  // namespace
