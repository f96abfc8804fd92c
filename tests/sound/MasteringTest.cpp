#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/audio/AudioOutput.h"
#include "engine/content/Content.h"
#include "engine/core/TemporaryFolder.h"
#include "foundation/sound/SoundPlayer.h"
#include "playtest/Listening.h"
#include "playtest/Playtest.h"
#include "playtest/Script.h"
#include "sound/Loudness.h"
#include "support/GameTest.h"
#include "support/Recording.h"

// The mix as a player hears it: every sound of the catalogue at its default volume, and whole battles, rendered
// through the real mixer and measured after EBU R128.
namespace {

constexpr int Rate = AudioOutput::LoopbackSampleRate;

// What a player must notice in a battle.
const std::vector<std::string> Notable{"SFX_Planet_Captured",
                                       "SFX_Planet_Captured_AI",
                                       "SFX_Planet_Lost",
                                       "SFX_Reinforcement_Appears",
                                       "SFX_Planet_Explosion",
                                       "SFX_Victory",
                                       "SFX_Defeat"};
constexpr std::string_view ShipExplosion = "SFX_Spaceship_Explosion";

struct Heard {
    std::string name;
    bool isMusic = false;  // a piece that loops
    bool isEffect = true;
    bool isCrowd = false;  // heard by the dozen, from the list that the spaceship groups play from
    Recording recording;
};

class MasteringTest : public ListeningTest<GameTest> {
protected:
    // Each play of a sound by itself; a sound with several clips is played once for each.
    std::vector<Heard> HearCatalogue() {
        std::set<std::string> crowd;
        const std::string crowdList = Content::ReadText("templates/sound/ExplosionSounds.yaml").value_or("");
        for (const std::string& sound : Content::List("sounds", ".yaml")) {
            if (crowdList.find(sound) != std::string::npos) crowd.insert(sound);
        }
        std::vector<Heard> heardSounds;
        for (const std::string& path : Content::List("sounds", ".yaml")) {
            const std::string text = Content::ReadText(path).value_or("");
            auto* player = Spawn(fmt::format(R"(
SoundPlayer: {{soundLists: [List]}}
children:
  List:
    SoundList: {{standardAudioSource: templates/sound/FlatSource.yaml, poolSize: 1, sounds: [{}]}}
)",
                                             path))
                               ->Get<SoundPlayer>();
            player->Initialize();
            const std::string name = std::filesystem::path(path).stem().string();
            size_t clips = 0;
            for (size_t at = text.find(".ogg"); at != std::string::npos; at = text.find(".ogg", at + 1)) ++clips;
            for (size_t clip = 0; clip < clips; ++clip) {
                const ActiveSoundInfo play = player->Play(name);
                const bool isEffect = !path.starts_with("sounds/music/");
                const bool isMusic = !isEffect && play.ClipLength < 0;
                // A loop is heard for a while; the music for all of its length.
                const float seconds = play.ClipLength > 0 ? play.ClipLength + 0.3f : isMusic ? 170.0f : 12.0f;
                heardSounds.push_back({name, isMusic, isEffect, crowd.contains(path), Listen(seconds)});
                player->Stop(play);
                RunFor(0.5f);
            }
            player->Object()->Destroy();
            Step();
        }
        return heardSounds;
    }
};

