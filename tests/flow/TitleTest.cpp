/*
 * Visits the title screen and checks its fly-bys and its field of view, then the AR support check
 * and the camera permission request that go with it. Device state comes from the test's options
 * and conditions, which are set before the code that reads them runs. Results arrive some frames
 * later, so the tests step or tap before they look.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "flow/ar/ARSupportChecker.h"
#include "flow/title/TitleScreenPermissionChecker.h"
#include "foundation/data/RuntimeDataManager.h"
#include "support/ScreenControls.h"

namespace {

using enum ARSessionState;

class TitleTest : public ScreenControlsTest {
protected:
    void VisitTitle() {
        // Set before the load, so that the scene already finds a running session when it starts.
        RuntimeDataManager::SetIsNewSession(false);
        Scenes::Load("TitleScreen");
        Step(2);
    }

    static bool IsFlying(std::string_view flyBy) { return Scenes::FindObject(flyBy)->Child(0)->IsActiveSelf(); }
};

TEST_F(TitleTest, TheFlyBysTakeTurnsAlsoAcrossVisits) {
    VisitTitle();
    RunFor(2);
    EXPECT_TRUE(IsFlying("BlueIn"));
    EXPECT_FALSE(IsFlying("GreenIn"));

    // The turn is remembered from the visit before: this one begins with the next fly-by, not with
    // BlueIn again.
    VisitTitle();
    RunFor(2);
    EXPECT_TRUE(IsFlying("GreenIn") && IsFlying("OrangeFirst"));
    RunFor(14);
    EXPECT_FALSE(IsFlying("OrangeFirst")) << "it was shot down";
    EXPECT_FALSE(IsFlying("BlueIn"));
    RunFor(2);
    EXPECT_TRUE(IsFlying("BlueIn"));
}

TEST_F(TitleTest, ANarrowScreenGetsAWiderView) {
    VisitTitle();
    const float usual = Camera::Main()->FieldOfView();

    game.options.screenWidth = 960;
    // The new width is given to the game by starting it again.
    Restart();
    VisitTitle();
    EXPECT_GT(Camera::Main()->FieldOfView(), usual);
}

TEST_F(TitleTest, ARThatLacksItsSoftwareIsSupportedOnlyOnceThatIsInstalled) {
    std::vector<ARSessionState> reports;
    ARSupportChecker::OnARSessionStateChanged.Add(SceneObject::Create("Listener"),
                                                  [&](ARSessionState state) { reports.push_back(state); });
    game.conditions.arInstalled = false;
    ARSupportChecker::TryCheckARSupport();  // too early to count
    ARSupportChecker::InstallARSupport();
    ARSupportChecker::Initialize();
    Step();
    // While the check is still running the answer is open, and open must not read as unsupported.
    EXPECT_FALSE(ARSupportChecker::IsARKnownUnsupported());
    ARSupportChecker::TryCheckARSupport();  // one is under way
    Step(2);
    // The device could run AR but lacks the software, so it counts as unsupported for now and as
    // capable all the same.
    EXPECT_TRUE(ARSupportChecker::IsARKnownUnsupported());
    EXPECT_TRUE(ARSupportChecker::DoesDeviceHaveARCapabilities());

    ARSupportChecker::InstallARSupport();
    ARSupportChecker::TryCheckARSupport();
    Step(2);
    EXPECT_TRUE(ARSupportChecker::IsARSupported());
    // Exactly two reports: neither the calls before Initialize nor the one made during a check
    // added another.
    EXPECT_THAT(reports, testing::ElementsAre(NeedsInstall, Ready));
}

TEST_F(TitleTest, ACameraRequestEndsWithItsChecker) {
    game.conditions.camera = DeviceConditions::Permission::Ask;
    StartWithHooks();
    std::vector<bool> answers;
    const SceneObject* listener = SceneObject::Create("Listener");
    const auto ask = [&](TitleScreenPermissionChecker& checker) {
        checker.OnPermissionResultReceived.Add(listener, [&](bool granted) { answers.push_back(granted); });
        checker.TryRequestCameraPermission();
    };
    // The temporary checker dies at the end of this statement with its request still open. Both
    // checkers share one living listener, so a single answer below shows that the first request
    // ended with its checker.
    ask(*std::make_unique<TitleScreenPermissionChecker>());
    TitleScreenPermissionChecker next;
    ask(next);

    Tap("PermissionAllow");
    EXPECT_THAT(answers, testing::ElementsAre(true));
}

}  // namespace
