#include "engine/ui/Typesetter.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <unicode/brkiter.h>
#include <unicode/translit.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/ui/RichText.h"

namespace {

constexpr const char* FontFiles[] = {
    "opentype/jura/Jura-Light.otf",
    "opentype/jura/Jura-Regular.otf",
    "opentype/jura/Jura-Medium.otf",
    "opentype/jura/Jura-SemiBold.otf",
    "opentype/jura/Jura-Bold.otf",
    "truetype/noto/NotoSans-Regular.ttf",
    "truetype/noto/NotoSans-Bold.ttf",
    "truetype/noto/NotoSansArabic-Regular.ttf",
    "truetype/noto/NotoSansArabic-Bold.ttf",
    "truetype/noto/NotoSansSymbols-Regular.ttf",
    "truetype/noto/NotoSansSymbols2-Regular.ttf",
    "truetype/noto/NotoSansMath-Regular.ttf",
    "truetype/wqy/wqy-microhei.ttc",
    "opentype/ipafont-gothic/ipag.ttf",
    "truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
constexpr std::string_view FontFolder = "/usr/share/fonts/";

// By FontFace, each in the order in which its families are tried; {} stands for those of Chinese characters.
constexpr const char* Families[] = {
    "Jura,Noto Sans,Noto Sans Arabic,{},Noto Sans Symbols,Noto Sans Symbols2,Noto Sans Math",
    "Noto Sans,Noto Sans Arabic,{},Noto Sans Symbols,Noto Sans Symbols2,Noto Sans Math",
    "Material Icons",
};
// Japanese writes some Chinese characters in forms of its own.
constexpr const char* HanFamilies = "WenQuanYi Micro Hei,IPAGothic";
constexpr const char* JapaneseHanFamilies = "IPAGothic,WenQuanYi Micro Hei";
constexpr PangoWeight Weights[] = {PANGO_WEIGHT_LIGHT, PANGO_WEIGHT_NORMAL, PANGO_WEIGHT_MEDIUM, PANGO_WEIGHT_SEMIBOLD,
                                   PANGO_WEIGHT_BOLD};

constexpr float UnitsPerEm = 64 * PANGO_SCALE;
constexpr float CapitalHeight = 0.66f;  // ems; capitals are centred in their line
constexpr float MarkMargin = 0.2f;      // ems on either side of marked words
constexpr float MaxWrapWidth = 10000;   // ems; keeps Pango's integers from overflowing
constexpr size_t MaxRememberedTexts = 4096;
// A wrapped text of up to this many lines is narrowed until any more would cost a line, so that its last line is not
// left with a word or a character alone. Longer texts read as paragraphs and keep the full width.
constexpr int MaxBalancedLines = 4;
constexpr int BalanceSteps = 10;  // halvings of the spare width

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;
template <class T>
using Object = Handle<T, g_object_unref>;

// Replaces the machine's font set-up, which is never read, for the life of the process.
struct InstalledFonts {
    ~InstalledFonts() { FcFini(); }

    InstalledFonts() {
        Handle<FcConfig, FcConfigDestroy> config(FcConfigCreate());
        for (const char* file : FontFiles) {
            const std::string path = std::string(FontFolder) + file;
            if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(path.c_str())))
                Log::Error("The font {} is missing; packages.txt lists the fonts to install", path);
        }
        FcConfigSetCurrent(config.get());
    }
};

// The bytes from `begin` to before `end` of a text that a line does not break.
struct Kept {
    guint begin;
    guint end;
};

void KeepTogether(std::vector<Kept>& kept, guint begin, guint end) { kept.push_back({begin, end}); }

bool HasJoinedScript(const std::string& text) {
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        if (g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_ARABIC) return true;
    return false;
}

bool IsKatakana(gunichar character) {
    constexpr gunichar LongVowelMark = 0x30fc;
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_KATAKANA || character == LongVowelMark;
}

