// Holds the translation files against the texts that the game shows, which it finds in the content and in the code.

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "engine/content/Content.h"
#include "engine/content/TranslatableText.h"
#include "engine/ui/TextBlock.h"
#include "framework/language/LanguageSnippet.h"
#include "framework/language/ZQBaseLanguageManager.h"
#include "support/GameTest.h"

namespace {

using namespace ZQ::Base::Language;

// The same text can be wanted in the main and in the custom file, so both members make up the key.
// The default order compares the text first.
struct SourceText {
    std::string text;
    bool isCustom = false;

    auto operator<=>(const SourceText&) const = default;
};
using SourceTexts = std::map<SourceText, std::string>;  // each with one place where it stands

// The literals inside Translate(...) and Translatable(...) in the sources below `folder`.
void FindInCode(const std::string& folder, SourceTexts& texts) {
    const TemporaryFolder scratch;
    // Through the environment the paths reach the shell as they are, whatever characters they
    // hold; inside the command they would need escaping.
    setenv("SOURCES", folder.c_str(), 1);
    setenv("CATALOGUE", (scratch.Path() + "/texts.pot").c_str(), 1);
    // The bare -k makes xgettext forget its usual keywords, so that just the two named ones count,
    // and --force-po leaves a catalogue to open even when nothing is found. The status checked is
    // that of xgettext, the last command of the pipe.
    ASSERT_EQ(
        std::system(R"(cd "$SOURCES" && find . -name '*.cpp' -o -name '*.h' | sort | )"
                    R"(xgettext -f - -C -k -kTranslate -kTranslatable --from-code=UTF-8 --force-po -o "$CATALOGUE")"),
        0);

    std::ifstream catalogue(scratch.Path() + "/texts.pot");
    std::string place, escaped;
    for (std::string line; std::getline(catalogue, line);) {
        if (line.starts_with("#: ")) place = line.substr(3);
        // A text may be spread over several lines, and is gathered from its msgid until msgstr
        // completes it. The header's own lines come after its msgstr; they are gathered too, but
        // the next msgid throws them away.
        if (line.starts_with("msgid ")) escaped.clear();
        if (line.starts_with("msgstr ")) {
            LanguageDictionary unescaped;
            // ParseLanguageText unescapes values but not keys, so the text is passed to it as a
            // value. The header's empty text gives no entry and is skipped.
            ParseLanguageText("msgid \"text\"\nmsgstr \"" + escaped + '"', unescaped);
            if (!unescaped.empty()) texts.emplace(SourceText{unescaped["text"]}, place);
        } else if (line.ends_with('"') && !line.starts_with('#')) {
            const size_t begin = line.find('"') + 1;
            escaped += line.substr(begin, line.size() - 1 - begin);
        }
    }
}

// The tags, placeholders and line breaks of a text, in any order.
std::multiset<std::string> Markup(const std::string& text) {
    // The last two alternatives are a backslash with an n and a real line break. Keys have the
    // first and unescaped values the second, so both are counted as one mark.
    static const std::regex Mark(R"(<[^<>]*>|\{[^{}]*\}|\\n|\n)");
    std::multiset<std::string> marks;
    for (std::sregex_iterator match(text.begin(), text.end(), Mark), end; match != end; ++match) {
        marks.insert(match->str() == "\n" ? "\\n" : match->str());
    }
    return marks;
}

class TranslationsTest : public GameTest {
protected:
    // Texts with a localising component, as templates and overrides leave them, and fields of type TranslatableText.
    void FindInContent(SourceTexts& texts) {
        Restart();  // a file is read only once in a run
        // Hears of each such field as CheckAll reads the content. It refers to the caller's
        // `texts`, hence the RemoveAll below.
        TranslatableText::OnRead.Add(this, [&](const Node& node) {
            texts.emplace(SourceText{node.text}, fmt::format("{}:{}", *node.file, node.line));
        });
        ASSERT_THAT(Content::CheckAll(), testing::IsEmpty());
        TranslatableText::OnRead.RemoveAll(this);

        for (const std::string& path : Content::List("", ".yaml")) {
            // Abstract templates are seen through the files that use them, with the overrides
            // applied; their own text may never be shown.
            if (Content::Document(path).Find("abstract") || Content::IsAssetFile(path)) continue;
            Content::LoadTemplate(path)->ForEachInChildren<Component>(Inactive::Include, [&](Component* component) {
                const auto* block = dynamic_cast<const TextBlock*>(component);
                if (!block) return;
                const std::string place = path + " " + component->Object()->Path();
                if (const auto* snippet = component->Object()->Get<ZQBaseLanguageSnippet>()) {
                    texts.emplace(SourceText{block->String(), snippet->IsCustomLocalization()}, place);
                } else if (!block->String().empty()) {
                    unlocalised.emplace(block->String(), place);
                }
            });
        }
        std::erase_if(texts, [](const auto& entry) { return entry.first.text.empty(); });
    }

    SourceTexts FindAll() {
        SourceTexts texts;
        // Content comes first, and emplace keeps the first place, so a text found in both is
        // listed with its place in the content.
        FindInContent(texts);
        FindInCode(Content::FindFolder() + "/../src", texts);
        return texts;
    }

