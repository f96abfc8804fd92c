/*
 * Drives scenes frame by frame and checks the order of component callbacks, object lifetimes,
 * transforms and routines. Probe writes its callbacks to the global calls list and the routines
 * add notes with the frame number, so one list tells the order of events. Loading, unloading and
 * destroying are only requested by their calls and take effect in a later Step, which is why the
 * checks follow one.
 */
#include <gmock/gmock.h>

#include "engine/content/Fields.h"
#include "engine/content/Types.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

// Notes each call from the engine as "Name:call".
struct Probe : Component {
    using Component::StartRoutine;

    void Note(const char* call) { calls.push_back(Object()->Name() + ":" + call); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroyed() override {
        Note("destroyed");
        OnEnd();
    }

    Event<> OnEnd;
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Types::Add<Probe>();
        // The list is global, so notes from an earlier test could still be in it.
        calls.clear();
        WriteContent("scenes/Two.yaml", "children: {A: {Probe: , children: {B: {active: false, Probe: }}}}");
        WriteContent("scenes/Other.yaml", "children: {C: }");
    }

    static Probe* MakeProbe(const char* name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent)->Add<Probe>();
    }
};

TEST_F(SceneTest, AllAreCreatedBeforeAnyStartsAndAnInactiveObjectWaits) {
    const auto request = Scenes::Load("Two");
    EXPECT_FALSE(request->isDone);
    Step();
    EXPECT_TRUE(request->isDone);
    EXPECT_THAT(TakeCalls(), ElementsAre("A:created", "B:created", "A:enabled", "A:start", "A:update", "A:late"));

    SceneObject* a = Scenes::FindObject("A");
    a->SetActive(false);
    // B itself is active now but its parent is not, so nothing is called for it until A returns.
    a->Child(0)->SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A:disabled"));

    a->SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("A:enabled", "B:enabled", "B:start", "A:update", "B:update", "A:late", "B:late"));
}

TEST_F(SceneTest, ABatchIsFreedOnlyAfterAllItsDestroyCallbacks) {
    const Ref<Probe> parent = MakeProbe("Parent");
    const Ref<Probe> child = MakeProbe("Child", parent->Object());
    const Ref<Probe> bystander = MakeProbe("Bystander");
    child->Object()->SetActive(false);
    child->OnEnd.Add(this, [&] {
        bystander->Object()->Destroy();
        // Both the bystander and this new object join the batch already being destroyed, and
        // nothing in it may be freed before the last callback.
        MakeProbe("Latecomer", child->Object());
    });
    bystander->OnEnd.Add(this, [&] { EXPECT_TRUE(parent && child); });

    parent->Object()->Destroy();
    parent->Object()->Destroy();
    EXPECT_TRUE(parent);
    Step();

    EXPECT_FALSE(parent || child || bystander);
    EXPECT_EQ(Scenes::ObjectCount(), 0);
    std::erase_if(calls, [](const std::string& call) { return !call.ends_with("destroyed"); });
    EXPECT_THAT(calls,
                ElementsAre("Parent:destroyed", "Child:destroyed", "Bystander:destroyed", "Latecomer:destroyed"));
}