// Whether the character belongs to a word that a line does not break: Korean is written with spaces between words,
// and a Japanese word in katakana, with its long-vowel marks, reads badly torn in two.
bool IsInUnbrokenWord(gunichar character) {
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_HANGUL || IsKatakana(character);
}

void KeepWordsWhole(std::vector<Kept>& kept, const std::string& text) {
    const char* wordBegin = nullptr;
    for (const char* at = text.c_str();; at = g_utf8_next_char(at)) {
        const bool isInWord = *at && IsInUnbrokenWord(g_utf8_get_char(at));
        if (isInWord && !wordBegin) wordBegin = at;
        if (!isInWord && wordBegin) {
            KeepTogether(kept, guint(wordBegin - text.c_str()), guint(at - text.c_str()));
            wordBegin = nullptr;
        }
        if (!*at) return;
    }
}

// Chinese and Japanese are written without spaces between words, and by the general rules a line may end after any of
// their characters, even in the middle of a word.
bool IsWrittenWithoutSpaces(gunichar character) {
    const GUnicodeScript script = g_unichar_get_script(character);
    return script == G_UNICODE_SCRIPT_HAN || script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA;
}

bool HasUnspacedScript(const std::string& text) {
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        if (IsWrittenWithoutSpaces(g_utf8_get_char(at))) return true;
    return false;
}

bool IsHan(gunichar character) { return g_unichar_get_script(character) == G_UNICODE_SCRIPT_HAN; }

// Finds the words, or in Japanese the phrases, between which a Chinese or Japanese line may end.
struct Segmenter {
    std::unique_ptr<icu::BreakIterator> pieces;
    // Simplified Chinese is read in traditional forms, in which the dictionary knows far more of its words ("指挥官"
    // is found whole only as "指揮官").
    std::unique_ptr<icu::Transliterator> toTraditional;
    // Whether the pieces are Chinese words, or Japanese phrases.
    bool isChinese = false;
    bool isJapanese = false;
    // Words of the texts to come that the dictionary does not know and parts, such as names.
    std::vector<std::string> unbroken;
};

// Chinese characters that the dictionary gives as words of their own but that lean on the word before them: particles
// and the places and times after a noun ("我们的", "设置中", "电脑上", "获胜时", "出了点"). A line may end after them,
// never before.
constexpr std::u32string_view LeaningBack = U"的了吗呢吧啊呀着過过们們中上里裡时時后後点點";
bool LeansBack(UChar32 character) { return LeaningBack.find(char32_t(character)) != std::u32string_view::npos; }

// The most characters that lone ones and the word they lean on are kept together in, so that a narrow box still has
// somewhere to end its lines.
constexpr int MaxLeaningWord = 4;

// Makes one piece of the pieces that each of the unbroken words in the text falls on. `words` are the first and
// past-the-last characters of each piece, in order; `byteOfCharacter` where each character begins in the text.
void JoinUnbrokenWords(std::vector<std::pair<int, int>>& words, const std::string& text,
                       const std::vector<guint>& byteOfCharacter, const std::vector<std::string>& unbroken) {
    for (std::string_view term : unbroken) {
        for (size_t at = text.find(term); at != std::string::npos; at = text.find(term, at + term.size())) {
            const auto first = int(std::ranges::lower_bound(byteOfCharacter, guint(at)) - byteOfCharacter.begin());
            const auto last =
                int(std::ranges::lower_bound(byteOfCharacter, guint(at + term.size())) - byteOfCharacter.begin());
            auto begin = std::ranges::find_if(words, [&](const auto& word) { return word.second > first; });
            auto end = std::find_if(begin, words.end(), [&](const auto& word) { return word.first >= last; });
            if (begin == end) continue;
            begin->second = std::prev(end)->second;
            words.erase(std::next(begin), end);
        }
    }
}

