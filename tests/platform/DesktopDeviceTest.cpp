/*
 * Drives the desktop versions of the device's services the way a player would meet them. A test
 * sets game.conditions, calls a service through Device(), taps controls or queues keys, and lets
 * frames pass until the answer comes. Answers arrive through callbacks that add words to heard, so
 * one comparison checks both what came and in which order. Files in the data folder carry state
 * across Restart(), which acts as the next run of the game. The last two tests leave the device
 * aside and turn wheel and mouse input into touches.
 */
#include "platform/desktop/DesktopDevice.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Translation.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIInspector.h"
#include "platform/desktop/DataFiles.h"
#include "platform/desktop/DesktopControls.h"
#include "support/ScreenControls.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The fixture outlives Restart(), so heard gathers answers from before and after it in one list.
class DesktopDeviceTest : public ScreenControlsTest {
protected:
    DesktopDeviceTest() {
        // Starting from the defaults, a test names only the conditions it needs to differ.
        game.conditions = {};
        Time::SetScale(0);  // the device's screens must work while the game stands still
    }

    DesktopDevice& Device() { return game.Device(); }
    std::string DataFile(std::string_view name) { return Device().DataFolder() + '/' + std::string(name); }

    // Frames pass before the key so that a dialog requested just now is up to receive it, and
    // after it so that its answer has come when the caller checks.
    void PressBack() {
        Step(2);
        Input::QueueKey(Key::Escape, true);
        Input::QueueKey(Key::Escape, false);
        Step(4);
    }

    // The completion notes "error" in place of the given word when the service reports one. It
    // holds a copy of the word but only a pointer to the fixture.
    ConsentService::Completion Note(const std::string& what) {
        return [this, what](const std::optional<ServiceError>& error) { heard.push_back(error ? "error" : what); };
    }

    // Lets go of the advertisement as soon as it shows, as its holder may.
    void ShowAd() {
        Device().Ads().LoadRewardedAd("unit", [this](const std::shared_ptr<RewardedAd>& ad, const auto& error) {
            if (error) {
                heard.emplace_back("not loaded");
                return;
            }
            // The callbacks capture the fixture and not the advertisement, so nothing here keeps
            // it alive while it plays.
            ad->Show({.onReward = [this] { heard.emplace_back("reward"); },
                      .onClosed = [this] { heard.emplace_back("closed"); },
                      .onFailed = [this](const ServiceError&) { heard.emplace_back("failed"); }});
            // An advertisement is good for one showing: it must be used up as soon as Show
            // returns, even where the showing is going to fail.
            EXPECT_FALSE(ad->CanShow());
        });
    }

    std::vector<std::string> heard;
};

TEST(DeviceLocaleTest, LosesEncodingAndModifier) {
    // Each row holds the system's locale, the expected name and the expected language.
    // "zh_TW.Big5@x" is cut to "zh_TW"; "C", "POSIX" and an empty locale fall back to "en_US";
    // "fil_PH" keeps its name though no language is known for it.
    const std::string cases[][3] = {
        {"de_DE.UTF-8", "de_DE", "German"}, {"en_IE@euro", "en_IE", "English"}, {"zh_TW.Big5@x", "zh_TW", "Chinese"},
        {"C.UTF-8", "en_US", "English"},    {"POSIX", "en_US", "English"},      {"", "en_US", "English"},
        {"ja", "ja", "Japanese"},           {"fil_PH", "fil_PH", ""},
    };
    for (const auto& [system, name, language] : cases) {
        EXPECT_EQ(DeviceLocale::Parse(system).name, name);
        EXPECT_EQ(DeviceLocale::Parse(system).language, language) << system;
    }
}

