#pragma once

#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "foundation/data/GameCompletionData.h"

// How the sky is drawn over the camera's picture in AR.
enum class SkyboxTransparencyType { NotVisible, SemiTransparent, Solid };
ENUM_NAMES(SkyboxTransparencyType, NotVisible, SemiTransparent, Solid)

// The player's lasting state: progress, tutorial flags and switches. Nothing is cached, each change is saved at once,
// and an event is raised only after its value is saved.
class RuntimeDataManager {
public:
    // Keys of the stored settings. Players' saves depend on them; the two audio keys hold the muted state.
    static constexpr std::string_view PlayerProgressId = "PlayerProgress";
    static constexpr std::string_view ARTutorialPrefsId = "IsTutorialCompleted";
    static constexpr std::string_view NonARTutorialPrefsId = "IsNonARTutorialCompleted";
    static constexpr std::string_view IsFirstPlaythroughId = "IsFirstPlaythrough";
    static constexpr std::string_view MusicEnabledId = "musicMuted";
    static constexpr std::string_view SFXEnabledId = "sfxMuted";
    static constexpr std::string_view VibrationsEnabledId = "vibrationsEnabled";
    static constexpr std::string_view SkyboxTransparencyId = "SkyboxTransparency";
    static constexpr std::string_view GameCompletionDataId = "GameCompletionData";

    static inline StaticEvent<bool> OnSFXMuteToggled;
    static inline StaticEvent<bool> OnMusicMuteToggled;
    static inline StaticEvent<SkyboxTransparencyType> OnSkyboxTransparencyToggled;

    // Progress

    static int GetLastLevelCompleted();
    static void SaveLevelCompleted(int currentLevelIndex);  // progress only grows
    static bool IsQuickBattleUnlocked();
    static GameCompletionData GetGameCompletionData();  // empty when the stored record is damaged
    static void SaveGameCompletionData(const GameCompletionData& data);
    // Keeps the sound and vibration switches and the first-playthrough flag. Saved with the next change, or at exit.
    static void ResetPlayerProgress();

    static bool IsARTutorialCompleted();
    static bool IsNonARTutorialCompleted();
    static bool IsTutorialCompleted();  // either of the two
    static void SetARTutorialCompleted();
    static void SetNonARTutorialCompleted();
    static bool IsFirstPlaythrough();
    static void SetFirstPlaythroughCompleted();

    // Switches. The toggles take the new state.

    static bool MusicMuted();
    static void ToggleMusicMute(bool toggle);
    static bool SFXMuted();
    static void ToggleSFXMute(bool toggle);
    static bool VibrationsEnabled();
    static void SaveVibrationsState(bool state);
    static SkyboxTransparencyType SkyboxTransparency();
    static void SetSkyboxTransparency(SkyboxTransparencyType transparencyType);

    // Flags of this run, never stored

    static bool IsNewSession();  // until the title screen's first start
    static void SetIsNewSession(bool value);
    static bool TitleScreenSkipsToGameSelection();  // the player is returning home from a game
    static void SetTitleScreenSkipsToGameSelection(bool value);
};
