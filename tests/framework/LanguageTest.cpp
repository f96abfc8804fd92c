/*
 * Tests translation files from their bytes up to the texts on screen. The first tests feed strings
 * to ParseLanguageText and compare the entries and problems that come back. The fixture
 * LanguageThreadTest then runs a game in French, writes translation files into its content and
 * lets frames pass with Step, since a load completes only as frames go by. On it the tests check
 * the order of callbacks, the log, restarts in the middle of a read and the components that
 * translate a text.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/core/Translation.h"
#include "engine/ui/Text.h"
#include "framework/LanguageFileRules.h"
#include "framework/language/LanguageSnippet.h"
#include "framework/language/ZQBaseLanguageChecker.h"
#include "framework/language/ZQBaseLanguageManager.h"
#include "support/Corpus.h"
#include "support/GameTest.h"

namespace ZQ::Base::Language {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// LanguageFileProblem.
void PrintTo(const LanguageFileProblem& problem, std::ostream* out) {
    *out << problem.line << ": " << problem.message << (problem.isNote ? " (note)" : "");
}

}  // namespace ZQ::Base::Language

namespace {

using namespace ZQ::Base::Language;
using namespace std::string_literals;

LanguageDictionary Parsed(std::string_view file) {
    LanguageDictionary dictionary;
    ParseLanguageText(file, dictionary);
    return dictionary;
}

TEST(LanguageFileTest, ReadsOnlyWholeSingleLineEntries) {
    const LanguageDictionary onlyB{{"b", "B"}};
    // Each beginning stands in front of a good entry and must neither add an entry nor swallow
    // that one. The beginnings keep their own line feeds whatever `ending` is, so files with mixed
    // line endings are read too.
    for (const std::string before : {
             "",
             "\xEF\xBB\xBF",
             "# comment\nmsgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n\n",
             "msgid \"untranslated\"\nmsgstr \"\"\n",
             "msgid \"a\"\nmsgid \"swallowed\"\nmsgstr \"x\"\n",
             "msgid \"a\"\n# comment\nmsgstr \"x\"\n",
             "msgid \"\"\n\"continued\"\nmsgstr \"x\"\n",
             " msgid \"indented\"\nmsgstr \"x\"\n",
             "msgid \"\nmsgstr \"x\"\n",
             "msgid \"a\"\nmsgstr \"\n",
         }) {
        for (const std::string ending : {"\n", "\r", "\r\n"}) {
            const std::string file = fmt::format("{}msgid \"b\"{}msgstr \"B\"{}msgid \"last\"", before, ending, ending);
            EXPECT_EQ(Parsed(file), onlyB) << file;
        }
    }
    EXPECT_EQ(Parsed("msgid \"b\"\nmsgstr \"B\"\nmsgid \"b\"\nmsgstr \"again\""), onlyB);
}

TEST(LanguageFileTest, UnescapesValuesButNotKeysAndSkipsWhatIsMalformed) {
    // Left is the value as it stands in the file, right what is read from it; an empty right side
    // means that the entry is left out. Hexadecimal escapes take exactly two digits, so \x411 is A
    // and then 1. Octal ones keep their low eight bits: \501 is 321, less 256 is 65, an A. Control
    // escapes keep the low five bits, so \c_ goes from 0x5F to 0x1F. The suffix s keeps what
    // follows the null character.
    const std::pair<std::string, std::string> values[] = {{R"(a\nb\r\t\a\b\e\f\v)", "a\nb\r\t\a\b\x1B\f\v"},
                                                          {R"(\"\\\'\«)", "\"\\'«"},
                                                          {R"(\x411\xe9\u3042\ud83d\ude80)", "A1éあ🚀"},
                                                          {R"(\cA\ca\c_)", "\x01\x01\x1F"},
                                                          {R"(\1011\0\501)", "A1\0A"s},
                                                          {R"(end\)", "end"},
                                                          // Malformed, so without an entry:
                                                          {R"(\q)", ""},
                                                          {R"(\8)", ""},
                                                          {R"(\_)", ""},
                                                          {R"(\é)", ""},
                                                          {R"(\x4)", ""},
                                                          {R"(\x-4)", ""},
                                                          {R"(\u123)", ""},
                                                          {R"(\c1)", ""},
                                                          {R"(\c)", ""},
                                                          {R"(\ud83d)", ""},
                                                          {R"(\ude80\ud83d)", ""},
                                                          {"\xE9", ""},
                                                          {"\xC0\x80", ""},
                                                          {"\xED\xA0\x80", ""}};
    for (const auto& [written, read] : values) {
        LanguageDictionary expected{{"next", "fine"}};
        // The key stays a backslash and an n, as it is written, while the same escape in a value
        // becomes a line break.
        if (!read.empty()) expected["k\\n"] = read;
        EXPECT_EQ(Parsed("msgid \"k\\n\"\nmsgstr \"" + written + "\"\nmsgid \"next\"\nmsgstr \"fine\""), expected)
            << written;
    }
}

testing::Matcher<LanguageFileProblem> Problem(int line, const std::string& words, bool isNote = false) {
    using testing::Field;
    return testing::AllOf(Field(&LanguageFileProblem::line, line),
                          Field(&LanguageFileProblem::message, testing::HasSubstr(words)),
                          Field(&LanguageFileProblem::isNote, isNote));
}

TEST(LanguageFileTest, ReportsByLineWhatItCannotReadAndKeepsTheRest) {
    const std::string b = "msgid \"b\"\nmsgstr \"B\"\n";
    const LanguageDictionary onlyB{{"b", "B"}};
    // Five lines with the empty one at the end, on which the line numbers expected below rely. Its
    // msgstr goes on over several lines, yet under an empty msgid that is no problem.
    const std::string header =
        "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    const std::string comments = "# Translator\n#. extracted\n#: Dialog.cpp:3\n#, c-format, fuzzy\n#| msgid \"old\"\n";
    // The problems are listed in the order of their report. Columns count from one over the whole
    // line: msgstr, the space and the quote take eight, so an escape that opens the value is at
    // column 9, and a bad byte after "Gr" at column 11.
    const struct {
        std::string file;
        LanguageDictionary entries;
        std::vector<testing::Matcher<LanguageFileProblem>> problems;
    } cases[] = {
        // Files that the game can read as they are.
        {header + comments + b + "#~ msgid \"gone\"\n#~ msgstr \"weg\"\n", onlyB, {}},
        {"msgctxt \"menu\"\n" + b + "msgctxt \"\"\n\"menu\"\nmsgid \"c\"\nmsgstr \"C\"\n",
         {{"b", "B"}, {"c", "C"}},
         {}},
        {"msgid \"untranslated\"\nmsgstr \"\"\n" + b, onlyB, {}},
        {R"(msgid "a\n\"\\\t"
msgstr "x\ny\"z\\w\tv")",
         {{R"(a\n\"\\\t)", "x\ny\"z\\w\tv"}},
         {}},
        // Broken ones.
        {"", {}, {Problem(0, "no entries")}},
        {"# only a comment\n\n", {}, {Problem(0, "no entries")}},
        {"\xDE\x12\x04\x95\0\0\0\x02\n\0\0\0\x1C\nmsgid"s, {}, {Problem(0, "no entries"), Problem(1, "not part of")}},
        {"msgid \"Accept\"\nmsgstr \"Zustimmen\n" + b, onlyB, {Problem(2, "msgstr does not end with a closing quote")}},
        {"msgid \"Accept\nmsgstr \"Zustimmen\"\n" + b, onlyB, {Problem(1, "msgid does not end with a closing quote")}},
        {"msgid \"a\"\nmsgstr \"A\" \n" + b, onlyB, {Problem(2, "closing quote")}},
        {"msgid \"a\"\nmsgstr \"\\\"\n" + b, onlyB, {Problem(2, "closing quote")}},
        {"msgid \"a\"\n\n" + b + "msgid \"last\"", onlyB, {Problem(1, "no msgstr"), Problem(5, "no msgstr")}},
        {"msgid \"a\"\n# comment\nmsgstr \"A\"\n" + b, onlyB, {Problem(1, "no msgstr")}},
        {"msgid \"a\"\nmsgid \"swallowed\"\nmsgstr \"x\"\n" + b, onlyB, {Problem(1, "not read either")}},
        {"msgid \"\"\n\"Accept\"\nmsgstr \"Zustimmen\"\n" + b, onlyB, {Problem(1, "msgid goes on over several lines")}},
        {"msgid \"Accept\"\nmsgstr \"\"\n\"Zustimmen\"\n" + b,
         onlyB,
         {Problem(3, "msgstr goes on over several lines")}},
        {"msgid \"a\"\nmsgstr \"Zu\"\n\"stimmen\"\n\"!\"\n" + b,
         {{"a", "Zu"}, {"b", "B"}},
         {Problem(3, "msgstr goes on over several lines")}},
        {"msgid \"ship\"\nmsgid_plural \"ships\"\nmsgstr[0] \"Schiff\"\nmsgstr[1] \"Schiffe\"\n" + b,
         onlyB,
         {Problem(1, "plural forms", true)}},
        {"msgid \"a\"\nmsgstr \"\\q\"\n" + b, onlyB, {Problem(2, "malformed escape at column 9")}},
        {"msgid \"a\"\nmsgstr \"Gr\xFC\xDF\"\n" + b, onlyB, {Problem(2, "not UTF-8 at column 11")}},
        {b + "\nmsgid \"b\"\nmsgstr \"again\"\n" + header + header,
         onlyB,
         {Problem(4, "repeats the one on line 1"), Problem(11, "repeats the one on line 6")}},
        {"msgstr \"x\"\n\"y\"\n" + b + "msgstr \"again\"\n\"z\"\n",
         onlyB,
         {Problem(1, "no msgid on the line above"), Problem(5, "no msgid on the line above")}},
        {"\"stray\"\n" + b, onlyB, {Problem(1, "belongs to no msgid or msgstr")}},
        {b + "\n\"stray\"\n" + header + "\n\"stray\"\n",
         onlyB,
         {Problem(4, "belongs to no msgid or msgstr"), Problem(11, "belongs to no msgid or msgstr")}},
        {" msgid \"indented\"\nmsgstr \"x\"\nmsgid\t\"tab\"\n\n" + b,
         onlyB,
         {Problem(1, "not part of an entry"), Problem(3, "not part of an entry")}},
    };
    for (const auto& [file, entries, problems] : cases) {
        for (const std::string ending : {"\n", "\r", "\r\n"}) {
            std::string withEnding;
            for (const char c : file) withEnding += c == '\n' ? ending : std::string(1, c);
            LanguageDictionary dictionary;
            EXPECT_THAT(ParseLanguageText(withEnding, dictionary), testing::ElementsAreArray(problems)) << withEnding;
            EXPECT_EQ(dictionary, entries) << withEnding;
        }
    }
}

TEST(LanguageFileTest, KeepsItsRulesOnTheFuzzersCorpus) {
    ExpectRulesHoldOnCorpus("framework/language-corpus", BrokenLanguageFileRule);
}

TEST(LanguageCheckerTest, TheRegionDecidesTheKindOfChineseAndEnglish) {
    using enum ZQBaseLanguage;
    // What follows the point or the @ must not matter: de_DE.UTF-8@euro is German. A script can
    // stand in place of the region, as in zh_Hant. Languages without a match, such as nb or xx,
    // and locales that name none, such as C, give English.
    const std::pair<const char*, ZQBaseLanguage> locales[] = {{"zh_CN.UTF-8", ChineseSimplified},
                                                              {"zh_TW", ChineseTraditional},
                                                              {"zh_HK", ChineseTraditional},
                                                              {"zh_Hant", ChineseTraditional},
                                                              {"en_GB.UTF-8", EnglishGB},
                                                              {"en_IE@euro", EnglishGB},
                                                              {"en_IN", EnglishGB},
                                                              {"en_NZ", EnglishAU},
                                                              {"en_CA", English},
                                                              {"C", English},
                                                              {"POSIX", English},
                                                              {"nb_NO", English},
                                                              {"xx", English},
                                                              {"pt_BR", Portuguese},
                                                              {"id_ID", Indonesian},
                                                              {"de_DE.UTF-8@euro", German},
                                                              {"ar_EG", Arabic}};
    for (const auto& [locale, language] : locales) {
        EXPECT_EQ(Services::ZQBaseLanguageChecker::GetLanguage(DeviceLocale::Parse(locale)), language) << locale;
    }
}

// A game in French with a main and a custom translation file for the module Vexarion. The two
// files share no key, so a test can tell from which of them an answer came.
class LanguageThreadTest : public GameTest {
protected:
    static constexpr int FramesToLoad = 3;

    LanguageThreadTest() {
        // The locale is set before the restart, so that the new run begins with it. The files
        // written afterwards outlive later restarts, on which the tests that call Restart rely.
        game.conditions.locale = "fr_FR";
        Restart();
        WriteContent("Vexarion/Language/French.po", "msgid \"Play\"\nmsgstr \"Jouer\"");
        WriteContent("Vexarion/Language/FrenchCustom.po", "msgid \"Quit\"\nmsgstr \"Quitter\"");
    }

    static ZQBaseLanguageManager& Manager() { return *ZQBaseLanguageManager::Instance(); }
    void Load(const std::string& moduleKey) {
        Manager().LoadModuleLanguage(moduleKey);
        Step(FramesToLoad);
        // In a helper a failed ASSERT leaves just the helper: the test is marked as failed but
        // goes on after the call.
        ASSERT_TRUE(Manager().IsModuleLanguageLoaded(moduleKey));
    }
};

TEST_F(LanguageThreadTest, TheLatestRequesterHearsFirstAndEachDictionaryKeepsToItself) {
    std::string heard;
    Manager().OnModuleLanguageLoaded.Add(this, [&](const std::string& key) { heard += key + " "; });
    Manager().LoadModuleLanguage("Vexarion", [&] { heard += "replaced "; });
    // A second request for a module whose read is under way takes the place of the first, whose
    // callback must never run.
    Manager().LoadModuleLanguage("Vexarion", [&] { heard += "latest "; });
    ZQBaseLanguageManager::InstallTranslator();
    // No frame has passed, so the manager has no dictionary yet and gives the key back. Translate
    // must answer in French even so.
    EXPECT_EQ(Manager().GetModuleLocalizedText("Vexarion", "Play"), "Play");
    EXPECT_EQ(Translate("Play"), "Jouer") << "the first frame's dialogs cannot wait";

    Step(2 * FramesToLoad);
    // The module is loaded by now, so the callback runs within this call and the event is not
    // raised again: "latest " and "Vexarion " come from the steps before, "at once" from here.
    Manager().LoadModuleLanguage("Vexarion", [&] { heard += "at once"; });
    EXPECT_EQ(heard, "latest Vexarion at once");
    EXPECT_EQ(Translate("Play"), "Jouer");
    // Quit stands only in the custom file and Play only in the main one; neither is looked up in
    // the other.
    EXPECT_EQ(Translate("Quit"), "Quit");
    EXPECT_EQ(Manager().GetModuleLocalizedText("Vexarion", "Quit", true), "Quitter");
    EXPECT_EQ(Manager().GetModuleLocalizedText("Vexarion", "Play", true), "Play");
}

TEST_F(LanguageThreadTest, AMissingOrMalformedFileStillLoads) {
    // A custom file with no main file beside it: the load completes, but the custom entries are
    // not read. Nor is an error logged, as the list taken further down holds just the one for
    // Broken.
    WriteContent("Headless/Language/FrenchCustom.po", "msgid \"Quit\"\nmsgstr \"Quitter\"");
    Load("Headless");
    EXPECT_EQ(Manager().GetModuleLocalizedText("Headless", "Quit", true), "Quit");

    WriteContent("Broken/Language/French.po", "msgid \"a\"\nmsgstr \"\\q\"\nmsgid \"b\"\nmsgstr \"B\"");
    // Plural forms are a note, which is logged as a warning, while the malformed escape above is
    // an error.
    WriteContent("Broken/Language/FrenchCustom.po", "msgid \"p\"\nmsgid_plural \"ps\"\nmsgstr[0] \"P\"");
    Load("Broken");
    EXPECT_EQ(Manager().GetModuleLocalizedText("Broken", "b"), "B");
    using testing::ElementsAre, testing::EndsWith;
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(EndsWith("/Broken/Language/French.po:2: the msgstr has a malformed escape at column 9")));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(EndsWith("/Broken/Language/FrenchCustom.po:1: the entry has plural "
                                                         "forms, which are not read; it is left out")));

    WriteContent("Empty/Language/French.po", "");
    // Writing a file below it makes French.po a folder, so that the path exists but cannot be
    // read.
    WriteContent("Unreadable/Language/French.po/inside", "a folder in place of the file");
    Load("Empty");
    Load("Unreadable");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("/Empty/Language/French.po: the file holds no entries"),
                                              EndsWith("/Unreadable/Language/French.po: the file cannot be read")));
}

TEST_F(LanguageThreadTest, AFileThatTheFirstFrameReadsEarlyIsReportedOnce) {
    WriteContent("Vexarion/Language/French.po", "msgid \"a\"\nmsgstr \"\\q\"\nmsgid \"Play\"\nmsgstr \"Jouer\"");
    WriteContent("Vexarion/Language/FrenchCustom.po", "msgid \"Quit\"\nmsgstr \"Quitter");
    // Both orders are tried, each in a run of its own. In the second, no frame passes between the
    // request and Translate, so the early read meets a load that has not completed. The two errors
    // must appear once each, in either order; taking them empties the log for the next round.
    for (const bool isEarlyFirst : {true, false}) {
        Restart();
        ZQBaseLanguageManager::InstallTranslator();
        if (isEarlyFirst) {
            EXPECT_EQ(Translate("Play"), "Jouer");
        }
        Manager().LoadModuleLanguage("Vexarion");
        if (!isEarlyFirst) {
            EXPECT_EQ(Translate("Play"), "Jouer");
        }
        Step(FramesToLoad);
        ASSERT_TRUE(Manager().IsModuleLanguageLoaded("Vexarion"));
        using testing::EndsWith;
        EXPECT_THAT(log.TakeErrors(), testing::UnorderedElementsAre(
                                          EndsWith("/French.po:2: the msgstr has a malformed escape at column 9"),
                                          EndsWith("/FrenchCustom.po:2: the msgstr does not end with a closing "
                                                   "quote")))
            << (isEarlyFirst ? "read early, then in the background" : "read in the background, then early");
    }
}

TEST_F(LanguageThreadTest, AReadIsUnderWayUntilItsCallbackHasRun) {
    Services::ZQBaseLanguageFileReader reader;
    // Filled in the order of the calls: after the request, within the callback, after the frames.
    // Had the callback run within the request, the result would be true, false, false.
    std::vector<bool> isReading;
    reader.ReadLanguageFile("Vexarion", ZQBaseLanguage::French,
                            [&](const std::string&, const Services::ModuleDictionaries&) {
                                isReading.push_back(reader.IsReadingLanguageFile("Vexarion"));
                            });
    isReading.push_back(reader.IsReadingLanguageFile("Vexarion"));
    Step(FramesToLoad);
    isReading.push_back(reader.IsReadingLanguageFile("Vexarion"));
    EXPECT_THAT(isReading, testing::ElementsAre(true, true, false));
}

TEST_F(LanguageThreadTest, TheGameMayQuitInTheMiddleOfARead) {
    std::string large;
    for (int i = 0; i < 20000; ++i) large += fmt::format("msgid \"{0}\"\nmsgstr \"{0}\"\n", i);
    WriteContent("Large/Language/French.po", large);
    // Quits after 0, 1 and 2 frames, fewer than a load is given, so that the read is cut off at
    // different stages. The callback belongs to the run that ended and must not be called in the
    // next.
    for (int frames = 0; frames < FramesToLoad; ++frames) {
        Manager().LoadModuleLanguage("Large", [] { ADD_FAILURE() << "completed after the game had quit"; });
        Step(frames);
        Restart();
    }
    // After three reads that were broken off, the same module must still load, so nothing may be
    // left that marks it as being read.
    Load("Large");
}

TEST_F(LanguageThreadTest, TextsLocaliseWhenTheirOwnModuleIsThereOrWhenAsked) {
    const auto label = [&](const char* text, const char* snippet) {
        return Need<Text>(Spawn(fmt::format("Text: {{text: {}}}\n{}", text, snippet)));
    };
    Text* early = label("Play", "LanguageTMPSnippet: {autoLocalize: true}");
    Text* custom = label("Quit", "LanguageTextSnippet: {autoLocalize: true, isCustomLocalization: true}");
    Text* manual = label("Play", "LanguageTMPSnippet: {}");
    // Destroyed further down while it waits for its module; the load that follows must get by
    // without it.
    Text* doomed = label("Play", "LanguageTMPSnippet: {autoLocalize: true}");
    Need<LanguageTMPSnippet>(Spawn("LanguageTMPSnippet: {autoLocalize: true}"))->Localize();
    Load("Other");
    EXPECT_EQ(early->String(), "Play");

    doomed->Object()->Destroy();
    Load("Vexarion");
    // Made after its module was loaded, so no load will wake it; a single frame must be enough.
    Text* late = label("Play", "LanguageTMPSnippet: {autoLocalize: true}");
    Step();
    EXPECT_EQ(early->String(), "Jouer");
    EXPECT_EQ(late->String(), "Jouer");
    EXPECT_EQ(custom->String(), "Quitter");
    EXPECT_EQ(manual->String(), "Play");
    // Without autoLocalize a text stays as authored even once the module is there, and changes
    // within the call to Localize.
    Need<LanguageTMPSnippet>(manual->Object())->Localize();
    EXPECT_EQ(manual->String(), "Jouer");
}

}  // namespace
