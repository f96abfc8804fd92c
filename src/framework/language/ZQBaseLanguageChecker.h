#pragma once

#include "framework/language/ZQBaseLanguage.h"

struct DeviceLocale;

namespace ZQ::Base::Language::Services {

// Chooses the game's language for a locale. The region decides between the kinds of Chinese and of English, and a
// language that the game does not speak gives English.
class ZQBaseLanguageChecker {
public:
    static ZQBaseLanguage GetLanguage();  // for the device's own locale
    static ZQBaseLanguage GetLanguage(const DeviceLocale& locale);
};

}  // namespace ZQ::Base::Language::Services
