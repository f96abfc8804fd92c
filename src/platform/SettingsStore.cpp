/*
 * Keeps settings in a map, numbers as doubles and texts as strings, and remembers whether anything
 * has changed since the last successful write. The getters look up through `Find` and fall back to
 * the default, while the setters all end in `Set`, which notices real changes. `Save` hands the
 * whole map to the derived class's `Write`, and `Restore` lets that class fill it.
 */
#include "platform/SettingsStore.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// NaN fails both comparisons, so it fits no type.
template <class T>
bool Fits(double number) {
    return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

// Widens by way of the shortest decimal form, so that 0.3f is stored as 0.3 and not as 0.30000001192092896.
double Widen(float value) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    double wide = 0;
    std::from_chars(digits, end, wide);
    // The largest float prints as 3.4028235e+38, which as a double lies just above it. The float
    // itself is kept then, or `GetFloat` would refuse the number as too large.
    return Fits<float>(wide) && static_cast<float>(wide) == value ? wide : value;
}

}  // namespace

template <class T>
const T* SettingsStore::Find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

// Nothing is rounded or clamped: 2.5 and 3000000000 both read as the default.
int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto* number = Find<double>(key);
    return number && Fits<int>(*number) && std::trunc(*number) == *number ? static_cast<int>(*number) : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* number = Find<double>(key);
    return number && Fits<float>(*number) ? static_cast<float>(*number) : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) { Set(key, static_cast<double>(value)); }

void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, Widen(value)); }

void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SettingsStore::Set(std::string_view key, Value value) {
    const auto entry = values.find(key);
    if (entry == values.end()) {
        values.emplace(key, std::move(value));
    } else if (entry->second != value) {
        entry->second = std::move(value);
    } else {
        // An equal value leaves nothing to save. A text in place of a number is a change, as the
        // types differ.
        return;
    }
    unsaved = true;
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto entry = values.find(key);
    if (entry == values.end()) return;
    values.erase(entry);
    unsaved = true;
}

bool SettingsStore::Save() {
    // A failed write leaves the flag set. Without changes nothing is written, and the result is
    // true.
    if (unsaved) unsaved = !Write(values);
    return !unsaved;
}

// Drops unsaved changes too, since the new values count as already written.
void SettingsStore::Restore(Values saved) {
    values = std::move(saved);
    unsaved = false;
}
