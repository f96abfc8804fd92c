/*
 * Covers small helpers that do not depend on each other: delayed calls, random enum values,
 * fitting quality and layout to a device, developer overlays, fading, panorama conversion and byte
 * compression. Tests that need frames or scenes use GameTest under different names and advance
 * time with Step() or RunFor(); the rest are plain tests without a game. Many of the inputs sit
 * right at a limit, such as a time scale of 0, a window of no size or two equal distances.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "foundation/settings/PlayerName.h"
#include "foundation/utilities/AspectRatioHelper.h"
#include "foundation/utilities/ByteConverter.h"
#include "foundation/utilities/EnumHelper.h"
#include "foundation/utilities/FPSCounterOverlay.h"
#include "foundation/utilities/InvokeHelper.h"
#include "foundation/utilities/ObjectPropertyFader.h"
#include "foundation/utilities/ProjectionUtil.h"
#include "foundation/utilities/QualityHelper.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

using InvokeHelperTest = GameTest;

TEST_F(InvokeHelperTest, APauseHoldsScaledCallsOnlyAndASceneLoadHoldsNone) {
    std::string calls;
    Time::SetScale(0);
    Step();
    InvokeHelper::Invoke([&] { calls += "scaled "; }, 0.1f);
    InvokeHelper::InvokeRealTime([&](const char* word) { calls += word; }, "real ", 0.1f);
    // A negative delay does not run the call on the spot: the string is still empty right after
    // this, and the call comes first once frames run.
    InvokeHelper::InvokeRealTime([&] { calls += "soon "; }, -1);
    EXPECT_EQ(calls, "");

    // These calls have no owner, so replacing the scene must not drop them.
    Scenes::Load("Empty");
    RunFor(0.5f);
    EXPECT_EQ(calls, "soon real ");
    Time::SetScale(1);
    RunFor(0.5f);
    // The scaled call has waited through the whole pause and needs 0.1 seconds of running time
    // before it comes.
    EXPECT_EQ(calls, "soon real scaled ");
}

TEST_F(InvokeHelperTest, ACallEndsWithItsHandleOrOwnerButWaitsThroughDeactivation) {
    std::string calls;
    SceneObject* hidden = SceneObject::Create("Hidden");
    SceneObject* doomed = SceneObject::Create("Doomed");
    // All three calls are due at the same time and differ only in what happens to them: the first
    // is cancelled, the second has an owner that is merely inactive, the third has an owner that
    // is destroyed.
    const auto cancelled = InvokeHelper::Invoke(
        hidden, [&] { calls += "cancelled "; }, 0.1f);
    const auto kept = InvokeHelper::Invoke(
        hidden, [&] { calls += "kept "; }, 0.1f);
    InvokeHelper::Invoke(
        doomed, [&] { calls += "orphan "; }, 0.1f);
    hidden->SetActive(false);
    doomed->Destroy();
    InvokeHelper::CancelInvoke(cancelled);
    RunFor(0.5f);
    EXPECT_EQ(calls, "kept ");

    // Handles may be cancelled at any time: one already cancelled, one whose call has run, and an
    // empty one must all be accepted.
    for (const auto& over : {cancelled, kept, InvokeHelper::Handle()}) InvokeHelper::CancelInvoke(over);
}

TEST(EnumHelperTest, DrawsEveryMemberButTheExcluded) {
    using enum PlayerName;
    std::set<PlayerName> withoutOne, withoutMany;
    for (int draw = 0; draw < 200; ++draw) {
        withoutOne.insert(EnumHelper::GetRandomValue(None));
        // An excluded value that is not a member, such as 17, must neither disturb the draw nor be
        // returned. None counts as an ordinary member here and is drawn unless it is excluded.
        withoutMany.insert(EnumHelper::GetRandomValue<PlayerName>({Player_1, Player_3, PlayerName{17}}));
    }
    EXPECT_THAT(withoutOne, ElementsAre(Player_1, Player_2, Player_3, Player_4));
    EXPECT_THAT(withoutMany, ElementsAre(None, Player_2, Player_4));
}

TEST(EnumHelperDeathTest, ExcludingEveryMemberIsACheckedFailure) {
    // The threadsafe style runs the test anew in a fresh process instead of continuing in a forked
    // copy, which matters if other threads exist at that moment.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(EnumHelper::GetRandomValue(EnumValues<PlayerName>()), "every member");
}

using DeviceFitTest = GameTest;

TEST_F(DeviceFitTest, QualityIsPickedOnceFromShadersAndProcessor) {
    // The first two rows differ by 1 MHz and mark the limit for eight cores. The third has a much
    // faster processor and still gets Low, because its shader level is too low.
    const struct {
        int shaderLevel, cores, megahertz;
        bool graphicsCard;
        RenderQuality quality;
    } devices[] = {
        {30, 8, 1958, false, RenderQuality::Low},
        {30, 8, 1959, false, RenderQuality::Good},
        {25, 8, 4000, false, RenderQuality::Low},
        // A desktop with a software renderer is judged as a phone; with a graphics card it draws well on any processor.
        {35, 4, 3500, false, RenderQuality::Low},
        {35, 4, 3500, true, RenderQuality::Good},
        {35, 1, 800, true, RenderQuality::Good},
    };
    for (const auto& device : devices) {
        // Assigning the whole struct returns the fields not named here to their defaults, so
        // nothing carries over from the previous device.
        game.conditions.info = {.graphicsShaderLevel = device.shaderLevel,
                                .processorCount = device.cores,
                                .processorFrequency = device.megahertz,
                                .hasGraphicsCard = device.graphicsCard};
        // Quality is picked once per run, so each device needs a run of its own.
        Restart();
        QualityHelper::SelectQuality();
        EXPECT_EQ(RenderSettings::Quality(), device.quality)
            << device.cores << " cores at " << device.megahertz << " MHz, graphics card " << device.graphicsCard;
    }
    RenderSettings::SetQuality(RenderQuality::Good);
    QualityHelper::SelectQuality();
    EXPECT_EQ(RenderSettings::Quality(), RenderQuality::Good);
}

TEST(AspectRatioHelperTest, ATieRoundsToNarrow) {
    // The switch from narrow to wide lies between these two ratios, and 1.45 itself still counts
    // as narrow.
    EXPECT_TRUE(AspectRatioHelper::IsNarrow(1.45f));
    EXPECT_FALSE(AspectRatioHelper::IsNarrow(1.46f));
}

TEST_F(DeviceFitTest, PanelsFollowTheSafeAreaExceptWhileTheWindowHasNoSize) {
    auto* panel = Need<RectLayout>(Spawn(R"(
Canvas: {}
SafeAreaScaler: {panelList: [Panel]}
children: {Panel: {RectLayout: {anchor: Fill}}})")
                                       ->Child(0));
    Screen::Resize(1000, 500);
    // The second pair is the far corner, not a size. In a window of 1000 by 500 the anchors become
    // 100/1000 and 50/500, so 0.1 each, and 750/1000 and 500/500, so 0.75 and 1.
    Screen::SetSafeArea({{100, 50}, {750, 500}});
    Step();
    // Dividing by a window of no size would give unusable anchors, so the panel must keep the
    // previous ones.
    Screen::Resize(0, 0);
    Step();
    EXPECT_EQ(panel->Anchor().min, Vec2(0.1f, 0.1f));
    EXPECT_EQ(panel->Anchor().max, Vec2(0.75f, 1));
}

using DeveloperToolsTest = GameTest;

TEST_F(DeveloperToolsTest, FrameCountersBearPausesAndFramesOfNoDuration) {
    FPSCounterOverlay::SetVisible(true);
    // Showing the overlay twice must not create a second one: a single SetVisible(false) at the
    // end has to leave none behind.
    FPSCounterOverlay::SetVisible(true);
    // Taken before the scene is loaded and read afterwards, so the overlay has to outlive its
    // scene.
    const Ref<Text> overlay = Need<Text>(Scenes::FindObject("FPSText"));
    Scenes::Load("Empty");
    Step();
    const Text* readOut = Need<Text>(Spawn("{FPSReadOut: {}, Text: {text: none}}"));
    Time::SetScale(0);
    // A frame that lasts no time would divide by zero in a rate computed as frames per second.
    StepFrame(0);
    RunFor(1.1f);
    EXPECT_EQ(overlay->String(), "FPS: 60.00");
    // The overlay counts during a pause, but the read-out updates in scaled time and keeps its
    // initial text.
    EXPECT_EQ(readOut->String(), "none");
    Time::SetScale(0.5f);
    RunFor(1.1f);
    // Half speed only makes the read-out update less often. The rate itself is counted in real
    // time; from the scaled duration of a frame it would come out as 120.
    EXPECT_EQ(readOut->String(), "60.00");

    FPSCounterOverlay::SetVisible(false);
    Step();
    EXPECT_EQ(Scenes::Find<FPSCounterOverlay>(), nullptr);
}

TEST_F(DeveloperToolsTest, TheFaderKeepsTheColourAndBearsEqualDistances) {
    const auto colorAt = [&](float maxDistance, float distance) {
        SceneObject* object =
            Spawn(fmt::format("{{SpriteRenderer: {{color: [1, 0.5, 0]}}, ObjectPropertyFader: {{spriteRenderers: [.], "
                              "maxDistance: {}}}}}",
                              maxDistance));
        Need<ObjectPropertyFader>(object)->UpdateAlpha({0, 0, distance});
        // Reads the colour from the renderer's property block, where the fader writes it, with
        // red, green and blue as they were in the content.
        return Need<SpriteRenderer>(object)->Properties().GetColor("_Color");
    };
    // Opacity grows with distance. These numbers fit a near distance of 5 when none is given: (7.5
    // - 5) / (10 - 5) = 0.5, and anything beyond the far distance stays at 1.
    EXPECT_EQ(colorAt(10, 7.5f), (Color{1, 0.5f, 0, 0.5f}));
    EXPECT_EQ(colorAt(10, 50).a, 1);
    // Near and far distance coincide here, so the span to divide by is 0. The result must be a
    // clean step, 0 at the distance itself and 1 beyond it.
    EXPECT_EQ(colorAt(5, 5).a, 0);
    EXPECT_EQ(colorAt(5, 6).a, 1);
}

TEST_F(DeveloperToolsTest, APanoramaShowsEachFaceInItsPlaceAndNothingElse) {
    // Each face is filled with its own number in the red channel. Counting from 1 keeps a pixel
    // left at zero from being taken for a face.
    enum Face : uint8_t { Back = 1, Front, Left, Right, Top, Bottom };
    const auto face = [](Face which) { return Bitmap(4, 4, {which, 0, 0, 255}); };
    const Bitmap cross = ProjectionUtil::SixFacesToCubemap(face(Back), face(Front), face(Left), face(Right), face(Top),
                                                           face(Bottom), 4, 4);
    // The cross is returned and also written to the data folder, and both must be identical.
    EXPECT_EQ(Bitmap::Load(Device::Current().DataFolder() + "/Output.png"), cross);

    const std::vector<uint8_t> png = ProjectionUtil::CubemapToEquirectangular(cross, 64, 32);
    const TemporaryFolder folder;
    folder.Write("panorama.png", std::string(png.begin(), png.end()));
    const Bitmap panorama = Bitmap::Load(folder.Path() + "/panorama.png").value();
    // Row 16 is the horizon, where columns 0, 16, 32 and 48 are a quarter turn apart. The first
    // and last rows look straight up and down, so any column will do there.
    EXPECT_THAT((std::vector{panorama.At(0, 16).r, panorama.At(16, 16).r, panorama.At(32, 16).r, panorama.At(48, 16).r,
                             panorama.At(5, 0).r, panorama.At(5, 31).r}),
                ElementsAre(Back, Left, Front, Right, Top, Bottom));
    // The faces are opaque, so another alpha would reveal a pixel that was not taken from a face.
    EXPECT_THAT(panorama.pixels, testing::Each(testing::Field(&Pixel::a, 255)));
    // A bitmap that cannot hold the cross layout gives an empty result instead of an image.
    EXPECT_TRUE(ProjectionUtil::CubemapToEquirectangular(Bitmap(3, 3), 8, 4).empty());
}

TEST(ByteConverterTest, RoundTripsAsRawDeflateAndRefusesDamage) {
    RandomStream random(1);
    // Size 0 matters twice: empty data must come back as empty data and not as a failure, and it
    // still packs to at least one byte, which pop_back() below relies on.
    for (const size_t size : {0, 1, 16384, 100000}) {
        std::vector<uint8_t> data(size);
        for (uint8_t& byte : data) byte = static_cast<uint8_t>(random.Range(0, 100));
        std::vector<uint8_t> packed = ByteConverter::ConvertByteCompress(data);
        EXPECT_EQ(ByteConverter::ConvertByteDecompress(packed), data) << size;
        // With the last byte gone the data is incomplete, and the result must be no value at all,
        // not the part that could still be read.
        packed.pop_back();
        EXPECT_FALSE(ByteConverter::ConvertByteDecompress(packed)) << size;
    }
    const uint8_t storedBlock[] = {0x01, 0x01, 0x00, 0xFE, 0xFF, 'x'};
    // Input that the compressor did not produce. A round trip alone would also pass if both
    // directions shared a format of their own.
    EXPECT_EQ(ByteConverter::ConvertByteDecompress(storedBlock), std::vector<uint8_t>{'x'});
    const uint8_t unknownBlock[] = {0xFF, 0xFF};
    EXPECT_FALSE(ByteConverter::ConvertByteDecompress(unknownBlock));
}

}  // namespace
