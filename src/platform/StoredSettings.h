#pragma once

#include <string>
#include <string_view>

// The running game's stored settings: the current device's SettingsStore, for the main thread. A missing key, a value
// of another type and one that does not fit the type all read as the default. The game also saves when it ends.
class StoredSettings {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    // A failure is logged and loses nothing: the values stay readable, and the next save tries again.
    static void Save();
};
