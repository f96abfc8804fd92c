/*
 * Checks where layout puts rectangles and how text is shaped, wrapped, fitted and reported, along
 * with the parsing of names and rich text. Layout cases spawn a canvas from YAML, step a frame so
 * that changes take effect, and compare world corners or sizes. Text cases mostly call the
 * typesetter directly, with widths in ems, and recover the lines from the baselines of the glyphs.
 * The typesetter's language is static state shared by the tests, so a case that changes it sets it
 * back to English at its end.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/Gradient.h"
#include "engine/core/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInspector.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class LayoutTest : public EngineTest {
protected:
    LayoutTest() { Screen::Resize(1280, 720); }

    static RectLayout& RectOf(std::string_view name) { return *Need<RectLayout>(Named(name)); }

    // Two opposite corners settle an unrotated rectangle: corner 0 is the bottom left one and
    // corner 2 the top right one. The first mismatch is the one returned, so its message reaches
    // the failure.
    static testing::AssertionResult Covers(std::string_view name, Vec2 min, Vec2 max) {
        const auto corners = RectOf(name).WorldCorners();
        auto result = IsNear(corners[0], {min, 0}, 0.01f);
        return result ? IsNear(corners[2], {max, 0}, 0.01f) : result;
    }
};

TEST_F(LayoutTest, AnchorsFollowTheScreenAndItsSafeArea) {
    Spawn(R"(
Canvas: {}
children:
  Corner: {RectLayout: {anchor: TopRight, position: [-20, -10], size: [100, 50]}}
  Safe: {RectLayout: {anchor: Fill, margin: [10, 20, 30, 40], safeArea: true}}
  Marker: {active: false, RectLayout: {anchor: Right}}
)");
    // The anchor names both the point of the screen and the point of the rectangle laid on it: the
    // top right corner lands at (1280 - 20, 720 - 10). Margins run left, top, right, bottom.
    EXPECT_TRUE(Covers("Corner", {1160, 660}, {1260, 710}));
    EXPECT_TRUE(Covers("Safe", {10, 40}, {1250, 700}));
    EXPECT_TRUE(IsNear(Named("Marker")->Position(), {1280, 360, 0}));

    Screen::Resize(640, 480);
    Step();
    // The smaller of the two ratios to 1280 x 720 scales the canvas, here 640 / 1280 = 0.5, so the
    // size of 100 x 50 becomes 50 x 25. At 3360 x 1440 it is the height's ratio, 2.
    EXPECT_TRUE(Covers("Corner", {580, 450}, {630, 475}));

    Screen::Resize(3360, 1440);
    Screen::SetSafeArea({{100, 0}, {3360, 1440}});
    Step();
    // The margins are scaled too and count from the safe area: the left edge is 100 + 2 * 10 =
    // 120.
    EXPECT_TRUE(Covers("Safe", {120, 80}, {3300, 1400}));
    EXPECT_TRUE(IsNear(Named("Marker")->Position(), {3360, 720, 0}));

    // A screen without any area must not leave values behind that spoil the layout once the size
    // is back.
    Screen::Resize(0, 0);
    Step();
    Screen::Resize(1280, 720);
    Step();
    EXPECT_TRUE(Covers("Corner", {1160, 660}, {1260, 710}));
}

TEST_F(LayoutTest, TheAnchoredAndTheLocalPositionAreOneAndTheSame) {
    Spawn("{Canvas: {}, children: {Card: {RectLayout: {anchor: Left, position: [40, 0], size: 10}}}}");
    Named("Card")->SetLocalPosition({0, 5, 0});
    // Local positions count from the middle of the canvas and anchored ones from the left edge,
    // 640 units away. A local x of 0 is therefore an anchored 640, and an anchored 100 is a local
    // -540.
    EXPECT_EQ(RectOf("Card").AnchoredPosition(), Vec2(640, 5));
    Step();
    EXPECT_EQ(Named("Card")->LocalPosition(), Vec3(0, 5, 0));

    RectOf("Card").SetAnchoredPosition({100, 0});
    EXPECT_EQ(Named("Card")->LocalPosition(), Vec3(-540, 0, 0));
    Screen::Resize(1680, 720);
    Step();
    // The canvas is now wider but not scaled, since the height's ratio is still 1. The distance of
    // 100 from the left edge is what persists, and a copy takes it over.
    EXPECT_EQ(Named("Card")->Position(), Vec3(100, 360, 0));
    EXPECT_EQ(Named("Card")->Instantiate(Named("Card")->Parent())->Position(), Vec3(100, 360, 0));
}

TEST_F(LayoutTest, AStackSharesOutRoomAndClosesTheGapOfADeactivatedChild) {
    Spawn(R"(
Canvas: {}
children:
  Menu:
    RectLayout: {anchor: BottomLeft, size: [300, 0], fit: Height}
    StackLayout: {spacing: 10, padding: 20, crossAlign: Stretch}
    children:
      Top: {RectLayout: {size: 50}}
      Row:
        RectLayout: {fit: Height}
        StackLayout: {direction: Row, spacing: 10, crossAlign: Start}
        children:
          Grows: {RectLayout: {size: [0, 20], grow: 1}}
          Fixed: {RectLayout: {size: [50, 40]}}
      Badge: {RectLayout: {anchor: TopLeft, size: 10, free: true}}
      Last: {RectLayout: {size: 30}}
)");
    Step();
    // The height adds up to 20 + 50 + 10 + 40 + 10 + 30 + 20 = 180: padding, Top, gap, Row, gap,
    // Last, padding. Row is as tall as its tallest child, and Badge, being free, takes no room.
    EXPECT_TRUE(Covers("Menu", {0, 0}, {300, 180}));
    // Row is 260 wide inside the padding. Fixed takes 50 and the gap 10, which leaves 200 for the
    // child that grows.
    EXPECT_TRUE(Covers("Grows", {20, 80}, {220, 100}));
    EXPECT_TRUE(Covers("Fixed", {230, 60}, {280, 100}));
    EXPECT_TRUE(Covers("Badge", {0, 170}, {10, 180}));

    Named("Row")->SetActive(false);
    Step();
    // Row's 40 and one gap of 10 are gone, so the menu is 130 tall and Top now ends at 130 - 20 =
    // 110.
    EXPECT_TRUE(Covers("Top", {20, 60}, {280, 110}));
    EXPECT_TRUE(Covers("Last", {20, 20}, {280, 50}));
}

TEST_F(LayoutTest, TextGrowsItsBoxThenShrinksAndOnlyThenIsReported) {
    Spawn(R"(
Canvas: {}
children:
  Label: {RectLayout: {size: [100, 30], fit: Width, maxSize: [200, 0]}, Text: {text: <b>Go</b>}}
  Faded: {RectLayout: {size: 100}, Text: {text: Faded}, CanvasGroup: {alpha: 0}}
  Away: {RectLayout: {size: 100, position: [2000, 0]}, Text: {text: Away}}
)");
    Text& label = *Need<Text>(Named("Label"));
    // Tags are stripped from the report, and the text with zero alpha and the one beyond the
    // screen are left out.
    EXPECT_THAT(UIInspector::Texts(), ElementsAre("Go"));
    // The step between the two calls lets the box take its new size first; the font size is then
    // the one that fits the resulting area.
    auto sizeOf = [&](std::string_view text) {
        label.SetText(text);
        Step();
        return label.FitInto(RectOf("Label").Area().Size()).fontSize;
    };

    // Growing comes first: this word keeps size 24 in a wider box. The next text reaches the
    // maximum width of 200, and from there on the font has to shrink.
    EXPECT_EQ(sizeOf("Einstellungen"), 24);
    EXPECT_GT(RectOf("Label").Area().Size().x, 100);
    EXPECT_LT(sizeOf("Benachrichtigungen ein"), 24);
    EXPECT_EQ(RectOf("Label").Area().Size().x, 200);
    for (const char* text : {"Настройки", "设置 設定 설정", "الإعدادات", "İşğ łą ☠ ⍟"}) {
        sizeOf(text);
        EXPECT_THAT(UIInspector::TextProblems(), IsEmpty());
    }

    sizeOf(std::string(200, 'W'));
    EXPECT_THAT(UIInspector::TextProblems(), ElementsAre(HasSubstr("overflows")));
    sizeOf("ก");
    EXPECT_THAT(UIInspector::TextProblems(), ElementsAre(HasSubstr("no font")));
    // Half the canvas width to the right, which leaves part of the label beyond the screen's edge.
    RectOf("Label").SetAnchoredPosition({640, 0});
    sizeOf("Edge");
    EXPECT_THAT(UIInspector::TextProblems(), ElementsAre(HasSubstr("cut off")));
}

TEST_F(LayoutTest, ArabicRunsFromTheRightAndAShapedTextIsRemembered) {
    const auto shaped = Typesetter::Shape("سلام", {.letterSpacing = 0.5f});
    const auto first = std::ranges::min(shaped->glyphs, {}, &ShapedText::Glyph::character);
    // The glyph of the first character in the string must be the one furthest to the right.
    EXPECT_EQ(first.origin, std::ranges::max(shaped->glyphs, {}, [](auto& glyph) { return glyph.origin.x; }).origin);
    // Letter spacing must not widen Arabic, whose letters join. The next line compares the results
    // themselves and not their contents, so the same request has to return the same object.
    EXPECT_EQ(shaped->size, Typesetter::Shape("سلام", {})->size);
    EXPECT_EQ(shaped, Typesetter::Shape("سلام", {.letterSpacing = 0.5f}));
}

TEST_F(LayoutTest, JapaneseDrawsChineseCharactersInItsOwnForms) {
    // 直 is one of the characters that Chinese and Japanese write differently.
    const auto pictureIn = [](std::string_view language) {
        // The character is the same code point in each call, so the language set here is what can
        // change the glyph chosen for it.
        Typesetter::SetLanguage(language);
        const auto shaped = Typesetter::Shape("直", {});
        EXPECT_FALSE(shaped->hasMissingGlyphs);
        return Typesetter::Rasterize(shaped->glyphs.at(0).id, 64, 0).pixels;
    };
    const auto chinese = pictureIn("zh-CN");
    EXPECT_NE(pictureIn("ja"), chinese);
    // A region behind an underscore has to be accepted and must not change the forms.
    EXPECT_EQ(pictureIn("ja_JP"), pictureIn("ja"));
    EXPECT_EQ(pictureIn("ko"), chinese);
    Typesetter::SetLanguage("en");
}

TEST_F(LayoutTest, AtlasPagesFilledUpInOneFrameAllStayForItsDrawing) {
    // Enough different Chinese characters to fill two pages.
    std::string characters;
    for (char32_t character = 0x4e00; character < 0x4e00 + 3000; ++character) {
        for (const int shift : {12, 6, 0}) {  // in UTF-8, three bytes each
            // The lead byte carries the top four bits and the other two carry six each: 0x4e00
            // becomes e4 b8 80.
            characters += char((shift == 12 ? 0xe0 : 0x80) | ((character >> shift) & (shift == 12 ? 0x0f : 0x3f)));
        }
    }
    const auto shaped = Typesetter::Shape(characters, {});
    // Starts with the page in use and adds another whenever a lookup moves on to a new one. No
    // frame is stepped in between, so at least three pages are needed at the same time.
    std::vector<const Texture*> pages = {GlyphAtlas::CurrentTexture()};
    for (const ShapedText::Glyph& glyph : shaped->glyphs) {
        GlyphAtlas::Find(glyph.id);
        if (GlyphAtlas::CurrentTexture() != pages.back()) pages.push_back(GlyphAtlas::CurrentTexture());
    }
    ASSERT_GE(pages.size(), 3u);
    // Reads through pointers collected before later pages were opened, which works only while the
    // atlas keeps the earlier pages.
    for (const Texture* page : pages) EXPECT_EQ(page->Width(), GlyphAtlas::Size);  // still there
}

TEST_F(LayoutTest, WrappedLinesAreBalancedAndKoreanAndKatakanaWordsStayWhole) {
    // The distinct heights of the glyphs' baselines, top line first.
    auto linesOf = [](const ShapedText& shaped) {
        std::vector<float> baselines;
        for (const ShapedText::Glyph& glyph : shaped.glyphs)
            if (std::ranges::find(baselines, glyph.origin.y) == baselines.end()) baselines.push_back(glyph.origin.y);
        return baselines.size();
    };
    struct Case {
        const char* text;
        float wrapWidth;  // ems
        size_t lines;
    };
    for (const Case& wrapped :
         {Case{"Please check your connection and try again later.", 20, 2},
          Case{"ほかの司令官の艦隊と競い合おう。", 13, 2}, Case{"一个星系接一个星系，夺回群星。", 12, 2}}) {
        SCOPED_TRACE(wrapped.text);
        const auto full = Typesetter::Shape(wrapped.text, {});
        const auto shaped = Typesetter::Shape(wrapped.text, {.wrapWidth = wrapped.wrapWidth});
        EXPECT_EQ(linesOf(*shaped), wrapped.lines);
        // No line is much shorter than the others: each holds close to its share of the whole.
        EXPECT_LT(shaped->size.x, full->size.x / float(wrapped.lines) * 1.3f);
        EXPECT_LE(shaped->size.x, wrapped.wrapWidth);
    }

    // Where a Korean word, or a Japanese one in katakana, would be cut, it goes to the next line whole. Bars mark the
    // words here; a Japanese text has no spaces, and each of its characters may stand alone unless it is katakana.
    struct Words {
        const char* text;
        // Holds the same letters as the text, spaces included, because glyphs are matched to words
        // by counting them; the bars are not counted.
        std::u32string marked;
    };
    for (const Words& words :
         {Words{"다른 사령관의 함대와 겨뤄 보세요.", U"다른 |사령관의 |함대와 |겨뤄 |보세요."},
          Words{"プライバシー方針", U"プライバシー|方|針"},
          Words{"キャンペーンのレベル3をクリアで解放", U"キャンペーン|の|レベル|3|を|クリア|で|解|放"}}) {
        for (const float width : {4.0f, 7.0f}) {
            const auto shaped = Typesetter::Shape(words.text, {.wrapWidth = width});
            std::map<long, float> baselineOfWord;
            for (const ShapedText::Glyph& glyph : shaped->glyphs) {
                // The glyph's character, counted among the letters between the bars
                long seen = 0, word = 0;
                // In the first katakana text the character with index 6 comes after six letters
                // and one bar, so it belongs to word 1.
                for (char32_t letter : words.marked) {
                    if (letter == U'|')
                        ++word;
                    else if (seen++ == glyph.character)
                        break;
                }
                // The first glyph of a word stores its baseline, and try_emplace returns that
                // stored value for the later ones, so a word split over two lines shows up as two
                // different heights.
                EXPECT_EQ(baselineOfWord.try_emplace(word, glyph.origin.y).first->second, glyph.origin.y)
                    << words.text << ": word " << word << " at " << width << " ems";
            }
            // A text that stayed on one line would pass the check above without testing anything.
            EXPECT_GT(linesOf(*shaped), 1u) << words.text << " at " << width << " ems";
        }
    }

    // A box that fits its text takes only the balanced width, and the text keeps its lines in it.
    Spawn(R"(
Canvas: {}
children:
  Hint: {RectLayout: {size: [100, 30], fit: Both, maxSize: [400, 0]}, Text: {text: "Tap the Change View button to view the whole level"}}
)");
    Step();
    Text& hint = *Need<Text>(Named("Hint"));
    const Vec2 box = RectOf("Hint").Area().Size();
    EXPECT_LT(box.x, 380);  // rather than the whole 400
    EXPECT_EQ(linesOf(*hint.FitInto(box).shaped), 2u);
    EXPECT_EQ(hint.FitInto(box).fontSize, 24);
    EXPECT_THAT(UIInspector::TextProblems(), IsEmpty());

    // Short texts are left as they are.
    EXPECT_EQ(Typesetter::Shape("Close", {.wrapWidth = 20})->size, Typesetter::Shape("Close", {})->size);
}

// Chinese and Japanese have no spaces, and a line of theirs may end between two characters only where no word or, in
// Japanese, no phrase goes on. Each case is a text of the game at a width it meets, with the lines it must be broken
// into.
TEST_F(LayoutTest, ChineseAndJapaneseLinesEndBetweenWordsOfTheGamesLanguage) {
    struct Case {
        const char* language;
        const char* text;
        float wrapWidth;  // ems
        std::vector<std::string> lines;
        std::vector<std::string> unbroken;  // that the game gives, as the dictionary parts them
    };
    // In the first case 8.5 ems have room for eight characters, which would cut 指挥官 after its
    // first one. The break therefore comes after seven, and the remaining eight still fit on the
    // second line.
    for (const Case& wrapped : {
             Case{"zh-CN", "率领舰队与其他指挥官一较高下。", 8.5f, {"率领舰队与其他", "指挥官一较高下。"}},
             Case{"zh-CN", "一个星系接一个星系，夺回群星。", 8.5f, {"一个星系接一个", "星系，夺回群星。"}},
             Case{"ja",
                  "毎回新しい星系で、好きな難易度で戦おう。",
                  11.5f,
                  {"毎回新しい星系で、", "好きな難易度で戦おう。"}},
             Case{"ja", "ほかの司令官の艦隊と競い合おう。", 9.5f, {"ほかの司令官の", "艦隊と競い合おう。"}},
             // Narrower, the phrases found would leave a verb's ending alone ("戦 / おう。", "対応し / ていません。"),
             // and the dictionary gives words it lacks as lone characters ("解 / 锁", "关 / 卡").
             Case{"ja",
                  "毎回新しい星系で、好きな難易度で戦おう。",
                  6,
                  {"毎回新しい", "星系で、", "好きな", "難易度で", "戦おう。"}},
             Case{"ja",
                  "この端末は拡張現実に対応していません。ARなしでもすべてのバトルを遊べます。",
                  14,
                  {"この端末は拡張現実に", "対応していません。", "ARなしでもすべての", "バトルを遊べます。"}},
             Case{
                 "ja", "星系をひとつずつ、星々を取り戻そう。", 6, {"星系を", "ひとつずつ、", "星々を", "取り戻そう。"}},
             Case{"zh-CN", "通过战役第 3 关即可解锁", 3.5f, {"通过", "战役第 ", "3 关", "即可", "解锁"}},
             Case{
                 "zh-CN", "点击视角按钮查看整个关卡", 3.5f, {"点击", "视角", "按钮", "查看", "整个", "关卡"}, {"点击"}},
             Case{"zh-TW", "通過戰役第 3 關即可解鎖", 3.5f, {"通過", "戰役第 ", "3 關", "即可", "解鎖"}},
         }) {
        SCOPED_TRACE(wrapped.text);
        // Has to come before Shape, since the language and the words given with it decide where a
        // line may end.
        Typesetter::SetLanguage(wrapped.language, wrapped.unbroken);
        const auto shaped = Typesetter::Shape(wrapped.text, {.wrapWidth = wrapped.wrapWidth});
        // The characters in reading order, each added to the line of its glyph's baseline.
        std::vector<std::pair<float, std::string>> lines;
        const char* character = wrapped.text;
        // The index counts characters, as the glyphs do, while the pointer moves by bytes. The
        // lead byte tells the length in UTF-8: 率 begins with e7, which is below f0, so it takes
        // three.
        for (int index = 0; *character; ++index) {
            const auto lead = static_cast<unsigned char>(*character);
            const char* next = character + (lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4);
            const auto glyph = std::ranges::find(shaped->glyphs, index, &ShapedText::Glyph::character);
            // A changed baseline opens a new line. A character without a glyph of its own stays on
            // the line in progress, so a text here has to begin with one that is drawn.
            if (glyph != shaped->glyphs.end() && (lines.empty() || lines.back().first != glyph->origin.y))
                lines.emplace_back(glyph->origin.y, "");
            lines.back().second.append(character, next);
            character = next;
        }
        std::vector<std::string> texts;
        texts.reserve(lines.size());
        for (const auto& line : lines) texts.push_back(line.second);
        EXPECT_EQ(texts, wrapped.lines);
    }
    Typesetter::SetLanguage("en");
}

// What is kept on one line is split all the same where words are to be broken rather than stick out of a narrow box.
TEST_F(LayoutTest, ChineseAndJapaneseWordsAreBrokenWhereTheyCannotFit) {
    struct Case {
        const char* language;
        const char* text;
    };
    for (const Case& narrow : {
             Case{"ja", "対応していません。"},
             Case{"ja", "戦いましょうよろしくおねがいいたします"},
             Case{"ja", "アップデートしてください"},
             Case{"ja", "キャンペーンモードセレクション"},
             Case{"ja", "ありがとうございました"},
             Case{"zh-CN", "金木水火土"},
         }) {
        SCOPED_TRACE(narrow.text);
        Typesetter::SetLanguage(narrow.language);
        constexpr float Width = 3;
        // Five characters of one em each, as in the last case, cannot stay together in three ems.
        // With breakWords the width wins over keeping words whole.
        EXPECT_LE(Typesetter::Shape(narrow.text, {.wrapWidth = Width, .breakWords = true})->size.x, Width);
    }
    Typesetter::SetLanguage("en");
}

TEST_F(LayoutTest, NamesOfIconsColoursAndAnchorsAreChecked) {
    auto node = [](std::string_view text) { return Node::Parse(text, "test"); };
    EXPECT_TRUE(ReadValue<Sprite>(node("volume_off")).icon);
    EXPECT_EQ(ReadValue<Color>(node("white 50%")), Color::White.WithAlpha(0.5f));
    // Halfway between alpha 0.5 and alpha 1 lies 0.75.
    EXPECT_EQ(ReadValue<Gradient>(node("[white 50%, white]")).Evaluate(0.5f), Color::White.WithAlpha(0.75f));
    EXPECT_THROW(ReadValue<Sprite>(node("volume_of")), ContentError);
    EXPECT_THROW(ReadValue<Color>(node("whit")), ContentError);
    EXPECT_THROW(ReadValue<Color>(node("white x%")), ContentError);
    EXPECT_THROW(ReadValue<Anchor>(node("Middle")), ContentError);
}

TEST(RichTextTest, TagsNestAndAnythingElseIsShownAsWritten) {
    // The 20 is the base size, so a size of 40 is stored as the factor 2. Closing tags need not
    // mirror the order of opening: size and colour end before d, while bold, opened after them and
    // never closed, still applies to it.
    const RichText text =
        RichText::Parse(R"(a<color=#ff0000><size=40>b<b><mark color="#000000">c</size></color>d)", 20);
    EXPECT_EQ(text.plain, "abcd");
    EXPECT_FALSE(text.StyleAt(0).color);
    EXPECT_EQ(text.StyleAt(1).color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text.StyleAt(2).sizeFactor, 2);
    EXPECT_EQ(text.StyleAt(2).mark, Color::Black);
    EXPECT_TRUE(text.StyleAt(3).bold);
    EXPECT_FALSE(text.StyleAt(3).color);

    // A tag that is unknown, unfinished, unopened or has an unusable value stays in the plain text
    // letter for letter. The value nan is among them because number parsers commonly accept it.
    for (const char* broken :
         {"a < b & c", "<i>x</i>", "<b", "</b>", "<>", "<color=ADD>x</color>", "<size=-1>", "<size=nan>"})
        EXPECT_EQ(RichText::Parse(broken, 20).plain, broken);
    // The byte ff can never occur in UTF-8 and is replaced by U+FFFD, so the plain text remains
    // valid.
    EXPECT_EQ(RichText::Parse("a\xff", 20).plain, "a\uFFFD");
}

}  // namespace
