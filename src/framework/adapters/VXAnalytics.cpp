/*
 * Turns game happenings into analytics events: the public functions build a parameter list, and
 * Send passes it with the event's name to ZQAnalytics. Small helpers make the parts that events
 * share, reading the selected modes from GameConfig and progress from RuntimeDataManager at the
 * moment of the call. Callers therefore have to log after a mode or setting is stored, but before
 * a win or a completed tutorial is. Apart from one flag for the first placed surface, nothing is
 * remembered here between calls.
 */
#include "framework/adapters/VXAnalytics.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "flow/hologram/HologramLevelController.h"
#include "foundation/data/GameConfig.h"
#include "foundation/data/RuntimeDataManager.h"
#include "framework/analytics/ZQAnalytics.h"
#include "levels/LevelController.h"
#include "levels/generator/LevelCreatorConfigurationController.h"

using ZQ::Analytics::Parameter;
using ZQ::Analytics::Parameters;
using Events = VXAnalyticsEvents;

namespace {

// Set after the first placement is sent, so placing the surface again in the same run sends
// nothing.
PerRun<bool> isSurfacePlacedEventLoggedForCurrentSession;

void Send(std::string_view eventName, const Parameters& parameters = {}) {
    ZQ::Analytics::ZQAnalytics::LogEvent(eventName, parameters);
}

Parameter Index(int index) { return {Events::ParamIndex, index}; }

// Sends the enumerator's name rather than its number, so reordering the modes leaves the records
// readable, while renaming one changes the recorded value.
Parameter SelectedGameMode() { return {Events::ParamGameMode, std::string(EnumName(GameConfig::SelectedGameMode()))}; }

Parameter SelectedXRMode() { return {Events::ParamXRMode, std::string(EnumName(GameConfig::SelectedXRMode()))}; }

Parameters LevelParameters(int levelIndex) { return {Index(levelIndex), SelectedGameMode(), SelectedXRMode()}; }

// Rounds up to whole seconds: 2.1 becomes 3 and 4.0 stays 4, so a short but real duration is not
// recorded as 0.
Parameters GetDictForSeconds(float seconds) { return {{Events::SecondsParam, static_cast<int>(std::ceil(seconds))}}; }

// `details` go between what every cut-scene event begins and ends with.
Parameters CutsceneParameters(int levelIndex, bool firstTimePlay, bool areSubtitlesEnabled,
                              const Parameters& details = {}) {
    Parameters parameters{SelectedXRMode(), Index(levelIndex), {Events::ParamFirstTimePlay, firstTimePlay}};
    parameters.insert(parameters.end(), details.begin(), details.end());
    parameters.push_back({Events::ParamSubtitlesEnabled, areSubtitlesEnabled});
    return parameters;
}

// Tests run from the longest bucket down, and a lower bound belongs to its own bucket: 30 minutes
// gives 30 - 60, 60 gives 60 - 240, and 0.5 falls through to 0 - 1. The order matters, since 300
// minutes would also pass the test for 30.
const char* DurationBucket(float minutes) {
    if (minutes >= 240) return "240+";
    if (minutes >= 60) return "60 - 240";
    if (minutes >= 30) return "30 - 60";
    if (minutes >= 1) return "1 - 30";
    return "0 - 1";
}

bool IsCampaignSelected() { return GameConfig::SelectedGameMode() == GameMode::Campaign; }

// AR and non-AR play keep separate completion flags, and the selected XR mode decides which one
// counts. A player who finished one tutorial still counts as new in the other. Every mode but AR
// uses the non-AR flag.
bool IsSelectedModesTutorialCompleted() {
    return GameConfig::SelectedXRMode() == XRMode::AR ? RuntimeDataManager::IsARTutorialCompleted()
                                                      : RuntimeDataManager::IsNonARTutorialCompleted();
}

// While the hologram level is active, the level in question is the one it is to load, so the index
// comes from there. Otherwise the running level gives it, which needs a current LevelController.
int GetCampaignLevelIndex() {
    const HologramLevelController* hologram = GameManager::Instance()->HologramLevelController();
    return hologram->IsHologramLevelActive() ? hologram->LoadLevelIndex() : LevelController::Current()->LevelIndex();
}

// What reinforcements are called for: the campaign's level, or the quick battle's difficulty.
int ReinforcementIndex() {
    switch (GameConfig::SelectedGameMode()) {
        case GameMode::Campaign: return GetCampaignLevelIndex();
        case GameMode::QuickBattle:
            return VX::Level::Data::Creator::Configuration::LevelCreatorConfigurationController::
                LastConfigurationIndex();
        default: return 0;
    }
}

}  // namespace

// Levels

void VXAnalytics::LogLevelStart(int levelIndex) { Send(Events::LevelStart, LevelParameters(levelIndex)); }

void VXAnalytics::LogLevelRestarted(int levelIndex) { Send(Events::LevelRestart, LevelParameters(levelIndex)); }

void VXAnalytics::LogLevelQuit(int levelIndex) {
    if (levelIndex > 0) Send(Events::LevelQuit, LevelParameters(levelIndex));
}

