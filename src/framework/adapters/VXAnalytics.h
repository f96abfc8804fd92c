/*
 * Declares the game's reporting functions and, below them, the names under which their events and
 * parameters are recorded. The functions are static and the class holds no state, so callers need
 * no instance. Some functions check stored progress or the selected modes before sending, so a
 * call does not always lead to a record, and its moment matters. The strings in VXAnalyticsEvents
 * are separate from the constants' names, and a few differ from them.
 */
#pragma once

#include <string_view>

// Everything that the game reports, one function for each. A function adds the selected modes and applies the event's
// own condition, so callers just say what happened. Start times are on the unscaled clock.
class VXAnalytics {
public:
    // Levels

    static void LogLevelStart(int levelIndex);
    static void LogLevelRestarted(int levelIndex);
    // Sends nothing for an index below 1.
    static void LogLevelQuit(int levelIndex);
    // Call it before a win is saved: the stored progress tells whether the level was replayed.
    static void LogLevelOverEvent(int levelIndex, bool playerWon);
    // Takes minutes, not seconds, and records only a range such as 1 - 30. Level 1 is skipped.
    static void LogLevelPlayTimeEvent(float playTimeMinutes, int levelIndex, bool victory);
    // The count is the caller's: nothing is added up here, and a count of 0 is sent as well.
    // Levels below 2 are skipped.
    static void LogViewPointChangedCountEvent(int levelIndex, int count);
    static void LogLevelSelectedMultipleTimesInHologramLevelEvent(int levelIndex);

    // Menus and settings

    static void LogGameModeSelectedEvent(bool isARSupported);
    static void LogMultiplayerTappedEvent();
    static void LogSkyboxTransparancyChanged();
    // The difficulty goes out under the same Index parameter that carries the level number
    // elsewhere.
    static void LogQuickBattleDifficultyLevelChangedEvent(int difficultyLevel, bool isChangedManually,
                                                          bool isAdaptiveDifficultyEnabled);
    static void LogQuickBattleAdaptiveDifficultyChangedEvent(bool isEnabled);
    static void LogQuickBattleReloadLevelButtonClickedEvent();

    // AR

    static void LogSurfaceFound(float scanStartTime);
    // Later calls are ignored even if their start time is different, so the recorded time belongs
    // to the first placement.
    static void TryLogInitialSurfacePlacedEvent(float startTime);  // once in a run

    // Reinforcements. The access point is one of the two in VXAnalyticsEvents.

    static void LogReinforcementsButtonClickedEvent();
    static void LogReinforcementsChoiceEvent(std::string_view accessPoint, bool isAdSelected);
    static void LogReinforcementsReceivedWithAdEvent();

    // Tutorials

    static void TryLogTutorialStartEvent();
    // Sends for level 1 or 2 in the campaign, while no level past 1 is stored as completed.
    static void TryLogTutorialLevelTapHologram(int levelIndex);
    // Call it before the tutorial stores that it is completed.
    static void TryLogTutorialLevelCompleted(int levelIndex, bool humanPlayerWon);
    // Takes the length in seconds, unlike the surface functions, which take a start time and work
    // out the length themselves.
    static void LogARTutorialCompleted(float duration);
    static void LogNonARTutorialCompleted(float duration);
    // Unconditional, unlike TryLogTutorialStartEvent, which calls it after its checks; calling
    // both could record the start twice.
    static void LogTutorialStartEvent();
    static void LogTutorialScanSurfaceEvent();
    static void LogTutorialTapWorldPlacementEvent();
    static void LogTutorialAdjustGamePositionEvent();
    static void LogTutorialScaleGameEvent();
    static void LogTutorialLevel1TapHologramEvent();
    static void LogTutorialLevel1CameraOrbitEvent();
    static void LogTutorialLevel1ChangeViewHoldButtonEvent();
    static void LogTutorialLevel1ChangeViewTapPlanetEvent();
    static void LogTutorialLevel1ChangeViewCancelEvent();
    // Reached through TryLogTutorialLevelCompleted after a win; called directly, it checks neither
    // the outcome nor the tutorial's state.
    static void LogTutorialLevel1VictoryEvent();
    static void LogTutorialLevel2TapHologramEvent();
    static void LogTutorialLevel2VictoryEvent();

    // Cut-scenes. Play time is in whole seconds.

    static void LogCutscenePlayStartEvent(int levelIndex, bool firstTimePlay, bool areSubtitlesEnabled);
    static void TryLogCutscenePlayCompletedEvent(int levelIndex, bool firstTimePlay, bool areSubtitlesEnabled);
    // The share played is a whole number and is sent as given, so rounding and range are up to the
    // caller.
    static void LogCutscenePlaySkippedEvent(int levelIndex, bool firstTimePlay, int playTime, int playTimePercentPlayed,
                                            bool areSubtitlesEnabled);
    // Carries what a skip does plus the error message, so failed and skipped playback can be
    // compared by how far they got.
    static void LogCutscenePlayErrorEvent(int levelIndex, bool firstTimePlay, int playTime, int playTimePercentPlayed,
                                          std::string_view errorMsg, bool areSubtitlesEnabled);
};