TEST_F(DesktopDeviceTest, TheConsentFormNeedsAnAnswerOutlastsASceneLoadAndIsAskedOnce) {
    Device().Consent().ShowFormIfRequired(Note("dismissed"));
    // The back key is no answer to this form, so heard stays empty until the tap below.
    PressBack();
    Scenes::Load("Empty");
    RunFor(0.5f);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(UIInspector::TextProblems(), IsEmpty());
    Tap("ConsentAccept");
    EXPECT_THAT(heard, ElementsAre("dismissed"));

    // The answer must have been stored, since the new run may request ads before any form is asked
    // for.
    Restart();
    EXPECT_TRUE(Device().Consent().CanRequestAds());
    Device().Consent().ShowFormIfRequired(Note("no form"));
    EXPECT_EQ(heard.size(), 1u) << "an answer within the call would freeze the game's time";
    // With no form to show, the completion still waits for the next frame: one entry right after
    // the call, two after this step.
    Step();
    EXPECT_THAT(heard, ElementsAre("dismissed", "no form"));
}

TEST_F(DesktopDeviceTest, ADialogThatIsUpFollowsALanguageThatLoadsLater) {
    Device().Consent().ShowFormIfRequired(nullptr);
    RunFor(0.5f);
    // The dialog is already up with its first texts, so it has to fetch them again when the
    // translations arrive.
    SetTranslator([](std::string_view) { return "translated"; });
    OnTranslationsLoaded();
    Step();
    // The size matters as much as the words, because Each alone would also accept an empty list.
    EXPECT_THAT(UIInspector::Texts(), testing::AllOf(testing::SizeIs(4), testing::Each("translated")));
}

TEST_F(DesktopDeviceTest, ThePrivacyOptionsChangeTheAnswerUnlessThePlayerBacksOut) {
    game.conditions.consent = DeviceConditions::Consent::Granted;
    Device().Consent().ShowPrivacyOptionsForm(Note("backed out"));
    // Unlike the first consent form, this one can be left with the back key. That runs the
    // completion too, but leaves the granted consent as it was.
    PressBack();
    EXPECT_TRUE(Device().Consent().CanRequestAds());

    Device().Consent().ShowPrivacyOptionsForm(Note("declined"));
    Tap("ConsentDecline");
    EXPECT_FALSE(Device().Consent().CanRequestAds());

    // The error reaches the completion as its argument, so Note records "error" and "updated"
    // never appears.
    game.conditions.consent = DeviceConditions::Consent::Error;
    Device().Consent().UpdateInformation(false, Note("updated"));
    Step();
    EXPECT_THAT(heard, ElementsAre("backed out", "declined", "error"));
}

TEST_F(DesktopDeviceTest, AnAdRewardsOnlyWhenWatchedToTheEndAndBeforeItCloses) {
    ShowAd();
    // The advertisement lasts about five seconds. At 4.9 the countdown still shows 1 and nothing
    // has been heard; at 5.1 the reward and the closing have both come, in that order.
    RunFor(4.9f);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(UIInspector::Texts(), Contains("1"));
    RunFor(0.2f);
    // Taking the list out with exchange leaves heard empty for the next part.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("reward", "closed"));

    ShowAd();
    Tap("AdClose");
    ShowAd();
    PressBack();
    // Longer than a whole advertisement, so a reward that came late for either of the two closed
    // early would show up here.
    RunFor(6);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("closed", "closed"));

    // Fail still hands out an advertisement, whose Show then ends in onFailed. None gives an error
    // in place of the advertisement.
    for (const auto ads : {DeviceConditions::Ads::Fail, DeviceConditions::Ads::None}) {
        game.conditions.ads = ads;
        ShowAd();
        Step(2);
    }
    EXPECT_THAT(heard, ElementsAre("failed", "not loaded"));
    EXPECT_THAT(Controls(), IsEmpty());
}

