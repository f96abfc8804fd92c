/*
 * Runs particle systems, trails, lines and animators in small scenes and checks particle counts,
 * the area drawn, poses and pixels. EffectsTest places a camera, and its Draw submits the active
 * renderers to one draw list, whose vertices give the area. Effects emit and age as frames pass,
 * so a test steps first and looks afterwards. The picture test renders to a bitmap instead.
 */
#include "engine/content/Fields.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureTest.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/effects/Animator.h"
#include "engine/render/effects/GlowLine.h"
#include "engine/render/effects/Line.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Trail.h"
#include "engine/scene/Scenes.h"

namespace {

// Looks at effects from 20 units in front of the origin.
class EffectsTest : public EngineTest {
protected:
    EffectsTest() {
        Screen::Resize(4000, 4000);
        camera = Need<Camera>(Spawn("{position: [0, 0, -20], Camera: {fieldOfView: 90}}"));
    }

    ParticleSystem* Particles(std::string_view fields, SceneObject* parent = nullptr) {
        return Need<ParticleSystem>(Spawn(fmt::format("ParticleSystem: {{{}}}", fields), parent));
    }

    // The span looks into list, so it holds only until the next Draw.
    std::span<const Vertex> Draw() {
        list.Begin(camera->View(), DrawList::Order::Sorted);
        for (Renderer* renderer : ActiveList<Renderer>::Members()) renderer->Submit(list);
        list.Finish();
        return list.Vertices();
    }
    Rect DrawnArea() {
        // Starts inside out so that the first vertex sets both corners; with nothing drawn it
        // stays so and fits no finite area.
        Rect area{Vec2(Math::Infinity), Vec2(-Math::Infinity)};
        for (const Vertex& vertex : Draw())
            area = {glm::min(area.min, Vec2(vertex.position)), glm::max(area.max, Vec2(vertex.position))};
        return area;
    }
    void ExpectDrawnArea(Vec2 min, Vec2 max) {
        const Rect area = DrawnArea();
        EXPECT_TRUE(IsNear(Vec3(area.min, 0), Vec3(min, 0), 0.02f));
        EXPECT_TRUE(IsNear(Vec3(area.max, 0), Vec3(max, 0), 0.02f));
    }

    Ref<Camera> camera;
    DrawList list;
};

using EffectsPictureTest = PictureTest;

}  // namespace

TEST_F(EffectsTest, EmissionDoesNotDependOnTheFrameRate) {
    // Each case runs for 3 s. A loop of 0.11 s begins 28 times in that, the last at 27 * 0.11 =
    // 2.97, and 2 particles each give 56. A prewarmed system begins full, at 1.25 * 8 = 10
    // particles.
    const std::pair<const char*, int> cases[] = {
        {"duration: 2, rate: 10, lifetime: 9", 20},
        {"duration: 2, rate: 10, lifetime: 9, maxParticles: 7", 7},
        {"delay: 1, duration: 0.1, bursts: [{count: 3}, {time: 0.05, count: 4}], lifetime: 9", 7},
        {"loop: true, duration: 0.11, bursts: [{count: 2}], lifetime: 9", 56},
        {"loop: true, prewarm: true, rate: 1.25, lifetime: 8", 10},
    };
    for (const auto& [fields, count] : cases) {
        // At 4 frames per second a frame outlasts some whole durations, so several bursts fall
        // into one. It still stays under the cap of 1/3 s, beyond which time would be lost.
        for (const int framesPerSecond : {4, 144}) {
            ParticleSystem* system = Particles(fields);
            system->Play();
            for (int i = 0; i < 3 * framesPerSecond; i++) StepFrame(1.0f / framesPerSecond);
            EXPECT_EQ(system->ParticleCount(), count) << fields << " at " << framesPerSecond;
        }
    }
}

