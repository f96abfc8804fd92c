/*
 * Plays the level wheel in GameScene and checks which buttons it shows, where it comes to rest and
 * what it reports. Open replaces the handlers on the panel's events with ones that append to
 * `events`; the tests then turn, tap or hide the wheel while simulated time runs. Open must come
 * before the other helpers, since it fills in `panel` and `wheel`. The event checks compare the
 * whole list, so a surplus or misplaced event fails too.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "foundation/data/GameCompletionTracker.h"
#include "foundation/data/RuntimeDataManager.h"
#include "support/BattleTest.h"
#include "ui/panels/UIPanelLevelSelection.h"
#include "ui/wheel/RadialLayoutInputHandler.h"
#include "ui/wheel/UIPanelButtonLevel.h"

using Events = std::vector<std::string>;

TEST(RadialLayoutTest, AScrollTakesTheShortWayAndATieGoesForward) {
    const struct {
        int from, to, steps;
    } cases[] = {{2, 7, 5}, {7, 2, 5}, {1, 9, -2}, {9, 1, 2}, {6, 3, -3}, {4, 4, 0}};
    // With ten places, 1 to 9 is 8 steps forward or 2 back, so -2 wins; 7 to 2 is 5 either way and
    // comes out as +5.
    for (const auto& [from, to, steps] : cases)
        EXPECT_EQ(RadialLayout::CalculateTotalDistanceToScroll(from, to, 10), steps) << from << " to " << to;
}

class LevelWheelTest : public BattleTest {
protected:
    static constexpr float Spacing = 22.5f;  // degrees between two levels

    // Shows the wheel, cut off from the game manager, to a player who has won that many levels.
    void Open(int progress) {
        RuntimeDataManager::SaveLevelCompleted(progress);
        Start("GameScene");
        Step(2);
        GameManager* manager = GameManager::Instance();
        manager->SkipToBattle();
        panel = manager->GetPanel<UIPanelLevelSelection>();
        wheel = panel->Object()->GetInChildren<RadialLayoutInputHandler>(Inactive::Include);
        panel->OnLevelSelectionLevelSelected.Clear();
        panel->OnSameLevelSelected.Clear();
        panel->OnUnlockingSequenceFinished.Clear();
        // The handlers are added only after this showing has run its four seconds, so what the
        // wheel reports while opening stays out of `events`.
        Show();
        panel->OnLevelSelectionLevelSelected.Add(this, [this](int level) { events.push_back(std::to_string(level)); });
        panel->OnSameLevelSelected.Add(this, [this](int) { events.emplace_back("same"); });
        panel->OnUnlockingSequenceFinished.Add(this, [this] { events.emplace_back("unlocked"); });
    }
    void Show(float seconds = 4) {
        panel->ShowPanel(false);
        RunFor(seconds);
    }
    void Hide() {
        panel->HidePanel(true);
        Step();
    }
    // A positive count moves to higher levels, which takes a negative angle: two levels forward
    // are -45 degrees.
    void Turn(float levels) { wheel->SendUpdateAngleEvent(-levels * Spacing); }
    void Release() {
        wheel->OnDragEnd(0);
        RunFor(3);
    }

    // From the top of the screen down.
    std::vector<UIPanelButtonLevel*> Buttons() const {
        std::vector<UIPanelButtonLevel*> buttons;
        for (UIPanelButtonLevel* button : wheel->Object()->GetAllInChildren<UIPanelButtonLevel>()) {
            if (Need<DynamicRadialElement>(button->Object())->IsOnScreen()) buttons.push_back(button);
        }
        std::ranges::sort(buttons, std::greater(), [](const auto* button) { return button->Object()->Position().y; });
        return buttons;
    }
    // The levels on the screen whose button shows that part.
    std::vector<int> Showing(std::string_view part) const {
        std::vector<int> levels;
        for (const UIPanelButtonLevel* button : Buttons()) {
            if (button->Object()->FindDescendant(part)->IsActiveSelf()) levels.push_back(button->LevelIndex());
        }
        return levels;
    }
    UIPanelButtonLevel* ButtonOf(int level) const {
        const auto buttons = Buttons();
        // A level that is not on the screen gives the index one past the end, for which `at`
        // throws.
        return buttons.at(std::ranges::find(buttons, level, &UIPanelButtonLevel::LevelIndex) - buttons.begin());
    }
    bool IsInFocus(int level) const {
        return IsNear(ButtonOf(level)->Object()->Position(), wheel->Object()->FindDescendant("Focus")->Position(), 1);
    }

    UIPanelLevelSelection* panel = nullptr;
    RadialLayoutInputHandler* wheel = nullptr;
    Events events;
};

TEST_F(LevelWheelTest, TheRingStaysInOrderThroughAnyTurnAndWindowSize) {
    Open(99);
    // The separator takes one place more than the levels do. With 20 levels, 20 % 21 + 1 is 21,
    // the separator, and 21 % 21 + 1 is 1 again.
    const int ring = Level().Data()->CountLevels() + 1;
    const int selected = panel->CurrentSelectedButtonLevel();
    for (const glm::ivec2& size : {glm::ivec2(1280, 720), {2560, 1080}, {800, 600}}) {
        Screen::Resize(size.x, size.y);
        Step();
        for (const float levels : {0.3f, 5.f, -0.7f, 16.f, 11.4f, -3.f, -40.f, 2.2f}) {
            // The turns add up, even across window sizes, and no frame runs before the check, so
            // the turn itself must reorder the buttons.
            Turn(levels);
            const auto buttons = Buttons();
            ASSERT_GE(buttons.size(), 5u);
            for (size_t i = 1; i < buttons.size(); ++i)
                ASSERT_EQ(buttons[i]->LevelIndex(), buttons[i - 1]->LevelIndex() % ring + 1) << levels;
            for (const int level : Showing("Selected")) EXPECT_EQ(level, selected) << "a reused button kept its look";
        }
    }
}

TEST_F(LevelWheelTest, ItSnapsToAPlayableLevelAndFromAnyOtherGoesToTheLatest) {
    Open(3);
    EXPECT_EQ(Showing("Unlocked"), (std::vector{1, 2, 3}));
    EXPECT_EQ(Showing("Selected"), std::vector{4});
    EXPECT_EQ(Showing("Locked"), (std::vector{5, 6, 7}));

    for (const float beyond : {4.f, -2.f}) {  // a locked level, then the separator
        // From 4 this stops at 1.7, nearest to 2. From there, four further is the locked 6 and two
        // back is the separator, and both end at 4.
        Turn(-2.3f);
        Release();
        EXPECT_TRUE(IsInFocus(2));
        Turn(beyond);
        Release();
        EXPECT_TRUE(IsInFocus(4));
        EXPECT_EQ(std::exchange(events, {}), (Events{"2", "4"}));
    }
}

TEST_F(LevelWheelTest, OnlyTheFirstTapOnTheSelectedLevelIsReported) {
    Open(3);
    for (const int level : {4, 4, 5, 3, 3, 3}) {
        ButtonOf(level)->SimulateClick();
        RunFor(1.5f);
    }
    // The second tap on 4 and the one on the locked 5 add nothing. Once 3 is selected, the next
    // tap on it counts as a first one again.
    EXPECT_EQ(events, (Events{"same", "3", "same"}));
}

TEST_F(LevelWheelTest, AnUnlockEndsOnceHoweverOftenItIsInterrupted) {
    Open(3);
    Hide();
    RuntimeDataManager::SaveLevelCompleted(4);
    // Show() would run four seconds and could miss the moment when 5 is already selected but the
    // sequence is still busy.
    panel->ShowPanel(false);
    ASSERT_LT(SecondsUntil([&] { return panel->CurrentSelectedButtonLevel() == 5; }), 3);
    EXPECT_TRUE(panel->IsVisuallyBusy());
    Hide();
    Show();
    EXPECT_EQ(events, (Events{"unlocked", "5"}));
    EXPECT_FALSE(panel->IsVisuallyBusy());
    EXPECT_TRUE(IsInFocus(5));
}

TEST_F(LevelWheelTest, HiddenInMidScrollItComesBackAtRestOnTheSelection) {
    Open(9);
    ButtonOf(7)->SimulateClick();
    // Five frames leave the scroll unfinished, so 7 is never reported and the selection stays at
    // 10.
    Step(5);
    Hide();
    Show();
    EXPECT_EQ(events, Events{"10"});
    EXPECT_TRUE(IsInFocus(10));
}

TEST_F(LevelWheelTest, BadgesShowOnlyWhereAWinWithoutHelpIsRecorded) {
    GameManager::Instance()->GameCompletionTracker()->SaveLevelCompletionDataForLevel(2, true);
    Open(3);
    EXPECT_TRUE(Showing("Achieved").empty());

    game.conditions.info.identity = PlatformIdentity::IOS;
    Open(3);
    // Levels 1 and 3 count as won too, but only 2 has a record.
    EXPECT_EQ(Showing("Achieved"), std::vector{2});
    EXPECT_EQ(Showing("Achievable"), std::vector{4});
}
