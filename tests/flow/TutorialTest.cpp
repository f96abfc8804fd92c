#include <gmock/gmock.h>

#include "engine/ui/UIInspector.h"
#include "flow/GameController.h"
#include "flow/handlers/IGameFlowHandler.h"
#include "flow/hologram/HologramLevelController.h"
#include "flow/tutorials/TutorialController.h"
#include "flow/tutorials/TutorialSettings.h"
#include "flow/tutorials/TutorialTexts.h"
#include "flow/tutorials/Tutorial_Gameplay.h"
#include "foundation/settings/SettingsConnector.h"
#include "support/BattleTest.h"

using testing::Contains;

namespace {

class Tutorial : public BattleTest {
protected:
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
    const auto pinch = [&](float share) {
        hologram.OnPlayerHologramPlanetPinched(share * settings.TargetScaleAmount(), 0);
        Step();
    };
    const auto dragAndRelease = [&](int events) {
        for (int event = 0; event < events; ++event) hologram.OnPlayerHologramPlanetDragged({}, {});
        hologram.OnPlayHologramPlanetTouchFinished();
        Step();
    };

    manager.TutorialController()->StartARControlsTutorial();
    Step();
    EXPECT_TRUE(Shows(TutorialTexts::ARTapHint));
    EXPECT_FALSE(Shows(TutorialTexts::ARDragHint));
    flow.OnStarterObjectIsPlaced(flow.WorldContainer());
    pinch(2);
    EXPECT_FALSE(Shows(TutorialTexts::ARTapHint));

    // Downwards counts too, each event adds the whole way, and the sum outlasts a release.
    manager.Object()->SetLocalPosition({0, -0.3f * settings.TargetDragDistance(), 0});
    dragAndRelease(3);
    EXPECT_TRUE(Shows(TutorialTexts::ARDragHint));
    dragAndRelease(1);
    EXPECT_FALSE(Shows(TutorialTexts::ARDragHint));

    for (const float share : {-2.0f, 0.6f, -2.0f}) pinch(share);
    EXPECT_TRUE(Shows(TutorialTexts::ScaleUpHint));
    for (const float share : {0.6f, -0.6f, 2.0f}) pinch(share);
    EXPECT_TRUE(Shows(TutorialTexts::ScaleDownHint));
    EXPECT_FALSE(TutorialController::IsARControlsTutorialCompleted());
    for (const float share : {-0.6f, -2.0f}) pinch(share);
    EXPECT_FALSE(Shows(TutorialTexts::ScaleDownHint));
    EXPECT_EQ(completions, 1);

    // It holds for the run only.
    EXPECT_TRUE(TutorialController::IsARControlsTutorialCompleted());
    EXPECT_FALSE(TutorialController::IsARTutorialCompleted());
    Start();
    EXPECT_FALSE(TutorialController::IsARControlsTutorialCompleted());
}

TEST(TutorialHint, TakesItsColourAsRoundedAndClampedBytes) {
    EXPECT_EQ(Tutorial_Gameplay::SetPlayerColorInHintText("<ADD_COLOR_HERE|ADD_COLOR_HERE>", {2, 0.5f, -1, 0.3f}),
              "<#FF8000|#FF8000>");
}

}  // namespace
