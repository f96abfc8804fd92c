/*
 * Checks ads, consent, analytics, permissions, review prompts, reminders and the start-up
 * animation against a simulated device, whose answers come from game.conditions or from taps on
 * its forms. Listeners append short words to heard, and the device records analytics events.
 * TakeHeard and TakeEvents hand these over and empty them, so an expectation covers what happened
 * since the last take. Launching again inside a test stands for the player's next run, in which
 * stored answers still hold.
 */
#include <gmock/gmock.h>

#include <limits>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "foundation/data/GameConfig.h"
#include "foundation/data/RuntimeDataManager.h"
#include "framework/adapters/VXAnalytics.h"
#include "framework/ads/AdsController.h"
#include "framework/analytics/ZQAnalytics.h"
#include "framework/notifications/NotificationHandlerAndroid.h"
#include "framework/notifications/ZQLocalNotificationManager.h"
#include "framework/permissions/ZQPermissionHandler.h"
#include "framework/permissions/ZQPermissionHelperAndroid.h"
#include "framework/review/StoreReviewRequestPopupListener.h"
#include "framework/review/StoreReviewRequester.h"
#include "framework/starter/ZQStarter.h"
#include "framework/starter/ZQStarterAnimation.h"
#include "levels/data/Level.h"
#include "levels/data/LevelDataManager.h"
#include "platform/StoredSettings.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/ScreenControls.h"

using testing::ElementsAre;
using testing::IsEmpty;
using ZQ::Ads::AdsController;
using ZQ::Analytics::ZQAnalytics;

namespace {

class ServicesTest : public ScreenControlsTest {
protected:
    using Names = std::vector<std::string>;

    // Runs until the services have come as far as they can by themselves.
    void Launch(std::string scene = "Empty") {
        StartWithHooks(std::move(scene));
        Step(6);
    }

    // The lambda accepts arguments of any number and type, so one helper fits events with
    // different signatures. It keeps its own copy of the text.
    auto Note(const std::string& what) {
        return [this, what](const auto&...) { heard.push_back(what); };
    }
    Names TakeHeard() { return std::exchange(heard, {}); }

    // The events written since the last call, each as "Name Number=1 Text='a'".
    Names TakeEvents() {
        Names lines;
        for (const AnalyticsEvent& event : std::exchange(game.record.analytics, {})) {
            std::string& line = lines.emplace_back(event.name);
            for (const auto& [name, value] : event.parameters) {
                // At most one of the three matches, and the spelling shows the stored type: text
                // in quotes, whole numbers bare, reals with one decimal. A bool that was logged as
                // true shows up as 1.
                if (const auto* text = std::get_if<std::string>(&value)) line += fmt::format(" {}='{}'", name, *text);
                if (const auto* whole = std::get_if<std::int64_t>(&value)) line += fmt::format(" {}={}", name, *whole);
                if (const auto* real = std::get_if<double>(&value)) line += fmt::format(" {}={:.1f}", name, *real);
            }
        }
        return lines;
    }

    Names heard;
};

class AdsTest : public ServicesTest {
protected:
    static AdsController& Ads() { return *AdsController::Instance(); }

    // Listeners are added between the start and the first frames, so that the outcome of the
    // initial consent request is heard too. The list is not emptied here; a test that wants a
    // clean one does it itself.
    void StartAndListen(DeviceConditions::Consent consent = DeviceConditions::Consent::Granted) {
        game.conditions.consent = consent;
        StartWithHooks();
        Ads().Initialized.Add(this, [this](bool started) { heard.emplace_back(started ? "started" : "not started"); });
        Ads().AdLoaded.Add(this, Note("loaded"));
        Ads().AdAboutToShow.Add(this, Note("showing"));
        Ads().AdNotReadyToBeShown.Add(this, Note("not ready"));
        Ads().AdRewardReceived.Add(this, Note("reward"));
        Ads().AdFailedToShow.Add(this, Note("failed"));
        Ads().AdClosed.Add(this, Note("closed"));
        Step(6);
    }

