/*
 * Tests sound by listening: most tests play a steady tone through a SoundPlayer, let time pass and
 * measure what comes out, beside asking the player for its own account. A play is identified by
 * the id it returns, and stopping, muting and volume queries use that id or the sound's name.
 * Listen() moves time forward just as RunFor() does, so the durations of both add up in each test.
 * Later tests cover the music manager, which outlives scenes, and finally each sound in the
 * catalogue.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/sound/GlobalMusicManager.h"
#include "foundation/sound/SoundCatalogue.h"
#include "foundation/sound/SoundInfo.h"
#include "foundation/sound/SoundList.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "support/GameTest.h"
#include "support/Recording.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// MakePlayer() hands out a player that is ready to use. Its pool size sets how many plays can
// overlap, and with the default of 1 a second play needs the first one's source.
class SoundTest : public ListeningTest<GameTest> {
protected:
    // A player with one sound, "Hum", which unless told otherwise is a steady tone of ten seconds.
    SoundPlayer* MakePlayer(std::string_view fields = "", int poolSize = 1,
                            std::string_view clips = "sounds/LongTone.ogg") {
        // Written before the player is spawned, because its list refers to this file. Doubled
        // braces are literal ones to the formatter, and YAML accepts the trailing comma that empty
        // fields leave behind.
        WriteContent("Hum.yaml", fmt::format("{{type: SoundInfo, audioClips: [{}], {}}}", clips, fields));
        return Initialized(Spawn(fmt::format(R"(
SoundPlayer: {{soundLists: [List]}}
children:
  List:
    SoundList: {{standardAudioSource: templates/sound/FlatSource.yaml, poolSize: {}, sounds: [Hum.yaml]}}
)",
                                             poolSize)));
    }

    static SoundPlayer* Initialized(SceneObject* object) {
        auto* player = Need<SoundPlayer>(object);
        player->Initialize();
        return player;
    }

    // The steady tone's volume as heard over the next few frames, from 0 to 1.
    float HeardVolume() { return Listen(0.05f).Level() / 0.354f; }

    // Playback position of the first music source found playing, or -1 if none is.
    static float MusicTime() {
        for (AudioSource* source : GlobalMusicManager::Instance()->Object()->GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying()) return source->PlaybackTime();
        }
        return -1;
    }
};

TEST(RandomListTest, TheLastElementEndsEveryCycle) {
    const std::vector<char> source{'A', 'B', 'C'};
    RandomList<char> list(source);
    std::set<std::string> cycles;
    // Elements of a braced list are evaluated from left to right, so each string shows the order
    // of the draws. The first two elements change places between cycles, while C stays last.
    for (int i = 0; i < 40; ++i) cycles.insert({list.GetAny(), list.GetAny(), list.GetAny()});
    EXPECT_THAT(cycles, ElementsAre("ABC", "BAC"));
}

TEST_F(SoundTest, IdsStartAgainWhenTheyRunOut) {
    // The counter steps before it hands out an id, so the first is 2147483646. The next would be
    // 2147483647, the largest 32-bit int; it is not given out, and counting restarts at 0 with an
    // error. By the same rule a new player's first play has id 1.
    SoundEventIDGenerator ids(2147483645);
    EXPECT_THAT((std::vector{ids.GetID(), ids.GetID(), ids.GetID()}), ElementsAre(2147483646, 0, 1));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Current in use id is out of range, force to start at 0!"));
}

// A name that none of the lists has is a mistake, and logged with the name; no name, or all sources busy, is not.
TEST_F(SoundTest, APlayFailsWithoutItsNameOrAFreeSourceAndOnlyAnUnknownNameIsLogged) {
    SoundPlayer* player = MakePlayer("looping: true", 2);
    std::vector<std::string> started;
    SoundPlayer::OnSoundStarted.Add(this, [&](const std::string& name) { started.push_back(name); });

    // Names are matched by case, so "hum" does not find "Hum".
    EXPECT_EQ(player->Play("hum").SoundID, -1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("has no sound 'hum' in its lists")));
    EXPECT_EQ(player->Play("").SoundID, -1);
    // A looping sound has no length to report, hence -1, although the play succeeds.
    EXPECT_EQ(player->Play("Hum").ClipLength, -1);
    // The id is 2, so the two failed plays above used up none.
    EXPECT_EQ(player->Play("Hum").SoundID, 2);
    EXPECT_EQ(player->Play("Hum").SoundID, -1);
    EXPECT_THAT(started, ElementsAre("Hum", "Hum"));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    // Longer than the ten-second tone, so both plays must have gone round at least once.
    RunFor(11);
    EXPECT_TRUE(player->IsSoundPlaying(1) && player->IsSoundPlaying(2));
}

TEST_F(SoundTest, ASoundWithoutClipsDoesNotPlay) { EXPECT_EQ(MakePlayer("", 1, "")->Play("Hum").SoundID, -1); }

TEST_F(SoundTest, ListsFromElsewhereAreCopiedAndTriedInOrder) {
    // The same list is passed twice with two sources each. The player makes its own copies, so
    // plays 1 and 2 use the first, 3 and 4 the second, and the fifth finds no source. The original
    // gets no children.
    SoundList* original = Content::LoadTemplate<SoundList>("templates/sound/ExplosionSounds.yaml").Get();
    original->SetPoolSize(2);
    auto* player = SceneObject::Create("Player")->Add<SoundPlayer>();
    player->Initialize({original, original});

    for (int id : {1, 2, 3, 4, -1}) EXPECT_EQ(player->Play("SFX_Spaceship_Explosion").SoundID, id);
    EXPECT_EQ(original->Object()->ChildCount(), 0);

    player->Object()->Destroy();
    Step(2);
    EXPECT_EQ(Scenes::Find<AudioSource>(Inactive::Include), nullptr) << "sources that played elsewhere go too";
}

TEST_F(SoundTest, FadesAreLinearAndFollowTheirOwnClock) {
    SoundPlayer* player = MakePlayer("looping: true, fadeInTime: 2, fadeOutTime: 1, defaultVolume: 0.8");
    for (const bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled);
        Time::SetScale(0.5f);
        const float rate = unscaled ? 1 : 0.5f;
        const ActiveSoundInfo hum = unscaled ? player->PlayUnscaled("Hum", nullptr, Vec3(0), 0) : player->Play("Hum");
        RunFor(1);
        // Fading in to 0.8 takes 2 seconds. After one second the unscaled play is at 0.4; the
        // scaled one has seen only half a second and is at 0.2. Three seconds later both have had
        // their 2 seconds.
        EXPECT_NEAR(HeardVolume(), 0.4f * rate, 0.04f);
        RunFor(3);
        EXPECT_NEAR(HeardVolume(), 0.8f, 0.04f);

        Time::SetScale(0);
        // A fade of -1 means the sound's own fadeOutTime of 1 second. With time stopped, the
        // unscaled fade is half done after 0.5 seconds, while the scaled one has not moved from
        // 0.8.
        player->Stop(hum, -1, unscaled);
        RunFor(0.5f);
        EXPECT_NEAR(HeardVolume(), unscaled ? 0.4f : 0.8f, 0.04f);

        Time::SetScale(1);
        // Completes either fade. The only source must be free again before the second round can
        // play.
        RunFor(1.1f);
        EXPECT_FALSE(player->IsSoundPlaying(hum.SoundID));
        EXPECT_TRUE(Listen(0.2f).IsSilent());
    }
}

TEST_F(SoundTest, AStoppedPlayIsTrackedToTheEndOfTheFrameAndEndsOnce) {
    SoundPlayer* player = MakePlayer();
    std::vector<int> completed;
    player->OnSoundComplete.Add(this, [&](int id) { completed.push_back(id); });

    player->Stop(player->Play("Hum"));
    // The play has already been stopped in this frame; stopping it again must not lead to a second
    // completion event.
    player->StopAll();
    EXPECT_TRUE(player->IsSoundPlaying(1));
    Step();
    // A volume of -1 means that the id is no longer tracked.
    EXPECT_EQ(player->GetVolume(1), -1);

    player->Stop(player->Play("Hum"), 1);
    RunFor(0.5f);
    // Replaces the running fade, which has reached 0.5, with one of 2 seconds. It has to start
    // from the current volume: halfway through it gives 0.25, whereas starting over from full
    // volume would give 0.5.
    player->Stop(2, 2);
    RunFor(1);
    EXPECT_NEAR(player->GetVolume(2), 0.25f, 0.02f);
    RunFor(1.1f);
    EXPECT_THAT(completed, ElementsAre(1, 2));
}

TEST_F(SoundTest, TheStartDelayRunsInRealTime) {
    SoundPlayer* player = MakePlayer("delayAtStart: 0.5", 1, "sounds/Tone.ogg");
    Time::SetScale(0);
    // The reported length includes the delay: 0.5 plus a clip of 1 second. The play counts as
    // playing from the start, is first heard between 0.45 and 0.55 seconds, and is over between
    // 1.45 and 1.6, all with the time scale at 0.
    EXPECT_FLOAT_EQ(player->Play("Hum").ClipLength, 1.5f);
    EXPECT_TRUE(Listen(0.45f).IsSilent());
    EXPECT_TRUE(player->IsSoundPlaying("Hum"));
    EXPECT_FALSE(Listen(0.1f).IsSilent());
    RunFor(0.9f);
    EXPECT_TRUE(player->IsSoundPlaying("Hum"));
    RunFor(0.15f);
    EXPECT_FALSE(player->IsSoundPlaying("Hum"));
}

TEST_F(SoundTest, AMutedPlayGoesOnSilently) {
    SoundPlayer* player = MakePlayer();
    player->ToggleMute(true);
    const int id = player->Play("Hum").SoundID;
    EXPECT_TRUE(Listen(1).IsSilent());
    // One second of a ten-second clip is 0.1, so the position advances although nothing is heard.
    EXPECT_NEAR(player->GetNormalizedTime(id), 0.1f, 0.005f);
    player->ToggleMute(false);
    Step();
    EXPECT_NEAR(HeardVolume(), 1, 0.04f);

    player->MuteSound("Hum", 0.5f);
    RunFor(0.6f);
    EXPECT_TRUE(Listen(0.2f).IsSilent());
    player->UnMuteSound(id, -1);
    Step();
    EXPECT_NEAR(HeardVolume(), 1, 0.04f);
}

TEST_F(SoundTest, RecyclingAnEndedPlayLeavesTheNewerPlayOnItsSourceAlone) {
    SoundPlayer* player = MakePlayer("", 1, "sounds/Tone.ogg");
    const int older = player->Play("Hum").SoundID;
    int newer = -1;
    // Tries once per frame until the only source is free again, which is just after the clip of
    // one second ends.
    for (int frame = 0; frame < 70 && newer == -1; ++frame) {
        Step();
        newer = player->Play("Hum").SoundID;
    }
    // The older play must still be tracked at this point, or stopping it below would not test the
    // overlap of two plays on one source.
    ASSERT_TRUE(player->IsSoundPlaying(older));

    player->Stop(older, 0);
    RunFor(0.3f);
    EXPECT_FALSE(player->IsSoundPlaying(older));
    EXPECT_TRUE(player->IsSoundPlaying(newer));
    EXPECT_FALSE(Listen(0.1f).IsSilent());
}

TEST_F(SoundTest, ADestroyedSourceEndsItsPlayAndIsReplaced) {
    SoundPlayer* player = MakePlayer("looping: true");
    SceneObject* ship = SceneObject::Create("Ship");
    const int id = player->Play("Hum", ship, 2).SoundID;
    ship->Destroy();
    Step();
    // The source was destroyed together with the ship, so there is nothing left to fade: the play
    // has to end within two frames, not after a second.
    player->Stop(id, 1);
    Step(2);
    EXPECT_FALSE(player->IsSoundPlaying(id));

    // The pool allows a single source, so this is heard only if the lost one has been replaced.
    player->Play("Hum");
    Step();
    EXPECT_NEAR(HeardVolume(), 1, 0.04f);
}

TEST_F(SoundTest, MusicPausesAndResumesAtItsPlaceWhileTheGameStandsStill) {
    GlobalMusicManager* music = GlobalMusicManager::Instance();
    Time::SetScale(0);
    music->PlayMusicAtTime(SoundNames_Music::MainMusic, 0.5f);
    RunFor(3);
    const float time = MusicTime();

    music->PauseMusic(0.3f);
    music->ResumeMusic(0.3f);  // too early
    EXPECT_FALSE(Listen(0.35f).IsSilent());
    EXPECT_TRUE(Listen(2).IsSilent());

    music->ResumeMusic(0.1f);
    // Music resumes where it was when PauseMusic() was called, not 0.3 seconds later, where the
    // fade-out ended.
    EXPECT_NEAR(MusicTime(), time, 0.01f);
    EXPECT_GT(Listen(0.5f).Level(), 0.01f);

    Time::SetScale(1);
    music->StopMusic();
    RunFor(0.8f);
    // Stopped music, unlike paused music, has no place to resume from, so this does nothing.
    music->ResumeMusic(0);
    EXPECT_TRUE(Listen(0.5f).IsSilent());
}

TEST_F(SoundTest, MusicOutlastsScenesAndFollowsItsSwitch) {
    RuntimeDataManager::ToggleMusicMute(true);
    GlobalMusicManager::Instance()->PlayMusic(SoundNames_Music::MainMusic);
    EXPECT_TRUE(Listen(2).IsSilent());

    Scenes::Load("Empty");
    Step();
    GlobalMusicManager::Instance()->PlayMusic(SoundNames_Music::MainMusic);
    // Asking for the track that is already playing must not restart it: the position is still at
    // the 2 seconds that passed while muted, before the scene was loaded.
    EXPECT_NEAR(MusicTime(), 2, 0.05f);
    RuntimeDataManager::ToggleMusicMute(false);
    EXPECT_GT(Listen(0.2f).Level(), 0.01f);
}

TEST_F(SoundTest, TheTitleMusicTakesOverFromItsIntroUnnoticed) {
    GlobalMusicManager* music = GlobalMusicManager::Instance();
    music->PlayMusic(SoundNames_Music::TitleScreenMusicIntroOnly);
    RunFor(4);
    Recording difference = Listen(2);
    // Read before the loop below overwrites this recording with the difference.
    const float level = difference.Level();
    music->StopMusic();
    RunFor(1);

    music->PlayMusic(SoundNames_Music::TitleScreenMusicIntroOnly);
    RunFor(4);
    music->PlayMusicAtTime(SoundNames_Music::TitleScreenMusic, 0.086f);
    const Recording joined = Listen(2);
    // Both recordings cover seconds 4 to 6, the first from the intro alone, the second just after
    // the switch. If the two tracks line up, subtracting sample by sample nearly cancels them; a
    // shift in time would leave a strong remainder.
    for (size_t i = 0; i < joined.samples.size(); ++i) difference.samples[i] -= joined.samples[i];
    EXPECT_LT(difference.Level(), 0.15f * level);
}

// Every sound of every player in the catalogue, played through that player, and of every list there that code plays
// through a player of its own, so a new one is heard here as it is added.
TEST_F(SoundTest, EveryNamedSoundIsAudibleAndUnclipped) {
    using Portal = SoundNames_Portal;
    using Music = SoundNames_Music;
    const std::set<std::string> looping{Portal::PortalIdle.Text(), Music::MainMusic.Text(),
                                        Music::TitleScreenMusic.Text()};
    const std::vector<std::string> players = SoundCatalogue::Players();
    // Guards against a catalogue that finds too little, in which case the loops below would pass
    // without playing anything.
    ASSERT_THAT(players, testing::IsSupersetOf({SoundPlayers::Effects, SoundPlayers::Interface, SoundPlayers::Jingles,
                                                SoundPlayers::Music}));
    const std::vector<std::string> lists = SoundCatalogue::Lists();
    ASSERT_THAT(lists, testing::Contains("templates/sound/ExplosionSounds.yaml"));
    Spawn("{position: [0, 0, -200], AudioListener: {}}");

    const auto playEach = [&](const std::string& file, SoundPlayer* player, const auto& sounds) {
        EXPECT_THAT(sounds, testing::Not(testing::IsEmpty())) << file;
        for (const auto& sound : sounds) {
            const std::string& name = sound->Name();
            SCOPED_TRACE(fmt::format("{}: {}", file, name));
            const ActiveSoundInfo play = player->Play(name);
            EXPECT_EQ(play.IsLooping, looping.contains(name));
            // The highest peak within three seconds must lie between 0.05 and 0.7, so both an
            // inaudible sound and one close to clipping fail.
            const float peak = Listen(3).Peak();
            EXPECT_GT(peak, 0.05f);
            EXPECT_LT(peak, 0.7f);
            // Stops without a fade and waits, so that the tail of one sound does not count towards
            // the peak of the next.
            player->Stop(play, 0);
            RunFor(0.2f);
        }
    };
    for (const std::string& file : players) {
        playEach(file, Initialized(Content::LoadTemplate(file).Instantiate()), SoundCatalogue::SoundsOf(file));
    }
    for (const std::string& file : lists) {
        // A list cannot play by itself, so it gets a bare player, and Initialize() hands it over,
        // as no list is named in the player's content.
        auto* player = Need<SoundPlayer>(Spawn("SoundPlayer: {}"));
        SoundList* list = Content::LoadTemplate<SoundList>(file).Instantiate(player->Object());
        player->Initialize({list});
        playEach(file, player, list->Sounds());
    }
}

}  // namespace
