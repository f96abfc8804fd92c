#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

// Numbers and texts by key, kept from one run to the next. A value of another type than the one asked for, or one that
// does not fit that type, reads as the default. Writes last once `Save` has succeeded. Game code uses StoredSettings.
class SettingsStore {
public:
    using Value = std::variant<double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~SettingsStore() = default;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }
    const Values& All() const { return values; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Set(std::string_view key, Value value);
    void DeleteKey(std::string_view key);

    // False when the values could not be written. They stay readable, and the next save tries again.
    bool Save();
    bool HasUnsavedChanges() const { return unsaved; }

protected:
    virtual bool Write(const Values& all) = 0;
    void Restore(Values saved);

private:
    template <class T>
    const T* Find(std::string_view key) const;

    Values values;
    bool unsaved = false;
};

// A store that lasts as long as the object does, for tests and tools.
class MemorySettingsStore final : public SettingsStore {
protected:
    bool Write(const Values&) override { return true; }
};