    // In long frames, to get through minutes quickly.
    void Idle(int seconds) {
        // Four frames of 0.25 seconds make one second, so Idle(400) takes 1600 frames.
        for (int frame = 0; frame < seconds * 4; ++frame) StepFrame(0.25f);
    }
};

TEST_F(AdsTest, TheConsentFormHoldsGameTimeAndAcceptingStartsEverythingOnce) {
    StartAndListen(DeviceConditions::Consent::Ask);
    // While the form waits for an answer, game time stands still and neither outcome is announced.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(heard, IsEmpty());

    Tap("ConsentAccept");
    Step(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "loaded"));

    // The device is set to ask again, but the consent stored by the first run holds: no form
    // appears and the ads start directly.
    StartAndListen(DeviceConditions::Consent::Ask);
    EXPECT_THAT(Controls(), IsEmpty());
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "loaded"));
}

// A retry asks again once the network is back, which may be in the middle of a paused battle.
TEST_F(AdsTest, AConsentFormOverAPausedGameLeavesItPaused) {
    game.conditions.network = false;
    StartAndListen(DeviceConditions::Consent::Ask);
    EXPECT_THAT(TakeHeard(), ElementsAre("not started"));

    // Game time is stopped before the retry brings up the form. Idle still passes, and its 7
    // seconds cover the first retry, due after 6.
    Time::SetScale(0);
    game.conditions.network = true;
    Idle(7);
    ASSERT_THAT(Controls(), testing::Contains("ConsentAccept"));
    Tap("ConsentAccept");
    Step(3);
    // The scale from before the form counts. Setting 1 on closing would resume the paused battle.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(TakeHeard(), ElementsAre("started", "loaded"));

    // Nor does it hold a game that the player has resumed meanwhile.
    Ads().ConsentController()->ResetConsentInformation();
    Ads().ConsentController()->GatherConsent(nullptr);
    Step(3);
    ASSERT_THAT(Controls(), testing::Contains("ConsentAccept"));
    Time::SetScale(1);
    Tap("ConsentAccept");
    Step(3);
    EXPECT_EQ(Time::Scale(), 1);

    // The privacy form is the other way to a consent form, and declining it must leave a running
    // game running as well.
    Ads().ConsentController()->ShowPrivacyOptionsForm(nullptr);
    Step(3);
    Tap("ConsentDecline");
    Step(3);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, DecliningLeavesTheGameRunningWithoutAdsOrAnalyticsAlsoInLaterRuns) {
    StartAndListen(DeviceConditions::Consent::Ask);
    Tap("ConsentDecline");
    // Round 0 is the run in which the player declined, and the start at its end makes round 1 a
    // later run, where the stored refusal must hold. Ten idle seconds outlast the first retry
    // delay of 6, so a refusal handled like an error would be heard as "not started".
    for (int run = 0; run < 2; ++run) {
        ZQAnalytics::LogEvent("Secret");
        Ads().ShowRewardedAd();
        Idle(10);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_THAT(TakeHeard(), ElementsAre("not ready"));
        EXPECT_THAT(TakeEvents(), IsEmpty());
        StartAndListen(DeviceConditions::Consent::Ask);
    }
}

TEST_F(AdsTest, RetriesComeEverLaterInRealTimeAndWaitWhileOffline) {
    StartAndListen(DeviceConditions::Consent::Error);
    Time::SetScale(0);
    // The wait doubles from 6 to 96 seconds and then stays at 120 instead of reaching 192. Each
    // round takes the word left by the previous attempt and idles until the next one. Game time is
    // stopped, so only real time can bring the retries about.
    for (const int delay : {6, 12, 24, 48, 96, 120, 120}) {
        EXPECT_THAT(TakeHeard(), ElementsAre("not started"));
        const double start = Time::RealTime();
        while (heard.empty() && Time::RealTime() < start + 200) StepFrame(0.25f);
        // Real time advances in frames of 0.25 seconds, hence the tolerance.
        EXPECT_NEAR(Time::RealTime() - start, delay, 0.6);
    }

    heard.clear();
    game.conditions.network = false;
    // This is more than three of the longest delays, yet while offline not even a failure is
    // announced. With the network back, an attempt follows within 8 seconds rather than after
    // another full delay.
    Idle(400);
    EXPECT_THAT(heard, IsEmpty());
    game.conditions = DeviceConditions::Agreed();
    Idle(8);
    EXPECT_THAT(heard, ElementsAre("started", "loaded"));
}

