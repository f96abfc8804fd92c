#pragma once

#include <source_location>

#include "engine/content/NamesInCode.h"

// The templates of the players that code plays its sounds through.
struct SoundPlayers {
    static constexpr const char* Effects = "templates/sound/EffectsPlayer.yaml";  // the game scene's world
    static constexpr const char* Interface = "templates/sound/InterfacePlayer.yaml";
    static constexpr const char* Jingles = "templates/sound/JinglePlayer.yaml";
    static constexpr const char* Music = "templates/sound/GlobalMusicManager.yaml";
};

// The name of a sound that code plays, which is the file name of a SoundInfo asset in the lists of `player`; an empty
// one plays nothing. The start-up check finds it there, or blames the line that defines it.
class SoundName final : public NameInCode {
public:
    SoundName(const char* name, const char* player, std::source_location place = std::source_location::current())
        : NameInCode(name, place), player(player) {}

    const char* Player() const { return player; }

private:
    std::string FindMistake() const override;

    const char* player;
};

struct SoundNames_Planet {
    static inline const SoundName Explosion{"SFX_Planet_Explosion", SoundPlayers::Effects};
};

struct SoundNames_Reinforcement {
    static inline const SoundName ReinforcementAppears{"SFX_Reinforcement_Appears", SoundPlayers::Effects};
};

struct SoundNames_Portal {
    static inline const SoundName PortalIn{"SFX_PortalIn", SoundPlayers::Effects};
    static inline const SoundName PortalOut{"SFX_PortalOut", SoundPlayers::Effects};
    static inline const SoundName PortalOpen{"SFX_PortalOpen", SoundPlayers::Effects};
    static inline const SoundName PortalClose{"SFX_PortalClose", SoundPlayers::Effects};
    static inline const SoundName PortalIdle{"SFX_PortalIdle", SoundPlayers::Effects};
};

struct SoundNames_UI {
    static inline const SoundName ButtonPressed{"SFX_WhenCanPressUIButton", SoundPlayers::Interface};
    static inline const SoundName ButtonPressedFailed{"SFX_WhenCantPressUIButton", SoundPlayers::Interface};
    static inline const SoundName TapLock{"SFX_TapLock", SoundPlayers::Interface};
    static inline const SoundName SettingsPanelAppear{"", SoundPlayers::Interface};
    static inline const SoundName SettingsPanelDisappear{"", SoundPlayers::Interface};
    static inline const SoundName VictoryScreenAppear{"SFX_Victory", SoundPlayers::Jingles};
    static inline const SoundName DefeatScreenAppear{"SFX_Defeat", SoundPlayers::Jingles};
};

// Sounds of the battle that have no place in it.
struct SoundNames_2D {
    static inline const SoundName PlanetCaptured{"SFX_Planet_Captured", SoundPlayers::Effects};
    static inline const SoundName PlanetCapturedAI{"SFX_Planet_Captured_AI", SoundPlayers::Effects};
    static inline const SoundName PlanetLost{"SFX_Planet_Lost", SoundPlayers::Effects};
    static inline const SoundName PlanetSelected{"SFX_Planet_Selected", SoundPlayers::Effects};
    static inline const SoundName PlanetDeselected{"SFX_Planet_Deselected", SoundPlayers::Effects};
    static inline const SoundName PlanetConnectionLine{"SFX_Planet_Line", SoundPlayers::Effects};
};

struct SoundNames_Music {
    static inline const SoundName TitleScreenMusic{"TitleScreenMusic", SoundPlayers::Music};
    static inline const SoundName TitleScreenMusicIntroOnly{"TitleScreenMusicIntroOnly", SoundPlayers::Music};
    static inline const SoundName MainMusic{"Music", SoundPlayers::Music};
};
