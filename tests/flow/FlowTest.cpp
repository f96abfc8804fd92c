/*
 * Runs the scene loader, the satellite, the hit indicator and the navigation sphere frame by frame
 * and checks the order and timing of what they do. The tests build an object from a template or
 * start a small scene, call it as the flow would, and wait with a helper that reports how long a
 * condition took. Time is read unscaled, so the waits also work at time scale 0. Listeners capture
 * locals of the test by reference and are only meant to fire while it runs.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIInspector.h"

#include "flow/GameManager.h"
#include "flow/Satellite.h"
#include "flow/ar/ARHitIndicator.h"
#include "flow/handlers/NonARNavigationSphere.h"
#include "flow/hologram/HologramLevelController.h"
#include "flow/input/GeneralInputReceiver.h"
#include "flow/loading/SceneLoader.h"
#include "foundation/data/GameConfig.h"
#include "foundation/data/RuntimeDataManager.h"
#include "support/GameTest.h"

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr float Frame = 0.04f;  // what a measured time may be off by

class Flow : public GameTest {
protected:
    template <class T>
    static T* Make(std::string_view name) {
        return Content::LoadTemplate<T>(fmt::format("templates/flow/{}.yaml", name)).Instantiate();
    }
    // Steps whole frames until the condition holds, so the result can be late by a frame, which
    // Frame allows for. A condition that already holds gives 0 without a step. One that never
    // holds gives about 30, which fails the callers' bounds instead of hanging the test.
    template <class Condition>
    float SecondsUntil(Condition condition) {
        const float start = Time::UnscaledNow();
        while (!condition() && Time::UnscaledNow() < start + 30) Step();
        return Time::UnscaledNow() - start;
    }
};

TEST_F(Flow, TheCurtainGoesThroughItsPhasesOnceAlsoWhilePaused) {
    WriteContent("scenes/First.yaml", "children: {}");
    WriteContent("scenes/Second.yaml", "children: {}");
    Start("First");
    // Both scenes have no children, so anything the loader leaves behind shows up as a different
    // count at the end.
    const int objects = Scenes::ObjectCount();
    std::vector<std::string> seen;
    const auto record = [&](StaticEvent<>& event, const std::string& name) {
        // The name is copied because the listener outlives this call. The main scene's name is
        // read when the event fires, which shows on which side of the switch it came.
        event.Add(this, [&seen, name] { seen.push_back(name + " " + Scenes::MainName()); });
    };
    record(SceneLoader::OnLoadingAnimationInStart, "falling");
    record(SceneLoader::OnLoadingAnimationInComplete, "black");
    record(SceneLoader::OnLoadingAnimationOutStart, "lifting");
    record(SceneLoader::OnLoadProcessComplete, "loaded");
    record(SceneLoader::OnLoadingAnimationOutComplete, "lifted");
    Scenes::OnLoaded.Add(this, [&](const std::string& name) { seen.push_back(name); });

    Time::SetScale(0);
    SceneLoader::LoadScene("Second");
    // This request comes while the first is under way and must be dropped: the expected list has
    // one round and ends in Second.
    SceneLoader::LoadScene("First");
    EXPECT_LT(SecondsUntil([] { return !SceneLoader::IsLoading(); }), 2);
    // Gives events that follow the end of loading, and any repeated ones, time to arrive before
    // the list is compared.
    RunFor(3);

    EXPECT_THAT(seen, ElementsAre("falling First", "Loader", "black First", "Empty", "Second", "lifting Second",
                                  "loaded Second", "lifted Second"));
    EXPECT_EQ(Scenes::ObjectCount(), objects);
}

TEST_F(Flow, NothingUnderTheCurtainCanBeReached) {
    WriteContent("scenes/Menu.yaml",
                 "children: {Menu: {Canvas: , children: {Play: {template: templates/ui/IconButton.yaml}}}}");
    Start("Menu");
    Step();
    ASSERT_EQ(UIInspector::Controls().size(), 1);

    SceneLoader::LoadScene("Menu");
    // The first step comes before the first check, so the controls are looked at only once the
    // load has had a frame to begin.
    for (Step(); SceneLoader::IsLoading(); Step()) {
        ASSERT_THAT(UIInspector::Controls(), IsEmpty());
        ASSERT_FALSE(Input::WasKeyReleased(Key::Escape));
        // Alternates the key's state with the frame's parity, so that a release would be seen
        // during the load if input got through.
        Input::QueueKey(Key::Escape, Time::FrameCount() % 2 == 0);
    }
    EXPECT_EQ(UIInspector::Controls().size(), 1);
}

TEST_F(Flow, TheSatelliteHurriesOnlyFromFarAway) {
    auto* satellite = Make<Satellite>("Satellite");
    satellite->SetOrbitRadius(5);
    satellite->OnSatelliteFlyIntoSceneComplete.Add(this, [&] { EXPECT_FALSE(satellite->IsOrbiting()); });
    // Only the way along the ground counts, and the limit is exclusive: 25 still takes 1.5
    // seconds, 25.1 takes 0.5. The target is 37 higher than the start, so a distance that included
    // height would exceed 25 even in the last case, where the satellite is already there.
    for (const auto& [distance, seconds] : {std::pair{25.0f, 1.5f}, {25.1f, 0.5f}, {0.0f, 1.5f}}) {
        satellite->FlyIntoScene({0, 3, -5 - distance}, {0, 40, -5});
        EXPECT_NEAR(SecondsUntil([&] { return satellite->IsOrbiting(); }), seconds, Frame) << distance;
        // The arrival takes x and z from the target but keeps the start's height of 3.
        EXPECT_LT(glm::distance(satellite->Object()->LocalPosition(), Vec3(0, 3, -5)), 0.001f);
    }
}

TEST_F(Flow, TheSatelliteCirclesFacingTheCentreAtAnyFrameRateAndDivesIntoIt) {
    auto* satellite = Make<Satellite>("Satellite");
    SceneObject* body = satellite->Object();
    satellite->SetOrbitRadius(5);
    satellite->FlyIntoSceneInitially({9, 9, -20}, {5, 0, -5});
    RunFor(2);
    for (int frame = 0; frame < 200; ++frame) {
        // Steps this long would carry a satellite that moved along the tangent off its circle, so
        // the bound below catches a drift that adds up over 200 frames.
        StepFrame(0.2f);
        const Vec3 position = body->LocalPosition();
        ASSERT_LE(std::max(std::abs(position.x), std::abs(position.z)), 5.001f);
        ASSERT_NEAR(Math::Angle(body->Forward(), {-position.x, 0, -position.z}), 30, 0.5f);
    }
    EXPECT_GT(body->LocalPosition().z, 0);

    bool hasDived = false;
    // The flag is set only if the body is already inactive when the event fires. Otherwise the
    // wait below runs to its limit and fails.
    satellite->OnGameStartingAnimationComplete.Add(this, [&] { hasDived = !body->IsActiveSelf(); });
    satellite->PlayGameStartingAnimation();
    EXPECT_NEAR(SecondsUntil([&] { return hasDived; }), 3.6f, Frame);
    EXPECT_EQ(body->LocalPosition(), Vec3(0));
}

TEST_F(Flow, TheIndicatorHintsOnlyToAPlayerWhoWaitsAndRecoversFromACutFade) {
    auto* indicator = Make<ARHitIndicator>("PlaneIndicator");
    const SceneObject* hint = indicator->Object()->FindDescendant("TapHint");
    auto* const tap = indicator->Object()->GetInChildren<GeneralInputReceiver>(Inactive::Include);
    int taps = 0;
    indicator->OnIndicatorTap.Add(this, [&] { ++taps; });
    indicator->Initialize();

    indicator->StartCountdownForTapHint();
    EXPECT_NEAR(SecondsUntil([&] { return hint->IsActiveSelf(); }), 5, Frame);
    tap->OnTap();
    indicator->StartCountdownForTapHint();
    // The taps fall 4 seconds into the second countdown and the check 8 seconds after its start,
    // so a countdown that a tap did not cancel would have shown the hint at 5.
    RunFor(4);
    tap->OnTap();
    RunFor(4);
    EXPECT_FALSE(hint->IsActiveSelf());
    EXPECT_EQ(taps, 2);

    const auto alpha = [model = indicator->Object()->GetInChildren<MeshRenderer>(Inactive::Include)] {
        return model->MaterialInstance()->GetFloat(ShaderProperty("_Alpha"));
    };
    indicator->FadeInIndicator();
    RunFor(0.2f);
    EXPECT_LT(alpha(), 0.5f);
    // Cuts the fade while alpha is still below a half. The material must be left opaque, not at
    // the value the fade had reached.
    indicator->DisableIndicator();
    EXPECT_EQ(alpha(), 1);
}

TEST_F(Flow, TheNavigationSphereOutlastsATurnOnlyWhenForced) {
    using State = NonARNavigationSphere::State;
    auto* sphere = Make<NonARNavigationSphere>("NavigationSphere");
    sphere->Initialize();
    // Asking also drives the sphere, since each call executes it once before reading its state.
    const auto isHidden = [&] {
        sphere->Execute();
        return sphere->CurrentState() == State::Hidden;
    };
    sphere->TryShow();
    EXPECT_NEAR(SecondsUntil(isHidden), 0.7f, Frame);

    sphere->ForceShow();
    // A plain show after a forced one must not bring back the 0.7 second limit.
    sphere->TryShow();
    RunFor(2);
    EXPECT_FALSE(isHidden());
    sphere->StopShow();
    EXPECT_TRUE(isHidden());
}

// The start-up check keeps a campaign with a gap from being shipped; a run that skipped it must still not crash on one.
TEST_F(Flow, AStoredProgressThatLeadsToAMissingLevelIsLoggedAndShowsNoHologram) {
    WriteContent("levels/Level05.yaml", "");
    RuntimeDataManager::SetNonARTutorialCompleted();
    RuntimeDataManager::SaveLevelCompleted(4);
    GameConfig::SetSelectedGameMode(GameMode::Campaign);
    GameConfig::SetSelectedXRMode(XRMode::NonAR);
    Start("GameScene");
    RunFor(20);

    // Each alone also passes on an empty list, so the first matcher demands that something was
    // logged.
    EXPECT_THAT(log.TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("There is no level 5 to show"))));
    EXPECT_FALSE(GameManager::Instance()->HologramLevelController()->IsHologramLevelActive());
}

}  // namespace