TEST_F(AdsTest, ARetryAfterTheServiceHasStartedKeepsTheLoadedAd) {
    StartAndListen(DeviceConditions::Consent::Ask);
    Tap("ConsentAccept");
    heard.clear();
    // The consent stored above lets this run start the service even though its consent update
    // fails, which gives both words. The retry within the 30 idle seconds must add neither a
    // second "started" nor a second "loaded".
    StartAndListen(DeviceConditions::Consent::Error);
    game.conditions.consent = DeviceConditions::Consent::Ask;
    Idle(30);
    EXPECT_THAT(heard, ElementsAre("started", "not started", "loaded"));
    EXPECT_TRUE(Ads().IsAdReadyToBeShown());
}

TEST_F(AdsTest, SoundIsPausedForEachShowingAndOnlyAWatchedAdRewards) {
    StartAndListen();
    heard.clear();
    const auto show = [&] {
        Ads().ShowRewardedAd();
        // The sound has to pause with the call itself, before another frame passes.
        EXPECT_TRUE(Audio::IsPaused());
    };

    show();
    // Long enough for the ad to play to its end, which earns the reward before the closing.
    // Closing early skips the reward, but both ways lead on to the next load.
    RunFor(5.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("showing", "reward", "closed", "loaded"));
    EXPECT_FALSE(Audio::IsPaused());

    show();
    Tap("AdClose");
    EXPECT_THAT(TakeHeard(), ElementsAre("showing", "closed", "loaded"));

    // The failure strikes after the showing was announced and the sound paused, so this path must
    // also bring the sound back.
    game.conditions.ads = DeviceConditions::Ads::Fail;
    show();
    Step(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("showing", "failed", "loaded"));
    EXPECT_FALSE(Audio::IsPaused());
}

TEST_F(AdsTest, AFailedLoadIsRepeatedAndAnOldAdIsReplacedButNotWhileItShows) {
    game.conditions.ads = DeviceConditions::Ads::None;
    StartAndListen();
    game.conditions.ads = DeviceConditions::Ads::Ready;
    // Only the start is heard in the first 9 seconds, and the ad is there 2 seconds later, so a
    // failed load is repeated after about 10 seconds.
    Idle(9);
    EXPECT_THAT(TakeHeard(), ElementsAre("started"));
    Idle(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));

    // At this scale 2 seconds of frames amount to about 4000 seconds of game time, in which the
    // unused ad is replaced once. The 4 seconds after the showing begins are twice that, but no
    // load may be heard while the ad is on screen.
    Time::SetScale(2000);
    RunFor(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
    Ads().ShowRewardedAd();
    RunFor(4);
    EXPECT_THAT(TakeHeard(), ElementsAre("showing"));
}

TEST_F(AdsTest, TheVolumeFollowsTheSoundEffectsSwitch) {
    // Muting before the launch tests the volume at start-up; unmuting afterwards tests that a
    // change arrives without waiting for a frame.
    RuntimeDataManager::ToggleSFXMute(true);
    Launch();
    EXPECT_EQ(game.Device().Ads().Volume(), 0);
    RuntimeDataManager::ToggleSFXMute(false);
    EXPECT_EQ(game.Device().Ads().Volume(), 1);
}

TEST_F(AdsTest, TheSampleSceneShowsAnAd) {
    Start("AdsSample");
    Step(6);
    Tap("ShowAd");
    Tap("AdClose");
    EXPECT_THAT(Controls(), testing::UnorderedElementsAre("ShowAd", "Privacy"));
}

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, TheLatestEventsWaitForTheServiceAndKeepTheirOrderAndTypes) {
    ZQAnalytics::LogEvent("TooEarly");
    ZQAnalytics::Initialize();
    // A repeated call must not make the events come out twice.
    ZQAnalytics::Initialize();
    for (int i = 1; i < 20; ++i) ZQAnalytics::LogEvent("Event", {{"N", i}});
    ZQAnalytics::LogEvent("Last", {{"Z", true}, {"Y", "text"}, {"X", 1.5f}, {"W", {}}});
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Step(2);
    const Names events = TakeEvents();
    // Of 21 events logged, the latest 15 are kept: the numbers 6 to 19 make 14, and Last is the
    // fifteenth.
    ASSERT_EQ(events.size(), 15u);
    EXPECT_EQ(events.front(), "Event N=6");
    EXPECT_EQ(events.back(), "Last Z=1 Y='text' X=1.5 W=''");
}

