/*
 * Turns the language and locale names that the device reports into one of the game's languages.
 * Both are lowered first, since the helpers compare with lower-case text only. The language name
 * picks the branch; the locale name matters only for Chinese and English, where it tells the kinds
 * apart.
 */
#include "framework/language/ZQBaseLanguageChecker.h"

#include <algorithm>

#include "platform/Device.h"

namespace ZQ::Base::Language::Services {
namespace {

// ASCII only: the C library's idea of case follows the very locale that is being examined.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool EndsWithAny(std::string_view text, std::initializer_list<std::string_view> endings) {
    return std::any_of(endings.begin(), endings.end(), [text](std::string_view end) { return text.ends_with(end); });
}

bool IsLocaleChineseTraditional(std::string_view locale) {
    return Contains(locale, "tw") || Contains(locale, "hk") || Contains(locale, "hant");
}

// Expects the region at the end, in lower case: "en_in" gives EnglishGB, "en-nz" gives EnglishAU,
// and "en_us" is in neither list and stays English.
ZQBaseLanguage DetermineEnglishType(std::string_view locale) {
    if (EndsWithAny(locale, {"gb", "ie", "in", "za", "sg"})) return ZQBaseLanguage::EnglishGB;
    if (EndsWithAny(locale, {"au", "nz"})) return ZQBaseLanguage::EnglishAU;
    return ZQBaseLanguage::English;
}

// Only the member's name is lowered here, so `name` must be in lower case already: "german" finds
// German, while "German" would end as English.
ZQBaseLanguage ParseLanguageString(std::string_view name) {
    for (const ZQBaseLanguage language : EnumValues<ZQBaseLanguage>()) {
        if (LowerCase(EnumName(language)) == name) return language;
    }
    return ZQBaseLanguage::English;
}

}  // namespace

ZQBaseLanguage ZQBaseLanguageChecker::GetLanguage() { return GetLanguage(Device::Current().Locale()); }

ZQBaseLanguage ZQBaseLanguageChecker::GetLanguage(const DeviceLocale& deviceLocale) {
    // With no language name the locale still counts: "english" leads to DetermineEnglishType,
    // which may find a region.
    const std::string name = deviceLocale.language.empty() ? "english" : LowerCase(deviceLocale.language);
    const std::string locale = LowerCase(deviceLocale.name);

    if (Contains(name, "chinese")) {
        return IsLocaleChineseTraditional(locale) ? ZQBaseLanguage::ChineseTraditional
                                                  : ZQBaseLanguage::ChineseSimplified;
    }
    return Contains(name, "english") ? DetermineEnglishType(locale) : ParseLanguageString(name);
}

}  // namespace ZQ::Base::Language::Services
