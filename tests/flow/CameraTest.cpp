// The cameras, the sky behind them, and the touches that steer them.

#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <span>
#include <string>

#include "battle/info/PlanetInfo.h"
#include "battle/info/PlanetInfoProgressTracker.h"
#include "battle/info/PlanetInfoScalar.h"
#include "battle/planets/Planet.h"
#include "battle/planets/PlanetScaleSettings.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/camera/CameraController.h"
#include "flow/camera/OpeningView.h"
#include "flow/hologram/HologramLevelController.h"
#include "flow/hologram/HologramPlanet.h"
#include "flow/input/GeneralInputReceiver.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/data/LevelCameraData.h"
#include "levels/generator/LevelCreatorConfigurationController.h"
#include "levels/generator/LevelCreatorConfigurationManager.h"
#include "levels/generator/LevelDataCreator.h"
#include "levels/skybox/SkyboxController.h"
#include "support/BattleTest.h"

namespace {

// A level of radius 20 with the default camera data: the overview is 50 away at a pitch of 40, and 80 at most.
class OrbitCameraTest : public GameTest {
protected:
    OrbitCameraTest() {
        Time::SetScale(0);
        Screen::SetDpi(254);  // 100 pixels a centimetre
        rig->Initialize();
        rig->EnableInputDetection();
        rig->OnCameraSetupComplete.Add(this, [this] { events += "setup "; });
        rig->OnCameraSequenceComplete.Add(this, [this] { events += "sequence "; });
        rig->OnCameraMoveComplete.Add(this, [this] { events += "move "; });
        rig->Setup(Vec3(0), 20, {});
        RunFor(1.3f);
    }

    void StepFrame(float seconds) override {
        GameTest::StepFrame(seconds);
        rig->Execute();
    }

    // In ten steps, beside a second finger if there is one.
    void Drag(Vec2 from, Vec2 by, std::optional<Vec2> secondFinger = {}) {
        Input::QueueTouchDown(0, from);
        if (secondFinger) Input::QueueTouchDown(1, *secondFinger);
        for (float step = 1; step <= 10; ++step) {
            Step();
            Input::QueueTouchMove(0, from + by * step / 10.0f);
        }
        Step();
        Input::QueueCancelAll();
        Step(2);
    }

    SceneObject& Eye() const { return *rig->TargetCameraTransform(); }
    Vec3 Angles() const { return Eye().EulerAngles(); }
    float Distance() const { return -Eye().LocalPosition().z; }
    Vec3 Center() const { return Eye().Parent()->Position(); }