// A Chinese character that the dictionary gives alone mostly belongs to the word after it, as a negation or a prefix
// does ("不 / 使用", "自 / 适应", "主 / 菜单"); a particle belongs to the word before it, and what a number counts to
// the number ("第 3 关"). A few lone characters in a row go together with the word after them ("都 / 派 / 来了"), or
// else make a word of their own, one that the dictionary does not know ("解 / 锁"). `words` are the first and
// past-the-last characters of each piece, in order.
void JoinLoneCharacters(std::vector<std::pair<int, int>>& words, const icu::UnicodeString& read) {
    using Word = std::pair<int, int>;
    auto at = [&](int character) { return read.char32At(read.moveIndex32(0, character)); };
    auto isAll = [&](const Word& word, auto test) {
        for (int character = word.first; character < word.second; ++character)
            if (!test(at(character))) return false;
        return word.second > word.first;
    };
    auto isHanWord = [&](const Word& word) { return isAll(word, [](UChar32 c) { return IsHan(gunichar(c)); }); };
    auto isLone = [&](const Word& word) { return word.second - word.first == 1 && isHanWord(word); };
    auto isSpace = [&](const Word& word) { return isAll(word, [](UChar32 c) { return c == ' '; }); };
    auto isNumber = [&](const Word& word) { return isAll(word, [](UChar32 c) { return c >= '0' && c <= '9'; }); };
    auto endsInHan = [&](const Word& word) { return word.second > word.first && IsHan(gunichar(at(word.second - 1))); };

    // Counted things and particles first, so that they are not taken for the beginning of the word after them.
    std::vector<Word> leaning;
    for (const Word& word : words) {
        const size_t spaces = !leaning.empty() && isSpace(leaning.back()) ? 1 : 0;
        if (isLone(word) && leaning.size() > spaces && isNumber(leaning[leaning.size() - 1 - spaces])) {
            leaning.resize(leaning.size() - spaces);
            leaning.back().second = word.second;
        } else if (isLone(word) && LeansBack(at(word.first)) && !leaning.empty() && endsInHan(leaning.back())) {
            leaning.back().second = word.second;
        } else {
            leaning.push_back(word);
        }
    }

    std::vector<Word> joined;
    for (size_t index = 0; index < leaning.size();) {
        if (!isLone(leaning[index])) {
            joined.push_back(leaning[index++]);
            continue;
        }
        size_t next = index;
        while (next < leaning.size() && isLone(leaning[next])) ++next;
        const Word lone(leaning[index].first, leaning[next - 1].second);
        const bool isBeforeWord = next < leaning.size() && IsHan(gunichar(at(leaning[next].first)));
        if (isBeforeWord && leaning[next].second - lone.first <= MaxLeaningWord) {
            joined.emplace_back(lone.first, leaning[next++].second);
        } else if (lone.second - lone.first == 1 && !isBeforeWord && !joined.empty() && endsInHan(joined.back())) {
            joined.back().second = lone.second;  // the last character of a phrase
        } else {
            joined.push_back(lone);
        }
        index = next;
    }
    words = std::move(joined);
}

// The most characters of a Japanese word that a piece before it is joined to.
constexpr int MaxJoinedPhrase = 6;

// The dictionary's Japanese phrases at times part a word from a Chinese character that begins it ("見 / 回して"), or
// from the honorific お or ご before it ("感想をお / 聞かせください"); both go with the word after them.
void JoinJapanesePieces(std::vector<std::pair<int, int>>& words, const icu::UnicodeString& read) {
    auto at = [&](int character) { return read.char32At(read.moveIndex32(0, character)); };
    for (size_t index = 0; index + 1 < words.size(); ++index) {
        auto& [first, last] = words[index];
        auto& next = words[index + 1];
        if (last - first < 1 || next.second - next.first < 1 || !IsHan(gunichar(at(next.first)))) continue;
        const UChar32 end = at(last - 1);
        if (last - first == 1 && IsHan(gunichar(end)) && next.second - first <= MaxJoinedPhrase) {
            next.first = first;
            last = first;  // nothing is left of it
        } else if (end == U'お' || end == U'ご') {
            next.first = --last;
        }
    }
}