TEST_F(MasteringTest, EverySoundIsCleanStartsAtOnceAndCarriesOnASmallSpeaker) {
    const std::vector<Heard> catalogue = HearCatalogue();
    const auto music = std::ranges::find(catalogue, std::string("Music"), &Heard::name);
    ASSERT_NE(music, catalogue.end());
    const double musicLoudness = Loudness::Of(music->recording.samples, Rate).integrated;
    for (const Heard& heard : catalogue) {
        SCOPED_TRACE(heard.name);
        const std::vector<float>& samples = heard.recording.samples;
        const Loudness loudness = Loudness::Of(samples, Rate);
        const double high = Energy(HighPassed(samples, Rate, 8000)) / Energy(samples);
        const double low = Energy(LowPassed(samples, Rate, 250)) / Energy(samples);
        const double onSpeaker = Loudness::Of(HighPassed(samples, Rate, 300), Rate).integrated;
        fmt::print(
            "{:28} {:6.1f} LUFS {:6.1f} LUFS max momentary {:5.1f} dBTP  {:4.1f} LU on a small speaker  "
            "{:2.0f}% below 250 Hz  {:4.1f}% above 8 kHz  {:2.0f} ms before it starts\n",
            heard.name, loudness.integrated, loudness.LoudestMomentary(), loudness.truePeak,
            loudness.integrated - onSpeaker, 100 * low, 100 * high, 1000 * LeadingSilence(samples, Rate));

        EXPECT_LE(loudness.truePeak, -1);
        EXPECT_LT(high, 0.1) << "calm and luminous, never harsh";
        if (heard.isMusic) {
            EXPECT_NEAR(loudness.integrated, -16, 1);
        } else if (heard.isEffect) {
            EXPECT_LE(LeadingSilence(samples, Rate), 0.01);
        }
        if (heard.name == ShipExplosion) {
            EXPECT_GE(loudness.LoudestMomentary(), musicLoudness - 6) << "a single one is heard over the music";
        }
        // The buttons and switches above all, but every effect that plays alone, such as a portal's, is heard on a
        // phone; only the ships' explosions, heard by the dozen, may keep their rumble.
        if (heard.isEffect && !heard.isCrowd) {
            EXPECT_LE(loudness.integrated - onSpeaker, 4);
        }
    }
}

// Two minutes of a campaign level that the bot plays: as a whole, with the effects muted and with the music muted. The
// seed plays one battle, sound for sound, whatever is muted. The effects are measured alone, since in the mix the rest
// gives way to what must be noticed. The jingles that end a battle play with the music.
struct Battle {
    std::vector<float> mix;
    std::vector<float> music;
    std::vector<float> effects;
    std::vector<Listening::Start> starts;
};

Battle HearBattle(int level, uint32_t seed) {
    const auto hear = [&](std::string_view muted) {
        const Vocabulary words;
        const TemporaryFolder data;
        Playtest::Options options;
        options.game.engine.seed = seed;
        options.game.engine.contentFolders = {Content::FindFolder()};
        options.dataFolder = data.Path();
        options.listens = true;
        std::istringstream script(fmt::format("{}start campaign {}\nbot on\nwait 120\n",
                                              muted.empty() ? "" : fmt::format("store {} 1\n", muted), level));
        Playtest playtest(words, options);
        for (const ScriptLine& line : ReadScript(script, "battle", words)) playtest.Play(line);
        std::pair heard{playtest.Heard()->Samples(), playtest.Heard()->Starts()};
        playtest.Finish();
        return heard;
    };
    Battle battle;
    std::tie(battle.mix, battle.starts) = hear("");
    std::vector<Listening::Start> musicStarts;
    std::vector<Listening::Start> effectStarts;
    std::tie(battle.music, musicStarts) = hear("sfxMuted");
    std::tie(battle.effects, effectStarts) = hear("musicMuted");
    EXPECT_EQ(battle.music.size(), battle.mix.size());
    EXPECT_EQ(battle.effects.size(), battle.mix.size());
    EXPECT_EQ(musicStarts, battle.starts) << "muting the effects changes the battle";
    EXPECT_EQ(effectStarts, battle.starts) << "muting the music changes the battle";
    battle.music.resize(battle.mix.size());
    battle.effects.resize(battle.mix.size());
    return battle;
}

class BattleMixTest : public testing::TestWithParam<std::pair<int, uint32_t>> {};

// The levels and seeds that the mix was tuned on: a light battle, a defeat, a battle with two reinforcements and one
// with five planets' explosions and a victory, and three heavier ones, with a reinforcement and a planet's explosion
// among two hundred ships' explosions, a victory, and many captures and losses. docs/sound.md gives the figures of
// others, kept apart from tuning.
INSTANTIATE_TEST_SUITE_P(Tuned, BattleMixTest,
                         testing::Values(std::pair{8, 1U}, std::pair{14, 3U}, std::pair{10, 2U}, std::pair{28, 4U}));
INSTANTIATE_TEST_SUITE_P(Heavy, BattleMixTest,
                         testing::Values(std::pair{30, 4U}, std::pair{21, 4U}, std::pair{18, 4U}));
