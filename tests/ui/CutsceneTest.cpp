/*
 * Runs the subtitle parser on small texts and on a corpus, then plays story films on the cutscene
 * screen and checks caption, music, controls and stored data. A fixture test first opens a screen,
 * either through OpenScreen, which writes its own two-film settings, or through OpenTheGamesFilms,
 * which takes the game's settings and loads its texts. TryStart then begins a film and counts its
 * end callback in finishes. RunFor moves time on in seconds, while RunFilmTo follows the film's
 * own clock. Caption, TypedIn and PlateInsets read the outcome from what is on screen at that
 * moment.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Translation.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextDirection.h"
#include "engine/ui/Typesetter.h"
#include "engine/video/TheoraDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/sound/GlobalMusicManager.h"
#include "framework/language/ZQBaseLanguageManager.h"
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
using ZQ::Base::Language::ZQBaseLanguageManager;

namespace {

TEST(SubtitlesParserTest, ReadsEntriesAndPassesOverWhatDoesNotFit) {
    // In order: a plain entry; a byte order mark, CRLF line ends and a last entry with no blank
    // line after it; times out of range; a missing number and a misspelt time line; a very long
    // line. 01:02:03,250 is 3600 + 120 + 3.25 = 3723.25 seconds. Hour 24 and minute 60 cost only
    // their own entries, so the third still comes through. The byte order mark is a literal of its
    // own because a hex escape takes in every hex digit after it and would swallow the entry's
    // number.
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
    // The failure message is cut to 80 bytes, or the million-character case would flood the log.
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
        // The file has to exist while the screen is spawned and goes away before a test can start
        // it, so the failure comes from the player during a cutscene and not from the loading.
        WriteContent("videos/Missing.ogv", Content::ReadText("videos/LastWorld.ogv").value());
        StartWithHooks();
        screen = Spawn("template: templates/story/Cutscene.yaml");
        std::filesystem::remove(Content::FullPath("videos/Missing.ogv").value());
        // Music has to be playing beforehand, as the tests judge a cutscene by whether it stops
        // and comes back.
        GlobalMusicManager::Instance()->PlayMusic("Music");
        RunFor(1);
    }
    bool TryStart(int level) {
        // The callback is counted rather than flagged, so that a second run for the same film
        // shows up.
        return CutsceneController::Instance()->TryStartCutscene(level, [this] { ++finishes; });
    }

    static bool IsMusicPlaying() {
        // One playing source is enough, and music that is still fading out counts as playing.
        return std::ranges::any_of(GlobalMusicManager::Instance()->Object()->GetAllInChildren<AudioSource>(),
                                   [](const AudioSource* source) { return source->IsPlaying(); });
    }

    // The game's own films and subtitles, in the language of `locale`, with the game's texts loaded.
    void OpenTheGamesFilms(std::string_view locale) {
        game.conditions.locale = locale;
        StartWithHooks();
        screen = Spawn("template: templates/story/Cutscene.yaml");
        ZQBaseLanguageManager::Instance()->LoadModuleLanguage(GameLanguageModule);
        RunFor(1);
        // Caption depends on Translate, so the texts must be in before a film starts. A failed
        // ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(ZQBaseLanguageManager::Instance()->IsModuleLanguageLoaded(GameLanguageModule));
    }
    // From a start or within the film.
    void RunFilmTo(double seconds) {
        const VideoPlayer* player = screen->GetInChildren<VideoPlayer>();
        // A film needs some frames to start, so up to 60 are allowed; one that never starts fails
        // the assertion below instead of looping for ever. The second loop stops on the first
        // frame at or past the given time and cannot go back, so calls within one film must use
        // rising times.
        for (int frame = 0; !player->IsPlaying() && frame < 60; ++frame) Step();
        while (player->IsPlaying() && player->PlaybackTime() < seconds) Step();
        ASSERT_TRUE(player->IsPlaying()) << "the film ended before " << seconds << " s";
    }
    // What the film's caption shows now, the speaker first; nothing when it is down.
    std::vector<std::string> Caption() const {
        std::vector<std::string> texts = UIInspector::Texts();
        // The inspector lists the texts on screen, including the label of the subtitle switch when
        // the controls are up. With that taken out, any other stray text makes an ElementsAre
        // check fail.
        std::erase(texts, Translate("Subtitles"));
        return texts;
    }
    // How many of the caption's glyphs are painted, and of how many.
    std::pair<int, int> TypedIn() const {
        SceneObject* words = screen->FindDescendant("Words");
        Text* text = Need<Text>(words);
        const auto& glyphs = text->FitInto(Need<RectLayout>(words)->Size()).shaped->glyphs;
        const int shown = text->VisibleCharacters();
        // Glyphs and characters need not match one to one, since shaping can join letters, so each
        // glyph is judged by the character it comes from. With 5 visible characters, glyphs of
        // characters 0 to 4 count as painted. A negative count means no limit, and then all glyphs
        // are painted.
        const auto painted = std::ranges::count_if(glyphs, [&](const auto& glyph) { return glyph.character < shown; });
        return {static_cast<int>(shown < 0 ? std::ssize(glyphs) : painted), static_cast<int>(std::ssize(glyphs))};
    }
    // How far the caption's plate stands in from the film's left and right edges.
    std::pair<float, float> PlateInsets() const {
        const auto film = Need<RectLayout>(screen->FindDescendant("FilmSubtitles"))->WorldCorners();
        const auto plate = Need<RectLayout>(screen->FindDescendant("Plate"))->WorldCorners();
        // Corner 0 lies on the left edge and corner 2 on the right. A film from 0 to 100 with a
        // plate from 10 to 60 gives {10, 40}, so the smaller number tells which side the plate
        // stands on.
        return {plate[0].x - film[0].x, film[2].x - plate[2].x};
    }

    Ref<SceneObject> screen;
    int finishes = 0;
};

TEST_F(CutsceneTest, ALevelWithoutAFilmStartsAtOnce) {
    OpenScreen();
    // The answer is false, yet the callback has already run when the call returns: no frame passes
    // before the count is read.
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
    // The callback runs although no picture could be shown, but the level is not recorded as
    // played.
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
        // At 0 and 0.5 s the music is still on and at 2 s it is off, so the closes start from
        // different states.
        EXPECT_EQ(IsMusicPlaying(), seconds < 1);
        Tap("CutsceneScreen");
        Tap("CutsceneClose");
        // A tap after the close must not bring the controls back, and the end callback must wait
        // for the closing to run its course.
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
    // Set before the screen opens to check the state it starts in; the second switch then has to
    // reach the open screen without a frame in between.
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
    // Both ends of an entry belong to it: A still shows at 2 and D already at 7. Going from 2.5 to
    // 5.5 jumps over B, and stepping back to 3.5, inside B's time, shows nothing because entries
    // once passed do not return. The later D still comes.
    const std::pair<double, const char*> steps[] = {{0.5, ""},  {1, "A"},  {2, "A"}, {2.5, ""},
                                                    {5.5, "C"}, {3.5, ""}, {7, "D"}};
    for (const auto& [time, text] : steps) {
        subtitles->Execute(time);
        EXPECT_EQ(Need<Text>(subtitles->Object()->FindDescendant("Words"))->String(), text) << time;
    }
}

// The films have no voice, so a player without subtitles could not follow the story: they are on in every language.
TEST_F(CutsceneTest, TheStoreHasSubtitlesOnInEveryLanguageAndSurvivesDamage) {
    for (const char* locale : {"en_US", "en_GB", "en_AU", "de_DE", "ja_JP"}) {
        game.conditions.locale = locale;
        Restart();
        EXPECT_TRUE(Data::DataManager().AreSubtitlesEnabled()) << locale;
    }
    // A stored value that is neither 0 nor 1 reads as off.
    StoredSettings::SetInt("DataManager__areSubtitlesEnabled", 2);
    EXPECT_FALSE(Data::DataManager().AreSubtitlesEnabled());

    // The text breaks off in the middle of its list. Nothing of it is salvaged, so 7 is gone, and
    // the levels added afterwards are kept in order, with the repeated 1 stored once.
    StoredSettings::SetString("CutscenesData", "{\"_playedCutscenes\":[7,");
    for (const int level : {1, 4, 1}) Data::CutscenesData().AddPlayedCutscene(level);
    EXPECT_EQ(StoredSettings::GetString("CutscenesData"), "{\"_playedCutscenes\":[1,4]}");
}

// The picture holds no words, so the caption is all a player reads: each line of their own language at its time, typed
// in under the speaker's name in it, and nothing between the lines. English players see it too.
TEST_F(CutsceneTest, TheNarrationComesInThePlayersLanguageAtItsTimes) {
    const struct {
        const char* locale;
        ZQBaseLanguage language;
        const char* speaker;
    } cases[] = {
        {"en_US", ZQBaseLanguage::English, "ONA BRISK"},       {"en_GB", ZQBaseLanguage::EnglishGB, "ONA BRISK"},
        {"de_DE", ZQBaseLanguage::German, "ONA BRISK"},        {"ru_RU", ZQBaseLanguage::Russian, "ОНА БРИСК"},
        {"ja_JP", ZQBaseLanguage::Japanese, "オナ・ブリスク"}, {"ar_EG", ZQBaseLanguage::Arabic, "أونا بريسك"},
    };
    // Reads the same settings the screen uses, so the expected lines and times come from the
    // content itself; only the speakers' names are written out above.
    const auto narration = [](ZQBaseLanguage language, bool& isRightToLeft) {
        const auto films = Content::Load<Configuration::CutsceneConfigManager>("settings/CutsceneConfigManager.yaml");
        return SubtitlesParser::ParseSrt(
            films->TryGetCutsceneData(1)->GetSubtitlesForLanguage(language, isRightToLeft));
    };
    bool isEnglishRightToLeft = false;
    const auto english = narration(ZQBaseLanguage::English, isEnglishRightToLeft);
    ASSERT_EQ(english.size(), 4);
    // Holds the whole narration of each language that is not English. A failed insert means that
    // two languages share one text, such as a copy that was never translated.
    std::set<std::string> otherLanguages;
    for (const auto& [locale, language, speaker] : cases) {
        SCOPED_TRACE(locale);
        OpenTheGamesFilms(locale);
        bool isRightToLeft = false;
        const auto lines = narration(language, isRightToLeft);
        ASSERT_EQ(lines.size(), 4);
        if (!ZQ::Base::Language::ZQBaseLanguageExtension::IsEnglish(language)) {
            std::string text;
            for (size_t index = 0; index < lines.size(); ++index) {
                EXPECT_NE(lines[index].Text, english[index].Text) << "its own words, not the English ones";
                text += lines[index].Text + "\n";
            }
            EXPECT_TRUE(otherLanguages.insert(text).second) << "its own words, not another language's";
        }

        TryStart(1);
        for (const SubtitleEntry& line : lines) {
            // Each line is looked at three times: 0.2 s before its start, when the caption must be
            // down; 0.1 s after it, when only part is typed; and halfway, when it must be whole.
            // The first look needs a gap of more than 0.2 s after the line before.
            RunFilmTo(line.StartTime - 0.2);
            EXPECT_THAT(Caption(), ElementsAre());
            RunFilmTo(line.StartTime + 0.1);
            const auto [typed, all] = TypedIn();
            EXPECT_GT(typed, 0);
            EXPECT_LT(typed, all) << "typed in, not shown at once";
            RunFilmTo((line.StartTime + line.EndTime) / 2);
            EXPECT_THAT(Caption(), ElementsAre(speaker, WithDirection(line.Text, isRightToLeft)));
            EXPECT_EQ(TypedIn(), std::pair(all, all)) << "whole by the line's middle";
        }
        // Measured while the last line is still up. Left-to-right text puts the plate nearer the
        // left edge, Arabic nearer the right.
        const auto [left, right] = PlateInsets();
        EXPECT_EQ(left < right, !isRightToLeft) << "the plate stands where the lines begin";
        screen->Destroy();
    }
}

// Off, no word of the narration shows, until the switch is turned on again; and it stays as the player left it.
TEST_F(CutsceneTest, TheSubtitleSwitchHidesTheWholeCaptionAndIsKept) {
    OpenTheGamesFilms("en_US");
    TryStart(1);
    RunFilmTo(7);
    EXPECT_THAT(Caption(), ElementsAre("ONA BRISK", "Then came Tarek Volund and his rebel fleet."));
    Tap("CutsceneScreen");
    Tap("CutsceneSubtitles");
    EXPECT_THAT(Caption(), ElementsAre());
    // At 12 s another line is due, so this shows that the switch holds for later lines and not
    // just for the one it took down.
    RunFilmTo(12);
    EXPECT_THAT(Caption(), ElementsAre());
    // The default of 1 makes a value that was never stored fail the check.
    EXPECT_EQ(StoredSettings::GetInt("DataManager__areSubtitlesEnabled", 1), 0);

    // A new start reads the stored choice. Turning the switch on in the middle of a line must
    // bring up the line that is due at that moment, not wait for the next.
    OpenTheGamesFilms("en_US");
    TryStart(1);
    RunFilmTo(12);
    EXPECT_THAT(Caption(), ElementsAre());
    Tap("CutsceneScreen");
    Tap("CutsceneSubtitles");
    EXPECT_THAT(Caption(), ElementsAre("ONA BRISK", "One by one, our planets fell. Only one is left."));
}

TEST_F(CutsceneTest, EachFilmIsWholeAndSubtitledInEveryLanguage) {
    const auto films = Content::Load<Configuration::CutsceneConfigManager>("settings/CutsceneConfigManager.yaml");
    for (const int level : {1, 15, 30}) {
        const Configuration::CutsceneConfig* film = films->TryGetCutsceneData(level);
        ASSERT_NE(film, nullptr);
        const TheoraDecoder video(Content::ReadText(film->VideoClip.path).value());
        EXPECT_TRUE(video.HasSound());

        bool isRightToLeft = false;
        // English sets the number of entries that the other languages have to match.
        const auto english =
            SubtitlesParser::ParseSrt(film->GetSubtitlesForLanguage(ZQBaseLanguage::English, isRightToLeft));
        ASSERT_FALSE(english.empty());
        for (const ZQBaseLanguage language : EnumValues<ZQBaseLanguage>()) {
            SCOPED_TRACE(film->VideoClip.path + " in " + std::string(EnumName(language)));
            // Exactly one catches a missing language as well as one listed twice.
            EXPECT_EQ(std::ranges::count(film->Subtitles, language, &Configuration::SubtitlesConfig::Language), 1);
            const auto entries = SubtitlesParser::ParseSrt(film->GetSubtitlesForLanguage(language, isRightToLeft));
            // The flag is reused from one language to the next, so a lookup must also clear it
            // after Arabic.
            EXPECT_EQ(isRightToLeft, language == ZQBaseLanguage::Arabic);
            EXPECT_EQ(entries.size(), english.size());
            for (const SubtitleEntry& entry : entries) {
                // A line that ended with the film or later would be cut off. The glyph check finds
                // letters that no font at hand can draw.
                EXPECT_LT(entry.EndTime, video.Length());
                EXPECT_FALSE(Typesetter::Shape(entry.Text, {})->hasMissingGlyphs) << entry.Text;
            }
        }
    }
}

}  // namespace
