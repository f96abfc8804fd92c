#pragma once

// The names of the sounds that code plays. Each is the file name of a SoundInfo asset; an empty one plays nothing.

struct SoundNames_Planet {
    static constexpr const char* Explosion = "SFX_Planet_Explosion";
};

struct SoundNames_Reinforcement {
    static constexpr const char* ReinforcementAppears = "SFX_Reinforcement_Appears";
};

struct SoundNames_Portal {
    static constexpr const char* PortalIn = "SFX_PortalIn";
    static constexpr const char* PortalOut = "SFX_PortalOut";
    static constexpr const char* PortalOpen = "SFX_PortalOpen";
    static constexpr const char* PortalClose = "SFX_PortalClose";
    static constexpr const char* PortalIdle = "SFX_PortalIdle";
};

struct SoundNames_UI {
    static constexpr const char* ButtonPressed = "SFX_WhenCanPressUIButton";
    static constexpr const char* ButtonPressedFailed = "SFX_WhenCantPressUIButton";
    static constexpr const char* TapLock = "SFX_TapLock";
    static constexpr const char* SettingsPanelAppear = "";
    static constexpr const char* SettingsPanelDisappear = "";
    static constexpr const char* VictoryScreenAppear = "SFX_Victory";
    static constexpr const char* DefeatScreenAppear = "SFX_Defeat";
};

// Sounds of the battle that have no place in it.
struct SoundNames_2D {
    static constexpr const char* PlanetCaptured = "SFX_Planet_Captured";
    static constexpr const char* PlanetCapturedAI = "SFX_Planet_Captured_AI";
    static constexpr const char* PlanetLost = "SFX_Planet_Lost";
    static constexpr const char* PlanetSelected = "SFX_Planet_Selected";
    static constexpr const char* PlanetDeselected = "SFX_Planet_Deselected";
    static constexpr const char* PlanetConnectionLine = "SFX_Planet_Line";
};

struct SoundNames_Music {
    static constexpr const char* TitleScreenMusic = "TitleScreenMusic";
    static constexpr const char* TitleScreenMusicIntroOnly = "TitleScreenMusicIntroOnly";
    static constexpr const char* MainMusic = "Music";
};
