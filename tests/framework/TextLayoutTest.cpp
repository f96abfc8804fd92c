// How the game's own texts in Chinese and Japanese are broken into lines.

#include <gmock/gmock.h>

#include <cctype>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/ui/Typesetter.h"
#include "framework/language/UnbrokenWords.h"
#include "framework/language/ZQBaseLanguageManager.h"
#include "support/GameTest.h"

namespace {

using namespace ZQ::Base::Language;

using LayoutTest = GameTest;

// The lines into which the text was broken, each with the characters whose glyphs stand on its baseline.
std::vector<std::string> LinesOf(std::string_view text, const ShapedText& shaped) {
    std::vector<std::pair<float, std::string>> lines;
    for (size_t at = 0, index = 0; at < text.size(); ++index) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        const auto glyph = std::ranges::find(shaped.glyphs, long(index), &ShapedText::Glyph::character);
        if (glyph != shaped.glyphs.end() && (lines.empty() || lines.back().first != glyph->origin.y))
            lines.emplace_back(glyph->origin.y, "");
        if (lines.empty()) lines.emplace_back(0.0f, "");
        lines.back().second.append(text.substr(at, length));
        at += length;
    }
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (auto& line : lines) texts.push_back(std::move(line.second));
    return texts;
}

// The texts of a translation and of the films' subtitles in that language, as the game's content has them, without
// their markup.
std::vector<std::string> TranslatedTexts(std::string_view language) {
    std::vector<std::string> texts;
    auto add = [&](std::string text) {
        std::string plain;
        for (size_t at = 0; at < text.size(); ++at) {
            if (text[at] == '<' && text.find('>', at) != std::string::npos)
                at = text.find('>', at);
            else
                plain += text[at];
        }
        if (!plain.empty()) texts.push_back(std::move(plain));
    };
    std::istringstream translation(Content::ReadText(fmt::format("Vexarion/Language/{}.po", language)).value());
    for (std::string line; std::getline(translation, line);)
        if (line.starts_with("msgstr \"") && line.ends_with('"')) add(line.substr(8, line.size() - 9));
    for (const std::string& film : Content::List("videos", ".ogv")) {
        const std::string subtitles = film.substr(0, film.size() - 4) + fmt::format("/{}.srt", language);
        std::istringstream lines(Content::ReadText(subtitles).value());
        // Past each cue's number and times.
        for (std::string line; std::getline(lines, line);)
            if (line.find("-->") == std::string::npos &&
                !std::ranges::all_of(line, [](unsigned char c) { return std::isdigit(c) || std::isspace(c); }))
                add(line);
    }
    return texts;
}

// Every Chinese and Japanese text of the game, at every width that a box can give it up to that of the films'
// subtitles (boxes are measured in eighths of an em), keeps each of the words below on one line, and each of the words
// that the content lists as unbroken for its language; where the box is too narrow for a word, the line sticks out, so
// that the text is drawn smaller rather than torn. Only where words may be broken, as the last resort of a text that
// cannot shrink any more, are they, and then nothing sticks out of even the narrowest box. The words are ones that
// players saw torn, and others like them. The text layout is set up for each language as the game sets it up.
TEST_F(LayoutTest, TheGamesChineseAndJapaneseTextsKeepTheirWordsWholeInEveryBox) {
    struct Language {
        ZQBaseLanguage language;
        std::vector<std::string> words;
    };
    for (const Language& language : {
             Language{ZQBaseLanguage::ChineseSimplified,
                      {"不使用", "不支持", "自适应", "主菜单", "指挥官", "解锁", "鼠标", "下一场", "我们的", "3 关",
                       "召来", "每一颗", "黑暗中", "派来", "获胜时", "出了点"}},
             Language{ZQBaseLanguage::ChineseTraditional,
                      {"不使用", "不支援", "主選單", "指揮官", "解鎖", "滑鼠", "下一場", "我們的", "3 關", "召來",
                       "每一顆", "黑暗中", "派來", "獲勝時"}},
             Language{
                 ZQBaseLanguage::Japanese,
                 {"好き", "難易度", "戦おう", "司令官", "取り戻そう", "対応していません", "競い合おう", "キャンペーン",
                  "利用できません", "メインメニュー", "見回して", "お聞かせください", "ご意見", "陥落し"}},
         }) {
        const std::string_view file = EnumName(language.language);
        SCOPED_TRACE(file);
        ZQBaseLanguageManager::LayOutTextsIn(language.language);
        std::vector<std::string> words = language.words;
        const std::vector<std::string> unbroken = UnbrokenWords::Load()->Of(language.language);
        EXPECT_FALSE(unbroken.empty());
        // The words below are ordinary ones that the dictionary itself must keep whole, not the content's own.
        for (const std::string& word : unbroken)
            EXPECT_EQ(std::ranges::count(language.words, word), 0) << word << " is listed in the content already";
        words.insert(words.end(), unbroken.begin(), unbroken.end());
        const std::vector<std::string> texts = TranslatedTexts(file);
        for (const std::string& word : words)
            EXPECT_TRUE(std::ranges::any_of(texts, [&](auto& text) { return text.find(word) != std::string::npos; }))
                << word << " is in no text of the game";

        // Boxes as wide as the films' subtitles, in which the longest texts wrap; above the widths of cards and
        // buttons, a coarser step keeps the test quick.
        constexpr float FineStep = 1.0f / 8, CoarseStep = 1.0f / 4, Narrowest = 2, FinelyUpTo = 16, Widest = 26;
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            const float full = Typesetter::Shape(text, {})->size.x;
            const bool hasWord = std::ranges::any_of(
                words, [&](const std::string& word) { return text.find(word) != std::string::npos; });
            for (float width = Narrowest; width < std::min(full, Widest);
                 width += width < FinelyUpTo ? FineStep : CoarseStep) {
                const std::vector<std::string> lines =
                    hasWord ? LinesOf(text, *Typesetter::Shape(text, {.wrapWidth = width}))
                            : std::vector<std::string>{};
                for (const std::string& word : words) {
                    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
                        size_t lineEnd = 0;
                        for (const std::string& line : lines) {
                            lineEnd += line.size();
                            EXPECT_FALSE(lineEnd > at && lineEnd < at + word.size())
                                << word << " is torn at " << width << " ems: " << testing::PrintToString(lines);
                        }
                    }
                }
                EXPECT_LE(Typesetter::Shape(text, {.wrapWidth = width, .breakWords = true})->size.x, width)
                    << width << " ems";
            }
        }
    }
    ZQBaseLanguageManager::LayOutTextsIn(ZQBaseLanguage::English);
}

}  // namespace
