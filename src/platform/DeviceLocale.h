#pragma once

#include <string>
#include <string_view>

// The player's language and region.
struct DeviceLocale {
    std::string name;      // such as "de_DE" or "zh_TW", without encoding or modifier
    std::string language;  // its name in English, such as "German" or "Chinese"; empty for an unknown one

    // Reads a system locale such as "de_DE.UTF-8@euro". "C", "POSIX" and the empty text are English.
    static DeviceLocale Parse(std::string_view systemLocale);
};