// The segmenter's pieces that hold such characters stay on one line, joined where the dictionary parts a word.
void KeepSegmentsWhole(std::vector<Kept>& kept, const std::string& text, const Segmenter& segmenter) {
    if (!HasUnspacedScript(text)) return;
    icu::UnicodeString read = icu::UnicodeString::fromUTF8(text);
    if (segmenter.toTraditional) {
        icu::UnicodeString traditional = read;
        segmenter.toTraditional->transliterate(traditional);
        // Characters are changed one for one, so that the pieces fall at the same places in the text.
        if (traditional.countChar32() == read.countChar32()) read = traditional;
    }
    std::vector<guint> byteOfCharacter;  // where each character begins in the UTF-8 text, and its end
    for (const char* at = text.c_str();; at = g_utf8_next_char(at)) {
        byteOfCharacter.push_back(guint(at - text.c_str()));
        if (!*at) break;
    }

    icu::BreakIterator& pieces = *segmenter.pieces;
    pieces.setText(read);
    std::vector<std::pair<int, int>> words;  // first and past-the-last character of each
    for (int32_t start = pieces.first(), end = pieces.next(), first = 0; end != icu::BreakIterator::DONE;
         start = end, end = pieces.next()) {
        const int last = first + read.countChar32(start, end - start);
        words.emplace_back(first, last);
        first = last;
    }
    JoinUnbrokenWords(words, text, byteOfCharacter, segmenter.unbroken);
    if (segmenter.isChinese) {
        JoinLoneCharacters(words, read);
    } else {
        // The dictionary gives the characters of a word it does not know one by one, so a run of lone Chinese
        // characters is taken for one word.
        std::vector<std::pair<int, int>> joined;
        bool lastWasLoneHan = false;
        for (const auto& [first, last] : words) {
            const bool isLoneHan = last - first == 1 && IsHan(read.char32At(read.moveIndex32(0, first)));
            if (isLoneHan && lastWasLoneHan)
                joined.back().second = last;
            else
                joined.emplace_back(first, last);
            lastWasLoneHan = isLoneHan;
        }
        words = std::move(joined);
    }
    if (segmenter.isJapanese) JoinJapanesePieces(words, read);
    for (const auto& [first, last] : words) {
        if (last - first < 2 || size_t(last) >= byteOfCharacter.size()) continue;
        bool hasUnspaced = false;
        for (int character = first; character < last; ++character)
            hasUnspaced = hasUnspaced || IsWrittenWithoutSpaces(g_utf8_get_char(&text[byteOfCharacter[character]]));
        if (hasUnspaced) KeepTogether(kept, byteOfCharacter[first], byteOfCharacter[last]);
    }
}

// A Japanese word written with Chinese characters, or in katakana, ends in hiragana that inflect it ("戦おう",
// "対応していません"), and its particles follow in hiragana too. A line never ends in such hiragana or between them
// and the word, but it may after a particle, where the next phrase begins ("決着を / つけましょう"). A lone hiragana
// between Chinese characters that is no particle joins them into one word ("取り戻す").
void KeepEndingsWithTheirWord(std::vector<Kept>& kept, const std::string& text) {
    constexpr std::u32string_view Particles = U"はがをのにへとでもや";
    auto isHiragana = [](const char* at) {
        return *at && g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HIRAGANA;
    };
    auto isHan = [](const char* at) { return *at && IsHan(g_utf8_get_char(at)); };
    auto byteOf = [&](const char* at) { return guint(at - text.c_str()); };
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        if (!(IsHan(character) || IsKatakana(character)) || !isHiragana(g_utf8_next_char(at))) continue;
        const char* begin = at;
        for (at = g_utf8_next_char(at); isHiragana(at); at = g_utf8_next_char(at)) {
            const char* next = g_utf8_next_char(at);
            const bool endsPhrase = Particles.find(char32_t(g_utf8_get_char(at))) != std::u32string_view::npos;
            if (!endsPhrase && isHan(g_utf8_prev_char(at)) && isHan(next)) {
                while (isHan(g_utf8_next_char(next))) next = g_utf8_next_char(next);
                at = next;  // the last of the Chinese characters after it
            } else if (!isHiragana(next) || endsPhrase) {
                if (g_utf8_next_char(begin) != next) KeepTogether(kept, byteOf(begin), byteOf(next));
                begin = next;
            }
        }
        if (begin != at) KeepTogether(kept, byteOf(begin), byteOf(at));  // the word ends in a Chinese character
        at = g_utf8_prev_char(at);                                       // the loop steps past it again
    }
}

