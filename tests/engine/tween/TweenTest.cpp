/*
 * Checks eases, tweens, sequences and path flights by stepping engine frames and comparing what
 * the tweens left behind. Tweens write to a float or a scene object of the fixture, and callbacks
 * append letters to one string, so comparing that string shows which callbacks ran and in what
 * order. The cases build their tweens, play a stretch of time and compare, often more than once,
 * so the expected numbers depend on the time played so far.
 */
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/PathTween.h"
#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    // Frames of an eighth of a second keep every time exact.
    void Play(float seconds) {
        // Play(0.25f) makes two steps. Multiples of 0.125 count down to exactly zero; a length
        // between two multiples costs one more whole frame.
        for (; seconds > 0; seconds -= 0.125f) StepFrame(0.125f);
    }
    // With linear easing the expected values are plain shares of the way: half of a run from 0 to
    // 8 gives 4.
    Tween ValueTo(float to, float seconds) {
        return Tween::To(
                   this, [this] { return value; }, [this](float next) { value = next; }, to, seconds)
            .Eased(Ease::Linear);
    }
    Tween::Callback Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    float value = 0;
    std::string notes;
    Ref<SceneObject> object = SceneObject::Create("Target");
};

// Its count is raised through a raw pointer after the test has dropped its own reference, so a
// tween must keep the object alive until its callback returns.
struct Helper : Shared<Helper> {
    int calls = 0;
};

}  // namespace