TEST_F(AnalyticsTest, CollectionFollowsConsentThatIsWithdrawnAndGivenAgain) {
    Launch();
    // Declining comes first, so the event logged after it must be missing, while the one after
    // accepting is written.
    for (const char* answer : {"ConsentDecline", "ConsentAccept"}) {
        AdsController::Instance()->ConsentController()->ShowPrivacyOptionsForm(nullptr);
        Tap(answer);
        ZQAnalytics::LogEvent(answer);
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("ConsentAccept"));
}

TEST_F(AnalyticsTest, TheGamesEventsKeepTheirConditionsAndParameters) {
    Launch();
    GameConfig::SetSelectedGameMode(GameMode::Campaign);
    RuntimeDataManager::SetARTutorialCompleted();
    // Level 1 now counts as completed and level 2 does not. That is why a replay is reported for
    // 1, and a play time just for 2.
    RuntimeDataManager::SaveLevelCompleted(1);

    using VX = VXAnalytics;
    const std::string modes = " GameMode='Campaign' XRMode='NonAR'";
    // The lambdas capture nothing and so convert to function pointers; Time::UnscaledNow() is read
    // when its case runs. The cases share one run, so their order counts: the surface event, with
    // 12.2 seconds rounded up to 13, is followed by a second attempt that logs nothing. A play
    // time of exactly 30 falls into '30 - 60', and a NaN into '0 - 1'.
    const std::pair<void (*)(), Names> cases[] = {
        {[] { VX::LogLevelOverEvent(2, true); }, {"LevelVictory Index=2" + modes}},
        {[] { VX::LogLevelOverEvent(1, false); }, {"LevelDefeat Index=1" + modes, "LevelReplayed Index=1" + modes}},
        {[] { VX::LogLevelQuit(-1); }, {}},
        {[] { VX::LogLevelPlayTimeEvent(45, 1, true); }, {}},
        {[] { VX::LogLevelPlayTimeEvent(30, 2, true); }, {"LevelPlayTime Index=2 Duration='30 - 60' VictoryDefeat=1"}},
        {[] { VX::LogLevelPlayTimeEvent(std::numeric_limits<float>::quiet_NaN(), 2, false); },
         {"LevelPlayTime Index=2 Duration='0 - 1' VictoryDefeat=0"}},
        {[] { VX::LogViewPointChangedCountEvent(1, 4); }, {}},
        {[] { VX::TryLogInitialSurfacePlacedEvent(Time::UnscaledNow() - 12.2f); }, {"SurfacePlaced Seconds=13"}},
        {[] { VX::TryLogInitialSurfacePlacedEvent(0); }, {}},
        {[] { VX::TryLogTutorialStartEvent(); }, {"TutorialStart XRMode='NonAR'"}},
        {[] { VX::LogTutorialScaleGameEvent(); }, {}},
        {[] { VX::TryLogTutorialLevelTapHologram(2); }, {"TutorialLevel2TapHologram XRMode='NonAR'"}},
        {[] { VX::TryLogTutorialLevelCompleted(1, false); }, {}},
        {[] { VX::TryLogTutorialLevelCompleted(1, true); }, {"TutorialLevel1Victory XRMode='NonAR'"}},
        {[] { VX::LogCutscenePlayErrorEvent(3, true, 4, 50, "bad", false); },
         {"CutscenePlayError XRMode='NonAR' Index=3 FirstTimePlay=1 PlayTime=4 PlayTimePercentPlayed=50 "
          "ErrorMsg='bad' SubtitlesEnabled=0"}},
    };
    for (const auto& entry : cases) {
        entry.first();
        // The distance from the start of the array gives the index of the failing case.
        EXPECT_EQ(TakeEvents(), entry.second) << "case " << &entry - cases;
    }
}

class PermissionsTest : public ServicesTest {
protected:
    // Writes both kinds of answer into one list, with + for authorised and - for denied, so that
    // their order can be checked too.
    ZQ::Permissions::ZQPermissionHandler& Listen() {
        auto& handler = *ZQ::Permissions::ZQPermissionHandler::Instance();
        handler.OnPermissionRequestAuthorized.Add(this,
                                                  [this](auto name) { heard.push_back("+" + std::string(name)); });
        handler.OnPermissionRequestDenied.Add(this, [this](auto name) { heard.push_back("-" + std::string(name)); });
        return handler;
    }
};