void AddAttribute(PangoAttrList* list, PangoAttribute* attribute, const RichText::Span& span) {
    attribute->start_index = guint(span.begin);
    attribute->end_index = guint(span.end);
    pango_attr_list_insert(list, attribute);
}

class Fonts {
public:
    Fonts() {
        static const InstalledFonts installed;
        Object<PangoFontMap> map(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
        context.reset(pango_font_map_create_context(map.get()));
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
        SetLanguage("en", {});
    }

    void SetLanguage(std::string_view tag, std::vector<std::string> unbrokenWords) {
        PangoLanguage* language = pango_language_from_string(std::string(tag).c_str());
        pango_context_set_language(context.get(), language);
        const bool isJapanese = pango_language_matches(language, "ja");
        for (size_t face = 0; face < std::size(Families); ++face)
            families[face] = fmt::format(fmt::runtime(Families[face]), isJapanese ? JapaneseHanFamilies : HanFamilies);
        segmenter = MakeSegmenter(pango_language_to_string(language), isJapanese);
        if (segmenter) segmenter->unbroken = std::move(unbrokenWords);
        remembered.clear();
    }

    std::shared_ptr<const ShapedText> Shape(std::string_view text, const TextFormat& format) {
        const size_t hash = std::hash<std::string_view>()(text);
        for (auto [entry, end] = remembered.equal_range(hash); entry != end; ++entry)
            if (entry->second.format == format && entry->second.text == text) return entry->second.shaped;

        if (remembered.size() >= MaxRememberedTexts) remembered.clear();
        const RichText rich =
            format.markupSize > 0 ? RichText::Parse(text, format.markupSize) : RichText::Verbatim(text);
        auto shaped = std::make_shared<const ShapedText>(Arrange(rich, format));
        remembered.emplace(hash, Remembered{std::string(text), format, shaped});
        return shaped;
    }

    GlyphCoverage Rasterize(GlyphId id, int pixelsPerEm, int margin) const {
        cairo_glyph_t glyph{glyphs[id].index, 0, 0};
        cairo_matrix_t scale, identity;
        cairo_matrix_init_scale(&scale, pixelsPerEm, pixelsPerEm);
        cairo_matrix_init_identity(&identity);
        Handle<cairo_scaled_font_t, cairo_scaled_font_destroy> font(
            cairo_scaled_font_create(glyphs[id].face.get(), &scale, &identity, options.get()));
        cairo_text_extents_t ink;
        cairo_scaled_font_glyph_extents(font.get(), &glyph, 1, &ink);
        if (ink.width <= 0 || ink.height <= 0) return {};

        glyph.x = margin - std::floor(ink.x_bearing);
        glyph.y = margin - std::floor(ink.y_bearing);
        // Rows are a multiple of four long, as Cairo asks, and the height is made to match.
        auto padded = [&](double length) { return (int(std::ceil(length)) + 1 + 2 * margin + 3) / 4 * 4; };
        GlyphCoverage result{padded(ink.width), padded(ink.height), Vec2(-glyph.x, glyph.y)};
        result.pixels.resize(size_t(result.width) * result.height);

        Handle<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
            result.pixels.data(), CAIRO_FORMAT_A8, result.width, result.height, result.width));
        Handle<cairo_t, cairo_destroy> painter(cairo_create(surface.get()));
        cairo_set_scaled_font(painter.get(), font.get());
        cairo_glyph_path(painter.get(), &glyph, 1);
        cairo_fill(painter.get());
        cairo_surface_flush(surface.get());
        return result;
    }