TEST_F(EffectsTest, PlayingAndStoppingTakeInTheChildren) {
    ParticleSystem* flash = Particles("duration: 0.1, bursts: [{count: 1}], lifetime: 0.2");
    ParticleSystem* smoke = Particles("loop: true, rate: 20, lifetime: 1", flash->Object());
    Step();
    EXPECT_FALSE(flash->IsPlaying());

    flash->Play();
    RunFor(0.5f);
    EXPECT_EQ(flash->ParticleCount(), 0);
    // The flash has no particles left, but it counts as playing while its child still emits.
    EXPECT_TRUE(flash->IsPlaying());

    flash->StopEmitting();
    RunFor(0.25f);
    EXPECT_FALSE(flash->IsPlaying());
    EXPECT_NEAR(smoke->ParticleCount(), 10, 1);
    RunFor(1);
    EXPECT_TRUE(ActiveList<ParticleSystem>::Members().empty());
    EXPECT_TRUE(ActiveList<Renderer>::Members().empty());

    flash->Play();
    Step(2);
    flash->StopAndClear();
    EXPECT_TRUE(Draw().empty());

    flash->Play();
    Step(2);
    flash->Object()->SetActive(false);
    flash->Object()->SetActive(true);
    Step();
    EXPECT_TRUE(Draw().empty());
}

