/*
 * Maps the player's progress, tutorial flags and switches onto integer settings, with the list of
 * won levels as the one JSON record. Getters go to StoredSettings on each call and supply the
 * default for a missing switch or flag. Setters end in SaveInt or in StoredIntList::Save, both of
 * which write the settings out; ResetPlayerProgress only deletes keys. The two run flags bypass
 * all this and stay in memory.
 */
#include "foundation/data/RuntimeDataManager.h"

#include "foundation/data/StoredIntList.h"
#include "platform/StoredSettings.h"

namespace {

constexpr int LevelsToUnlockQuickBattle = 3;
constexpr StoredIntList CompletedLevels{.key = RuntimeDataManager::GameCompletionDataId, .member = "CompletedLevels"};

struct RunFlags {
    bool isNewSession = true;
    bool titleScreenSkipsToGameSelection = false;
};
PerRun<RunFlags> runFlags;

// The default travels as 0 or 1, like the stored value. A number above 0 reads as true, and 0 or
// less as false.
bool GetBool(std::string_view key, bool defaultValue) { return StoredSettings::GetInt(key, defaultValue) > 0; }

void SaveInt(std::string_view key, int value) {
    StoredSettings::SetInt(key, value);
    StoredSettings::Save();
}

void SaveBool(std::string_view key, bool value) { SaveInt(key, value ? 1 : 0); }

}  // namespace

int RuntimeDataManager::GetLastLevelCompleted() { return StoredSettings::GetInt(PlayerProgressId); }

void RuntimeDataManager::SaveLevelCompleted(int currentLevelIndex) {
    // Replaying an earlier level leaves the value alone: with 4 stored, 2 is dropped and 5 is
    // saved. An equal index is simply written again.
    if (currentLevelIndex >= GetLastLevelCompleted()) SaveInt(PlayerProgressId, currentLevelIndex);
}

// A stored 2 keeps quick battle locked, and 3 opens it.
bool RuntimeDataManager::IsQuickBattleUnlocked() { return GetLastLevelCompleted() >= LevelsToUnlockQuickBattle; }

GameCompletionData RuntimeDataManager::GetGameCompletionData() { return {CompletedLevels.Load()}; }

void RuntimeDataManager::SaveGameCompletionData(const GameCompletionData& data) {
    CompletedLevels.Save(data.CompletedLevels);
}

// Deleting the keys, rather than writing zeros, lets each getter fall back on its own default. The
// sky, for instance, returns to SemiTransparent, where a stored 0 would mean NotVisible.
void RuntimeDataManager::ResetPlayerProgress() {
    for (const std::string_view key :
         {PlayerProgressId, ARTutorialPrefsId, NonARTutorialPrefsId, SkyboxTransparencyId, GameCompletionDataId}) {
        StoredSettings::DeleteKey(key);
    }
}

bool RuntimeDataManager::IsARTutorialCompleted() { return GetBool(ARTutorialPrefsId, false); }
bool RuntimeDataManager::IsNonARTutorialCompleted() { return GetBool(NonARTutorialPrefsId, false); }
bool RuntimeDataManager::IsTutorialCompleted() { return IsNonARTutorialCompleted() || IsARTutorialCompleted(); }
void RuntimeDataManager::SetARTutorialCompleted() { SaveBool(ARTutorialPrefsId, true); }
void RuntimeDataManager::SetNonARTutorialCompleted() { SaveBool(NonARTutorialPrefsId, true); }
// The default is true, so a player with nothing stored counts as being on the first playthrough.
bool RuntimeDataManager::IsFirstPlaythrough() { return GetBool(IsFirstPlaythroughId, true); }
void RuntimeDataManager::SetFirstPlaythroughCompleted() { SaveBool(IsFirstPlaythroughId, false); }

bool RuntimeDataManager::MusicMuted() { return GetBool(MusicEnabledId, false); }

// The save comes before the event, so a listener that asks MusicMuted gets the new state. The
// sound effect and sky setters keep the same order.
void RuntimeDataManager::ToggleMusicMute(bool toggle) {
    SaveBool(MusicEnabledId, toggle);
    OnMusicMuteToggled(toggle);
}

bool RuntimeDataManager::SFXMuted() { return GetBool(SFXEnabledId, false); }

void RuntimeDataManager::ToggleSFXMute(bool toggle) {
    SaveBool(SFXEnabledId, toggle);
    OnSFXMuteToggled(toggle);
}

bool RuntimeDataManager::VibrationsEnabled() { return GetBool(VibrationsEnabledId, true); }
void RuntimeDataManager::SaveVibrationsState(bool state) { SaveBool(VibrationsEnabledId, state); }

SkyboxTransparencyType RuntimeDataManager::SkyboxTransparency() {
    constexpr auto Default = SkyboxTransparencyType::SemiTransparent;
    const auto stored =
        static_cast<SkyboxTransparencyType>(StoredSettings::GetInt(SkyboxTransparencyId, static_cast<int>(Default)));
    // The stored number may match none of the enum's values, and the cast lets it through.
    // EnumName is empty for such a number, so a stored 7 gives SemiTransparent instead of a value
    // that no code expects.
    return EnumName(stored).empty() ? Default : stored;
}

void RuntimeDataManager::SetSkyboxTransparency(SkyboxTransparencyType transparencyType) {
    SaveInt(SkyboxTransparencyId, static_cast<int>(transparencyType));
    OnSkyboxTransparencyToggled(transparencyType);
}

// These flags go back to their initial values with each run: a new session, and no skipping to the
// game selection.
bool RuntimeDataManager::IsNewSession() { return runFlags->isNewSession; }
void RuntimeDataManager::SetIsNewSession(bool value) { runFlags->isNewSession = value; }
bool RuntimeDataManager::TitleScreenSkipsToGameSelection() { return runFlags->titleScreenSkipsToGameSelection; }
void RuntimeDataManager::SetTitleScreenSkipsToGameSelection(bool value) {
    runFlags->titleScreenSkipsToGameSelection = value;
}