TEST_F(PermissionsTest, TheDevicesAnswersComeBackUnderTheShortName) {
    game.conditions.camera = DeviceConditions::Permission::Ask;
    auto& permissions = Listen();
    // This request brings no answer at all; only the two for the camera are heard.
    permissions.RequestPermission("PhotoLibrary");
    permissions.RequestPermission("CAMERA");
    Tap("PermissionDeny");
    EXPECT_FALSE(permissions.CanRequestPermission("CAMERA"));

    // After the refusal the game cannot ask again, so the way back leads through the settings. The
    // change there and the request after it together give one "+CAMERA".
    permissions.ShowAppSettings();
    Tap("PermissionAllow");
    EXPECT_TRUE(permissions.HasPermission("CAMERA"));
    permissions.RequestPermission("CAMERA");
    Step(3);
    EXPECT_THAT(heard, ElementsAre("-CAMERA", "+CAMERA"));
}

TEST_F(PermissionsTest, AnAnswerFromAnotherThreadIsDeliveredOnceOnTheMainThread) {
    const auto receiver = std::make_shared<ZQ::Permissions::Platform::Android::ZQPermissionCallBackAndroid>(
        [this, main = std::this_thread::get_id()](std::string_view answer) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            heard.emplace_back(answer);
        });
    std::thread device([receiver] {
        // A hundred answers to one receiver must come through as one.
        for (int i = 0; i < 100; ++i) receiver->OnRequestPermissionResult("Denied");
    });
    // Frames pass while the other thread may still be calling; the two after the join collect an
    // answer that came too late for these.
    Step(20);
    device.join();
    Step(2);
    game.Stop();
    // An answer after the stop must be dropped; if it were delivered, a second word would be
    // heard.
    receiver->OnRequestPermissionResult("Authorized");
    EXPECT_THAT(heard, ElementsAre("Denied"));
}

TEST_F(PermissionsTest, TheSimulatorsPopUpsOutlastSceneLoadsAndKeepTheirAnswers) {
    game.conditions.info.identity = PlatformIdentity::Editor;
    auto& permissions = Listen();
    // The listeners were added before this load, and the answers given after it must still reach
    // them.
    Scenes::Load("Empty");
    Step(2);

    permissions.RequestPermission("CAMERA");
    Tap("SimulatorAllow");
    EXPECT_TRUE(permissions.HasPermission("CAMERA"));

    permissions.ShowAppSettings();
    // The taps turn the camera off and the microphone on. The two requests that follow are
    // answered from these settings without another pop-up.
    for (const char* control : {"SimulatorCamera", "SimulatorMicrophone", "SimulatorClose"}) Tap(control);
    permissions.RequestPermission("CAMERA");
    permissions.RequestPermission("RECORD_AUDIO");
    EXPECT_THAT(heard, ElementsAre("+CAMERA", "-CAMERA", "+RECORD_AUDIO"));
    EXPECT_THAT(Controls(), IsEmpty());
}

class ReviewTest : public ServicesTest {
protected:
    using Requester = ZQ::StoreReviewRequester::StoreReviewRequester;

    // Plays one session: launches again, adds one to the session count and tries to prompt. A
    // control on the otherwise empty scene is taken for the prompt.
    bool IsAskedInNextRun() {
        Launch();
        Requester::IncreaseSessionCount();
        RuntimeDataManager::SetNonARTutorialCompleted();
        Requester::TryRequestStoreReview();
        Step(2);
        return !Controls().empty();
    }
};

TEST_F(ReviewTest, ThePromptComesAtWideningIntervalsUntilThePlayerDecides) {
    std::vector<int> runsAsked;
    // The prompts are 5, 7, 9 and 9 runs apart, so the gap widens by two up to nine. The negative
    // answer in run 33 ends the series: another prompt would be due in run 42, which the loop
    // still covers.
    for (int run = 1; run <= 43; ++run) {
        if (!IsAskedInNextRun()) continue;
        runsAsked.push_back(run);
        Tap(run < 33 ? "ReviewNeutral" : "ReviewNegative");
    }
    EXPECT_THAT(runsAsked, ElementsAre(3, 8, 15, 24, 33));
}