// Battles that were not looked at while the mix was first tuned; they run only when asked for, with
// --gtest_also_run_disabled_tests. Their levels were not tuned on either, but for level 20, heard with seed 5 in an
// earlier round.
INSTANTIATE_TEST_SUITE_P(DISABLED_HeldOut, BattleMixTest,
                         testing::Values(std::pair{24, 1U}, std::pair{17, 1U}, std::pair{15, 3U}, std::pair{20, 4U},
                                         std::pair{23, 3U}, std::pair{16, 8U}, std::pair{29, 8U}));
// Further battles of levels in neither set above, measured once the mix was done.
INSTANTIATE_TEST_SUITE_P(DISABLED_Unseen, BattleMixTest,
                         testing::Values(std::pair{25, 7U}, std::pair{12, 5U}, std::pair{26, 2U}, std::pair{19, 6U},
                                         std::pair{27, 3U}, std::pair{22, 1U}));
// Battles named before the mix's peaks were held under -1 dBTP, and heard only once that was done: levels that no set
// above plays, and others with seeds that none of them uses.
INSTANTIATE_TEST_SUITE_P(DISABLED_Fresh, BattleMixTest,
                         testing::Values(std::pair{9, 2U}, std::pair{11, 6U}, std::pair{13, 4U}, std::pair{30, 7U},
                                         std::pair{19, 3U}, std::pair{24, 6U}, std::pair{27, 9U}));
// Named once the fresh battles had been heard, as a second set that nothing was tuned on, and heard once.
INSTANTIATE_TEST_SUITE_P(DISABLED_Later, BattleMixTest,
                         testing::Values(std::pair{13, 8U}, std::pair{11, 2U}, std::pair{9, 5U}, std::pair{19, 9U},
                                         std::pair{30, 2U}, std::pair{21, 6U}, std::pair{17, 5U}));

TEST_P(BattleMixTest, IsMasteredAndWhatMattersStandsOutOfTheMusic) {
    const Battle battle = HearBattle(GetParam().first, GetParam().second);
    const Loudness mix = Loudness::Of(battle.mix, Rate);
    const Loudness music = Loudness::Of(battle.music, Rate);
    const Loudness effects = Loudness::Of(battle.effects, Rate);
    fmt::print("battle: {:.1f} LUFS, {:.1f} dBTP; music {:.1f} LUFS\n", mix.integrated, mix.truePeak, music.integrated);
    EXPECT_NEAR(mix.integrated, -16, 1.5);
    EXPECT_LE(mix.truePeak, -1);

    std::ifstream jingleList(Content::FindFolder() + "/templates/sound/JinglePlayer.yaml");
    const std::string jingles{std::istreambuf_iterator<char>(jingleList), {}};
    ASSERT_THAT(jingles, testing::HasSubstr("/SFX_Defeat.yaml"));
    bool wasNoticed = false;
    for (const Listening::Start& start : battle.starts) {
        constexpr double Moment = 1.5;
        const bool isHeardToTheEnd = start.seconds + Moment <= static_cast<double>(battle.mix.size()) / 2 / Rate;
        if (std::ranges::find(Notable, start.name) == Notable.end() || !isHeardToTheEnd) continue;
        // Against the music that led up to it, and whatever else played meanwhile: the ships' explosions above all.
        const bool isJingle = jingles.find("/" + start.name + ".yaml") != std::string::npos;
        const double event = (isJingle ? music : effects).LoudestMomentary(start.seconds, start.seconds + Moment);
        const double around = music.ShortTermUntil(start.seconds);
        const double before = effects.ShortTermUntil(start.seconds);
        fmt::print("{:7.1f} s {:26} {:6.1f} LUFS over music at {:6.1f} and effects at {:6.1f}: {:+5.1f} LU to spare\n",
                   start.seconds, start.name, event, around, before, std::min(event - around - 3, event - before));
        EXPECT_GE(event, around + 3) << start.name << " at " << start.seconds << " s";
        EXPECT_GE(event, before) << start.name << " at " << start.seconds << " s";
        wasNoticed = true;
    }
    EXPECT_TRUE(wasNoticed);
}

}  // namespace
