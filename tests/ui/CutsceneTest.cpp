#include <gmock/gmock.h>

#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typesetter.h"
#include "engine/video/TheoraDecoder.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/sound/GlobalMusicManager.h"
#include "platform/StoredSettings.h"
#include "support/Corpus.h"
#include "support/ScreenControls.h"
#include "ui/SubtitleFileRules.h"
#include "ui/cutscenes/CutsceneConfigManager.h"
#include "ui/cutscenes/CutsceneController.h"
#include "ui/cutscenes/SubtitlesController.h"

using namespace VX::Cutscene;
using Subtitles::SubtitleEntry;
using Subtitles::SubtitlesParser;
using testing::ElementsAre;
using testing::StartsWith;
using ZQ::Base::Language::ZQBaseLanguage;

namespace {

TEST(SubtitlesParserTest, ReadsEntriesAndPassesOverWhatDoesNotFit) {
    const std::pair<std::string, std::vector<SubtitleEntry>> cases[] = {
        {"1\n00:00:01,000 --> 00:00:03,500\nHello\nworld\n\n", {{1, 3.5, "Hello\nworld"}}},
        {"\xef\xbb\xbf"
         "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\nB\r\n\r\n2\r\n01:02:03,250 --> 23:59:59,000\r\nC",
         {{1, 2, "A\nB"}, {3723.25, 86399, "C"}}},
        {"1\n24:00:00,000 --> 00:00:02,000\nA\n\n2\n00:00:01,000 --> 00:60:00,000\nB\n\n3\n00:00:05,000 --> "
         "00:00:06,000\nC",
         {{5, 6, "C"}}},
        {"00:00:01,000 --> 00:00:02,000\nNo number\n\n2\n0:00:01.000 -> 00:00:02,000\nMisspelt", {}},
        {"1\n00:00:01,000 --> 00:00:02,000\n" + std::string(1'000'000, 'a'), {{1, 2, std::string(1'000'000, 'a')}}},
    };
    for (const auto& [file, entries] : cases)
        EXPECT_TRUE(SubtitlesParser::ParseSrt(file) == entries) << file.substr(0, 80);
}

TEST(SubtitlesParserTest, KeepsItsRulesOnTheFuzzersCorpus) {
    ExpectRulesHoldOnCorpus("ui/subtitle-corpus", BrokenSubtitleFileRule);
}

class CutsceneTest : public ScreenControlsTest {
protected:
    // Level 1 has a film, and level 2 one that goes missing once it has been loaded.
    void OpenScreen() {
        WriteContent("settings/CutsceneConfigManager.yaml", R"(
type: CutsceneConfigManager
_cutscenes:
  - {levelIndex: 1, videoClip: videos/LastWorld.ogv}
  - {levelIndex: 2, videoClip: videos/Missing.ogv}
)");
        WriteContent("videos/Missing.ogv", Content::ReadText("videos/LastWorld.ogv").value());
        StartWithHooks();
        screen = Spawn("template: templates/story/Cutscene.yaml");
        std::filesystem::remove(Content::FullPath("videos/Missing.ogv").value());
        GlobalMusicManager::Instance()->PlayMusic("Music");
        RunFor(1);
    }
    bool TryStart(int level) {
        return CutsceneController::Instance()->TryStartCutscene(level, [this] { ++finishes; });
    }

    static bool IsMusicPlaying() {
        return std::ranges::any_of(GlobalMusicManager::Instance()->Object()->GetAllInChildren<AudioSource>(),
                                   [](const AudioSource* source) { return source->IsPlaying(); });
    }

