/*
 * Holds constants in pairs: a language's tag, and under the name with `Full` its file name,
 * spelled like the member of ZQBaseLanguage. The language manager passes the tags to the text
 * layout, so a change to one reaches further than the exchange of texts.
 */
#pragma once

#include <string_view>

namespace ZQ::Base::Language {

// The tags and file names of the languages, for exchanging texts with translators' tools.
class ZQBaseLanguageTagToName {
public:
    static constexpr std::string_view ChineseSimplified = "zh-CN", ChineseSimplifiedFull = "ChineseSimplified";
    // The two kinds of Chinese are told apart by region, CN for simplified and TW for traditional
    // characters, not by a script subtag such as Hant.
    static constexpr std::string_view ChineseTraditional = "zh-TW", ChineseTraditionalFull = "ChineseTraditional";
    static constexpr std::string_view Danish = "da", DanishFull = "Danish";
    static constexpr std::string_view Dutch = "nl", DutchFull = "Dutch";
    static constexpr std::string_view English = "en", EnglishFull = "English";
    static constexpr std::string_view EnglishAU = "en-AU", EnglishAUFull = "EnglishAU";
    static constexpr std::string_view EnglishGB = "en-GB", EnglishGBFull = "EnglishGB";
    static constexpr std::string_view Finnish = "fi", FinnishFull = "Finnish";
    static constexpr std::string_view French = "fr", FrenchFull = "French";
    static constexpr std::string_view German = "de", GermanFull = "German";
    static constexpr std::string_view Indonesian = "id", IndonesianFull = "Indonesian";
    static constexpr std::string_view Italian = "it", ItalianFull = "Italian";
    static constexpr std::string_view Japanese = "ja", JapaneseFull = "Japanese";
    static constexpr std::string_view Korean = "ko", KoreanFull = "Korean";
    // Carries the region of Brazil, although the enum member and the file name say only
    // Portuguese.
    static constexpr std::string_view Portuguese = "pt-BR", PortugueseFull = "Portuguese";
    static constexpr std::string_view Russian = "ru", RussianFull = "Russian";
    static constexpr std::string_view Spanish = "es", SpanishFull = "Spanish";
    static constexpr std::string_view Swedish = "sv", SwedishFull = "Swedish";
    static constexpr std::string_view Turkish = "tr", TurkishFull = "Turkish";
};

}  // namespace ZQ::Base::Language
