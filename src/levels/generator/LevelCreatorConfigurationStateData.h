#pragma once

#include <string>
#include <string_view>

namespace VX::Level::Data::Creator::Configuration {

class LevelCreatorConfigurationManager;

// The player's quick-battle difficulty, as it is stored. Every write is saved at once, and what is read is limited to
// what the game could have written.
class LevelCreatorConfigurationStateData {
public:
    explicit LevelCreatorConfigurationStateData(const LevelCreatorConfigurationManager* manager) : manager(manager) {}

    // What the next generated battle uses.
    int CurrentConfigurationIndex() const { return ReadIndex("_currentConfigurationIndex"); }
    void SetCurrentConfigurationIndex(int index) { Write("_currentConfigurationIndex", index); }
    // What the battle started last had, or the player's choice since.
    int LastConfigurationIndex() const { return ReadIndex("_lastConfigurationIndex"); }
    void SetLastConfigurationIndex(int index) { Write("_lastConfigurationIndex", index); }

    int VictoriesCount() const { return ReadCount("_victoriesCount"); }
    void SetVictoriesCount(int count) { Write("_victoriesCount", count); }
    int AttemptCount() const { return ReadCount("_attemptCount"); }
    void SetAttemptCount(int count) { Write("_attemptCount", count); }

    // A fall-back that the next start confirms, or the next win undoes.
    bool HasFallenBack() const { return Read("_hasFallenBack", 0) == 1; }
    void SetHasFallenBack(bool value) { Write("_hasFallenBack", value); }
    bool AdaptiveDifficultyEnabled() const { return Read("_adaptiveDifficultyEnabled", 1) == 1; }
    void SetAdaptiveDifficultyEnabled(bool value) { Write("_adaptiveDifficultyEnabled", value); }

private:
    int ReadIndex(std::string_view name) const;
    static int ReadCount(std::string_view name);
    static int Read(std::string_view name, int defaultValue);
    static void Write(std::string_view name, int value);
    static std::string Key(std::string_view name);

    const LevelCreatorConfigurationManager* manager;
};

}  // namespace VX::Level::Data::Creator::Configuration
