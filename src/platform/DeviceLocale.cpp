/*
 * Turns a system locale into a plain name and an English language name, found by its language code
 * in a table.
 */
#include "platform/DeviceLocale.h"

#include <utility>

namespace {

constexpr std::pair<std::string_view, std::string_view> LanguageNames[] = {
    {"ar", "Arabic"},    {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},    {"el", "Greek"},
    {"en", "English"},   {"es", "Spanish"},   {"fi", "Finnish"},    {"fr", "French"},    {"he", "Hebrew"},
    {"hi", "Hindi"},     {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},
    {"ko", "Korean"},    {"ms", "Malay"},     {"nb", "Norwegian"},  {"nl", "Dutch"},     {"nn", "Norwegian"},
    {"no", "Norwegian"}, {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},
    {"sv", "Swedish"},   {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    {"zh", "Chinese"},
};

}  // namespace

DeviceLocale DeviceLocale::Parse(std::string_view systemLocale) {
    // Without either sign the whole text stays, as find_first_of then gives npos.
    std::string_view name = systemLocale.substr(0, systemLocale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") name = "en_US";

    DeviceLocale locale{.name = std::string(name)};
    // Accepts both separators: "zh_TW" and "zh-TW" give "zh". The comparison below is
    // case-sensitive, and a code that is not in the table leaves the language empty.
    const std::string_view languageCode = name.substr(0, name.find_first_of("_-"));
    for (const auto& [code, language] : LanguageNames) {
        if (code == languageCode) locale.language = language;
    }
    return locale;
}
