/*
 * Exercises object pools from the bare controller up to the manager that pairs particle effects
 * with sounds. The pool tests write a template, configure a controller with it and then take,
 * return or destroy copies, checking identity, limits and logged messages. Particle tests add
 * time: a play returns its copy to the pool when its longest system ends, and the RunFor lengths
 * are chosen to fall just before and just after that moment. The effects tests spawn the manager
 * from its template and must initialize it before playing.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/effects/FXAndSFXManager.h"
#include "foundation/pools/ParticleFX.h"
#include "foundation/pools/ParticlePoolController.h"
#include "foundation/pools/PooledParticle.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

class PoolTest : public GameTest {
protected:
    // The template, starting amount and limit all have to be in place before Initialize(), which
    // creates the starting copies under home. The limit bounds copies in total, free and active
    // together.
    void Build(ObjectPoolController& pool, std::string_view yaml, int startingAmount, int limit) {
        WriteContent("templates/Item.yaml", yaml);
        pool.SetPooledObject(Content::LoadTemplate("templates/Item.yaml"));
        pool.SetStartingAmount(startingAmount);
        pool.SetMaxPoolSize(limit);
        pool.Initialize(home);
    }

    SceneObject* home = SceneObject::Create("Home");
};

class ObjectPoolTest : public PoolTest {
protected:
    // Asks for the class PooledObject itself; a pool of a derived class does not hand out its free
    // copies for this.
    PooledObject* Take() { return pool.GetAvailableFromPool<PooledObject>(); }

    ObjectPoolController pool;
};

TEST_F(ObjectPoolTest, GrowsToItsLimitAndHandsAReturnedCopyOutOnlyOnce) {
    Build(pool, "PooledObject: {}", 1, 2);
    // This is the copy made at the start; the next Take() finds none free and creates Item_1,
    // which reaches the limit of 2.
    PooledObject* first = Take();
    PooledObject* second = Take();
    EXPECT_EQ(second->Object()->Path(), "Home/Item_1");
    EXPECT_EQ(pool.GetActivePoolObject<PooledObject>(second->PoolID()), second);

    first->Deactivate();
    // The second return must change nothing. If it put the copy on the free list twice, both calls
    // of Take() below would give the same object to two users.
    first->Deactivate();
    EXPECT_FALSE(first->Object()->IsActiveSelf());
    EXPECT_EQ(pool.GetActivePoolObject<PooledObject>(first->PoolID()), nullptr);
    EXPECT_EQ(Take(), first);
    EXPECT_EQ(Take(), nullptr);
    // Just one warning: only the request that found the pool exhausted logs, under the name of the
    // pool's home object.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Home: No available objects in pool"));
}

TEST_F(ObjectPoolTest, AnUnlimitedPoolGivesUniqueIdsAndTakesAllBack) {
    Build(pool, "PooledObject: {}", 0, ObjectPoolController::Unlimited);
    std::set<int> ids;
    for (int i = 0; i < 50; ++i) ids.insert(Take()->PoolID());
    EXPECT_EQ(ids.size(), 50u);

    pool.DeactivateAllActiveInPool();
    EXPECT_FALSE(pool.HasActiveObjects());
    pool.ActivateAllInPool();
    EXPECT_TRUE(pool.HasActiveObjects());
    pool.DestroyAllObjectsInPool();
    // Destroyed objects leave their parent during the next frame, so the children can be counted
    // only after a step.
    Step();
    EXPECT_EQ(home->ChildCount(), 0);
}

TEST_F(ObjectPoolTest, AStartAboveTheLimitIsReportedAndThePoolStillWorks) {
    Build(pool, "PooledObject: {}", 3, 2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Home starting amount is greater than the poolSize"));
    EXPECT_EQ(home->ChildCount(), 0);
    // No copy was made up front, yet the pool still grows on demand to its limit of 2. The
    // operands run from left to right, so the third request is the one that must fail.
    EXPECT_TRUE(Take() && Take() && !Take());
}

TEST_F(ObjectPoolTest, ATemplateWithoutThePooledComponentGivesNone) {
    Build(pool, "scale: 2", 0, 5);
    EXPECT_EQ(Take(), nullptr);
    // The error names the template at fault; the usual warning about an exhausted pool follows,
    // because the caller still gets nothing.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Item is missing the PooledObject component"));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Home: No available objects in pool"));
}

TEST_F(ObjectPoolTest, OnlyTheExactClassIsReusedAndAWrongClassIsNeverHandedOut) {
    Build(pool, "PooledSound: {}", 1, 5);
    const PooledObject* free = pool.ObjectsInPool().front();
    // The free copy is a PooledSound, so a request for PooledObject must not receive it. The next
    // request is for a class that the template does not have, and gives null.
    EXPECT_NE(Take(), free);
    EXPECT_EQ(pool.GetAvailableFromPool<PooledParticle>(), nullptr);
}

TEST_F(ObjectPoolTest, ACopyDestroyedFromOutsideMakesRoom) {
    Build(pool, "PooledObject: {}", 1, 1);
    Take()->Object()->Destroy();
    // The limit is 1, so the next Take() can succeed only if the pool has stopped counting the
    // destroyed copy by now.
    Step();
    EXPECT_FALSE(pool.HasActiveObjects());
    EXPECT_NE(Take(), nullptr);
}

class ParticlePoolTest : public PoolTest {
protected:
    // One second long, by its inner system.
    static constexpr const char* Burst = R"(
PooledParticle: {particleFxs: [Effect]}
children:
  Effect:
    ParticleFX: {particleSystemsToPlay: [.]}
    ParticleSystem: {duration: 0.2}
    children: {Inner: {ParticleSystem: {duration: 1}}})";

    // Held by pointer, so that a listener can destroy the pool in the middle of its own event.
    std::unique_ptr<ParticlePoolController> pool = std::make_unique<ParticlePoolController>();
};

TEST_F(ParticlePoolTest, APlayLastsItsLongestSystemInScaledTime) {
    Build(*pool, Burst, 0, 1);
    const int id = pool->PlayParticle({1, 2, 3});
    EXPECT_EQ(pool->GetActivePoolObject<PooledParticle>(id)->Object()->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(pool->PlayParticle({}), -1);

    // At half speed the one-second effect takes 2 seconds of RunFor(): after 1.8 it has played 0.9
    // and is active, after 2.1 it has played 1.05 and is back in the pool.
    Time::SetScale(0.5f);
    RunFor(1.8f);
    EXPECT_TRUE(pool->HasActiveObjects());
    RunFor(0.3f);
    EXPECT_FALSE(pool->HasActiveObjects());
}

TEST_F(ParticlePoolTest, AStaleEndDoesNotCutTheNextPlay) {
    Build(*pool, Burst, 0, 1);
    for (const bool isStoppedFirst : {true, false}) {
        const int id = pool->PlayParticle({});
        auto* copy = pool->GetActivePoolObject<PooledParticle>(id);
        RunFor(0.6f);
        copy->Object()->GetInChildren<ParticleSystem>()->StopAndClear();  // the particles die out early
        if (isStoppedFirst) pool->StopParticle(id);
        // Restarts the same copy 0.6 seconds into its first play, whose end was due at 1.0. The
        // new play ends at 1.6, so at 1.5 the copy must still be in use and at 1.7 it must be
        // free. An end left over from the first play would free it too soon.
        copy->Play(home);

        RunFor(0.9f);
        EXPECT_FALSE(copy->IsAvailable());
        RunFor(0.2f);
        EXPECT_TRUE(copy->IsAvailable());
    }
}

TEST_F(ParticlePoolTest, EveryAlternativeIsPlayed) {
    Build(*pool, R"(
PooledParticle: {particleFxs: [A, B, C]}
children: {A: {ParticleFX: {}}, B: {ParticleFX: {}}, C: {ParticleFX: {}}})",
          1, 1);
    // One alternative is active per play. If the three are equally likely, fifty plays leave one
    // out about once in two hundred million runs.
    std::set<std::string> played;
    for (int i = 0; i < 50; ++i) {
        const int id = pool->PlayParticle({});
        const auto active = home->GetAllInChildren<ParticleFX>();
        ASSERT_EQ(active.size(), 1u);
        played.insert(active.front()->Object()->Name());
        // The pool holds a single copy, so it has to be returned before the next round.
        pool->StopParticle(id);
    }
    EXPECT_THAT(played, ElementsAre("A", "B", "C"));
}

TEST_F(ParticlePoolTest, TheLastEndIsAnnouncedOnceAndMayDisposeAndDropThePool) {
    Build(*pool, Burst, 3, 3);
    int announced = 0;
    // The listener destroys the pool that is raising the event, so the pool must not touch its own
    // members after the call. Resetting the pointer stays last here for the same reason.
    pool->OnAllParticlesComplete.Add(this, [&] {
        ++announced;
        pool->Dispose();
        pool = nullptr;
    });
    // Ends before anyone listens for completion, so it must not be announced.
    pool->StopParticle(pool->PlayParticle({}));
    pool->PlayParticle({});
    RunFor(0.5f);
    pool->PlayParticle({});
    pool->ListenToParticlesCompleteEvents();
    // Counted from the second play, this is 1.2 seconds: that play ended at 1.0, but the third
    // began at 0.5 and runs until 1.5. The announcement has to wait for it and comes before 1.7.
    RunFor(0.7f);
    EXPECT_EQ(announced, 0);
    RunFor(0.5f);
    EXPECT_EQ(announced, 1);
}

class EffectsTest : public GameTest {
protected:
    static constexpr FXName Explosion = FXName::Satellite_Explosion;

    // The overrides are YAML appended below the template line, at the same level, so they can
    // replace fields of the manager's own component.
    FXAndSFXManager* Initialized(std::string_view overrides = "") {
        auto* manager =
            Need<FXAndSFXManager>(Spawn(fmt::format("template: templates/FXAndSFXManager.yaml\n{}", overrides)));
        manager->Initialize();
        return manager;
    }
};

TEST_F(EffectsTest, AnEffectPlaysWithItsSoundUntilItIsStopped) {
    FXAndSFXManager* manager = Initialized();
    const SoundPlayer* player = manager->Object()->GetInChildren<SoundPlayer>();
    SceneObject* planet = SceneObject::Create("Planet");
    const FXInfo first = manager->PlayFXWithSound(Explosion, planet, {0, 1, 0});
    const FXInfo second = manager->PlayFXWithSound(Explosion, planet, {0, 2, 0});

    manager->StopFX(first);
    RunFor(0.4f);
    // Only active copies are found, so a stopped effect no longer counts. The particle id and the
    // sound id are separate numbers, which is why both are checked.
    const auto running = planet->GetAllInChildren<PooledParticle>();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running.front()->PoolID(), second.ParticleFXID);
    EXPECT_FALSE(player->IsSoundPlaying(first.ActiveSoundInfo.SoundID));
    EXPECT_TRUE(player->IsSoundPlaying(second.ActiveSoundInfo.SoundID));

    manager->StopAllFXAndSFX();
    RunFor(0.4f);
    EXPECT_TRUE(planet->GetAllInChildren<PooledParticle>().empty());
    EXPECT_FALSE(player->IsSoundPlaying(second.ActiveSoundInfo.SoundID));
}

TEST_F(EffectsTest, SoundsFollowTheStoredMuteSwitchUntilDisposed) {
    RuntimeDataManager::ToggleSFXMute(true);
    FXAndSFXManager* manager = Initialized();
    manager->PlaySFX(SoundNames_Planet::Explosion, nullptr, {});
    const auto sources = Scenes::FindAll<AudioSource>();
    // Picks the one source that is playing, since the others waiting in the pools would say
    // nothing about this sound.
    const auto source = std::find_if(sources.begin(), sources.end(), [](auto each) { return each->IsPlaying(); });
    ASSERT_NE(source, sources.end());

    EXPECT_TRUE((*source)->IsMuted());
    RuntimeDataManager::ToggleSFXMute(false);
    EXPECT_FALSE((*source)->IsMuted());
    manager->Dispose();
    // After Dispose() the manager must have stopped listening to the switch, so the source keeps
    // the unmuted state it had.
    RuntimeDataManager::ToggleSFXMute(true);
    EXPECT_FALSE((*source)->IsMuted());
}

TEST_F(EffectsTest, ANameWithoutAnEntryPlaysNothing) {
    FXAndSFXManager* manager = Initialized("FXAndSFXManager: {fxAndSoundPairs: []}");
    const FXInfo info = manager->PlayFXWithSound(Explosion, {});
    EXPECT_EQ(info.ParticleFXID, -1);
    EXPECT_EQ(info.ActiveSoundInfo.SoundID, -1);
    // Callers may pass on the result of a play that failed, so stopping an info whose ids are -1
    // has to be accepted.
    manager->StopFX(info);
}

}  // namespace