TEST_F(ReviewTest, ADamagedLimitReadsAsTheDefaultAndRatingOpensTheStore) {
    RuntimeDataManager::SetNonARTutorialCompleted();
    // A limit of 0 is read as the default of 3, the run of a fresh game's first prompt. The 2
    // stored sessions and the one added by the next run just reach it.
    StoredSettings::SetInt(Requester::SessionLimitKey, 0);
    StoredSettings::SetInt(Requester::SessionCountKey, 2);
    ASSERT_TRUE(IsAskedInNextRun());
    Tap("ReviewPositive");
    EXPECT_THAT(TakeEvents(), ElementsAre("RequestStoreReview Index=0", "OpenAndroidStore Handler='Website'",
                                          "RequestStoreReviewPopup UserResponse='Positive'"));
    EXPECT_EQ(StoredSettings::GetInt("RequesterHasRated"), 1);
}

TEST_F(ReviewTest, ANewPopUpDropsTheHandlerOfAnUnansweredOne) {
    // Makes the prompt come in the first run instead of the third.
    StoredSettings::SetInt(Requester::IsReadyToRequestId, 1);
    ASSERT_TRUE(IsAskedInNextRun());
    TakeEvents();
    // Opens a second pop-up while the first is unanswered. If the first one's handler stayed
    // attached, the tap below would also log its event and the refusal would be stored.
    Requester::RateUs();
    using Listener = ZQ::StoreReviewRequester::Core::StoreReviewRequestPopupListener;
    // Text that merely begins with a number must not pass for an answer: no event is written, and
    // the pop-up is still there for the tap.
    Listener::Instance()->HandleStoreReviewRequestPopupCallback("-1 or so");
    Tap("ReviewNegative");
    EXPECT_THAT(TakeEvents(), ElementsAre("RateUsPopup UserResponse='Negative'"));
    EXPECT_FALSE(StoredSettings::HasKey("RequesterWillNotRate"));
    EXPECT_EQ(Scenes::Find<Listener>(), nullptr);
}

class RemindersTest : public ServicesTest {
protected:
    RemindersTest() {
        // The scene has to be written before Launch asks for it.
        WriteContent("scenes/Reminders.yaml",
                     "children: {Reminders: {template: templates/LocalNotificationManager.yaml}}");
    }

    // Each as "ID hours", without the ids' common beginning.
    Names Schedule() {
        Names lines;
        for (const ScheduledNotification& entry : game.Device().Notifications().Scheduled()) {
            const std::string& id = entry.notification.intentData;
            // For example, "Notification_ComeBack12Hours" due in 43200 seconds becomes
            // "ComeBack12Hours 12". In an id without an underscore, find returns npos and adding 1
            // wraps to 0, so the whole id is kept.
            lines.push_back(fmt::format("{} {}", id.substr(id.find('_') + 1), entry.notification.delaySeconds / 3600));
        }
        return lines;
    }
};

TEST_F(RemindersTest, LeavingSchedulesByProgressAndReturningCancels) {
    Launch("Reminders");
    // Losing the focus must schedule the two reminders common to these cases, followed by the
    // given ones, and regaining it must cancel them. The order is compared too.
    const auto expectOnLeaving = [&](Names later) {
        later.insert(later.begin(), {"ComeBack12Hours 12", "ComeBack24Hours 24"});
        game.Running().SetFocus(false);
        EXPECT_EQ(Schedule(), later);
        game.Running().SetFocus(true);
        EXPECT_THAT(Schedule(), IsEmpty());
    };

    // Levels 14 and 15 lie on either side of a milestone: the reminder at 192 hours changes from
    // NotFinishedLevel15 to FinishedLevel15. At 30, a single one at 240 hours takes the place of
    // both.
    RuntimeDataManager::SaveLevelCompleted(14);
    expectOnLeaving({"NotFinishedLevel30 72", "NotFinishedLevel15 192"});
    RuntimeDataManager::SaveLevelCompleted(15);
    expectOnLeaving({"NotFinishedLevel30 72", "FinishedLevel15 192"});
    RuntimeDataManager::SaveLevelCompleted(30);
    expectOnLeaving({"FinishedLevel30 240"});
    GameCompletionData all;
    // Built from the level data, so that it still means the whole game when levels are added.
    for (const auto& level : VX::Level::Data::LevelDataManager::LoadLevels())
        all.CompletedLevels.push_back(level->LevelIndex());
    RuntimeDataManager::SaveGameCompletionData(all);
    expectOnLeaving({});

    // Quitting counts as leaving too. The schedule belongs to the device, so it can be read after
    // the game has ended, and the next launch clears it.
    game.Stop();
    EXPECT_EQ(Schedule().size(), 2u);
    Launch("Reminders");
    EXPECT_THAT(Schedule(), IsEmpty());
}