// The names under which events and parameters are recorded. Whoever reads the records relies on their spelling.
struct VXAnalyticsEvents {
    // Events
    static constexpr char LevelVictory[] = "LevelVictory";
    static constexpr char LevelDefeat[] = "LevelDefeat";
    static constexpr char LevelStart[] = "LevelStart";
    // Comes in addition to LevelVictory or LevelDefeat, so adding the three up would count a
    // replayed level twice.
    static constexpr char LevelReplayed[] = "LevelReplayed";
    static constexpr char LevelRestart[] = "LevelRestart";
    static constexpr char LevelQuit[] = "LevelQuit";
    static constexpr char SurfaceDetected[] = "SurfaceDetected";
    static constexpr char SurfacePlaced[] = "SurfacePlaced";
    // The recorded name lacks the AR prefix, so it does not by itself tell which tutorial it
    // means; the non-AR one has its own name below.
    static constexpr char ARTutorialCompleted[] = "TutorialCompleted";
    static constexpr char NonARTutorialCompleted[] = "NonARTutorialCompleted";
    // The record speaks of a setting and spells SkyBox with a capital B, so searching the records
    // for the constant's name finds nothing.
    static constexpr char SkyboxTransparencyChanged[] = "SkyBoxSettingChanged";
    static constexpr char ReinforcementsButtonClicked[] = "ReinforcementsButtonClicked";
    static constexpr char ReinforcementsChoice[] = "ReinforcementsChoice";
    static constexpr char ReinforcementsReceivedWithAd[] = "ReinforcementsReceivedWithAd";
    static constexpr char WasViewModeChanged[] = "WasViewModeChanged";
    // Shorter than the constant's name: the record does not say that the taps were repeated.
    static constexpr char TapSelectedLevelMultipleTimes[] = "TapSelectedLevel";
    // An event, not to be confused with the GameMode parameter, which it carries among others.
    static constexpr char SelectedGameMode[] = "SelectedGameMode";
    static constexpr char LevelPlayTime[] = "LevelPlayTime";
    static constexpr char TapMultiplayer[] = "TapMultiplayer";
    static constexpr char QuickBattleDifficultyLevelChanged[] = "QuickBattleDifficultyLevelChanged";
    static constexpr char QuickBattleAdaptiveDifficultyChanged[] = "QuickBattleAdaptiveDifficultyChanged";
    static constexpr char QuickBattleReloadLevelButtonClicked[] = "QuickBattleReloadLevelButtonClicked";
    static constexpr char TutorialStart[] = "TutorialStart";
    static constexpr char TutorialScanSurface[] = "TutorialScanSurface";
    static constexpr char TutorialTapWorldPlacement[] = "TutorialTapWorldPlacement";
    static constexpr char TutorialAdjustGamePosition[] = "TutorialAdjustGamePosition";
    static constexpr char TutorialScaleGame[] = "TutorialScaleGame";
    static constexpr char TutorialLevel1TapHologram[] = "TutorialLevel1TapHologram";
    static constexpr char TutorialLevel1CameraOrbit[] = "TutorialLevel1CameraOrbit";
    static constexpr char TutorialLevel1ChangeViewHoldButton[] = "TutorialLevel1ChangeViewHoldButton";
    static constexpr char TutorialLevel1ChangeViewTapPlanet[] = "TutorialLevel1ChangeViewTapPlanet";
    static constexpr char TutorialLevel1ChangeViewCancel[] = "TutorialLevel1ChangeViewCancel";
    static constexpr char TutorialLevel1Victory[] = "TutorialLevel1Victory";
    static constexpr char TutorialLevel2TapHologram[] = "TutorialLevel2TapHologram";
    static constexpr char TutorialLevel2Victory[] = "TutorialLevel2Victory";
    static constexpr char CutscenePlayStart[] = "CutscenePlayStart";
    static constexpr char CutscenePlayCompleted[] = "CutscenePlayCompleted";
    static constexpr char CutscenePlaySkipped[] = "CutscenePlaySkipped";
    static constexpr char CutscenePlayError[] = "CutscenePlayError";

    // Parameters
    static constexpr char ParamIndex[] = "Index";
    // Shared by surface and tutorial events, and holds whole seconds rounded up.
    static constexpr char SecondsParam[] = "Seconds";
    static constexpr char SkyboxTransparencyIndex[] = "SkyBoxTransparencyIndex";
    static constexpr char ParamIsAdSelected[] = "IsAdSelected";
    static constexpr char ParamAccessPoint[] = "AccessPoint";
    static constexpr char ParamCount[] = "Count";
    static constexpr char ParamGameMode[] = "GameMode";
    static constexpr char ParamXRMode[] = "XRMode";
    static constexpr char ParamIsARSupported[] = "IsARSupported";
    // Holds a text label from DurationBucket, not a number.
    static constexpr char ParamLevelDuration[] = "Duration";
    // A boolean in which true stands for victory.
    static constexpr char ParamLevelVictoryDefeat[] = "VictoryDefeat";
    static constexpr char ParamIsChangedManually[] = "IsChangedManually";
    static constexpr char ParamIsAdaptiveDifficultyEnabled[] = "IsAdaptiveDifficultyEnabled";
    static constexpr char ParamFirstTimePlay[] = "FirstTimePlay";
    static constexpr char ParamPlayTime[] = "PlayTime";
    static constexpr char ParamPlayTimePercentPlayed[] = "PlayTimePercentPlayed";
    static constexpr char ParamSubtitlesEnabled[] = "SubtitlesEnabled";
    static constexpr char ErrorMsg[] = "ErrorMsg";

    // The values of ParamAccessPoint
    static constexpr char ParamAccessPointLevelRestart[] = "LevelRestart";
    static constexpr char ParamAccessPointReinforcementDialog[] = "ReinforcementDialog";
};