    CameraController* rig = Need<CameraController>(Spawn(R"(
template: templates/OrbitCamera.yaml
CameraController: {zoomedInMinMaxRadius: [8, 12]})"));
    std::string events;
};

TEST_F(OrbitCameraTest, DragsAndPinchesStopAtTheLimits) {
    EXPECT_EQ(events, "setup move ");
    Drag({500, 300}, {-200, 100});  // the camera trails the finger by one step
    EXPECT_TRUE(IsNear(Angles(), {49, 18, 0}, 0.01f));
    Drag({500, 100}, {0, 600});
    EXPECT_NEAR(Angles().x, 70, 0.01f);

    Drag({600, 300}, {100, 0}, Vec2(400, 300));
    EXPECT_NEAR(Distance(), 44, 0.01f);
    Drag({1200, 300}, {-1000, 0}, Vec2(100, 300));
    EXPECT_EQ(Distance(), 80);
    EXPECT_TRUE(IsNear(Angles(), {70, 18, 0}, 0.01f));
}

TEST_F(OrbitCameraTest, AFingerOnAControlIsNoPartOfAGesture) {
    Spawn(R"(
Canvas: {}
children: {Pad: {RectLayout: {anchor: BottomLeft, size: [200, 200]}, Image: {blocksInput: true}}})");
    Step();
    Drag({20, 20}, {100, 0});
    EXPECT_NEAR(Math::DeltaAngle(Angles().y, 0), 0, 0.01f);
    Drag({600, 300}, {-100, 0}, Vec2(20, 20));
    EXPECT_NEAR(Angles().y, 9, 0.01f);
    EXPECT_EQ(Distance(), 50);
}

TEST_F(OrbitCameraTest, TheFlyByTakesThirteenSecondsAndNoInput) {
    events.clear();
    const float fieldOfView = Camera::Main()->FieldOfView();
    rig->ZoomToPositionAndGoBackToDefaultOverview({20, 0, 0}, 4, nullptr);
    RunFor(2);
    EXPECT_TRUE(IsNear(Angles(), {10, 270, 0}, 0.1f));
    EXPECT_NEAR(Distance(), 26, 0.1f);
    Drag({500, 300}, {-200, 0});
    EXPECT_NEAR(Angles().y, 270, 0.1f);
    RunFor(10.6f);
    EXPECT_EQ(events, "");
    RunFor(0.3f);
    EXPECT_EQ(events, "sequence move ");
    EXPECT_EQ(rig->CurrentState(), CameraController::State::Overview);
    EXPECT_TRUE(IsNear(Eye().Position(), Math::Euler(40, 0, 0) * Vec3(0, 0, -50), 0.01f));
    EXPECT_EQ(Camera::Main()->FieldOfView(), fieldOfView);
}

TEST_F(OrbitCameraTest, AZoomFollowsItsPlanetAndReturnsToTheViewThatItLeft) {
    Drag({600, 300}, {100, 0}, Vec2(400, 300));
    Drag({500, 300}, {-200, 0});
    const Vec3 overview = Eye().Position();

    SceneObject* planet = Spawn("position: [10, 0, 0]");
    rig->ZoomToPositionFromOverview({10, 0, 0}, 0.5f, planet);
    planet->SetLocalPosition({10, 0, 5});
    RunFor(1.3f);
    EXPECT_NEAR(Distance(), 12, 0.01f);
    planet->Destroy();
    Step(2);
    EXPECT_TRUE(IsNear(Center(), {10, 0, 5}));

    rig->ZoomToPositionWhileZoomedIn({-10, 0, 0}, 1, nullptr);
    RunFor(1.9f);
    EXPECT_TRUE(IsNear(Center(), {-10, 0, 0}));
    rig->ReturnToOverview();
    RunFor(1.3f);
    EXPECT_TRUE(IsNear(Eye().Position(), overview, 0.01f));
}

TEST_F(OrbitCameraTest, ItTurnsByItselfOnceNoFingerHasRestedForASecond) {
    rig->SetAutoRotate(true);
    RunFor(3.1f);
    float yaw = Angles().y;
    Step(10);
    EXPECT_NEAR(Angles().y - yaw, 1, 0.01f);

    yaw = Angles().y;
    Input::QueueTouchDown(0, {500, 300});
    RunFor(3);
    EXPECT_EQ(Angles().y, yaw);
    Input::QueueTouchUp(0, {500, 300});
    RunFor(3);
    EXPECT_GT(Angles().y, yaw + 0.5f);
}

// The font's size in pixels at which a count's numbers are about 14 high on a screen of 720 lines, and as much larger
// on a larger screen as the interface is.
float LegibleSize() {
    constexpr float LegibleAt720p = 21;
    return LegibleAt720p * std::min(Screen::Width() / 1280.0f, Screen::Height() / 720.0f);
}

// Every level of the campaign, as its hologram and as its battle, seen from its overview as the camera turns round it,
// on screens from a phone held upright to a wide desktop window.
class FramingTest : public BattleTest {
protected:
    struct Planet {
        std::string name;
        Vec3 position;
    };

    FramingTest() {
        rig->Initialize();
        hologram.Initialize();
    }
    ~FramingTest() override {
        hologram.Dispose();
        rig->Dispose();
    }

    void StepFrame(float seconds) override {
        BattleTest::StepFrame(seconds);
        hologram.ExecuteHologramLevel();
        rig->Execute();
    }

