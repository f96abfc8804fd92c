/*
 * Drives a simulated game frame by frame to test tasks, main-thread dispatching, the registry of
 * installed apps, and haptics. Step and RunFor advance the frames, game.conditions describes the
 * device, and game.record holds what the device was asked to do. The haptics tests change
 * conditions first and then restart and initialise the services again, so that each set-up meets
 * the new device. Results from other threads are awaited by stepping until a condition holds,
 * because queued actions need the main thread's frames to run.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <latch>
#include <set>
#include <thread>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/base/ZQBaseAppGroupManager.h"
#include "framework/base/ZQBaseTask.h"
#include "framework/base/ZQBaseThreadManager.h"
#include "framework/haptics/AndroidFeedbackConstants.h"
#include "framework/haptics/AndroidVibrator.h"
#include "framework/haptics/HapticManager.h"
#include "platform/Device.h"
#include "platform/Vibrator.h"
#include "support/GameTest.h"

namespace {

using namespace ZQ::Base;
using namespace ZQ::Haptics;
using testing::ElementsAre;
using testing::IsEmpty;

class TaskTest : public GameTest {
protected:
    // The count rises before the comparison: Count(3) sets 1 and 2 with a wait after each, then
    // sets 3 and ends in that same frame.
    Routine Count(int limit) {
        while (++steps < limit) co_await Wait::NextFrame();
    }
    void Watch(ZQBaseTask& task) {
        // The flag is true after Stop and false when the routine ran out by itself.
        task.Finished.Add(this, [this](bool manual) { finishes.push_back(manual); });
    }

    int steps = 0;
    std::vector<bool> finishes;
};

TEST_F(TaskTest, StepsFromTheNextFrameAcrossPausesAndSceneLoads) {
    ZQBaseTask task(Count(3));
    Watch(task);
    // Constructing the task runs none of it; its first part runs in the next frame.
    EXPECT_EQ(steps, 0);
    Step();
    task.Pause();
    // A scene load during the pause must neither end the task nor lose its place: the count stays
    // 1 for five frames, then two more bring 2 and 3.
    Scenes::Load("Empty");
    Step(5);
    EXPECT_EQ(steps, 1);
    task.Unpause();
    Step(2);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(task.Running());
    EXPECT_THAT(finishes, ElementsAre(false));
}

TEST_F(TaskTest, AStoppedTaskFinishesOnceInTheNextFrameWithoutAnotherStep) {
    ZQBaseTask task(Count(10));
    Watch(task);
    task.Pause();
    // The report comes once, and only in the next frame, although the task is paused and stopped
    // twice. A stop that waited for the pause to end would not report here.
    task.Stop();
    task.Stop();
    EXPECT_TRUE(finishes.empty());
    Step();
    EXPECT_THAT(finishes, ElementsAre(true));
    task.Unpause();
    Step(3);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(TaskTest, RunsOnWhenItsCreatorLetsGoAndCanBeAwaited) {
    // The pointer from CreateTask is a temporary that is gone after this statement, so the running
    // task must be kept alive elsewhere. Count(3) needs three frames, hence still waiting after
    // two and done by the fourth.
    const RoutineHandle waiting = Routines::Start(this, ZQBaseTaskManager::CreateTask(Count(3))->StartAndWait());
    Step(2);
    EXPECT_TRUE(waiting.IsRunning());
    Step(2);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(waiting.IsRunning());
}

class ThreadManagerTest : public GameTest {
protected:
    using Dispatcher = ZQBaseThreadManager;

    ThreadManagerTest() { Dispatcher::Initialize(); }

    // Returns whether the condition held at the end. The limit is wall time, because background
    // threads do not progress with game time, and the yield gives them a chance to run. The
    // condition is evaluated repeatedly, so it must have no side effects.
    template <class Condition>
    bool StepUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::yield();
        }
        return condition();
    }
};

TEST_F(ThreadManagerTest, ImmediateActionsComeFirstAndDelaysRunInScaledTime) {
    std::string order;
    Dispatcher::QueueOnMainThread([&] { order += "late "; }, 0.1f);
    Dispatcher::QueueOnMainThread([&] { order += "overdue "; }, -1);
    // Actions without a delay overtake the one with a delay of -1 queued before them. The nested
    // action is queued while others are being run and comes after both groups.
    Dispatcher::QueueOnMainThread([&] {
        order += "first ";
        Dispatcher::QueueOnMainThread([&] { order += "nested "; });
    });
    Dispatcher::QueueOnMainThread([&] { order += "second "; });
    // At scale 0 half a second of frames adds no game time, so the delay of 0.1 seconds does not
    // elapse; at scale 1 the next 0.2 seconds exceed it.
    Time::SetScale(0);
    RunFor(0.5f);
    EXPECT_EQ(order, "first second overdue nested ");
    Time::SetScale(1);
    RunFor(0.2f);
    EXPECT_THAT(order, testing::EndsWith("nested late "));
}

TEST_F(ThreadManagerTest, EveryActionFromManyThreadsRunsOnceOnTheMainThread) {
    constexpr int Threads = 4, ActionsEach = 500;
    int count = 0;  // unguarded: the thread sanitizer objects if any other thread touches it
    // Declared after count, so the threads are joined before the counter goes out of scope.
    std::vector<std::jthread> threads;
    threads.reserve(Threads);
    for (int i = 0; i < Threads; ++i) {
        threads.emplace_back([&] {
            // Odd n are delayed and even n are not, so both kinds arrive from four threads at
            // once, 4 * 500 = 2000 in all.
            for (int n = 0; n < ActionsEach; ++n) Dispatcher::QueueOnMainThread([&] { ++count; }, n % 2 ? 0.05f : 0);
        });
    }
    EXPECT_TRUE(StepUntil([&] { return count >= Threads * ActionsEach; }));
    // These frames outlast the 0.05 second delay and would reveal an action run twice, which the
    // >= above lets through.
    RunFor(0.2f);
    EXPECT_EQ(count, Threads * ActionsEach);
}

TEST_F(ThreadManagerTest, ANinthBackgroundActionWaitsForAPlaceThatAFailureFrees) {
    struct Gate {
        std::latch open{1};
        std::atomic<int> started = 0;
    };
    // Shared ownership keeps the latch and counter alive for workers that are still waiting if an
    // expectation times out.
    const auto gate = std::make_shared<Gate>();
    for (int i = 0; i < 9; ++i) {
        Dispatcher::RunAsync([gate] {
            ++gate->started;
            gate->open.wait();
            throw std::runtime_error("dropped");
        });
    }
    EXPECT_TRUE(StepUntil([&] { return gate->started >= 8; }));
    // Frames and a short sleep give the ninth action its chance to start too soon.
    Step(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(gate->started, 8);
    gate->open.count_down();
    // A use count of 1 means that the closures' copies of gate are gone, so the failed actions
    // have been let go as well as run.
    EXPECT_TRUE(StepUntil([&] { return gate.use_count() == 1; }));
    EXPECT_EQ(gate->started, 9);
}

TEST_F(ThreadManagerTest, ActionsQueuedDuringAndAfterTheEndAreDropped) {
    bool ran = false;
    {
        // Leaving the inner scope requests the stop and joins, so this thread keeps queuing
        // throughout game.Stop but not during the restart.
        const std::jthread pest([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) Dispatcher::QueueOnMainThread([&] { ran = true; });
        });
        game.Stop();
    }
    Dispatcher::QueueOnMainThread([&] { ran = true; });
    Restart();
    Dispatcher::Initialize();
    Step(2);
    EXPECT_FALSE(ran);
}

using AppGroupTest = GameTest;

TEST_F(AppGroupTest, DropsRemovedAppsAndEntersThisOneExceptOnAndroid) {
    const TemporaryFolder shared;
    // Replaces the registry and initialises again, so each call shows what the manager makes of
    // that content.
    const auto installedWith = [&](std::string_view registry) {
        shared.Write("ZQGamesGroupData.json", registry);
        auto* manager = AppGroup::ZQBaseAppGroupManager::Instance();
        manager->Initialize(shared.Path());
        return manager->GetInstalledAppsList();
    };
    constexpr const char* Registry =
        R"({"_appData":[{"_bundleID":"gone","_dataPath":"/no/such/folder"},{"_bundleID":"kept","_dataPath":"/"}]})";
    EXPECT_TRUE(installedWith(Registry).empty());

    game.conditions.info.identity = PlatformIdentity::IOS;
    EXPECT_THAT(installedWith(Registry), ElementsAre("kept", "vexarion"));
    EXPECT_THAT(installedWith(R"({"_appData":7})"), ElementsAre("vexarion"));
    std::string written;
    // The damaged registry, with a number for its list, must have been written back as valid JSON
    // on one line.
    std::getline(std::ifstream(shared.Path() + "/ZQGamesGroupData.json"), written);
    EXPECT_EQ(written,
              R"({"_appData":[{"_bundleID":"vexarion","_dataPath":")" + Device::Current().DataFolder() + "\"}]}");
}

class HapticsTest : public GameTest {
protected:
    // Each effect as its segments of "milliseconds@amplitude", where -1 is the device's own.
    std::vector<std::string> PlayEverything(bool switchedOn = true) {
        Restart();
        AndroidVibrator::Initialize();
        HapticManager::ToggleHaptics(switchedOn);
        game.record.vibrations.clear();
        // Eight calls yield six effects on a fully equipped device, so two of the values play
        // nothing.
        for (int value = 0; value <= 3; ++value) HapticManager::Impact(ImpactFeedback{value});
        for (int value = 0; value <= 3; ++value) HapticManager::Notification(NotificationFeedback{value});

        std::vector<std::string> effects;
        for (const VibrationEffect& effect : game.record.vibrations) {
            // -1 means that the effect plays once instead of looping.
            EXPECT_EQ(effect.repeatFrom, -1);
            std::string& text = effects.emplace_back();
            for (const auto& [milliseconds, amplitude] : effect.segments) {
                text += fmt::format("{}{}@{}", text.empty() ? "" : " ", milliseconds, amplitude);
            }
        }
        return effects;
    }
};

TEST_F(HapticsTest, StrengthIsToldByAmplitudeWhereThereIsAnyAndElseByLength) {
    EXPECT_THAT(PlayEverything(),
                ElementsAre("10@150", "10@200", "10@255", "0@0 10@255 200@0 10@100", "0@0 10@100 200@0 10@255",
                            "0@0 10@255 100@0 10@200 100@0 10@150 100@0 10@100"));
    // Without amplitude control the impacts last 10, 20 and 30 ms, instead of 10 ms each at 150,
    // 200 and 255. The last pattern also shortens its pauses, from 100 to 90 and 80 ms.
    game.conditions.amplitudeControl = false;
    EXPECT_THAT(PlayEverything(), ElementsAre("10@-1", "20@-1", "30@-1", "0@0 30@-1 200@0 10@-1",
                                              "0@0 10@-1 200@0 30@-1", "0@0 25@-1 100@0 20@-1 90@0 15@-1 80@0 10@-1"));
}

TEST_F(HapticsTest, SystemFeedbackPlaysByTheNumbersTheDeviceGaveAtStartUp) {
    using Android = HapticManager::AndroidSpecific;
    const auto playAll = [this](bool readConstants) {
        Restart();
        if (readConstants) AndroidFeedbackConstants::Initialize();
        AndroidVibrator::Initialize();
        game.record.vibrations.clear();
        for (void (*feedback)() :
             {Android::HapticClockTick, Android::HapticContextClick, Android::HapticKeyboardPress,
              Android::HapticKeyboardRelease, Android::HapticKeyboardTap, Android::HapticLongPress,
              Android::HapticTextHandleMove, Android::HapticVirtualKey, Android::HapticVirtualKeyRelease}) {
            feedback();
        }
        std::vector<int64_t> lengths;
        lengths.reserve(game.record.vibrations.size());
        for (const VibrationEffect& effect : game.record.vibrations)
            lengths.push_back(effect.segments.at(0).milliseconds);
        return lengths;
    };

    EXPECT_THAT(playAll(true), ElementsAre(10, 10, 10, 10, 10, 30, 10, 10, 10));
    // Each holds the device's own number for the system's constant of that name.
    const Vibrator& vibrator = Device::Current().Vibrator();
    // A set drops duplicates, so nine entries prove that no two kinds share a number.
    std::set<int> ids;
    // The first entry names std::pair so that the list's element type can be deduced; the braced
    // ones convert to it.
    for (const auto& [feedback, name] : {std::pair{AndroidFeedbackConstants::ClockTick(), "CLOCK_TICK"},
                                         {AndroidFeedbackConstants::ContextClick(), "CONTEXT_CLICK"},
                                         {AndroidFeedbackConstants::KeyboardPress(), "KEYBOARD_PRESS"},
                                         {AndroidFeedbackConstants::KeyboardRelease(), "KEYBOARD_RELEASE"},
                                         {AndroidFeedbackConstants::KeyboardTap(), "KEYBOARD_TAP"},
                                         {AndroidFeedbackConstants::LongPress(), "LONG_PRESS"},
                                         {AndroidFeedbackConstants::TextHandleMove(), "TEXT_HANDLE_MOVE"},
                                         {AndroidFeedbackConstants::VirtualKey(), "VIRTUAL_KEY"},
                                         {AndroidFeedbackConstants::VirtualKeyRelease(), "VIRTUAL_KEY_RELEASE"}}) {
        EXPECT_EQ(feedback.Id(), vibrator.FeedbackConstant(name)) << name;
        ids.insert(feedback.Id());
    }
    EXPECT_EQ(ids.size(), 9u);
    EXPECT_FALSE(ids.contains(AndroidFeedbackConstants::Feedback::Unknown));
    EXPECT_FALSE(AndroidVibrator::PerformHapticFeedback(AndroidFeedbackConstants::Feedback()));

    // Before the constants are read, or without a vibrator, there is nothing to play.
    EXPECT_THAT(playAll(false), IsEmpty());
    game.conditions.vibrator = false;
    EXPECT_THAT(playAll(true), IsEmpty());
    EXPECT_FALSE(AndroidVibrator::PerformHapticFeedback(AndroidFeedbackConstants::LongPress()));
}

TEST_F(HapticsTest, NothingVibratesWhenSwitchedOffOrUnsupported) {
    EXPECT_TRUE(PlayEverything(false).empty());
    // Support is about the device, not the switch, so it stays true while haptics is switched off.
    EXPECT_TRUE(HapticManager::IsSupported());

    // Each entry sets one obstacle and leaves the rest at its defaults. API level 25 is just below
    // 26, where Android introduced VibrationEffect.
    for (const DeviceConditions& device :
         {DeviceConditions{.info = {.apiLevel = 25}}, DeviceConditions{.info = {.identity = PlatformIdentity::IOS}},
          DeviceConditions{.vibrator = false}}) {
        game.conditions = device;
        EXPECT_TRUE(PlayEverything().empty());
        EXPECT_FALSE(HapticManager::IsSupported());
    }
}

}  // namespace
