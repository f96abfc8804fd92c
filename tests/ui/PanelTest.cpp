/*
 * Checks how panels, their buttons and some smaller widgets behave over simulated time. The panel
 * tests build their subject from a line of YAML under a new UIPanelManager, then show, hide or
 * press it while handlers append words to `log`. Comparing the whole string checks the order, the
 * number and the absence of events at once. The widget tests spawn their subject without a manager
 * and look at its text, colour or events after a set stretch of time.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "foundation/data/GameConfig.h"
#include "support/ScreenControls.h"
#include "ui/buttons/UIPanelButtonHold.h"
#include "ui/framework/UIExitLevelSequence.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/panels/UIPanelSomethingWentWrongDialog.h"
#include "ui/panels/UIPanelVictoryDefeat.h"
#include "ui/widgets/UIPulseController.h"
#include "ui/widgets/UIWidgets.h"

using State = UIPanel::PanelState;

class PanelTest : public ScreenControlsTest {
protected:
    // `panel` is the panel's object as a YAML map on one line.
    template <class T = UIPanel>
    T* SpawnPanel(const std::string& panel) {
        manager = Need<UIPanelManager>(
            Spawn("{template: templates/ui/PanelManager.yaml, UIPanelManager: {panels: [Subject]}, "
                  "children: {Subject: " +
                  panel + "}}"));
        manager->Initialize();
        return manager->GetPanel<T>();
    }
    UIPanel* SpawnPanelWith(const std::string& visuals) {
        return SpawnPanel("{UIPanel: {panelVisualsObjects: Visuals}, children: {Visuals: {children: {" + visuals +
                          "}}}}");
    }

    void PressEscape() {
        // Down and up go into separate frames, so that the key is seen as held before it is
        // released.
        Input::QueueKey(Key::Escape, true);
        Step();
        Input::QueueKey(Key::Escape, false);
        Step();
        manager->Execute();
    }

    template <class... Args>
    void Record(Event<Args...>& event, const char* name) {
        // Only the pointer `name` is kept, so pass a string literal or something else that
        // outlives the event. The event's own arguments are dropped.
        event.Add(manager, [this, name](Args...) { log += name; });
    }

    UIPanelManager* manager = nullptr;
    std::string log;
};

TEST_F(PanelTest, ATransitionWaitsForItsEffectsAndAnInterruptedOneNeverReports) {
    UIPanel* panel = SpawnPanelWith(
        "Quick: {UIPanelEffectScaleUpDown: {transitionDuration: 0.2}}, "
        "Slow: {RectLayout: {}, UIPanelEffectSlideInOut: {transitionDuration: 1}}");
    Record(panel->OnPanelShown, "shown ");
    Record(panel->OnPanelHidden, "hidden ");

    panel->ShowPanel(false);
    // By now the quick effect has ended and the slow one has not, so the panel must still be in
    // transition.
    RunFor(0.5f);
    EXPECT_EQ(panel->State(), State::TransitioningToShowing);
    manager->HideAllPanels(false);
    RunFor(1.1f);
    panel->ShowPanel(true);
    // Had the interrupted showing reported, "shown " would come first. The one here stems from
    // ShowPanel(true), which completes within the call.
    EXPECT_EQ(log, "hidden shown ");
}

TEST_F(PanelTest, ATransitionWithNoEffectToWaitForCompletesAtOnce) {
    UIPanel* panel = SpawnPanelWith("Extra: {UIPanelEffectScaleUpDown: {autoPlayOnTransition: false}}");
    EXPECT_EQ(panel->State(), State::Hidden);
    panel->ShowPanel(false);
    // No time passes before this check, so the state has to change inside ShowPanel itself.
    EXPECT_EQ(panel->State(), State::Showing);
}

TEST_F(PanelTest, AHoldIsNoClickAndDoesNotSwallowATapAfterTheButtonWasLocked) {
    UIPanel* panel = SpawnPanelWith("Hold: {RectLayout: {size: 99}, Button: {key: Space}, UIPanelButtonHold: {}}");
    panel->ShowPanel(true);
    auto* button = panel->Object()->GetInChildren<UIPanelButtonHold>();
    button->OnHold.Add(manager, [this](bool held) { log += held ? "down " : "up "; });
    button->AddButtonOnClickEvent(manager, [this] { log += "click "; });

    for (const bool locked : {false, true}) {
        log.clear();
        Input::QueueKey(Key::Space, true);
        RunFor(0.3f);
        // In the second round the button is locked while the key is down and unlocked only after
        // the release. The hold must still report "up ", and the tap that follows must still
        // click.
        button->ToggleButtonInteractable(!locked);
        Input::QueueKey(Key::Space, false);
        Step(2);
        button->ToggleButtonInteractable(true);
        Tap("Hold");
        EXPECT_EQ(log, "down up click ") << "locked: " << locked;
    }

    // Nor after a hold that was let go beside the button.
    log.clear();
    Input::QueueTouchDown(0, Screen::Size() / 2.0f);
    RunFor(0.3f);
    Input::QueueTouchUp(0, {1, 1});
    Step(2);
    Tap("Hold");
    EXPECT_EQ(log, "down up click ");
}

TEST_F(PanelTest, EscapeDismissesADialogOnce) {
    auto* dialog = SpawnPanel<UIPanelSomethingWentWrongDialog>("{template: templates/panels/ErrorDialog.yaml}");
    Record(dialog->OnCloseOrHideButtonClicked, "dismissed ");
    // The flag is read inside the handler because it is cleared again by the time the test looks
    // at it below.
    dialog->OnPanelHidden.Add(manager, [&] { log += dialog->WasInteractedWith() ? "by the player" : "by the game"; });

    dialog->ShowPanel(false);
    PressEscape();
    PressEscape();
    RunFor(0.5f);
    EXPECT_EQ(log, "dismissed by the player");
    EXPECT_FALSE(dialog->WasInteractedWith());
}

TEST_F(PanelTest, LeavingAResultAtAnyMomentOfItsEntryPlaysTheWholeExit) {
    auto* result = SpawnPanel<UIPanelVictoryDefeat>("{template: templates/panels/VictoryDefeat.yaml}");
    EXPECT_EQ(result->State(), State::Hidden);
    Record(result->OnReturnHomeButtonPressed, "home ");
    Record(result->OnPanelFullyShown, "shown ");
    Record(result->OnPanelHidden, "hidden ");

    // These moments all lie before the end of the entry: even after 1.7 seconds no "shown " is
    // logged. The second Escape, half a second into the exit, must neither cut it short nor report
    // "home " again.
    for (const float seconds : {0.1f, 1.3f, 1.45f, 1.7f}) {
        log.clear();
        result->ShowResult(true);
        RunFor(seconds);
        PressEscape();
        RunFor(0.5f);
        PressEscape();
        EXPECT_EQ(result->State(), State::TransitioningToHidden) << seconds;
        RunFor(2);
        EXPECT_EQ(log, "home hidden ") << seconds;
    }
}

TEST_F(PanelTest, AResultShowsTryAgainInItsOwnColourOnlyBesideNextBattle) {
    auto* result = SpawnPanel<UIPanelVictoryDefeat>("{template: templates/panels/VictoryDefeat.yaml}");
    const SceneObject* panel = result->Object();
    SceneObject* tryAgain = panel->FindDescendant("TryAgain");
    SceneObject* nextBattle = panel->FindDescendant("NextBattle");
    // Colour and width are taken before the first result is shown, as the standard for the rows in
    // which both buttons appear.
    const Color authored = Need<Image>(tryAgain)->Color();
    const float wide = Need<RectLayout>(panel->FindDescendant("Choices"))->Size().x;
    const Color recoloured(0.2f, 0.9f, 0.3f, 1);

    // In a lost campaign, try again stands alone, so it takes the colour of next battle and the
    // choices get narrower. The last row repeats the first, to show that colour and width come
    // back afterwards.
    const struct {
        bool isVictory;
        GameMode mode;
        bool tryAgainShown, nextBattleShown, tryAgainOwnColour;
    } cases[] = {{false, GameMode::QuickBattle, true, true, true},
                 {false, GameMode::Campaign, true, false, false},
                 {true, GameMode::QuickBattle, false, true, false},
                 {false, GameMode::QuickBattle, true, true, true}};
    for (const auto& with : cases) {
        // The next-battle button may have been recoloured since the panel started; try again follows it as it is now.
        Need<Image>(nextBattle)->SetColor(with.isVictory ? recoloured : Color(0.1f, 0.5f, 0.9f, 1));
        GameConfig::SetSelectedGameMode(with.mode);
        result->ShowResult(with.isVictory);
        const auto what = testing::Message() << (with.isVictory ? "won " : "lost ") << EnumName(with.mode);
        EXPECT_EQ(tryAgain->IsActiveSelf(), with.tryAgainShown) << what;
        EXPECT_EQ(nextBattle->IsActiveSelf(), with.nextBattleShown) << what;
        EXPECT_EQ(Need<Image>(tryAgain)->Color(), with.tryAgainOwnColour ? authored : Need<Image>(nextBattle)->Color())
            << what;
        const float width = Need<RectLayout>(panel->FindDescendant("Choices"))->Size().x;
        EXPECT_TRUE(with.tryAgainOwnColour ? width == wide : width < wide) << what << ": " << width;
        result->HidePanel(true);
    }
}

TEST_F(PanelTest, TheTypeWriterRevealsWholeCharactersAndArabicFromTheEnd) {
    // The text has three characters but six bytes in UTF-8, 2 + 3 + 1, so a reveal that counted
    // bytes would cut a character apart.
    const std::pair<const char*, std::vector<std::string>> cases[] = {{"de_DE", {"ä", "ä艦", "ä艦b"}},
                                                                      {"ar_EG", {"b", "艦b", "ä艦b"}}};
    for (const auto& [locale, steps] : cases) {
        game.conditions.locale = locale;
        Restart();
        const auto* text =
            Need<Text>(Spawn("{Text: {text: ä艦b}, UITextTypeWriter: {autoInitializeAndPlay: true, typeSpeed: 1}}"));
        for (const std::string& expected : steps) {
            // One character appears per second, and each check falls in the middle of a second,
            // well away from the next change.
            RunFor(0.5f);
            EXPECT_EQ(text->String(), expected) << locale;
            RunFor(0.5f);
        }
    }
}

TEST_F(PanelTest, TheExitFaderCallsWhoWasThereWhenItBeganAndARestartCancelsAReturn) {
    auto* fader = Need<UIExitLevelSequence>(
        Spawn("{UIExitLevelSequence: {restartLevelVisualsGameobject: Fader, restartLevelFader: Fader}, "
              "children: {Fader: {active: false, Image: {color: black}}}}"));
    fader->OnFadedIn.Add(this, [this] { log += "covered "; });
    fader->OnFadedOut.Add(this, [this] { log += "clear "; });
    fader->OnFadedInForLevelRestart.Add(this, [this] { log += "restart "; });
    Time::SetScale(0);  // it runs while the game is paused

    fader->StartReturnToLevelSelectSequence();
    // This handler comes after the sequence began, so the current run must leave it out.
    fader->OnFadedIn.Add(this, [this] { log += "late "; });
    RunFor(1.4f);
    EXPECT_EQ(log, "");
    RunFor(0.2f);
    EXPECT_EQ(log, "covered ");
    RunFor(1.5f);
    EXPECT_EQ(log, "covered clear ");
    EXPECT_FALSE(fader->Object()->FindDescendant("Fader")->IsActiveSelf());

    log.clear();
    fader->StartReturnToLevelSelectSequence();
    RunFor(0.5f);
    // Half a second in, the screen is not yet covered, which takes about 1.5 seconds. The return
    // must now drop all its events, "late " included, and the 4 seconds that follow would be
    // enough for a whole return.
    fader->StartGameRestartSequence();
    RunFor(4);
    EXPECT_EQ(log, "restart ");
    Time::SetScale(1);
}

TEST_F(PanelTest, APulseRestartedRunsOnceAndStopsWhereItIs) {
    auto* pulse = Need<UIPulseController>(
        Spawn("{UIPulseController: {pulseConfigs: [{pulseImage: Glow, pulseTargetColor: [1, 0, 0, 1]}], "
              "pulseDuration: 1}, children: {Glow: {Image: {color: [0, 0, 1, 1]}}}}"));
    const auto* glow = Need<Image>(pulse->Object()->FindDescendant("Glow"));
    pulse->Initialize();
    Time::SetScale(0);  // it runs while the game is paused

    pulse->StartPulse();
    RunFor(0.5f);
    EXPECT_GT(glow->Color().r, 0.1f);
    // This must replace the first run, not join it: a run left over would go on changing the
    // colour after StopPulse.
    pulse->StartPulse();
    RunFor(0.3f);
    pulse->StopPulse();
    const Color stopped = glow->Color();
    RunFor(1);
    EXPECT_EQ(glow->Color(), stopped);

    pulse->ResetImagesToStartPulseColor();
    EXPECT_EQ(glow->Color(), Color(0, 0, 1, 1));
    Time::SetScale(1);
}

TEST(HSBColorTest, ConvertsToRedGreenAndBlue) {
    // Hue is a fraction of a full turn. For {0.75, 0.5, 0.8} the lowest channel is 0.8 * (1 - 0.5)
    // = 0.4, and 0.75 * 6 = 4.5 is halfway from blue to magenta, so red lies halfway between 0.4
    // and 0.8.
    const std::pair<HSBColor, Vec3> cases[] = {{{0, 1, 1}, {1, 0, 0}},
                                               {{1 / 3.0f, 1, 1}, {0, 1, 0}},
                                               {{0.75f, 0.5f, 0.8f}, {0.6f, 0.4f, 0.8f}},
                                               {{0.2f, 0, 0.5f}, Vec3(0.5f)}};
    for (const auto& [hsb, expected] : cases) {
        const Color color = HSBColor::ToColor(hsb);
        EXPECT_LT(glm::distance(Vec3(color.r, color.g, color.b), expected), 1e-4f) << hsb.h;
    }
}
