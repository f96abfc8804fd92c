/*
 * Opens the difficulty panel through its button, taps the choices and checks the difficulty they
 * set. The fixture spawns the settings and a panel manager holding this one panel; Open then has
 * to run before a choice can be tapped. The chosen index is shared static state, so a test that
 * depends on it sets it first.
 */
#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/generator/LevelCreatorConfigurationController.h"
#include "levels/generator/LevelCreatorConfigurationManager.h"
#include "support/ScreenControls.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/panels/UIPanelDifficultyLevel.h"

using Difficulty = VX::Level::Data::Creator::Configuration::LevelCreatorConfigurationController;

class DifficultyPanelTest : public ScreenControlsTest {
protected:
    DifficultyPanelTest() {
        Spawn("{template: templates/SettingsConnector.yaml}");
        const SceneObject* interface = Spawn(R"(
template: templates/ui/PanelManager.yaml
UIPanelManager: {panels: [DifficultyPanel]}
children:
  DifficultyPanel: {template: templates/panels/Difficulty.yaml}
)");
        auto* manager = Need<UIPanelManager>(interface);
        manager->Initialize();
        panel = manager->GetPanel<UIPanelDifficultyLevel>();
    }

    void Open() {
        panel->ToggleOpenButton(true);
        // The button slides in and takes no taps at 0.25 s, but does 0.1 s later. The last wait
        // lets the panel open.
        RunFor(0.25f);
        EXPECT_TRUE(Controls().empty()) << "the button is still sliding";
        RunFor(0.1f);
        Tap("Difficulty");
        RunFor(0.4f);
    }

    UIPanelDifficultyLevel* panel = nullptr;
};

TEST_F(DifficultyPanelTest, EveryDifficultyHasItsButton) {
    Open();
    const int count = SettingsConnector::Instance()->LevelCreatorConfigurationManager()->ConfigurationsCount();
    for (int index = 0; index < count; ++index) {
        // Buttons count from 1 and indices from 0: with five difficulties, Difficulty1 to
        // Difficulty5 set 0 to 4, and there must be no Difficulty6.
        Tap("Difficulty" + std::to_string(index + 1));
        EXPECT_EQ(Difficulty::CurrentConfigurationIndex(), index);
    }
    EXPECT_EQ(std::ranges::count(Controls(), "Difficulty" + std::to_string(count + 1)), 0);
}

TEST_F(DifficultyPanelTest, OnlyAnotherDifficultyCountsAsAChangeUntilTheNextShow) {
    // Makes Difficulty1 the current choice, so tapping it changes nothing. Switching adaptive
    // difficulty off does not count either.
    Difficulty::ForceSetCurrentConfigurationIndex(0);
    Open();
    Tap("Difficulty1");
    Tap("Adaptive");
    EXPECT_FALSE(Difficulty::AdaptiveDifficultyEnabled());
    EXPECT_FALSE(panel->IsDifficultyLevelChanged());

    Tap("Difficulty3");
    Tap("DifficultyClose");
    RunFor(0.4f);
    // The mark outlives the closing, so it can be read afterwards; only the next opening clears
    // it.
    EXPECT_TRUE(panel->IsDifficultyLevelChanged());
    Open();
    EXPECT_FALSE(panel->IsDifficultyLevelChanged());
}