    // The level's planets and its hologram's, with the camera at the level's overview as the flow sets it up.
    std::vector<Planet> ShowLevel(int index) {
        using VX::Level::Data::LevelDataExtensions;
        const auto level = Level().Data()->GetLevelData(index);
        hologram.ShowCurrentHologramLevelForGameRestart(index);
        const Vec3 center = LevelDataExtensions::GetCenterPosition(level.get());
        rig->Setup(center, LevelDataExtensions::GetFurthestPlanetDistanceFromPosition(level.get(), center),
                   level->CameraData());
        RunFor(1.3f);

        std::vector<Planet> planets;
        for (const auto& planet : level->PlanetsData())
            planets.push_back({fmt::format("planet {}", planet->Id()), planet->Position()});
        for (size_t i = 0; i < hologram.Planets().size(); ++i)
            planets.push_back({fmt::format("hologram planet {}", i), hologram.Planets()[i]->Object()->Position()});
        return planets;
    }

    // Whether the middle of the planet, where a player taps it, lies in front of the camera and within the screen. (At
    // some turns the lower edge of a near planet dips below a landscape screen.)
    bool IsOnScreen(Vec3 position) const {
        const Vec3 point = Need<Camera>(rig->TargetCameraTransform())->WorldToViewportPoint(position);
        return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
    }

    CameraController* rig = Need<CameraController>(Spawn("template: templates/OrbitCamera.yaml"));
    HologramLevelController hologram;
};

TEST_F(FramingTest, EveryLevelAndItsHologramStayOnScreenAtEveryTurnFromUprightPhonesToWideWindows) {
    const int levels = Level().Data()->CountLevels();
    ASSERT_GT(levels, 0);
    for (int index = 1; index <= levels; ++index) {
        const std::vector<Planet> planets = ShowLevel(index);
        ASSERT_EQ(planets.size(), 2 * Level().Data()->GetLevelData(index)->PlanetsData().size()) << "level " << index;
        SceneObject& pivot = *rig->TargetCameraTransform()->Parent();
        const Vec3 overview = pivot.LocalEulerAngles();
        for (const glm::ivec2& size :
             {glm::ivec2(720, 1280), {1080, 2400}, {720, 900}, {1024, 768}, {1280, 720}, {2560, 1080}}) {
            Screen::Resize(size.x, size.y);
            for (float yaw = 0; yaw < 360; yaw += 10) {
                pivot.SetLocalEulerAngles({overview.x, overview.y + yaw, 0});
                for (const Planet& planet : planets)
                    EXPECT_TRUE(IsOnScreen(planet.position)) << "level " << index << ", " << planet.name << ", "
                                                             << size.x << "x" << size.y << ", turned by " << yaw;
            }
        }
    }
}

// What the player sees of each level as the battle opens: every planet with all its labels, on the screen and out of
// the way of notches, with counts large enough to read.
class OpeningViewTest : public FramingTest {
protected:
    struct Window {
        glm::ivec2 size;
        float notch = 0;  // pixels taken from the left of the safe area
    };

    // The longest turn that the hologram gives the camera in the seconds before a player starts the level.
    static constexpr float HologramTurn = OpeningView::HologramTurn;

    // A display for a planet of that population, out of sight, as a planet held in peace shows it: with its count
    // lifted above the ring.
    const PlanetInfoScalar& DisplayOf(int population) {
        const float scale = SettingsConnector::Instance()->PlanetScaleSettings()->GetScaleForPopulation(population);
        auto [found, isNew] = displays.try_emplace(scale);
        if (isNew) {
            SceneObject* object = Spawn("template: templates/planets/PlanetInfo.yaml");
            object->SetActive(false);
            auto* info = Need<PlanetInfo>(object);
            info->Initialize(scale);
            info->ProgressTracker()->ShowColonizedLabel(true);
            found->second = info->Scalar();
        }
        return *found->second;
    }