    static LanguageDictionary Dictionary(ZQBaseLanguage language, bool isCustom) {
        const std::string path =
            Services::ZQBaseLanguageFileReader::GetLanguageFilePath(GameLanguageModule, language, isCustom);
        const std::optional<std::string> file = Content::ReadText(path);
        // The main file has to exist; the custom one need not, and then counts as empty. Notes
        // fail the test as well as errors.
        EXPECT_TRUE(file || isCustom) << path << " is missing";
        LanguageDictionary dictionary;
        if (!file) return dictionary;
        for (const LanguageFileProblem& problem : ParseLanguageText(*file, dictionary)) {
            ADD_FAILURE() << path << ":" << problem.line << ": " << problem.message;
        }
        return dictionary;
    }

    // As entries to paste into the translation files, each under the languages that lack it.
    static std::string Missing(const SourceTexts& texts) {
        std::map<SourceText, std::string> lackedBy;
        for (const ZQBaseLanguage language : EnumValues<ZQBaseLanguage>()) {
            if (ZQBaseLanguageExtension::IsEnglish(language)) continue;
            const LanguageDictionary main = Dictionary(language, false), custom = Dictionary(language, true);
            for (const auto& [source, place] : texts) {
                if ((source.isCustom ? custom : main).contains(source.text)) continue;
                lackedBy[source] += fmt::format(" {}{}", EnumName(language), source.isCustom ? "Custom" : "");
            }
        }
        std::string entries;
        for (const auto& [source, languages] : lackedBy) {
            // The text goes in unescaped, which is right as long as EveryTextCanBeAKey holds.
            // `languages` begins with a space, so the first line reads like "#. Turkish Arabic".
            entries +=
                fmt::format("#.{}\n#: {}\nmsgid \"{}\"\nmsgstr \"\"\n\n", languages, texts.at(source), source.text);
        }
        return entries;
    }

    std::map<std::string, std::string> unlocalised;
};

TEST_F(TranslationsTest, EveryTextIsInEveryLanguage) {
    const std::string missing = Missing(FindAll());
    EXPECT_TRUE(missing.empty()) << missing;
    // Right for numbers, names and texts that code replaces; any other needs a localising component.
    for (const auto& [text, place] : unlocalised) fmt::print("Shown as authored: \"{}\" in {}\n", text, place);
}

TEST_F(TranslationsTest, EveryTextCanBeAKey) {
    for (const auto& [source, place] : FindAll()) {
        // Keys are compared as written: a quote would stand in the file as \", and the text
        // without the backslash would not be found. A backslash followed by an n is no line break
        // and passes.
        EXPECT_EQ(source.text.find_first_of("\r\n\""), std::string::npos)
            << place << ": a line break or a straight double quote in: " << source.text;
    }
}

TEST_F(TranslationsTest, EveryTranslationKeepsTheTagsAndPlaceholdersOfItsSource) {
    for (const ZQBaseLanguage language : EnumValues<ZQBaseLanguage>()) {
        for (const bool isCustom : {false, true}) {
            for (const auto& [source, translation] : Dictionary(language, isCustom)) {
                EXPECT_EQ(Markup(translation), Markup(source)) << EnumName(language) << ": " << source;
            }
        }
    }
}

// The checks above pass when they find nothing, so this one shows that they do find.
TEST_F(TranslationsTest, TheCheckNoticesEachKindOfTextAndMistake) {
    const TemporaryFolder sources;
    sources.Write("Dialog.cpp", R"cpp(
        constexpr auto Title = Translatable(
            "Probe in "
            "two “pieces”\\n");
        void Show() {
            Set(Translate("Probe in code"));
            Log("Probe in the log");
        })cpp");
    // The scene below overrides this text, so "Probe overridden" must not be found.
    WriteContent("templates/ProbeLabel.yaml",
                 "{abstract: true, Text: {text: Probe overridden}, LanguageTMPSnippet: {}}");
    WriteContent("scenes/Probe.yaml", R"(
children:
  Hidden: {template: templates/ProbeLabel.yaml, active: false, Text: {text: Probe in a scene}}
  Plain: {Text: {text: Probe as authored}})");
    // Polish is left with one entry, so it lacks the scene's text but not the one in the code; the
    // two lists of languages expected below differ by just that.
    WriteContent("Vexarion/Language/Polish.po", "msgid \"Probe in code\"\nmsgstr \"Sonda\"");

    SourceTexts texts;
    FindInContent(texts);
    FindInCode(sources.Path(), texts);
    // The game's real texts are found as well and are dropped here.
    std::erase_if(texts, [](const auto& entry) { return !entry.first.text.starts_with("Probe"); });
    using testing::Key;
    EXPECT_THAT(texts, testing::ElementsAre(Key(SourceText{"Probe in a scene"}), Key(SourceText{"Probe in code"}),
                                            Key(SourceText{"Probe in two “pieces”\\n"})));
    EXPECT_TRUE(unlocalised.contains("Probe as authored"));
    EXPECT_THAT(Missing(texts), testing::HasSubstr("Turkish Polish Arabic\n#: scenes/Probe.yaml"));
    EXPECT_THAT(Missing(texts),
                testing::ContainsRegex("Turkish Arabic\n#: [./]*Dialog.cpp:[0-9]+\nmsgid \"Probe in code\""));

    // Equal although the order differs and one break is written as an escape; the next two must
    // notice a lost closing tag and a wrong number.
    EXPECT_EQ(Markup("<b>{0}</b> of\\n{1}"), Markup("{1}\nvon <b>{0}</b>"));
    EXPECT_NE(Markup("<b>{0}</b>"), Markup("<b>{0}"));
    EXPECT_NE(Markup("{0}"), Markup("{1}"));
}

}  // namespace