    Ref<SceneObject> screen;
    int finishes = 0;
};

TEST_F(CutsceneTest, ALevelWithoutAFilmStartsAtOnce) {
    OpenScreen();
    EXPECT_FALSE(TryStart(3));
    EXPECT_EQ(finishes, 1);

    screen->Destroy();
    Step();
    EXPECT_EQ(CutsceneController::Instance(), nullptr);
}

TEST_F(CutsceneTest, AMissingFilmStillStartsTheLevelWithItsMusic) {
    OpenScreen();
    EXPECT_TRUE(TryStart(2));
    RunFor(2.5f);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Video player error: ")));
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(IsMusicPlaying());
    EXPECT_FALSE(Data::CutscenesData().HasPlayedCutscene(2));
}

TEST_F(CutsceneTest, ClosingAtAnyMomentFinishesOnceWithTheMusicBack) {
    OpenScreen();
    for (const float seconds : {0.0f, 0.5f, 2.0f}) {  // in the first fade, in the music's fade, and in the film
        finishes = 0;
        TryStart(1);
        RunFor(seconds);
        EXPECT_EQ(IsMusicPlaying(), seconds < 1);
        Tap("CutsceneScreen");
        Tap("CutsceneClose");
        Tap("CutsceneScreen");
        EXPECT_THAT(Controls(), ElementsAre("CutsceneScreen"));
        EXPECT_EQ(finishes, 0);

        RunFor(3);
        EXPECT_EQ(finishes, 1) << seconds;
        EXPECT_TRUE(IsMusicPlaying()) << seconds;
        EXPECT_THAT(Controls(), ElementsAre());
    }
}

TEST_F(CutsceneTest, TheFilmsSoundFollowsTheEffectsSwitch) {
    RuntimeDataManager::ToggleSFXMute(true);
    OpenScreen();
    EXPECT_TRUE(screen->GetInChildren<AudioSource>()->IsMuted());
    RuntimeDataManager::ToggleSFXMute(false);
    EXPECT_FALSE(screen->GetInChildren<AudioSource>()->IsMuted());
}

TEST_F(CutsceneTest, SubtitlesOnlyMoveForward) {
    OpenScreen();
    auto* subtitles = screen->GetInChildren<Subtitles::SubtitlesController>();
    subtitles->LoadSubtitles(
        "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> 00:00:04,000\nB\n\n"
        "3\n00:00:05,000 --> 00:00:06,000\nC\n\n4\n00:00:07,000 --> 00:00:08,000\nD",
        false);
    const std::pair<double, const char*> steps[] = {{0.5, ""},  {1, "A"},  {2, "A"}, {2.5, ""},
                                                    {5.5, "C"}, {3.5, ""}, {7, "D"}};
    for (const auto& [time, text] : steps) {
        subtitles->Execute(time);
        EXPECT_EQ(subtitles->Object()->FindDescendant("Words")->Get<Text>()->String(), text) << time;
    }
}

// The films have no voice, so a player without subtitles could not follow the story: they are on in every language.
TEST_F(CutsceneTest, TheStoreHasSubtitlesOnInEveryLanguageAndSurvivesDamage) {
    for (const char* locale : {"en_US", "en_GB", "en_AU", "de_DE", "ja_JP"}) {
        game.conditions.locale = locale;
        Restart();
        EXPECT_TRUE(Data::DataManager().AreSubtitlesEnabled()) << locale;
    }
    StoredSettings::SetInt("DataManager__areSubtitlesEnabled", 2);
    EXPECT_FALSE(Data::DataManager().AreSubtitlesEnabled());

    StoredSettings::SetString("CutscenesData", "{\"_playedCutscenes\":[7,");
    for (const int level : {1, 4, 1}) Data::CutscenesData().AddPlayedCutscene(level);
    EXPECT_EQ(StoredSettings::GetString("CutscenesData"), "{\"_playedCutscenes\":[1,4]}");
}

TEST_F(CutsceneTest, EachFilmIsWholeAndSubtitledInEveryLanguage) {
    const auto films = Content::Load<Configuration::CutsceneConfigManager>("settings/CutsceneConfigManager.yaml");
    for (const int level : {1, 15, 30}) {
        const Configuration::CutsceneConfig* film = films->TryGetCutsceneData(level);
        ASSERT_NE(film, nullptr);
        const TheoraDecoder video(Content::ReadText(film->VideoClip.path).value());
        EXPECT_TRUE(video.HasSound());

        bool isRightToLeft = false;
        const auto english =
            SubtitlesParser::ParseSrt(film->GetSubtitlesForLanguage(ZQBaseLanguage::English, isRightToLeft));
        ASSERT_FALSE(english.empty());
        for (const ZQBaseLanguage language : EnumValues<ZQBaseLanguage>()) {
            SCOPED_TRACE(film->VideoClip.path + " in " + std::string(EnumName(language)));
            EXPECT_EQ(std::ranges::count(film->Subtitles, language, &Configuration::SubtitlesConfig::Language), 1);
            const auto entries = SubtitlesParser::ParseSrt(film->GetSubtitlesForLanguage(language, isRightToLeft));
            EXPECT_EQ(isRightToLeft, language == ZQBaseLanguage::Arabic);
            EXPECT_EQ(entries.size(), english.size());
            for (const SubtitleEntry& entry : entries) {
                EXPECT_LT(entry.EndTime, video.Length());
                EXPECT_FALSE(Typesetter::Shape(entry.Text, {})->hasMissingGlyphs) << entry.Text;
            }
        }
    }
}

}  // namespace