private:
    // Japanese lines end between phrases, as a particle belongs with the word before it; Chinese ones between words.
    static std::optional<Segmenter> MakeSegmenter(const char* tag, bool isJapanese) {
        UErrorCode status = U_ZERO_ERROR;
        Segmenter made;
        icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
        made.pieces.reset(isJapanese ? icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status)
                                     : icu::BreakIterator::createWordInstance(locale, status));
        if (U_FAILURE(status)) {
            Log::Error("No words can be found in texts of the language {}: {}", tag, u_errorName(status));
            return std::nullopt;
        }
        made.isJapanese = isJapanese;
        locale.addLikelySubtags(status);
        made.isChinese = U_SUCCESS(status) && std::string_view(locale.getLanguage()) == "zh";
        if (made.isChinese && std::string_view(locale.getScript()) == "Hans") {
            made.toTraditional.reset(icu::Transliterator::createInstance("Hans-Hant", UTRANS_FORWARD, status));
            if (U_FAILURE(status)) {
                Log::Error("Simplified Chinese cannot be read in traditional forms: {}", u_errorName(status));
                made.toTraditional.reset();
            }
        }
        return made;
    }

    struct Remembered {
        std::string text;
        TextFormat format;
        std::shared_ptr<const ShapedText> shaped;
    };
    struct KnownGlyph {
        Handle<cairo_font_face_t, cairo_font_face_destroy> face;
        PangoGlyph index;
    };

    Object<PangoLayout> BreakIntoLines(const RichText& text, const TextFormat& format) {
        const bool isJoined = HasJoinedScript(text.plain);
        // Only the display face has a semi-bold; in the others the nearest weight, bold, would leave <b> no effect.
        const bool lacksWeight = format.weight == FontWeight::SemiBold && (isJoined || format.face == FontFace::Plain);
        const FontWeight weight = lacksWeight ? FontWeight::Medium : format.weight;

        Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), families[size_t(format.face)].c_str());
        pango_font_description_set_weight(font.get(), Weights[size_t(weight)]);
        pango_font_description_set_absolute_size(font.get(), UnitsPerEm);

        Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        // Spacing would tear the letters of a joined script apart.
        if (format.letterSpacing != 0 && !isJoined)
            pango_attr_list_insert(attributes.get(),
                                   pango_attr_letter_spacing_new(int(format.letterSpacing * UnitsPerEm)));
        for (const RichText::Span& span : text.spans) {
            if (span.begin == span.end) continue;
            if (span.style.bold) AddAttribute(attributes.get(), pango_attr_weight_new(PANGO_WEIGHT_BOLD), span);
            if (span.style.sizeFactor != 1)
                AddAttribute(attributes.get(), pango_attr_scale_new(span.style.sizeFactor), span);
        }
        std::vector<Kept> kept;
        KeepWordsWhole(kept, text.plain);
        if (format.wrapWidth > 0) {
            if (segmenter) KeepSegmentsWhole(kept, text.plain, *segmenter);
            KeepEndingsWithTheirWord(kept, text.plain);
        }

        Object<PangoLayout> layout(pango_layout_new(context.get()));
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), text.plain.data(), int(text.plain.size()));
        if (format.wrapWidth > 0)
            pango_layout_set_width(layout.get(), int(std::min(format.wrapWidth, MaxWrapWidth) * UnitsPerEm));
        pango_layout_set_wrap(layout.get(), format.breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
        SetAttributes(layout.get(), attributes.get(), kept);
        // Where words are to be broken rather than stick out, so is what is kept together.
        while (format.breakWords && format.wrapWidth > 0 && LetGoOfWhatSticksOut(layout.get(), kept))
            SetAttributes(layout.get(), attributes.get(), kept);
        if (format.wrapWidth > 0) Balance(layout.get());
        return layout;
    }

    static void SetAttributes(PangoLayout* layout, PangoAttrList* attributes, const std::vector<Kept>& kept) {
        Handle<PangoAttrList, pango_attr_list_unref> all(pango_attr_list_copy(attributes));
        for (const Kept& together : kept) {
            PangoAttribute* keep = pango_attr_allow_breaks_new(false);
            keep->start_index = together.begin;
            keep->end_index = together.end;
            pango_attr_list_insert(all.get(), keep);
        }
        pango_layout_set_attributes(layout, all.get());
    }

    // Forgets what is kept together on the lines wider than the layout, and says whether there was any.
    static bool LetGoOfWhatSticksOut(PangoLayout* layout, std::vector<Kept>& kept) {
        const size_t before = kept.size();
        for (const GSList* node = pango_layout_get_lines_readonly(layout); node; node = node->next) {
            auto* line = static_cast<PangoLayoutLine*>(node->data);
            PangoRectangle logical;
            pango_layout_line_get_extents(line, nullptr, &logical);
            if (logical.width <= pango_layout_get_width(layout)) continue;
            const auto begin = guint(line->start_index), end = guint(line->start_index + line->length);
            std::erase_if(kept, [&](const Kept& together) { return together.begin < end && together.end > begin; });
        }
        return kept.size() < before;
    }

    // Searches for the narrowest width that keeps the number of lines and lets no line stick out.
    static void Balance(PangoLayout* layout) {
        const int lineCount = pango_layout_get_line_count(layout);
        if (lineCount < 2 || lineCount > MaxBalancedLines) return;

        auto fits = [&](int width) {
            pango_layout_set_width(layout, width);
            PangoRectangle logical;
            pango_layout_get_extents(layout, nullptr, &logical);
            return pango_layout_get_line_count(layout) == lineCount && logical.width <= width;
        };
        int narrowest = pango_layout_get_width(layout);
        for (int tooNarrow = 0, step = 0; step < BalanceSteps && narrowest - tooNarrow > 1; ++step) {
            const int width = tooNarrow + (narrowest - tooNarrow) / 2;
            (fits(width) ? narrowest : tooNarrow) = width;
        }
        pango_layout_set_width(layout, narrowest);
    }

    static float WidthOf(PangoLayoutLine* line) {
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        return logical.width / UnitsPerEm;
    }

    static float LargestSizeIn(const PangoLayoutLine& line, const RichText& text) {
        float size = text.StyleAt(line.start_index).sizeFactor;
        for (const GSList* node = line.runs; node; node = node->next)
            size = std::max(size, text.StyleAt(static_cast<PangoGlyphItem*>(node->data)->item->offset).sizeFactor);
        return size;
    }

    // Lines are stacked here rather than by Pango, whose spacing would differ from script to script.
    ShapedText Arrange(const RichText& text, const TextFormat& format) {
        ShapedText result{text.plain};
        if (text.plain.empty()) return result;

        const Object<PangoLayout> layout = BreakIntoLines(text, format);
        result.characterCount = pango_layout_get_character_count(layout.get());
        const GSList* lines = pango_layout_get_lines_readonly(layout.get());
        for (const GSList* node = lines; node; node = node->next)
            result.size.x = std::max(result.size.x, WidthOf(static_cast<PangoLayoutLine*>(node->data)));

        for (const GSList* node = lines; node; node = node->next) {
            auto* line = static_cast<PangoLayoutLine*>(node->data);
            float share = float(format.align) / 2;
            if (line->resolved_dir == PANGO_DIRECTION_RTL) share = 1 - share;
            const float size = LargestSizeIn(*line, text);
            const float height = size * format.lineHeight;
            result.size.y += height;

            Vec2 pen((result.size.x - WidthOf(line)) * share, -result.size.y + (height - size * CapitalHeight) / 2);
            for (const GSList* run = line->runs; run; run = run->next)
                PlaceRun(*static_cast<PangoGlyphItem*>(run->data), text, height, pen, result);
        }
        return result;
    }

    // Adds the run to the last line of `result` and moves the pen past it.
    void PlaceRun(const PangoGlyphItem& run, const RichText& text, float lineHeight, Vec2& pen, ShapedText& result) {
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[i];
            const int byte = run.item->offset + run.glyphs->log_clusters[i];
            const RichText::Style& style = text.StyleAt(byte);
            const float advance = info.geometry.width / UnitsPerEm;

            if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                result.hasMissingGlyphs = true;
            } else if (info.glyph != PANGO_GLYPH_EMPTY) {
                const Vec2 offset = Vec2(info.geometry.x_offset, -info.geometry.y_offset) / UnitsPerEm;
                result.glyphs.push_back({IdOf(run.item->analysis.font, info.glyph), pen + offset, style.sizeFactor,
                                         int(g_utf8_strlen(text.plain.data(), byte)), style.color});
            }
            if (style.mark) {
                const Vec2 corner(pen.x - MarkMargin, -result.size.y);
                AddMark({{corner, corner + Vec2(advance + 2 * MarkMargin, lineHeight)}, *style.mark}, result);
            }
            pen.x += advance;
        }
    }

    static void AddMark(const ShapedText::Mark& mark, ShapedText& result) {
        ShapedText::Mark* last = result.marks.empty() ? nullptr : &result.marks.back();
        if (last && last->color == mark.color && last->area.min.y == mark.area.min.y &&
            last->area.max.x >= mark.area.min.x)
            last->area.max.x = mark.area.max.x;
        else
            result.marks.push_back(mark);
    }

    GlyphId IdOf(PangoFont* font, PangoGlyph index) {
        cairo_font_face_t* face =
            cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
        auto [entry, added] = glyphIds.try_emplace({face, index}, GlyphId(glyphs.size()));
        if (added) glyphs.push_back({decltype(KnownGlyph::face)(cairo_font_face_reference(face)), index});
        return entry->second;
    }

    Handle<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
    Object<PangoContext> context;
    std::optional<Segmenter> segmenter;         // none when ICU lacks its data
    std::string families[std::size(Families)];  // by FontFace
    std::vector<KnownGlyph> glyphs;             // by GlyphId
    std::map<std::pair<cairo_font_face_t*, PangoGlyph>, GlyphId> glyphIds;
    std::unordered_multimap<size_t, Remembered> remembered;  // by the hash of the text
};

PerRun<Fonts> fonts;

}  // namespace

void Typesetter::SetLanguage(std::string_view tag, std::vector<std::string> unbrokenWords) {
    fonts->SetLanguage(tag, std::move(unbrokenWords));
}

std::shared_ptr<const ShapedText> Typesetter::Shape(std::string_view text, const TextFormat& format) {
    return fonts->Shape(text, format);
}

std::optional<GlyphId> Typesetter::FindIcon(std::string_view name) {
    // The font turns each name into its icon as a ligature; anything else stays a row of letters.
    const auto shaped = Shape(name, {.face = FontFace::Icons, .weight = FontWeight::Regular});
    if (name.size() < 2 || shaped->glyphs.size() != 1) return std::nullopt;
    return shaped->glyphs.front().id;
}

GlyphCoverage Typesetter::Rasterize(GlyphId glyph, int pixelsPerEm, int margin) {
    return fonts->Rasterize(glyph, pixelsPerEm, margin);
}
