/*
 * Checks the engine's basic parts: events, references to objects that may go away, state tied to
 * one engine run, the frame clock, maths and random numbers. The event tests share one event and
 * one list of calls; a Listener adds its name and the value it heard, so the list shows who was
 * called and in what order. Tests that need frames or a restart run on EngineTest.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

struct Listener : Shared<Listener> {
    Listener(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void Hear(int value) {
        // The action is taken out before it runs, so a nested raise that reaches this listener
        // again does not repeat it. It runs before the note below, so calls made inside it are
        // listed first.
        if (action) std::exchange(action, nullptr)();
        calls.push_back(name + std::to_string(value));
    }

    std::vector<std::string>& calls;
    std::string name;
    std::function<void()> action;  // runs in the next call
};

class EventTest : public testing::Test {
protected:
    std::shared_ptr<Listener> Listen(std::string name) {
        auto listener = std::make_shared<Listener>(calls, std::move(name));
        event->Add(listener.get(), &Listener::Hear);
        return listener;
    }

    std::unique_ptr<Event<int>> event = std::make_unique<Event<int>>();
    std::vector<std::string> calls;
};

TEST_F(EventTest, ARaiseCallsWhoWasSubscribedWhenItBeganAndRaisesNest) {
    const auto a = Listen("a");
    const auto b = Listen("b");
    std::shared_ptr<Listener> c;
    a->action = [&] {
        event->Remove(b.get(), &Listener::Hear);
        c = Listen("c");
        (*event)(2);
    };

    (*event)(1);

    // Raise 1 begins with a and b. Inside it a removes b, adds c and raises 2, which reaches a and
    // c. Raise 1 then still goes on to b, although b was removed, and passes c by.
    EXPECT_THAT(calls, ElementsAre("a2", "c2", "a1", "b1"));
}

TEST_F(EventTest, AHandlerMayDropTheEventItselfAndLaterOwners) {
    auto a = Listen("a");
    auto b = Listen("b");
    const auto c = Listen("c");
    a->action = [&] {
        event.reset();
        // The listener being called loses its only owner here, yet Hear still reads its name
        // afterwards, so the raise has to keep it alive. b is gone before its turn and is skipped.
        a.reset();
        b.reset();
    };

    (*event)(1);

    EXPECT_THAT(calls, ElementsAre("a1", "c1"));
}

TEST_F(EventTest, DuplicatesAreRemovedOneAtATimeAndACopyGoesItsOwnWay) {
    const auto a = Listen("a");
    const auto b = Listen("b");
    event->Add(a.get(), &Listener::Hear);
    const Event<int> copy = *event;

    event->Remove(a.get(), &Listener::Hear);
    (*event)(1);
    copy(2);

    // The event held a, b, a. Removing one a takes the later entry, since a, b is the order left;
    // the copy keeps all three.
    EXPECT_THAT(calls, ElementsAre("a1", "b1", "a2", "b2", "a2"));
    EXPECT_EQ(copy.TargetAt(1), b.get());
}

TEST(RefTest, StaysEmptyWhenItsTargetsSlotIsUsedAgain) {
    auto first = std::make_unique<Tracked>();
    const Ref<Tracked> stale = first.get();
    first.reset();
    Tracked second;
    const Ref<Tracked> fresh = &second;

    EXPECT_FALSE(stale);
    EXPECT_EQ(fresh, &second);
}

TEST_F(EngineTest, PerRunStateStartsAfreshWithTheEngine) {
    static PerRun<int> counter;
    static StaticEvent<> event;
    event.Add(this, [] { ++*counter; });
    event();
    Time::SetScale(0);
    ASSERT_EQ(*counter, 1);

    Restart();
    event();

    // A subscription that outlived the restart would make this 1.
    EXPECT_EQ(*counter, 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(EngineTest, ALongFrameIsCappedAndScaled) {
    Time::SetScale(0.5f);
    StepFrame(2);

    // The frame of 2 s counts as 1/3 s, and as half of that once scaled; real time still moves by
    // the full 2 s.
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 3);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 6);
    EXPECT_DOUBLE_EQ(Time::RealTime(), 2);

    Time::SetScale(0);
    Step();
    EXPECT_EQ(Time::SmoothDeltaTime(), 0);
}

TEST(MathTest, EulerAnglesTurnAboutZThenXThenYAndReadBack) {
    EXPECT_TRUE(IsNear(Math::Euler(0, 90, 0) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(IsNear(Math::Euler(90, 0, 0) * Axis::Forward, -Axis::Up));
    // Z turns Right to Up, X turns Up to Forward and Y turns Forward to Right; the reverse order
    // would end at -Right.
    EXPECT_TRUE(IsNear(Math::Euler(90, 90, 90) * Axis::Right, Axis::Right));

    // Negative angles read back as positive ones below 360. With X at 90 or -90, Y and Z turn
    // about the same line, so Z reads 0 and Y takes in both: 50 - 20 = 30 at 90, and 50 + 20 = 70
    // at -90.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, -20, -30}, {350, 340, 330}},
                                           {{0, 360, 0}, {0, 0, 0}},
                                           {{90, 50, 20}, {90, 30, 0}},
                                           {{-90, 50, 20}, {270, 70, 0}}};
    for (const auto& [written, read] : cases) EXPECT_TRUE(IsNear(Math::EulerAngles(Math::Euler(written)), read, 0.05f));
}

TEST(MathTest, DegenerateInputGivesNoNaN) {
    EXPECT_EQ(Math::Normalized(Vec3(0.00001f, 0, 0)), Vec3(0));
    EXPECT_EQ(Math::Normalized(Quat(0, 0, 0, 0)), Quat());
    EXPECT_EQ(Math::LookRotation(Vec3(0)), Quat());
    for (const Vec3& direction : {Axis::Up, -Axis::Up, -Axis::Forward}) {
        EXPECT_TRUE(IsNear(Math::LookRotation(direction) * Axis::Forward, direction));
        EXPECT_TRUE(IsNear(Math::FromToRotation(-direction, direction) * -direction, direction));
    }
    EXPECT_EQ(Math::RoundToInt(Math::Infinity), std::numeric_limits<int>::max());
}

TEST(MathTest, RoundingTiesGoToEven) {
    for (const auto& [value, rounded] : {std::pair{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {2.6f, 3}}) {
        EXPECT_EQ(Math::RoundToInt(value), rounded);
    }
}

TEST(MathTest, RectanglesThatOnlyTouchNeitherOverlapNorStickOut) {
    const Rect square{{0, 0}, {10, 10}};
    const struct {
        Rect other;
        bool overlaps = false;
        bool isEnclosed = false;
    } cases[] = {{{{10, 0}, {20, 10}}, false, false},  // beside it, edge to edge
                 {{{9, 9}, {20, 20}}, true, false},    // over a corner
                 {{{0, 0}, {10, 10}}, true, true},     // the same
                 {{{2, 3}, {4, 5}}, true, true},       // within
                 {{{-1, 2}, {5, 5}}, true, false}};    // out at one side
    for (const auto& [other, overlaps, isEnclosed] : cases) {
        EXPECT_EQ(square.Overlaps(other), overlaps) << other.min.x << ", " << other.min.y;
        EXPECT_EQ(other.Overlaps(square), overlaps) << other.min.x << ", " << other.min.y;
        EXPECT_EQ(square.Encloses(other), isEnclosed) << other.min.x << ", " << other.min.y;
    }
}

TEST(MathTest, NoiseIsSmoothAndVariesAlongWholeNumbers) {
    std::set<float> values;
    for (float x = 0; x < 20; ++x) {
        values.insert(Math::Noise(x, 3));
        EXPECT_NEAR(Math::Noise(x + 0.01f, 3), Math::Noise(x, 3), 0.02f);
    }
    // Noise that is zero at each whole number would pass the smoothness check but has no spread
    // here.
    EXPECT_GT(*values.rbegin() - *values.begin(), 0.3f);
}

TEST(MathTest, SmoothDampArrivesWithoutOvershootAndRestsInAFrameOfNoTime) {
    float value = 0;
    float velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float next = Math::SmoothDamp(value, 10, velocity, 0.3f, 1.0f / 60);
        EXPECT_TRUE(next >= value && next <= 10);
        // The same velocity goes through this call, so a frame of no time that spoiled it would
        // show in the next step.
        EXPECT_EQ(Math::SmoothDamp(next, 10, velocity, 0.3f, 0), next);
        value = next;
    }
    EXPECT_NEAR(value, 10, 0.01f);
}

TEST(RandomTest, RepeatsFromItsSeedAndExcludesTheTopOfAnIntegerRange) {
    RandomStream a(7);
    RandomStream b(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        const int value = a.Range(-1, 2);
        EXPECT_EQ(value, b.Range(-1, 2));
        drawn.insert(value);
    }
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
}

}  // namespace