TEST(Ease, FollowsTheStandardEquations) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0.29289f},      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::OutExpo, 0.3f, 0.875f},
        {Ease::InOutCirc, 0.75f, 0.93301f},  {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::OutBounce, 0.5f, 0.76563f},
    };
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(ApplyEase(ease, t), expected, 1e-4f) << EnumName(ease);
    // The third argument replaces the overshoot s in 1 + (s + 1)(t - 1)^3 + s(t - 1)^2: with 0.2
    // this is 1 - 0.15 + 0.05 = 0.9.
    EXPECT_NEAR(ApplyEase(Ease::OutBack, 0.5f, 0.2f), 0.9f, 1e-5f);
}

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndLandsExactly) {
    object->SetActive(false);
    const Tween tween =
        Tween::Scale(this, object, Vec3(0.1f), 1).Delayed(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    Play(0.25f);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    // Set during the delay, so 4.1 and not 1 is the start the tween has to read. Half a second
    // into its run it has covered three quarters of the way: 4.1 - 4 * 0.75 = 1.1.
    object->SetLocalScale(4.1f);
    Play(0.75f);
    EXPECT_TRUE(IsNear(object->LocalScale(), Vec3(1.1f)));  // the default ease has gone three quarters of the way
    EXPECT_EQ(tween.Elapsed(), 0.5f);
    Play(2);
    EXPECT_EQ(object->LocalScale(), Vec3(0.1f));
    EXPECT_EQ(notes, "sc");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInFrozenTimeAndPauseHoldsThem) {
    Time::SetScale(0);
    Tween::Sequence(this).Call(Note('x')).Wait(1);
    // The unscaled part carries its sequence through frozen time. Half a second brings the value
    // to 4, the pause holds it there, and the other half brings it to 8.
    const Tween tween = Tween::Sequence(this).Append(ValueTo(8, 1).Unscaled());
    Play(0.5f);
    tween.Pause();
    Play(1);
    EXPECT_EQ(value, 4);
    EXPECT_TRUE(tween.IsActive() && !tween.IsPlaying());
    tween.Resume();
    Play(0.5f);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, EmptyAndZeroLengthOnesCompleteAtTheNextStep) {
    Time::SetScale(0);
    Tween::Sequence(this).OnComplete(Note('a'));
    // Repeat() without a count has no end, yet at zero length the tween lands on 3 and completes
    // in a single step.
    ValueTo(3, 0).Repeat().OnComplete(Note('b'));
    Tween::Sequence(this)
        .Append(Tween::PunchScale(this, object, Vec3(1), 0).OnComplete(Note('c')))
        .OnComplete(Note('d'));
    EXPECT_EQ(notes, "");
    Step();
    EXPECT_EQ(notes, "abcd");
    EXPECT_EQ(value, 3);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneLongFrame) {
    for (const float frame : {0.001f, 0.3f}) {
        notes.clear();
        value = 0;
        // The parts lie at these times: a at 0, b and c at 0.03, the dash at 0.04, the nested
        // sequence from 0.05 to 0.1 with d at its end, e at 0.12 after the joined tween's delay, f
        // at 0.2. CallAt therefore sorts by time, not by the order of the calls, and the last one
        // sets the duration.
        const Tween sequence =
            Tween::Sequence(this)
                .Append(ValueTo(1, 0.03f).OnStart(Note('a')).OnComplete(Note('b')))
                .Call(Note('c'))
                .Wait(0.02f)
                .Append(Tween::Sequence(this)
                            .Append(ValueTo(5, 0.05f).OnStart([&] { EXPECT_EQ(value, 1); }))
                            .Call(Note('d')))
                .Join(Tween::Scale(this, object, Vec3(2), 0.05f).Delayed(0.02f).OnComplete(Note('e')))
                .CallAt(0.2f, Note('f'))
                .CallAt(0.04f, Note('-'))
                .OnComplete(Note('!'));
        EXPECT_FLOAT_EQ(sequence.Duration(), 0.2f);
        for (float time = 0; time < 0.25f; time += frame) StepFrame(frame);
        EXPECT_EQ(notes, "abc-def!");
        EXPECT_EQ(value, 5);
    }
}

TEST_F(TweenTest, DelayAndEaseApplyToTheWholeSequence) {
    Tween::Sequence(this)
        .Append(ValueTo(8, 1))
        .Append(ValueTo(0, 1))
        .Eased(Ease::InQuad)
        .Delayed(1)
        .OnComplete(Note('c'));
    // The delay takes the first second. One second into the two, InQuad turns progress 0.5 into
    // 0.25, which is 0.5 s of the sequence and half of the way to 8.
    Play(2);
    EXPECT_EQ(value, 4);
    Play(0.875f);
    EXPECT_EQ(notes, "");
    Play(0.125f);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, ARepeatingSequenceRewindsItsPartsAndCallsBackInEveryRun) {
    Tween::Sequence(this)
        .Append(Tween::Sequence(this).Call(Note('a')))
        .Append(ValueTo(4, 0.5f).Delayed(0.5f))
        .Append(ValueTo(6, 0.5f).OnComplete(Note('b')))
        .Repeat(3)
        .OnComplete(Note('!'));
    // One run lasts 1.5 s, the first part's delay included. At 1.75 s the second run is still in
    // that delay, so the value must be back at 0; half a second later it is halfway to 4.
    Play(1.75f);
    EXPECT_EQ(value, 0);
    Play(0.5f);
    EXPECT_EQ(value, 2);
    Play(3);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(notes, "ababab!");
}

TEST_F(TweenTest, YoyosGoBackThroughTheSameValues) {
    const Tween whole = Tween::Sequence(this).Call(Note('a')).Append(ValueTo(4, 0.5f)).Append(ValueTo(6, 0.5f)).Yoyo();
    std::vector<float> values;
    for (int i = 0; i < 9; i++) {
        Play(0.25f);
        values.push_back(value);
    }
    EXPECT_THAT(values, testing::ElementsAre(2, 4, 5, 6, 5, 4, 2, 0, 2));
    EXPECT_EQ(notes, "aa");
    EXPECT_EQ(whole.Elapsed(), 2.25f);
    // An endless yoyo would go on writing the value that the next sequence animates.
    whole.Kill();

    Tween::Sequence(this).Append(ValueTo(10, 0.5f).Yoyo(2)).Call(Note('b')).Append(ValueTo(4, 0.5f).Yoyo());
    Play(1);
    EXPECT_EQ(value, 2);
    // The finished yoyo of two passes returned to 2 after one second. The endless one then makes
    // 201.5 passes of 0.5 s between 2 and 4, which ends halfway, at 3.
    Play(100.75f);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(notes, "aab");
}

TEST_F(TweenTest, ACallbackMayKillReplaceOrLengthenItsOwnSequence) {
    Tween sequence;
    sequence.Kill();
    // Too long for the usual in-place storage of short strings, so reading it after the Kill
    // depends on the running callback's captures staying alive.
    const std::string captured(100, 'k');
    sequence = Tween::Sequence(this).Call([&, captured] {
        sequence.Kill();
        sequence = Tween::Sequence(this).Call([&] { sequence.Wait(1).Call(Note('l')); }).OnComplete(Note('r'));
        notes += captured[0];
    });
    sequence.Append(ValueTo(1, 0)).Call(Note('x')).OnComplete(Note('x'));
    // This copy refers to the sequence that gets replaced; killing it later must leave the
    // replacement running.
    const Tween stale = sequence;
    Play(0.5f);
    stale.Kill();
    EXPECT_EQ(notes, "k");
    Play(1);
    EXPECT_EQ(notes, "klr");
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, EndsWithItsOwnerAlsoInsideACallback) {
    auto plain = std::make_unique<Tracked>();
    Tween::Sequence(plain.get()).Call([&] { plain.reset(); }).Call(Note('x')).OnComplete(Note('x'));

    auto shared = std::make_shared<Helper>();
    const std::weak_ptr<Helper> watched = shared;
    // The helper loses its last outside reference in the first update, so a single 1 is noted and
    // the object is gone afterwards.
    Tween::Sequence(shared.get()).Wait(1).OnComplete(Note('x')).OnUpdate([&, helper = shared.get()] {
        shared.reset();
        notes += std::to_string(++helper->calls);
    });
    Play(2);
    EXPECT_EQ(notes, "1");
    EXPECT_TRUE(watched.expired());
}

TEST_F(TweenTest, EndsQuietlyWhenItsTargetOrSceneIsGone) {
    WriteContent("scenes/Next.yaml", "children: {}");
    Tween::Spin(this, object, {0, 90, 0}, 1).OnComplete(Note('x'));
    // The Move finds its target gone when its turn comes. It is skipped without its OnComplete,
    // and the sequence still goes on to its Call.
    Tween::Sequence(this)
        .Wait(0.5f)
        .Append(Tween::Move(this, object, Vec3(1), 1).OnComplete(Note('x')))
        .Call(Note('a'));
    const Tween owned = Tween::Sequence(object).Append(ValueTo(1, 1)).Repeat();
    Step();
    Scenes::Load("Next");
    Play(2);
    EXPECT_FALSE(owned.IsActive());
    EXPECT_FALSE(Tween::Scale(this, object, Vec3(1), 1).IsActive());
    EXPECT_EQ(notes, "a");

    const Tween endless = ValueTo(1, 1).Repeat();
    Restart();
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, RotationsTakeTheShortestWayAndSpinsTheWholeWay) {
    object->SetLocalEulerAngles({30, 350, 0});
    // From 350 to 30 degrees the short way is 40 degrees through zero, so the middle is 10 and not
    // 190.
    Tween::RotateLocal(this, object, Vec3(30, 30, 0), 1).Eased(Ease::Linear);
    Play(0.5f);
    EXPECT_LT(Math::Angle(object->LocalRotation(), Math::Euler(30, 10, 0)), 0.1f);
    Play(0.5f);

    const Vec3 forward = object->Forward();
    const Vec3 up = object->Up();
    Tween::Spin(this, object, {0, 0, 720}, 1).Eased(Ease::Linear);
    Play(0.25f);
    EXPECT_TRUE(IsNear(object->Forward(), forward));
    EXPECT_TRUE(IsNear(object->Up(), -up));
    Play(1);

    Tween::LookAt(this, object, {-5, 0, 0}, 1);
    Play(1);
    EXPECT_TRUE(IsNear(object->Forward(), -Axis::Right));
}

TEST_F(TweenTest, PunchesAndShakesSwingBothWaysAndComeToRest) {
    Tween::PunchScale(this, object, Vec3(0.5f), 1, 6, 0.5f);
    Tween::ShakeRotation(this, object, {0, 0, 20}, 1);
    Vec2 lowest(Math::Infinity), highest(-Math::Infinity);
    for (int i = 0; i < 1100; i++) {
        StepFrame(0.001f);
        // DeltaAngle turns an angle such as 341 into -19, so that swings to both sides can be
        // compared.
        const Vec2 now(object->LocalScale().x, Math::DeltaAngle(0, object->LocalEulerAngles().z));
        lowest = glm::min(lowest, now);
        highest = glm::max(highest, now);
    }
    EXPECT_NEAR(highest.x, 1.5f, 0.01f);
    EXPECT_NEAR(lowest.x, 0.79f, 0.01f);
    EXPECT_NEAR(highest.y, 19, 1.1f);
    EXPECT_NEAR(lowest.y, -19, 1.1f);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_TRUE(IsNear(object->Up(), Axis::Up));
}

TEST_F(TweenTest, APathIsFlownAtAnEvenSpeedAndRestartsAtOnce) {
    auto* flight = Spawn(R"(
children:
  Path: {position: [0, 1, 0], BezierSpline: {through: [[0, 0, 0], [2, 0, 0], [10, 0, 0]]}}
  Ship: {PathTween: {path: Path, duration: 2}})")
                       ->GetInChildren<PathTween>();
    flight->Restart();
    // Half the time means half the length, x = 5, although the middle point of the curve lies at x
    // = 2.
    Play(1);
    EXPECT_TRUE(IsNear(flight->Object()->Position(), {5, 1, 0}, 0.02f));
    EXPECT_TRUE(IsNear(flight->Object()->Forward(), Axis::Right));
    flight->Restart();
    EXPECT_TRUE(IsNear(flight->Object()->Position(), {0, 1, 0}));
    Play(2);
    EXPECT_TRUE(IsNear(flight->Object()->Position(), {10, 1, 0}));
    EXPECT_FALSE(flight->IsPlaying());
}