    // Calls `check` from each window, and at each turn of `pivot` from `opening` that the hologram may give it there.
    template <typename Check>
    static void FromEachWindowAndTurn(std::span<const Window> windows, SceneObject& pivot, Vec3 opening,
                                      const Check& check) {
        for (const Window& window : windows) {
            Use(window);
            for (float turn = 0; turn <= HologramTurn; turn += 10) {
                pivot.SetLocalEulerAngles(opening + Vec3(0, turn, 0));
                check(window, turn);
            }
        }
    }

    static void Use(const Window& window) {
        Screen::Resize(window.size.x, window.size.y);
        Screen::SetSafeArea({{window.notch, 0}, Vec2(window.size)});
    }
    const Camera& Eye() const { return *Need<Camera>(rig->TargetCameraTransform()); }
    float PixelsOf(Vec3 at, float size) const {
        return Eye().WorldToScreenPoint(at + Eye().Object()->Up() * size).y - Eye().WorldToScreenPoint(at).y;
    }

    std::map<float, PlanetInfoScalar*> displays;
};

// Empty when the disc is not all in front of the camera.
bool Inside(Rect inner, Rect outer) { return inner.Size().x > 0 && outer.Encloses(inner); }

TEST_F(OpeningViewTest, EveryLevelShowsAllItsPlanetsWithTheirLabelsWithinTheSafeArea) {
    const int levels = Level().Data()->CountLevels();
    ASSERT_GT(levels, 0);
    const Window windows[] = {{{1280, 720}}, {{1024, 768}},  {{2560, 1080}},     {{1920, 1080}}, {{800, 600}},
                              {{1000, 560}}, {{3440, 1440}}, {{2400, 1080}, 90}, {{800, 480}}};
    for (int index = 1; index <= levels; ++index) {
        const auto level = Level().Data()->GetLevelData(index);
        ShowLevel(index);
        SceneObject& pivot = *rig->TargetCameraTransform()->Parent();
        const Vec3 opening = pivot.LocalEulerAngles();
        FromEachWindowAndTurn(windows, pivot, opening, [&](const Window& window, float turn) {
            for (const auto& planet : level->PlanetsData()) {
                const PlanetInfoScalar& display = DisplayOf(planet->Population());
                SCOPED_TRACE(fmt::format("level {}, planet {}, {}x{}, turned by {}", index, planet->Id(), window.size.x,
                                         window.size.y, turn));
                const float growth = display.GrowthAt(PixelsOf(planet->Position(), 1));
                EXPECT_TRUE(
                    Inside(Eye().ScreenBoundsOfDisc(planet->Position(), display.Reach(growth)), Screen::SafeArea()));
            }
        });
    }
}

// Seen as circles, neither touches the other.
bool AreApart(Rect a, Rect b) { return glm::length(a.Center() - b.Center()) >= (a.Size().y + b.Size().y) / 2; }

// Of the battles below, those whose chosen view shows overlaps at the test's windows, of the 6 whose planets lie so
// that no view keeps every count off the other planets' rings all the way round the hologram's turn. They open clear
// all the same, and stay in frame all the way.
constexpr std::pair<int, int> CrowdedBattles[] = {{4, 1022}, {4, 60249}};

// Battles checked beside those of the seeds below: one where no view opens clear with the rings and counts taken a
// little larger, though some do at their own sizes.
constexpr std::pair<int, int> TightBattles[] = {{4, 60249}};

// The seeds of the battles checked, from SEED0 up to but not including SEEDN when they are set: other seeds are checked
// as a measure (the crowded ones among them then fail), and the test sums up what it saw.
int SeedFromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read before any thread starts
    return value ? std::stoi(value) : otherwise;
}

TEST_F(OpeningViewTest, QuickBattlesOpenWithEveryPlanetInFrameAndNoneOrItsCountOverAnother) {
    using namespace VX::Level::Data;
    using Creator::LevelDataCreator;
    const Window windows[] = {{{1280, 720}},  {{1024, 768}}, {{2560, 1080}},
                              {{1920, 1080}}, {{800, 600}},  {{2400, 1080}, 90}};
    const int difficulties = SettingsConnector::Instance()->LevelCreatorConfigurationManager()->ConfigurationsCount();
    const Template<PlanetInfo> display = Need<PlanetInfo>(Spawn("template: templates/planets/PlanetInfo.yaml"));
    const int firstSeed = SeedFromEnvironment("SEED0", 1000);
    const int endSeed = SeedFromEnvironment("SEEDN", 1040);
    // How many battles first show an overlap at each turn of the hologram, in steps of 10 degrees.
    std::map<float, int> firstOverlaps;
    std::vector<std::pair<int, int>> battles;
    for (int difficulty = 0; difficulty < difficulties; ++difficulty) {
        for (int seed = firstSeed; seed < endSeed; ++seed) battles.emplace_back(difficulty, seed);
    }
    const bool asMeasure = std::getenv("SEED0") != nullptr;  // NOLINT(concurrency-mt-unsafe): as above
    if (!asMeasure) battles.insert(battles.end(), std::begin(TightBattles), std::end(TightBattles));
    for (const auto& [difficulty, seed] : battles) {
        Creator::Configuration::LevelCreatorConfigurationController::ForceSetCurrentConfigurationIndex(difficulty);
        Random::Seed(seed);
        LevelDataCreator::CreateLevelData();
        const auto level = LevelDataCreator::LevelData();
        const Vec3 center = LevelDataExtensions::GetCenterPosition(level.get());
        const float radius = LevelDataExtensions::GetFurthestPlanetDistanceFromPosition(level.get(), center);
        const std::vector<OpeningView::Disc> discs = OpeningView::DiscsOf(*level, display);
        SCOPED_TRACE(fmt::format("difficulty {}, seed {}", difficulty, seed));

        // From each window, at each turn, how often a planet's ring or count lies over another planet's ring.
        const auto overlapsFrom = [&](const LevelCameraData& view, bool mustFrame) {
            rig->Setup(center, radius, view);
            RunFor(1.3f);
            SceneObject& pivot = *rig->TargetCameraTransform()->Parent();
            std::map<float, int> overlaps;
            FromEachWindowAndTurn(windows, pivot, pivot.LocalEulerAngles(), [&](const Window& window, float turn) {
                SCOPED_TRACE(fmt::format("{}x{}, turned by {}", window.size.x, window.size.y, turn));
                const Vec3 up = Eye().Object()->Up();
                for (size_t i = 0; i < discs.size(); ++i) {
                    const Vec3 middle = level->PlanetsData()[i]->Position();
                    const PlanetInfoScalar& display = DisplayOf(level->PlanetsData()[i]->Population());
                    const float growth = display.GrowthAt(PixelsOf(middle, 1));
                    if (mustFrame) {
                        EXPECT_TRUE(Inside(Eye().ScreenBoundsOfDisc(middle, display.Reach(growth)), Screen::SafeArea()))
                            << "planet " << i;
                    }
                    const Rect ring = Eye().ScreenBoundsOfDisc(middle, display.Ring());
                    const Rect count =
                        Eye().ScreenBoundsOfDisc(middle + up * display.CountHeight(), display.CountRadius() * growth);
                    for (size_t other = 0; other < discs.size(); ++other) {
                        if (other == i) continue;
                        const auto& planet = *level->PlanetsData()[other];
                        const Rect otherRing =
                            Eye().ScreenBoundsOfDisc(planet.Position(), DisplayOf(planet.Population()).Ring());
                        overlaps[turn] +=
                            !AreApart(ring, otherRing) || (discs[i].hasCount && !AreApart(count, otherRing));
                    }
                }
            });
            return overlaps;
        };
        const auto total = [](const std::map<float, int>& overlaps) {
            int sum = 0;
            for (const auto& [turn, count] : overlaps) sum += count;
            return sum;
        };
        const LevelCameraData chosen =
            OpeningView::Choose(discs, center, radius, level->CameraData(), Eye().FieldOfView());
        const std::map<float, int> overlaps = overlapsFrom(chosen, true);
        const auto first = std::ranges::find_if(overlaps, [](const auto& each) { return each.second > 0; });
        if (first != overlaps.end()) ++firstOverlaps[first->first];

        // Every battle opens clear, and where the view's own measure says it stays clear for some of the turn, it
        // does so on the screen.
        EXPECT_EQ(overlaps.at(0), 0);
        const float clearTurn = OpeningView::ClearTurnOf(discs, center, radius, chosen, Eye().FieldOfView());
        for (const auto& [turn, count] : overlaps) {
            if (turn <= clearTurn) {
                EXPECT_EQ(count, 0) << "turned by " << turn << ", clear for " << clearTurn;
            }
        }
        if (std::ranges::find(CrowdedBattles, std::pair(difficulty, seed)) == std::end(CrowdedBattles)) {
            EXPECT_EQ(total(overlaps), 0);
        } else {
            EXPECT_LT(total(overlaps), total(overlapsFrom(level->CameraData(), false)))
                << "against the generator's own view";
            // One that has come to have a clear view is no longer crowded.
            EXPECT_GT(OpeningView::FaultsOf(discs, center, radius, chosen, Eye().FieldOfView()), 0);
        }
    }
    std::string summary;
    for (const auto& [turn, count] : firstOverlaps) summary += fmt::format(" {} at {},", count, turn);
    fmt::print("Of {} battles, these first overlap on screen as the hologram turns (at degrees):{}\n", battles.size(),
               summary.empty() ? " none" : summary);
}

// A planet of a level in play, seen from so far away that its labels must grow: its count while it is held in peace,
// and the labels of a fight while it is attacked and its count is hidden. What is measured is the height of each shown
// number's font as drawn on the screen.
using LegibleLabelsTest = BattleTest;

TEST_F(LegibleLabelsTest, TheCountAndTheLabelsOfAFightAreDrawnLegiblyFarFromTheCamera) {
    GameManager::Instance()->SkipToBattle();
    Level().LoadLevel(Level().Data()->GetLevelData(3).get());
    ASSERT_LT(SecondsUntil([] { return Level().IsLevelPlaying(); }), 20);
    const ::Planet& home = *Level().PlanetController()->GetPlanet(0);
    const Vec3 middle = home.Object()->Position();
    SceneObject& eye = *GameManager::Instance()->GameController()->MainCamera();
    const Camera& camera = *eye.Get<Camera>();
    const auto shownNumbers = [&] { return home.Info()->Object()->GetAllInChildren<Text>(); };
    const auto drawnHeight = [&](const Text& number) {
        const Vec3 at = number.Object()->Position();
        const float size = number.FontSize() * number.Object()->WorldScale().y;
        return camera.WorldToScreenPoint(at + eye.Up() * size).y - camera.WorldToScreenPoint(at).y;
    };
    const auto expectLegible = [&](size_t numbers) {
        for (const glm::ivec2& size : {glm::ivec2(1000, 560), {1280, 720}, {2560, 1440}, {720, 1280}}) {
            Screen::Resize(size.x, size.y);
            eye.SetPosition(middle + Vec3(0, 60, -160));
            eye.LookAt(middle);
            Step(2);
            SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
            const auto shown = shownNumbers();
            ASSERT_EQ(shown.size(), numbers);
            for (const Text* number : shown) EXPECT_GE(drawnHeight(*number), LegibleSize()) << number->String();
        }
    };

    {
        SCOPED_TRACE("held");
        expectLegible(1);
    }
    Arrive(0, Enemy, 8);
    ASSERT_LT(SecondsUntil([&] { return shownNumbers().size() == 2; }, 5), 5);
    {
        SCOPED_TRACE("attacked");
        expectLegible(2);
    }
}

using CameraStackTest = GameTest;

TEST_F(CameraStackTest, AnOverlayMovesToWhicheverCameraIsTheMainOne) {
    SceneObject* overlay = Spawn("{Camera: {}, OverlayCameraStackJoiner: {}}");
    Step(2);
    auto* first = Need<Camera>(Spawn("Camera: {}"));
    Step(3);
    overlay->SetActive(false);
    overlay->SetActive(true);
    Step(3);
    EXPECT_EQ(first->Stack().size(), 1u);

    auto* second = Need<Camera>(Spawn("Camera: {}"));
    Step(3);
    EXPECT_TRUE(first->Stack().empty());
    EXPECT_EQ(second->Stack().size(), 1u);
    overlay->Destroy();
    Step();
    EXPECT_TRUE(second->Stack().empty());
}

using InputReceiverTest = GameTest;

TEST_F(InputReceiverTest, TellsTapsFromDragsAndForgetsFingersWhenDisabled) {
    Spawn("{Camera: {}, position: [0, 0, -10]}");
    auto* receiver =
        Need<GeneralInputReceiver>(Spawn("{GeneralInputReceiver: {detectDrag: true}, SphereCollider: {radius: 5}}"));
    std::string events;
    receiver->OnTap.Add(this, [&] { events += "tap "; });
    receiver->OnTouchFinished.Add(this, [&] { events += "finished "; });
    receiver->OnDragging.Add(this, [&](Vec2, Vec2) { events += "drag "; });
    const auto after = [&](auto queue, int finger, float x) {
        queue(finger, Screen::Size() / 2.0f + Vec2(x, 0));
        Step();
        return std::exchange(events, "");
    };

    after(Input::QueueTouchDown, 0, 0);
    EXPECT_EQ(after(Input::QueueTouchUp, 0, 0), "finished tap ");

    after(Input::QueueTouchDown, 0, 0);
    EXPECT_EQ(after(Input::QueueTouchMove, 0, 60), "drag ");
    after(Input::QueueTouchDown, 1, 0);
    EXPECT_EQ(after(Input::QueueTouchMove, 1, -60), "");
    EXPECT_EQ(after(Input::QueueTouchUp, 1, -60), "");
    EXPECT_EQ(after(Input::QueueTouchUp, 0, 60), "finished ");

    after(Input::QueueTouchDown, 0, 0);
    receiver->DisableInput();
    EXPECT_EQ(after(Input::QueueTouchMove, 0, 60), "");
    receiver->EnableInput();
    EXPECT_EQ(after(Input::QueueTouchUp, 0, 60), "");
}

using SkyboxTest = GameTest;

TEST_F(SkyboxTest, FadesDuringAPauseAndIsSwitchedOffWhileInvisible) {
    Spawn("template: templates/SettingsConnector.yaml");
    SceneObject* object =
        Spawn("{SkyboxController: {}, MeshRenderer: {mesh: {shape: Cube}, material: materials/Sky.yaml}}");
    auto* sky = Need<SkyboxController>(object);
    const Material& material = *Need<MeshRenderer>(object)->MaterialInstance();
    Time::SetScale(0);
    sky->Initialize();

    sky->SetSkybox(SkyboxType::Skybox_03_Pink);
    EXPECT_EQ(material.GetFloat("_CubemapBlend"), 0);
    const auto pink = material.GetTexture("_Cubemap1");
    sky->SetSkybox(SkyboxType::Skybox_02_Yellow);
    sky->ToggleSkybox(true);
    RunFor(0.5f);
    EXPECT_EQ(material.GetTexture("_Cubemap2"), pink);
    EXPECT_NEAR(material.GetFloat("_CubemapBlend"), 0.5f, 0.05f);
    sky->ToggleSkybox(true);
    RunFor(0.55f);
    EXPECT_EQ(material.GetFloat("_SkyboxAlpha2"), 1);

    RuntimeDataManager::SetSkyboxTransparency(SkyboxTransparencyType::NotVisible);
    RunFor(1.1f);
    EXPECT_FALSE(object->IsActiveSelf());
    RuntimeDataManager::SetSkyboxTransparency(SkyboxTransparencyType::SemiTransparent);
    RunFor(1.1f);
    EXPECT_TRUE(object->IsActiveSelf());
    EXPECT_FLOAT_EQ(material.GetFloat("_SkyboxAlpha1"), 0.7f);
}

}  // namespace
