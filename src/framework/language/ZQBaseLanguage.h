#pragma once

#include "engine/core/Enum.h"

namespace ZQ::Base::Language {

// The languages the game speaks. A member's name is also the name of its translation file.
enum class ZQBaseLanguage {
    ChineseSimplified = 1,
    ChineseTraditional,
    Danish,
    Dutch,
    English,
    EnglishAU,
    EnglishGB,
    Finnish,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Turkish,
    Polish,
    Arabic,
};
ENUM_NAMES(ZQBaseLanguage, ChineseSimplified, ChineseTraditional, Danish, Dutch, English, EnglishAU, EnglishGB, Finnish,
           French, German, Indonesian, Italian, Japanese, Korean, Portuguese, Russian, Spanish, Swedish, Turkish,
           Polish, Arabic)

class ZQBaseLanguageExtension {
public:
    static constexpr bool IsEnglish(ZQBaseLanguage language) {
        return language >= ZQBaseLanguage::English && language <= ZQBaseLanguage::EnglishGB;
    }
};

}  // namespace ZQ::Base::Language