TEST_F(EffectsTest, ParticlesKeepToTheirClockAndLeaveTheGamesRandomNumbersAlone) {
    Random::Seed(5);
    const float expected = Random::Value();
    Random::Seed(5);

    Time::SetScale(0);
    ParticleSystem* scaled = Particles("playOnEnable: true, rate: 60");
    ParticleSystem* unscaled = Particles("playOnEnable: true, rate: 60, unscaledTime: true, speed: [1, 2]");
    Step(10);
    EXPECT_EQ(scaled->ParticleCount(), 0);
    EXPECT_NEAR(unscaled->ParticleCount(), 10, 1);
    // Speeds from a range need random numbers, yet the game's own sequence must go on as if none
    // had been drawn.
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(EffectsTest, LooseParticlesLeaveTheirEmitterButFollowTheirSpace) {
    SceneObject* world = Spawn("{scale: 2, EffectSpace: {}}");
    for (const auto& [space, x] : {std::pair("World", 0), std::pair("Local", 1)}) {
        ParticleSystem* system =
            Particles(fmt::format("playOnEnable: true, bursts: [{{count: 1}}], space: {}", space), world);
        Step();
        system->Object()->SetLocalPosition({1, 0, 0});
        world->SetLocalScale(4);
        world->SetPosition({0, 3, 0});
        Step();
        // The particle is 4 wide at the world's scale and centred at height 3. In World space it
        // stays at x 0 when the emitter moves; in Local space it goes along to 1 * 4 = 4.
        ExpectDrawnArea({x * 4 - 2, 1}, {x * 4 + 2, 5});
        system->StopAndClear();
    }
}

TEST_F(EffectsTest, ATrailCoversItsLifetimeFollowsItsSpaceAndStartsAfresh) {
    SceneObject* world = Spawn("EffectSpace: {}");
    SceneObject* ship = Spawn("Trail: {lifetime: 0.5, width: 1, widthOverLife: 1}", world);
    for (int frame = 1; frame <= 60; frame++) {
        ship->SetLocalPosition({frame / 10.0f, 0, 0});
        Step();
        // At 0.1 a frame, a lifetime of 0.5 s, or 30 frames, leaves 3 units of trail; the check
        // waits until it has grown to that.
        if (frame > 35) ExpectDrawnArea({frame / 10.0f - 3, -0.5f}, {frame / 10.0f, 0.5f});
    }

    Time::SetScale(0);
    world->SetLocalScale(0.5f);
    world->SetPosition({1, 0, 0});
    RunFor(1);
    // Time stands still, so the trail from 3 to 6 does not age; halved and moved by 1 it runs from
    // 2.5 to 4.
    ExpectDrawnArea({2.5f, -0.25f}, {4, 0.25f});

    Time::SetScale(1);
    ship->SetActive(false);
    ship->SetActive(true);
    ship->SetLocalPosition({-9, 0, 0});
    Step(2);
    // A trail that kept its old points would draw a streak to the new place.
    EXPECT_TRUE(Draw().empty());
}

TEST_F(EffectsTest, ASwarmsEffectsAreOneDrawForEachMaterialAndEndWithTheScene) {
    WriteContent("scenes/Next.yaml", "children: {}");
    SceneObject* swarm = SceneObject::Create("Swarm");
    for (int i = 0; i < 20; i++) {
        Need<Trail>(Spawn("{Trail: {}, ParticleSystem: {playOnEnable: true, rate: 30}}", swarm))
            ->SetColor({i / 20.0f, 1, 1});
    }
    for (int frame = 0; frame < 10; frame++) {
        swarm->SetPosition({frame, 0, 0});
        Step();
    }
    Draw();
    // 40 effects in many colours, yet one batch for the trails and one for the particles.
    EXPECT_EQ(list.Batches().size(), 2u);

    Scenes::Load("Next");
    Step(2);
    EXPECT_TRUE(ActiveList<Trail>::Members().empty() && ActiveList<ParticleSystem>::Members().empty());
}

TEST_F(EffectsTest, AnAnimatorBlendsBetweenStatesAndHoldsWhileDisabled) {
    SceneObject* model = Spawn(R"(
Animator:
  parameters: [{name: isFlying, value: true}]
  states:
    - name: Fly
      tracks: [{target: Wing, channel: PositionX, curve: 0}]
      transitions: [{to: Orbit, when: isFlying, is: false, blend: 1}]
    - {name: Orbit, duration: 4, loop: true, tracks: [{target: Wing, channel: PositionY, curve: [0, 4]}]}
children: {Wing: {position: [2, 0, 7]}})");
    auto* animator = Need<Animator>(model);
    const SceneObject* wing = model->Child(0);
    animator->SetBool("isFlying", true);
    Step();
    EXPECT_TRUE(IsNear(wing->LocalPosition(), {0, 0, 7}));

    animator->SetBool("isFlying", false);
    // One step starts the blend and 30 more take it halfway: x lies between 0 and its rest value
    // 2, and y is half of Orbit's 0.5.
    Step(31);
    EXPECT_TRUE(IsNear(wing->LocalPosition(), {1, 0.25f, 7}));
    model->SetActive(false);
    Step(100);
    model->SetActive(true);
    // 4.5 s more make 5 s of Orbit, which repeats after 4, so y is 1. The 100 steps while inactive
    // must not count.
    Step(270);
    EXPECT_TRUE(IsNear(wing->LocalPosition(), {2, 1, 7}));

    animator->SetEnabled(false);
    animator->Play("Fly");
    Step(10);
    // Play sets the pose even while the animator is disabled, and no transition to Orbit follows
    // although isFlying is false.
    EXPECT_TRUE(IsNear(wing->LocalPosition(), {0, 0, 7}));

    animator->SetBool("isFlyng", true);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_THROW(Spawn("Animator: {states: [{name: A, transitions: [{to: B}]}]}"), ContentError);
}

TEST_F(EffectsPictureTest, FixedGradientsHaveSharpEdgesAndBeamsShowEndOn) {
    Screen::Resize(100, 100);
    RenderSettings::SetQuality(RenderQuality::Low);
    Spawn("{position: [0, 0, -1], Camera: {fieldOfView: 90}}");
    Spawn(
        R"(Line: {positions: [[-1, 0.8, 0], [1, 0.8, 0]], width: 0.2, gradient: {fixed: [[0.3, "#ff0000"], [1, "#0000ff"]]}})");
    Spawn(R"(GlowLine: {start: [0, 0, 0], end: [0, 0, 3], width: 0.6, color: "#00ff00"})");

    const Bitmap picture = graphics->TakePicture();
    // The view is 2 units wide on 100 pixels, so 0.3 of the line ends at pixel 30, and a height of
    // 0.8 is row 10.
    EXPECT_EQ(picture.At(29, 10), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(30, 10), (Pixel{0, 0, 255, 255}));
    // The beam runs straight away from the camera, where a flat strip would have no width, so it
    // has to show on all four sides of the centre.
    for (const auto& [x, y] : {std::pair(47, 50), {53, 50}, {50, 47}, {50, 53}}) EXPECT_GT(picture.At(x, y).g, 60);
    EXPECT_EQ(picture.At(50, 70).g, 0);
}
