/*
 * Plays scripted dialogs inside a running battle and checks their lines, voice, speakers and
 * callbacks. The fixture writes the dialog settings, restarts the game on them and starts a small
 * duel. Talk starts the global dialog and records its end in ends and each finished line in
 * endedLines. Playback is off until SetPlaybackEnabled, so most tests go through TalkAloud. The
 * expected times depend on the delays in the settings and on the length of the voice clip.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIInspector.h"
#include "support/BattleTest.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/DialogSubcontrollers.h"

using namespace VX::Dialog;
using testing::ElementsAre;
using testing::IsEmpty;
using ZQ::Base::Language::ZQBaseLanguage;

namespace {

// Some entries are there to be passed over: the blank event name, the event None and the second
// pack for level 100. The second line has no Arabic text, which shows the fallback to English. The
// first line takes its length from its clip, while the others have no clip and last as long as
// their endDelay.
constexpr const char* Dialogs = R"(
type: DialogManager
_globalDialogPacks:
  - _dialogs:
      - configuration: {events: [Talk, ""]}
        lines:
          - character: &ona settings/dialogs/OnaBrisk.yaml
            isLeft: true
            audioClip: sounds/LongTone.ogg
            subtitles: [{language: English, text: One}, {language: Arabic, text: واحد}]
          - character: settings/dialogs/TarekVolund.yaml
            endDelay: 2
            characterHideModeOnLineEnd: Opposite
            subtitles: [{language: English, text: Two}]
          - {endDelay: 2, subtitles: [{language: English, text: " "}]}
_levelDialogPacks:
  - levelIndex: 100
    dialogPack:
      _dialogs:
        - {configuration: {standardEvents: [None, LevelVictory]}, lines: [{endDelay: 3}]}
        - configuration: {planetEvents: [UnderAttack], limit: {hasLimit: true, maxQuota: 2}}
          lines: [{endDelay: 1, subtitles: [{language: English, text: Help}]}]
        - {configuration: {planetEvents: [SuccessfullyDefended]}, lines: [{endDelay: 1, subtitles: [{language: English, text: Held}]}]}
  - {levelIndex: 100, dialogPack: {_dialogs: [{configuration: {standardEvents: [LevelDefeat]}}]}}
)";

constexpr const char* Duel = R"(
planets:
  - {id: 0, type: Planet_03_Moon, at: [0, 0, 0], owner: Player_1, ships: 30, start: true}
  - {id: 1, type: Planet_03_Moon, at: [30, 0, 0], owner: Player_2, ships: 5}
)";

class DialogTest : public BattleTest {
protected:
    DialogTest() {
        // The settings must be in place before Restart, so that the restarted game finds them.
        WriteContent("settings/dialogs/DialogManager.yaml", Dialogs);
        Restart();
        Step(2);
        Play(Duel);
    }

    static DialogController& Controller() { return *DialogController::Instance(); }
    static SceneObject* Part(const char* name) { return Controller().Object()->FindDescendant(name); }
    static bool IsSpeakerIn(const char* name) {
        return Need<Subcontrollers::CharacterController>(Part(name))->IsVisible();
    }
    static bool IsOpen() { return Need<Canvas>(Controller().Object())->IsEnabled(); }
    static AudioSource& Voice() { return *Need<AudioSource>(Controller().Object()); }
    // Compares whole texts, so a longer text that contains the word does not count.
    static bool Shows(const char* text) { return std::ranges::count(UIInspector::Texts(), text) > 0; }

    void Talk() {
        Controller().TryStartGlobalDialog(
            "Talk", [this] { ++ends; }, [this](int line) { endedLines.push_back(line); });
    }
    void TalkAloud() {
        // Has to come before Talk: with playback off, a start would only run the end callback.
        Controller().SetPlaybackEnabled(true);
        Talk();
    }

    int ends = 0;
    std::vector<int> endedLines;
};

TEST_F(DialogTest, LooksUpByLevelEventAndLanguage) {
    using enum Events::DialogStandardEvents;
    const auto manager = Content::Load<Configuration::DialogManager>("settings/dialogs/DialogManager.yaml");
    // Level and event must both match, and event names are case-sensitive. A blank name and None
    // find nothing even though the settings list them.
    EXPECT_NE(manager->TryGetLevelDialog(100, LevelVictory), nullptr);
    EXPECT_EQ(manager->TryGetLevelDialog(99, LevelVictory), nullptr);
    EXPECT_EQ(manager->TryGetLevelDialog(100, LevelDefeat), nullptr) << "only the first pack counts";
    EXPECT_EQ(manager->TryGetLevelDialog(100, None), nullptr);
    EXPECT_EQ(manager->TryGetGlobalDialog(""), nullptr);
    EXPECT_EQ(manager->TryGetGlobalDialog("talk"), nullptr);

    const auto& lines = manager->TryGetGlobalDialog("Talk")->Lines;
    bool isRightToLeft = false;
    EXPECT_EQ(lines[0]->GetSubtitlesForLanguage(ZQBaseLanguage::Arabic, isRightToLeft), "واحد");
    EXPECT_TRUE(isRightToLeft);
    EXPECT_EQ(lines[1]->GetSubtitlesForLanguage(ZQBaseLanguage::Arabic, isRightToLeft), "Two");
    EXPECT_FALSE(isRightToLeft);
}

TEST_F(DialogTest, WhileSwitchedOffAStartOnlyRunsItsEndCallback) {
    Talk();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(IsOpen());
    // With no dialog running, these calls must do nothing; above all they must not run the end
    // callback again.
    Controller().TryPauseDialog();
    Controller().TryResumeDialog();
    Controller().TryStopDialog();
    RunFor(2);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(endedLines, IsEmpty());
}

TEST_F(DialogTest, PlaysItsLinesInTurnWhileTimeStandsStill) {
    // With game time at a standstill, whatever still moves here runs on real time.
    Time::SetScale(0);
    TalkAloud();
    RunFor(1);
    EXPECT_TRUE(Shows("One") && Voice().IsPlaying());

    // The voice comes in about 0.3 s after the start, so 0.7 s of it has played after the first
    // second and the line ends with the rest of the clip.
    EXPECT_NEAR(SecondsUntil([&] { return endedLines.size() == 1; }), Voice().Clip()->Length() - 0.7f, 0.1f);
    EXPECT_NEAR(SecondsUntil([&] { return IsSpeakerIn("RightSpeaker"); }), 0.6f, 0.1f)
        << "after the first box has left";
    RunFor(1);
    // The left speaker stays through the second line, because Opposite takes him away only when
    // that line ends.
    EXPECT_TRUE(Shows("Two") && !Shows("One") && IsSpeakerIn("LeftSpeaker"));

    SecondsUntil([&] { return endedLines.size() == 2; });
    RunFor(1);
    EXPECT_FALSE(IsSpeakerIn("LeftSpeaker"));
    EXPECT_EQ(Part("RightSpeech")->LocalScale().x, 0) << "a blank line has no box";

    EXPECT_NEAR(SecondsUntil([&] { return ends > 0; }), 2, 0.1f);
    EXPECT_THAT(endedLines, ElementsAre(0, 1, 2));
    EXPECT_FALSE(IsOpen());
}

TEST_F(DialogTest, APauseHoldsTheLineAndTheVoice) {
    TalkAloud();
    Controller().TryPauseDialog();  // before the speaker is in
    RunFor(1);
    Controller().TryResumeDialog();
    RunFor(2.3f);
    Controller().TryPauseDialog();
    RunFor(20);
    // While paused, the box is hidden, the voice is silent and a skip is refused. The skip is
    // asked last, so it is tried only once the other two are false.
    EXPECT_FALSE(Shows("One") || Voice().IsPlaying() || Controller().TrySkipCurrentLine());

    Controller().TryResumeDialog();
    RunFor(1);
    EXPECT_TRUE(Shows("One") && IsSpeakerIn("LeftSpeaker"));
    // The paused seconds do not count: 2.3 s before the pause and 1 s after it, less the 0.3 s
    // before the voice comes in, make 3 s.
    EXPECT_NEAR(Voice().PlaybackTime(), 3, 0.1f);
    EXPECT_THAT(endedLines, IsEmpty());
}

TEST_F(DialogTest, ATapOnAPortraitSkipsAndHastySkipsEndEachLineOnce) {
    TalkAloud();
    RunFor(1);
    const Vec2 portrait = UIInspector::PointOn(Part("LeftSpeaker")).value();
    Input::QueueTouchDown(0, portrait);
    Input::QueueTouchUp(0, portrait);
    Step(3);
    EXPECT_THAT(endedLines, ElementsAre(0));
    EXPECT_FALSE(Voice().IsPlaying());

    while (Controller().TrySkipCurrentLine()) Step();
    RunFor(5);
    EXPECT_THAT(endedLines, ElementsAre(0, 1, 2));
    EXPECT_EQ(ends, 1);
}

TEST_F(DialogTest, AStoppedOrReplacedDialogEndsOnceAndStaysOver) {
    TalkAloud();
    // A second start ends the running dialog at once, before the new one has played anything.
    Talk();
    EXPECT_EQ(ends, 1);

    Controller().TryStopDialog();
    RunFor(0.6f);
    Controller().TryStopDialog();
    // A stop lets the dialog leave first, and a repeated stop must not add another end. The count
    // reaches 2 about 1 s after the second stop, which is 1.6 s after the first. Pausing and
    // resuming afterwards must not revive it.
    EXPECT_NEAR(SecondsUntil([&] { return ends == 2; }), 1, 0.05f);
    Controller().TryPauseDialog();
    Controller().TryResumeDialog();
    RunFor(1);
    EXPECT_FALSE(Voice().IsPlaying());

    Talk();
    Controller().TryStopDialogInstantly();
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(IsOpen());
}

TEST_F(DialogTest, ABattleStartsDialogsUpToTheirLimitInEachLevel) {
    Controller().SetPlaybackEnabled(true);
    // One raid comes and is beaten off. "Held" has no limit and must appear each time, which
    // proves that dialogs still run when "Help" stays away. The last 2 s let it finish before the
    // next raid.
    const auto raidBringsACallForHelp = [this] {
        Arrive(0, Enemy, 10);
        RunFor(0.8f);
        const bool calledForHelp = Shows("Help");
        Destroy(0, Enemy);
        RunFor(0.8f);
        EXPECT_TRUE(Shows("Held"));
        RunFor(2);
        return calledForHelp;
    };
    // The quota of 2 allows the call in the first two raids only. Playing the level anew starts
    // the count again.
    for (const bool expected : {true, true, false}) EXPECT_EQ(raidBringsACallForHelp(), expected);
    Play(Duel);
    EXPECT_TRUE(raidBringsACallForHelp());
}

}  // namespace