TEST_F(SceneTest, ASingleLoadReplacesAllButKeptObjectsAndQuittingEndsThoseToo) {
    Scenes::KeepAcrossLoads(MakeProbe("Kept")->Object());
    Scenes::Load("Two");
    Scenes::Load("Other", LoadMode::Additive);
    Step();
    EXPECT_EQ(Scenes::MainName(), "Two");
    // Kept, A, B and C. The additive load leaves Two as the main scene.
    EXPECT_EQ(Scenes::ObjectCount(), 4);

    Scenes::Unload("Other");
    Step();
    EXPECT_FALSE(Scenes::FindObject("C"));

    Scenes::Load("Other");
    Step();
    EXPECT_EQ(Scenes::ObjectCount(), 2);

    calls.clear();
    engine.reset();
    EXPECT_THAT(calls, ElementsAre("Kept:quit", "Kept:disabled", "Kept:destroyed"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    SceneObject* parent = Spawn("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
    SceneObject* child = Spawn("position: [10, 0, 4]");

    child->SetParent(parent);
    // The world offset (0, 0, 4) turned back by 90 degrees is (-4, 0, 0), and the parent's scale
    // of 2 halves it.
    EXPECT_TRUE(IsNear(child->LocalPosition(), {-2, 0, 0}));
    EXPECT_TRUE(IsNear(child->Position(), {10, 0, 4}));
    EXPECT_TRUE(IsNear(child->Forward(), Axis::Forward));
    EXPECT_TRUE(IsNear(child->WorldScale(), Vec3(1)));

    parent->SetLocalScale(0);
    EXPECT_TRUE(IsNear(child->Position(), {10, 0, 0}));
    EXPECT_TRUE(IsNear(child->Forward(), Axis::Forward));
    // A scale of 0 cannot be divided out, so the local point is 0 rather than infinite.
    EXPECT_TRUE(IsNear(parent->PointToLocal(Vec3(5)), Vec3(0)));

    child->SetParent(nullptr, Keep::LocalPose);
    EXPECT_TRUE(IsNear(child->Position(), {-2, 0, 0}));
}

void NoteFrame(const char* wait) { calls.push_back(fmt::format("{}@{}", wait, Time::FrameCount())); }

Routine WaitTwoFrames() {
    co_await Wait::Frames(2);
    NoteFrame("inner");
}

Routine WaitInEveryWay() {
    NoteFrame("first");
    // Even a wait of no time lasts until the next frame.
    co_await Wait::Seconds(0);
    NoteFrame("zero");
    co_await Wait::EndOfFrame();
    NoteFrame("end");
    co_await Wait::EndOfFrame();
    NoteFrame("end");
    co_await WaitTwoFrames();
    co_await Wait::Seconds(0.1f);
    NoteFrame("tenth");
    Time::SetScale(0);
    co_await Wait::RealSeconds(0.05f);
    NoteFrame("real");
    co_await Wait::Seconds(0.01f);
    NoteFrame("never");
}

TEST_F(SceneTest, ARoutineBeginsAtOnceAndEachWaitResumesInItsFrame) {
    Routines::Start(this, WaitInEveryWay());
    Step(30);
    // Frames are 1/60 s long, so 0.1 s takes 6 of them, from 4 to 10, and 0.05 s takes 3 more. An
    // end-of-frame wait begun at the end of frame 1 lasts to the end of frame 2. With the time
    // scale at 0 the last wait does not end.
    EXPECT_THAT(calls, ElementsAre("first@0", "zero@1", "end@1", "end@2", "inner@4", "tenth@10", "real@13"));
}

// The action is taken by value because the routine outlives the call; a reference to the caller's
// temporary would dangle after the first wait.
Routine Repeat(std::function<void()> action) {
    while (true) {
        co_await Wait::NextFrame();
        action();
    }
}

TEST_F(SceneTest, ARoutineEndsWhenItIsStoppedOrItsOwnerIsHiddenOrDropped) {
    struct Helper : Shared<Helper> {};
    auto helper = std::make_shared<Helper>();
    Probe* hidden = MakeProbe("Hidden");
    int steps = 0;

    RoutineHandle own;
    // Repeat waits a frame before its first action, so own is assigned by the time the action
    // stops it.
    own = Routines::Start(this, Repeat([&] { ++steps, own.Stop(); }));
    const RoutineHandle shared = Routines::Start(helper.get(), Repeat([&] { ++steps, helper.reset(); }));
    const RoutineHandle hosted = hidden->StartRoutine(Repeat([&] { ++steps; }));
    hidden->Object()->SetActive(false);
    hidden->Object()->SetActive(true);
    Step(5);

    // One step each from own and shared. The hosted routine ended when its object was hidden, and
    // showing the object again does not revive it.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(own.IsRunning() || shared.IsRunning() || hosted.IsRunning());
    own.Stop();
}

TEST_F(SceneTest, UnloadingASceneEndsItsSubscriptionsTweensAndRoutines) {
    Scenes::Load("Two");
    Step();
    auto* probe = Scenes::Find<Probe>();
    Event<> event;
    event.Add(probe, [probe] { probe->Note("event"); });
    probe->StartRoutine(Repeat([probe] { probe->Note("routine"); }));
    Tween::Sequence(probe).Wait(0.01f).Call([probe] { probe->Note("tween"); }).Repeat();
    Step(3);
    // Shows that both really ran; otherwise the empty list below would prove nothing.
    EXPECT_THAT(calls, testing::IsSupersetOf({"A:routine", "A:tween"}));

    Scenes::Load("Other");
    Step();
    calls.clear();
    // The handler holds a bare pointer to the probe, which is gone by now, so the event must not
    // call it.
    event();
    Step(3);

    EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