TEST_F(DesktopDeviceTest, AnalyticsKeepOrderAndTypesAndNeedThePlayersConsent) {
    // The names are out of alphabetical order on purpose: a sorting container would write a, m, z.
    // The whole number must stay 3 and the fraction 2.0, so that their types can be told apart in
    // the file.
    const AnalyticsEvent event{"Won", {{"z", std::int64_t{3}}, {"a", 2.0}, {"m", "text"}}};
    Device().Analytics().SetCollectionEnabled(true);
    Device().Analytics().SetConsent({.analyticsStorage = true});
    Device().Analytics().LogEvent(event);
    // The game has switched collection and storage on, but the player has not consented yet, so
    // not even an empty file may appear.
    EXPECT_FALSE(std::filesystem::exists(DataFile("analytics.jsonl")));

    game.conditions.consent = DeviceConditions::Consent::Granted;
    Device().Analytics().LogEvent(event);
    // An unreadable file becomes an empty text and fails the comparison, where reading an empty
    // optional would be undefined. Only the start is compared because the line goes on after the
    // parameters.
    EXPECT_THAT(DataFiles::Read(DataFile("analytics.jsonl")).value_or(""),
                testing::StartsWith(R"({"name":"Won","parameters":{"z":3,"a":2.0,"m":"text"})"));

    // Two million characters of names push the record past its limit, so it has to be set aside
    // along the way. file_size throws for a missing file, so the loop below also proves that both
    // files exist.
    for (int i = 0; i < 200; ++i) Device().Analytics().LogEvent({std::string(10'000, 'x')});
    for (const char* file : {"analytics.jsonl", "analytics.old.jsonl"}) {
        EXPECT_LE(std::filesystem::file_size(DataFile(file)), DesktopAnalytics::LargestFile);
    }
}

TEST_F(DesktopDeviceTest, NotificationsCanBeCancelledInALaterRunAndADamagedScheduleIsDropped) {
    Device().Notifications().RegisterChannel({.id = "news"});
    // The id has to mean the same notification in the next run, where Cancel is called with it.
    const int first = Device().Notifications().Schedule({.title = "First"}, "news");
    Device().Notifications().Schedule({.title = "Second", .delaySeconds = 60}, "news");

    Restart();
    EXPECT_TRUE(Device().Notifications().HasChannel("news"));
    Device().Notifications().Cancel(first);
    ASSERT_EQ(Device().Notifications().Scheduled().size(), 1u);
    EXPECT_EQ(Device().Notifications().Scheduled()[0].notification.title, "Second");

    // In turn: text that breaks off, a number where an object belongs, an id no integer can hold,
    // and a list entry of the wrong type. The last three are valid JSON, so parsing alone does not
    // find them.
    for (const char* damage :
         {"{", "1e300", R"({"lastId": 1e300})", R"({"lastId": 1, "channels": [], "scheduled": [7]})"}) {
        // The temporary stream closes at the end of this statement, so the damage is on disk
        // before Restart reads it.
        std::ofstream(DataFile("notifications.json")) << damage;
        Restart();
        EXPECT_THAT(Device().Notifications().Scheduled(), IsEmpty());
    }
    // The latest damaged files are kept, the newest first.
    EXPECT_EQ(DataFiles::Read(DataFile("notifications.json.damaged")),
              R"({"lastId": 1, "channels": [], "scheduled": [7]})");
    // Four files were damaged and three copies are kept, so the first, "{", has dropped out.
    EXPECT_EQ(DataFiles::Read(DataFile("notifications.json.damaged.1")), R"({"lastId": 1e300})");
    EXPECT_EQ(DataFiles::Read(DataFile("notifications.json.damaged.2")), "1e300");
    EXPECT_FALSE(std::filesystem::exists(DataFile("notifications.json.damaged.3")));
}

TEST_F(DesktopDeviceTest, AFileThatCannotBeWrittenIsReportedOnceUntilItCanBeAgain) {
    game.conditions.consent = DeviceConditions::Consent::Granted;
    Device().Analytics().SetCollectionEnabled(true);
    Device().Analytics().SetConsent({.analyticsStorage = true});
    // Both writers have to pass the same checks, so each is reduced to its file name and one
    // action that writes it.
    const struct {
        const char* file;
        std::function<void()> write;
    } writers[] = {
        {"notifications.json", [this] { Device().Notifications().Schedule({.title = "Soon"}, "news"); }},
        {"analytics.jsonl", [this] { Device().Analytics().LogEvent({"Won"}); }},
    };
    for (const auto& writer : writers) {
        const std::string path = DataFile(writer.file);
        const auto writeOften = [&writer] {
            for (int attempt = 0; attempt < 30; ++attempt) writer.write();
        };
        // The second round shows that a write that works makes the next failure worth a warning
        // again.
        for (int failure = 0; failure < 2; ++failure) {
            // A folder with something in it can be neither opened as a file nor replaced by one,
            // whatever rights the process has.
            std::filesystem::create_directories(path + "/a folder where the file should be");
            writeOften();
            EXPECT_THAT(log.TakeWarnings(), ElementsAre(testing::StartsWith("cannot ")))
                << writer.file << " in failure " << failure;

            std::filesystem::remove_all(path);
            writeOften();
            EXPECT_TRUE(std::filesystem::is_regular_file(path)) << writer.file;
            EXPECT_THAT(log.TakeWarnings(), IsEmpty()) << writer.file;
            // The file has to go, or the next round could not make a folder of the same name.
            std::filesystem::remove(path);
        }
    }
}

TEST_F(DesktopDeviceTest, AFullRecordOfPlayThatCannotMakeWayIsReportedToo) {
    game.conditions.consent = DeviceConditions::Consent::Granted;
    Device().Analytics().SetCollectionEnabled(true);
    Device().Analytics().SetConsent({.analyticsStorage = true});
    const auto logOften = [this] {
        for (int attempt = 0; attempt < 30; ++attempt) Device().Analytics().LogEvent({"Won"});
    };
    const std::string path = DataFile("analytics.jsonl");
    const std::string old = DataFile("analytics.old.jsonl");

    std::filesystem::create_directories(path + "/a folder where the file should be");
    logOften();
    // The same cause in another step of the write, without a write that works between them.
    std::filesystem::remove_all(path);
    std::ofstream(path) << "";
    // Filled exactly to the limit, the file has no room for another event and must be set aside,
    // which the folder at the old name prevents.
    std::filesystem::resize_file(path, DesktopAnalytics::LargestFile);
    std::filesystem::create_directories(old + "/a folder where the old file should be");
    logOften();
    // Sixty failed attempts give two warnings, one for each step that failed, although no write
    // worked in between.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(testing::StartsWith("cannot write " + path + ": "),
                                                testing::StartsWith("cannot set aside " + path + ": ")));

    std::filesystem::remove_all(old);
    logOften();
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    // The full file must have been moved whole, not cut or begun anew.
    EXPECT_EQ(std::filesystem::file_size(old), DesktopAnalytics::LargestFile);
}

TEST_F(DesktopDeviceTest, ARefusedPermissionIsKeptUntilTheSettingsPageGrantsIt) {
    const auto note = [this](std::string_view answer) { heard.emplace_back(answer); };
    Device().Permissions().RequestPermission(PermissionService::Camera, note);
    Tap("PermissionDeny");

    Restart();
    EXPECT_FALSE(Device().Permissions().CanRequestPermission(PermissionService::Camera));
    // This request is answered from the stored refusal; only the settings page opened next offers
    // a button to allow it.
    Device().Permissions().RequestPermission(PermissionService::Camera, note);
    Device().Permissions().ShowAppSettings();
    Tap("PermissionAllow");
    Device().Permissions().RequestPermission(PermissionService::Camera, note);
    Step();
    EXPECT_THAT(heard, ElementsAre("Denied", "Denied", "Authorized"));
}

TEST_F(DesktopDeviceTest, ANewReviewPopupReplacesTheOldOneAndOtherDialogsWaitTheirTurn) {
    std::vector<ReviewAnswer> answers;
    // A popup that is replaced must never answer, so its callback fails the test.
    Device().Review().ShowPopup({"Title", "Message", "Yes", "No"}, [](ReviewAnswer) { FAIL(); });
    Step(2);
    // The fifth text adds a third button, and the back key then counts as the neutral answer.
    Device().Review().ShowPopup({"Title", "Message", "Yes", "No", "Later"},
                                [&](auto answer) { answers.push_back(answer); });
    // This form is asked for while the popup is up, so its button may appear only once the back
    // key has closed the popup.
    Device().Consent().ShowFormIfRequired(nullptr);
    PressBack();
    EXPECT_THAT(answers, ElementsAre(ReviewAnswer::Neutral));
    EXPECT_THAT(Controls(), Contains("ConsentAccept"));
}

TEST_F(DesktopDeviceTest, OnlyWebPagesReachTheBrowserAndTheNoticeIsTranslated) {
    SetTranslator([](std::string_view) { return "translated"; });
    // Takes the place of the real browser. The comma expression notes the address and then reports
    // success.
    game.conditions.openBrowser = [this](const std::string& address) { return heard.push_back(address), true; };
    for (const char* address : {"", "file:///etc/passwd", "https://example.org"}) Device().Web().Open(address);
    EXPECT_THAT(heard, ElementsAre("https://example.org"));
    RunFor(1);
    // Three calls leave a single notice, which is up after one second and gone after four.
    EXPECT_THAT(UIInspector::Texts(), ElementsAre("translated"));
    RunFor(3);
    EXPECT_THAT(UIInspector::Texts(), IsEmpty());
}

TEST_F(DesktopDeviceTest, AVibrationsPulsesReachTheMotorInTime) {
    std::vector<float> strengths;
    game.conditions.rumble = [&](float strength, int) { strengths.push_back(strength); };
    // Each pair is a duration in milliseconds and a strength up to 255. The second pulse starts
    // after 0 + 10 + 200 = 210 ms, so it is not yet heard at 150 ms, and its strength is 51 / 255
    // = 0.2.
    Device().Vibrator().Vibrate({{{0, 0}, {10, 255}, {200, 0}, {10, 51}}});
    RunFor(0.15f);
    EXPECT_THAT(strengths, ElementsAre(1.0f));
    RunFor(1);
    EXPECT_THAT(strengths, ElementsAre(1.0f, 0.2f));
}

using DesktopControlsTest = GameTest;

TEST_F(DesktopControlsTest, TheWheelIsAPinchThatBeginsAtRestSpreadsByItsNotchesAndEnds) {
    // One turn spreads the fingers and the other brings them together, so the sign is checked as
    // well.
    for (const float notches : {3.0f, -20.0f}) {
        DesktopControls controls;
        controls.TurnWheel(notches);
        std::vector<float> gaps;  // centimetres
        for (int frame = 0; frame < 60; ++frame) {
            // Update comes before Step, so that the frame sees the touches made for it.
            controls.Update(FrameSeconds);
            Step();
            const std::span<const Touch> touches = Input::Touches();
            // Pixels divided by the dots per inch give inches, and 2.54 turns those into
            // centimetres.
            if (touches.size() == 2)
                gaps.push_back(glm::distance(touches[0].position, touches[1].position) / Screen::Dpi() * 2.54f);
        }
        // Several frames must show the pinch, so a gap that jumps to its end at once does not
        // pass.
        ASSERT_GT(gaps.size(), 5u);
        EXPECT_NEAR(gaps.back() - gaps.front(), notches * DesktopControls::CentimetresPerNotch, 0.001f);
        EXPECT_THAT(Input::Touches(), IsEmpty());
    }
}

TEST_F(DesktopControlsTest, OnlyTheLeftButtonIsAFinger) {
    DesktopControls controls;
    // Pressed at the same spot as the left button, so a second touch could come only from this
    // one.
    controls.SetMouseButton(MouseButton::Right, true, {10, 20});
    controls.SetMouseButton(MouseButton::Left, true, {10, 20});
    Step();
    controls.MoveMouse({15, 30}, {5, 10});
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    // Mouse positions count down from the top and touches up from the bottom: on a screen 720
    // high, 30 becomes 690, and a move of 10 down becomes -10.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(15, 690));
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vec2(5, -10));
}

}  // namespace
