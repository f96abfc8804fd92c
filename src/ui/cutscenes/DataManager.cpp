/*
 * Keeps the played cut-scenes and the subtitle switch in memory, reads both from storage on
 * construction, and writes each change back as it is made.
 */
#include "ui/cutscenes/DataManager.h"

#include <algorithm>

#include "foundation/data/StoredIntList.h"
#include "platform/StoredSettings.h"

namespace VX::Cutscene::Data {
namespace {

constexpr StoredIntList PlayedCutscenes{.key = "CutscenesData", .member = "_playedCutscenes"};
// Stored as "DataManager__areSubtitlesEnabled", with two underscores, since GetFullKey's prefix
// ends in one too.
constexpr std::string_view SubtitlesKey = "_areSubtitlesEnabled";

}  // namespace

void CutscenesData::LoadData() { _playedCutscenes = PlayedCutscenes.Load(); }

bool CutscenesData::HasPlayedCutscene(int cutsceneIndex) const {
    return std::ranges::count(_playedCutscenes, cutsceneIndex) > 0;
}

void CutscenesData::AddPlayedCutscene(int cutsceneIndex) {
    // An index is held once, however often it is added; the list is saved either way.
    if (!HasPlayedCutscene(cutsceneIndex)) _playedCutscenes.push_back(cutsceneIndex);
    PlayedCutscenes.Save(_playedCutscenes);
}

bool DataManager::GetBool(std::string_view key, bool defaultValue) {
    // Only a stored 1 reads as true; 0, 2 and -1 are all false.
    return StoredSettings::GetInt(GetFullKey(key), defaultValue ? 1 : 0) == 1;
}

void DataManager::SetBool(std::string_view key, bool value) {
    StoredSettings::SetInt(GetFullKey(key), value ? 1 : 0);
    StoredSettings::Save();
}

DataManager::DataManager() : _areSubtitlesEnabled(GetBool(SubtitlesKey, true)) {}

void DataManager::SetAreSubtitlesEnabled(bool value) {
    _areSubtitlesEnabled = value;
    SetBool(SubtitlesKey, value);
}

}  // namespace VX::Cutscene::Data
