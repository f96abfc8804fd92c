/*
 * Keeps the difficulty state as integers in the stored settings, with a common prefix before each
 * name.
 */
#include "levels/generator/LevelCreatorConfigurationStateData.h"

#include <algorithm>
#include <limits>

#include "levels/generator/LevelCreatorConfigurationManager.h"
#include "platform/StoredSettings.h"

namespace VX::Level::Data::Creator::Configuration {

int LevelCreatorConfigurationStateData::ReadIndex(std::string_view name) const {
    // Before anything is stored, the starting index applies. An index saved when the list was
    // longer becomes the last configuration.
    return manager->LimitIndex(Read(name, manager->StartingIndex()));
}

int LevelCreatorConfigurationStateData::ReadCount(std::string_view name) {
    return std::clamp(Read(name, 0), 0, std::numeric_limits<int>::max() - 1);  // leaves room to count on
}

int LevelCreatorConfigurationStateData::Read(std::string_view name, int defaultValue) {
    return StoredSettings::GetInt(Key(name), defaultValue);
}

void LevelCreatorConfigurationStateData::Write(std::string_view name, int value) {
    StoredSettings::SetInt(Key(name), value);
    StoredSettings::Save();
}

std::string LevelCreatorConfigurationStateData::Key(std::string_view name) {
    // Names bring their own underscore, so a key has two in a row. Changing prefix or name makes
    // reads miss what players have stored and return defaults.
    return std::string("LevelCreatorConfigurationStateData_").append(name);
}

}  // namespace VX::Level::Data::Creator::Configuration