void VXAnalytics::LogLevelOverEvent(int levelIndex, bool playerWon) {
    const Parameters parameters = LevelParameters(levelIndex);
    Send(playerWon ? Events::LevelVictory : Events::LevelDefeat, parameters);
    // A replay is an extra event on top of the victory or defeat. With level 5 as the last
    // completed, level 5 counts as replayed and level 6 does not; were a win on 6 saved first, 6
    // would pass the test too.
    if (levelIndex <= RuntimeDataManager::GetLastLevelCompleted()) Send(Events::LevelReplayed, parameters);
}

void VXAnalytics::LogLevelPlayTimeEvent(float playTimeMinutes, int levelIndex, bool victory) {
    if (levelIndex == 1) return;  // the tutorial sets its pace
    // The duration goes out as a bucket's label, not as a number, so exact times cannot be
    // recovered from the records.
    Send(Events::LevelPlayTime, {Index(levelIndex),
                                 {Events::ParamLevelDuration, DurationBucket(playTimeMinutes)},
                                 {Events::ParamLevelVictoryDefeat, victory}});
}

void VXAnalytics::LogViewPointChangedCountEvent(int levelIndex, int count) {
    if (levelIndex >= 2) Send(Events::WasViewModeChanged, {Index(levelIndex), {Events::ParamCount, count}});
}

void VXAnalytics::LogLevelSelectedMultipleTimesInHologramLevelEvent(int levelIndex) {
    Send(Events::TapSelectedLevelMultipleTimes, {Index(levelIndex)});
}

// Menus and settings

void VXAnalytics::LogGameModeSelectedEvent(bool isARSupported) {
    // Both modes are read from GameConfig here, so the choice has to be stored before the call.
    Send(Events::SelectedGameMode, {SelectedGameMode(), SelectedXRMode(), {Events::ParamIsARSupported, isARSupported}});
}

void VXAnalytics::LogMultiplayerTappedEvent() { Send(Events::TapMultiplayer); }

void VXAnalytics::LogSkyboxTransparancyChanged() {
    // Reads the stored setting, so the new value has to be stored first; the cast records it as a
    // whole number.
    Send(Events::SkyboxTransparencyChanged,
         {{Events::SkyboxTransparencyIndex, static_cast<int>(RuntimeDataManager::SkyboxTransparency())}});
}

void VXAnalytics::LogQuickBattleDifficultyLevelChangedEvent(int difficultyLevel, bool isChangedManually,
                                                            bool isAdaptiveDifficultyEnabled) {
    Send(Events::QuickBattleDifficultyLevelChanged,
         {Index(difficultyLevel),
          {Events::ParamIsChangedManually, isChangedManually},
          {Events::ParamIsAdaptiveDifficultyEnabled, isAdaptiveDifficultyEnabled}});
}

void VXAnalytics::LogQuickBattleAdaptiveDifficultyChangedEvent(bool isEnabled) {
    Send(Events::QuickBattleAdaptiveDifficultyChanged, {{Events::ParamIsAdaptiveDifficultyEnabled, isEnabled}});
}

void VXAnalytics::LogQuickBattleReloadLevelButtonClickedEvent() { Send(Events::QuickBattleReloadLevelButtonClicked); }

// AR

void VXAnalytics::LogSurfaceFound(float scanStartTime) {
    Send(Events::SurfaceDetected, GetDictForSeconds(Time::UnscaledNow() - scanStartTime));
}

void VXAnalytics::TryLogInitialSurfacePlacedEvent(float startTime) {
    if (*isSurfacePlacedEventLoggedForCurrentSession) return;
    Send(Events::SurfacePlaced, GetDictForSeconds(Time::UnscaledNow() - startTime));
    *isSurfacePlacedEventLoggedForCurrentSession = true;
}

// Reinforcements

void VXAnalytics::LogReinforcementsButtonClickedEvent() {
    // The index means a campaign level or a quick battle's configuration depending on the mode,
    // which is why the mode goes with it.
    Send(Events::ReinforcementsButtonClicked, {SelectedGameMode(), Index(ReinforcementIndex())});
}

void VXAnalytics::LogReinforcementsChoiceEvent(std::string_view accessPoint, bool isAdSelected) {
    Send(Events::ReinforcementsChoice, {{Events::ParamAccessPoint, std::string(accessPoint)},
                                        SelectedGameMode(),
                                        Index(ReinforcementIndex()),
                                        {Events::ParamIsAdSelected, isAdSelected}});
}

void VXAnalytics::LogReinforcementsReceivedWithAdEvent() { Send(Events::ReinforcementsReceivedWithAd); }

// Tutorials

void VXAnalytics::TryLogTutorialStartEvent() {
    // Sends only in the campaign and while the tutorial of the selected XR mode is not completed;
    // LogTutorialStartEvent itself checks nothing.
    if (IsCampaignSelected() && !IsSelectedModesTutorialCompleted()) LogTutorialStartEvent();
}

