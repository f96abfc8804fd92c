/*
 * Reads curves and gradients from YAML text and evaluates them at chosen times, then walks along
 * splines by distance. Read takes a text through parsing and conversion in one call, so each table
 * row covers both the written form and the value it gives, and a malformed text has to throw
 * ContentError.
 */
#include "engine/content/Fields.h"
#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/scene/BezierSpline.h"
#include "support/EngineTest.h"

namespace {

template <class T>
T Read(std::string_view yaml) {
    return ReadValue<T>(Node::Parse(yaml, "test.yaml"));
}

using SplineTest = EngineTest;

}  // namespace

TEST(Curve, IsReadInEveryFormAndClampedOutsideItsKeys) {
    // [0, 4, 2] puts its keys at 0, 0.5 and 1, so 0.75 lies halfway from 4 to 2. Keys out of order
    // are sorted, NaN gives the first key's value, a third number is a slope, and of two keys at
    // the same time the later one counts.
    const std::tuple<const char*, float, float> cases[] = {
        {"3", 0.5f, 3},
        {"[0, 4, 2]", 0.75f, 3},
        {"[[2, 10], [1, 20]]", 1.25f, 17.5f},
        {"[[1, 20], [2, 10]]", -5, 20},
        {"[[1, 20], [2, 10]]", Math::Infinity, 10},
        {"[[1, 20], [2, 10]]", std::nanf(""), 20},
        {"[[0, 0, 0], [2, 1, 0]]", 0.5f, 0.15625f},
        {"[[0, 0], [1, 0], [1, 5], [2, 5]]", 1, 5},
    };
    for (const auto& [yaml, time, value] : cases) EXPECT_FLOAT_EQ(Read<Curve>(yaml).Evaluate(time), value) << yaml;
    for (const char* bad : {"[]", "[[1]]", "[[0, high]]", "{a: 1}"})
        EXPECT_THROW(Read<Curve>(bad), ContentError) << bad;
}

TEST(Gradient, IsReadInEveryFormAndBlendsOrSteps) {
    const std::tuple<const char*, float, Color> cases[] = {
        {"[1, 0, 0, 0.5]", 0.9f, {1, 0, 0, 0.5f}},
        {R"(["#ff0000", "#0000ff00"])", 0.25f, {0.75f, 0, 0.25f, 0.75f}},
        {"[[0.5, [2, 0, 0]], [1, [0, 0, 0]]]", 0.1f, {2, 0, 0, 1}},
        {R"({fixed: [[0.5, "#ff0000"], [0.75, "#0000ff"]]})", 0.5f, {1, 0, 0, 1}},
        {R"({fixed: [[0.5, "#ff0000"], [0.75, "#0000ff"]]})", 0.51f, {0, 0, 1, 1}},
    };
    for (const auto& [yaml, time, color] : cases) EXPECT_EQ(Read<Gradient>(yaml).Evaluate(time), color) << yaml;
    for (const char* bad : {"[]", "red", "{steps: []}"}) EXPECT_THROW(Read<Gradient>(bad), ContentError) << bad;

    // A fixed key holds for the time up to and including its own, so the 0, as the second key at
    // 0.5, covers no time at all.
    const Gradient closed = Gradient(Gradient::Mode::Fixed).AddAlpha(0.5f, 1).AddAlpha(0.5f, 0).AddAlpha(1, 1);
    for (const float time : {0.4f, 0.5f, 0.6f}) EXPECT_EQ(closed.Evaluate(time).a, 1);
}

TEST_F(SplineTest, MovesByDistanceAndLeavesProgressUnclamped) {
    const auto* loop = Need<BezierSpline>(
        Spawn("{scale: 2, BezierSpline: {loop: true, through: [[0, 0, 0], [5, 0, 5], [30, 0, 0], [5, 0, -5]]}}"));
    float progress = 0;
    Vec3 position = loop->PointAt(0);
    for (int steps = 0; progress <= 1; steps++) {
        // Ends a walk whose progress no longer grows.
        ASSERT_LT(steps, 10000);
        const Vec3 next = loop->MoveAlong(progress, 0.05f);
        ASSERT_NEAR(glm::distance(position, next), 0.05f, 0.002f);
        ASSERT_GT(glm::dot(Math::Normalized(next - position), Math::Normalized(loop->TangentAt(progress))), 0.99f);
        position = next;
    }
    progress = 0;
    EXPECT_NEAR(glm::length(loop->MoveAlongLocal(progress, -0.05f)), 0.05f, 0.002f);
    EXPECT_LT(progress, 0);
}

TEST_F(SplineTest, APathWhoseControlPointsLieOnItsEndsIsStillTravelled) {
    auto* line = SceneObject::Create("Line")->Add<BezierSpline>();
    const Vec3 end(10, 0, 0);
    // With control points on the ends the curve's derivative is zero there, so a step found by
    // dividing by it would fail at the very start. 10 units at 0.025 a step make 400 steps.
    line->SetPoints({{}, {.position = end, .precedingControlPoint = end, .followingControlPoint = end}});
    float progress = 0;
    int steps = 0;
    while (progress < 1 && steps < 1000) {
        line->MoveAlong(progress, 0.025f);
        steps++;
    }
    EXPECT_NEAR(steps, 400, 10);
    EXPECT_EQ(line->PointAt(progress), end);
}