TEST_F(RemindersTest, TheNotificationThatOpenedTheGameIsReportedOnce) {
    game.conditions.openedNotification = "Notification_ComeBack12Hours";
    Launch("Reminders");
    // Loading the scene again and then losing and regaining the focus must not report the same
    // opening a second time.
    Scenes::Load("Reminders");
    Step(2);
    for (const bool focused : {false, true}) game.Running().SetFocus(focused);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("LocalNotifications_OpenApp LocalNotificationID='Notification_ComeBack12Hours'"));
}

TEST_F(RemindersTest, AnIdReplacesItsNotificationWhateverWasStoredBefore) {
    constexpr std::string_view Key = NotificationHandlerAndroid::KeyAndroidNotificationID;
    // Cut-off JSON, a list in place of an object, lists of unequal length and entries of the wrong
    // types must each give way to the empty record.
    for (const char* stored : {"{", "[]", R"({"_notificationIDs":["a"],"_notificationInternalIDs":[]})",
                               R"({"_notificationIDs":[1],"_notificationInternalIDs":["a"]})"}) {
        StoredSettings::SetString(Key, stored);
        ZQLocalNotificationManager::Initialize();
        EXPECT_EQ(StoredSettings::GetString(Key), R"({"_notificationIDs":[],"_notificationInternalIDs":[]})");
        // The second registration replaces the first, so only the one for 2 hours remains. The
        // test does not clear the schedule between rounds, so the single entry also shows that
        // nothing is left from the round before, although its stored ids were overwritten.
        for (const int hours : {1, 2}) {
            ZQLocalNotificationManager::RegisterLocalNotification("My_Id", std::chrono::hours(hours), "", "text");
        }
        EXPECT_THAT(Schedule(), ElementsAre("Id 2"));
    }
}

using IntroTest = ServicesTest;

TEST_F(IntroTest, TheOutroEndsByItselfOrByATapThatIsNotTooEarly) {
    for (const bool skips : {false, true}) {
        auto* intro = Need<ZQ::Starter::ZQStarterAnimation>(Spawn("template: templates/starter/StarterAnimation.yaml"));
        // Links the two phases: the end of the intro starts the fade-out, whose completion or
        // skipping is then heard.
        intro->OnIntroSequenceComplete.Add(this, [intro] { intro->FadeOutStarter(true); });
        intro->OnOutroSequenceComplete.Add(this, Note("complete"));
        intro->OnOutroSequenceSkipped.Add(this, Note("skipped"));
        intro->PlayStarterAnimation();

        // The skip control is still absent at 4.3 seconds and can be tapped at 4.5.
        RunFor(4.3f);
        EXPECT_THAT(Controls(), IsEmpty());
        RunFor(0.2f);
        if (skips) Tap("StarterSkip");
        RunFor(2);
        // Exactly one of the two events may come. The 2 seconds before this leave time for a
        // skipped outro to report completion wrongly.
        EXPECT_THAT(TakeHeard(), ElementsAre(skips ? "skipped" : "complete"));
        EXPECT_FALSE(intro->Object()->IsActiveSelf());
    }
}

TEST_F(IntroTest, ASplashSceneLoadsTheNextOneAndWaitsToBeReleased) {
    using ZQ::Starter::ZQStarter;
    WriteContent("scenes/ZQStarter.yaml", R"(
children:
  Splash:
    ZQStarter: {nextScene: Empty}
    children: {Intro: {template: templates/starter/StarterAnimation.yaml}}
)");
    Start("ZQStarter");
    // By now the next scene is loaded beside the splash, which stays until Release is called,
    // however long that takes.
    RunFor(8);
    EXPECT_TRUE(Scenes::IsLoaded("Empty") && ZQStarter::IsPresent());
    ZQStarter::Release();
    RunFor(2);
    // Negating the "or" demands that both the scene and the starter are gone.
    EXPECT_FALSE(Scenes::IsLoaded("ZQStarter") || ZQStarter::IsPresent());
}

}  // namespace