void VXAnalytics::TryLogTutorialLevelTapHologram(int levelIndex) {
    // Goes by stored progress, not by the tutorial flags. With progress 0 or 1 a tap on level 1 or
    // 2 is sent; from 2 on nothing is, even when an early level is tapped again.
    if (!IsCampaignSelected() || RuntimeDataManager::GetLastLevelCompleted() > 1) return;
    if (levelIndex == 1) LogTutorialLevel1TapHologramEvent();
    if (levelIndex == 2) LogTutorialLevel2TapHologramEvent();
}

void VXAnalytics::TryLogTutorialLevelCompleted(int levelIndex, bool humanPlayerWon) {
    // A defeat sends nothing, and neither does a win once the selected XR mode's tutorial is
    // stored as completed. Levels other than 1 and 2 can pass this test but match no event below.
    if (!humanPlayerWon || IsSelectedModesTutorialCompleted()) return;
    if (levelIndex == 1) LogTutorialLevel1VictoryEvent();
    if (levelIndex == 2) LogTutorialLevel2VictoryEvent();
}

void VXAnalytics::LogARTutorialCompleted(float duration) {
    Send(Events::ARTutorialCompleted, GetDictForSeconds(duration));
}

void VXAnalytics::LogNonARTutorialCompleted(float duration) {
    Send(Events::NonARTutorialCompleted, GetDictForSeconds(duration));
}

void VXAnalytics::LogTutorialScaleGameEvent() {
    // Looks at the AR flag directly, not at the selected mode's, and falls silent once the AR
    // tutorial is completed.
    if (!RuntimeDataManager::IsARTutorialCompleted()) Send(Events::TutorialScaleGame);
}

void VXAnalytics::LogTutorialStartEvent() { Send(Events::TutorialStart, {SelectedXRMode()}); }

void VXAnalytics::LogTutorialScanSurfaceEvent() { Send(Events::TutorialScanSurface); }

void VXAnalytics::LogTutorialTapWorldPlacementEvent() { Send(Events::TutorialTapWorldPlacement); }

void VXAnalytics::LogTutorialAdjustGamePositionEvent() { Send(Events::TutorialAdjustGamePosition); }

void VXAnalytics::LogTutorialLevel1TapHologramEvent() { Send(Events::TutorialLevel1TapHologram, {SelectedXRMode()}); }

void VXAnalytics::LogTutorialLevel1CameraOrbitEvent() { Send(Events::TutorialLevel1CameraOrbit); }

void VXAnalytics::LogTutorialLevel1ChangeViewHoldButtonEvent() { Send(Events::TutorialLevel1ChangeViewHoldButton); }

void VXAnalytics::LogTutorialLevel1ChangeViewTapPlanetEvent() { Send(Events::TutorialLevel1ChangeViewTapPlanet); }

void VXAnalytics::LogTutorialLevel1ChangeViewCancelEvent() { Send(Events::TutorialLevel1ChangeViewCancel); }

void VXAnalytics::LogTutorialLevel1VictoryEvent() { Send(Events::TutorialLevel1Victory, {SelectedXRMode()}); }

void VXAnalytics::LogTutorialLevel2TapHologramEvent() { Send(Events::TutorialLevel2TapHologram, {SelectedXRMode()}); }

void VXAnalytics::LogTutorialLevel2VictoryEvent() { Send(Events::TutorialLevel2Victory, {SelectedXRMode()}); }

// Cut-scenes

void VXAnalytics::LogCutscenePlayStartEvent(int levelIndex, bool firstTimePlay, bool areSubtitlesEnabled) {
    Send(Events::CutscenePlayStart, CutsceneParameters(levelIndex, firstTimePlay, areSubtitlesEnabled));
}

void VXAnalytics::TryLogCutscenePlayCompletedEvent(int levelIndex, bool firstTimePlay, bool areSubtitlesEnabled) {
    // Sends on every call, with the same parameters as the start event, so the two can be compared
    // level by level.
    Send(Events::CutscenePlayCompleted, CutsceneParameters(levelIndex, firstTimePlay, areSubtitlesEnabled));
}

void VXAnalytics::LogCutscenePlaySkippedEvent(int levelIndex, bool firstTimePlay, int playTime,
                                              int playTimePercentPlayed, bool areSubtitlesEnabled) {
    const Parameters details{{Events::ParamPlayTime, playTime},
                             {Events::ParamPlayTimePercentPlayed, playTimePercentPlayed}};
    Send(Events::CutscenePlaySkipped, CutsceneParameters(levelIndex, firstTimePlay, areSubtitlesEnabled, details));
}

void VXAnalytics::LogCutscenePlayErrorEvent(int levelIndex, bool firstTimePlay, int playTime, int playTimePercentPlayed,
                                            std::string_view errorMsg, bool areSubtitlesEnabled) {
    const Parameters details{{Events::ParamPlayTime, playTime},
                             {Events::ParamPlayTimePercentPlayed, playTimePercentPlayed},
                             {Events::ErrorMsg, std::string(errorMsg)}};
    Send(Events::CutscenePlayError, CutsceneParameters(levelIndex, firstTimePlay, areSubtitlesEnabled, details));
}
