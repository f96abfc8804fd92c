/*
 * Checks how player progress and switches are stored, restored, reset and read when damaged, and
 * how a scene's settings asset is found and read. SavedDataTest calls game.Start() a second time
 * in mid-test, so stored values have to come back from the settings file while state held in
 * memory starts over. The other fixtures write through RuntimeDataManager or straight into
 * StoredSettings and read back through RuntimeDataManager. The connector tests write small content
 * files first and then load or spawn from them.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/scene/Scenes.h"
#include "foundation/data/GameCompletionTracker.h"
#include "foundation/data/GameConfig.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/settings/GlobalSettings.h"
#include "foundation/settings/SettingsConnector.h"
#include "platform/StoredSettings.h"
#include "support/GameTest.h"

namespace {

using Data = RuntimeDataManager;
using testing::ElementsAre;

// The game on a real settings file, which each start reads anew.
class SavedDataTest : public testing::Test {
protected:
    // The options have to be set before Start(). Tests call Start() again later to begin a second
    // run on the same folder.
    SavedDataTest() {
        game.options.firstScene = "Empty";
        game.options.runsStartupHooks = false;
        game.Start();
    }

    // Each value differs from what a new or reset player reads, so one that is lost on the way
    // cannot pass as kept. The level list holds a repeat and a negative number, which shows that
    // it is stored as given, neither sorted nor stripped of duplicates.
    static void ChangeEverything() {
        Data::SaveLevelCompleted(4);
        Data::SetARTutorialCompleted();
        Data::SetNonARTutorialCompleted();
        Data::SetFirstPlaythroughCompleted();
        Data::ToggleMusicMute(true);
        Data::ToggleSFXMute(true);
        Data::SaveVibrationsState(false);
        Data::SetSkyboxTransparency(SkyboxTransparencyType::Solid);
        Data::SaveGameCompletionData({{1, 2, 2, -1}});
    }

    CapturedLog log;
    TemporaryFolder folder;
    // Declared after the folder, so the game is destroyed first and its directory outlives it.
    HeadlessGame game{folder.Path()};
};

TEST_F(SavedDataTest, SurvivesARestartUnderItsKeysWhileTheRunsOwnStateDoesNot) {
    ChangeEverything();
    // These three are moved off their starting values as well; otherwise the checks after the
    // restart would hold even if nothing had been started over.
    Data::SetIsNewSession(false);
    GameConfig::SetSelectedGameMode(GameMode::QuickBattle);
    GameConfig::SetSelectedXRMode(XRMode::AR);
    game.Start();

    // The keys are spelled out instead of taken from the constants, so renaming one fails here, as
    // it would orphan the data of existing players. The fallback of -1 tells an absent key from a
    // stored 0, which matters for IsFirstPlaythrough and vibrationsEnabled.
    const std::pair<const char*, int> stored[] = {
        {"PlayerProgress", 4},     {"IsTutorialCompleted", 1}, {"IsNonARTutorialCompleted", 1},
        {"IsFirstPlaythrough", 0}, {"musicMuted", 1},          {"sfxMuted", 1},
        {"vibrationsEnabled", 0},  {"SkyboxTransparency", 2}};
    for (const auto& [key, value] : stored) EXPECT_EQ(StoredSettings::GetInt(key, -1), value) << key;
    EXPECT_EQ(StoredSettings::GetString("GameCompletionData"), R"({"CompletedLevels":[1,2,2,-1]})");
    EXPECT_THAT(Data::GetGameCompletionData().CompletedLevels, ElementsAre(1, 2, 2, -1));

    EXPECT_TRUE(Data::IsNewSession());
    EXPECT_EQ(GameConfig::SelectedGameMode(), GameMode::None);
    EXPECT_EQ(GameConfig::SelectedXRMode(), XRMode::NonAR);
}

TEST_F(SavedDataTest, AResetReachesTheDiskAtExitAndKeepsTheSwitches) {
    ChangeEverything();
    Data::ResetPlayerProgress();
    // Only a new run shows that the reset was written out, since the old run could answer from
    // memory.
    game.Start();

    EXPECT_EQ(Data::GetLastLevelCompleted(), 0);
    EXPECT_FALSE(Data::IsTutorialCompleted());
    EXPECT_EQ(Data::SkyboxTransparency(), SkyboxTransparencyType::SemiTransparent);
    EXPECT_TRUE(Data::GetGameCompletionData().CompletedLevels.empty());
    EXPECT_TRUE(Data::MusicMuted() && Data::SFXMuted());
    // The first playthrough stays completed: a reset clears levels, tutorial, skybox and
    // completion list, but not this flag.
    EXPECT_FALSE(Data::VibrationsEnabled() || Data::IsFirstPlaythrough());
}

using PlayerDataStoreTest = GameTest;

TEST_F(PlayerDataStoreTest, AFreshInstallHasSoundVibrationAndItsFirstPlaythroughAhead) {
    EXPECT_FALSE(Data::MusicMuted() || Data::SFXMuted() || Data::IsTutorialCompleted());
    EXPECT_TRUE(Data::VibrationsEnabled() && Data::IsFirstPlaythrough());
}

TEST_F(PlayerDataStoreTest, ProgressOnlyGrowsAndUnlocksQuickBattleAtThree) {
    Data::SaveLevelCompleted(2);
    EXPECT_FALSE(Data::IsQuickBattleUnlocked());
    Data::SaveLevelCompleted(3);
    // A lower level after a higher one must not take progress back: 2, 3, 1 leaves 3.
    Data::SaveLevelCompleted(1);
    EXPECT_EQ(Data::GetLastLevelCompleted(), 3);
    EXPECT_TRUE(Data::IsQuickBattleUnlocked());
}

TEST_F(PlayerDataStoreTest, AListenerReadsTheNewValue) {
    std::vector<bool> seen;
    // The callback reads the switch again through the getter, so the new value must be stored
    // before the event is raised. With the order reversed, seen would be {true, false}.
    Data::OnSFXMuteToggled.Add(this, [&](bool muted) { seen = {muted, Data::SFXMuted()}; });
    Data::ToggleSFXMute(true);
    EXPECT_THAT(seen, ElementsAre(true, true));
}

TEST_F(PlayerDataStoreTest, DamagedValuesReadAsTheDefault) {
    // A record that is wrong anywhere is dropped whole: [1,"2"] does not yield a list of just 1.
    // The last number is 2^32 + 1, which would turn into a plausible 1 if it were cut to 32 bits.
    for (const char* record :
         {" \n", "{", "[1,2]", "7", "{}", R"({"CompletedLevels":3})", R"({"CompletedLevels":[1,"2"]})",
          R"({"CompletedLevels":[1,2.5]})", R"({"CompletedLevels":[4294967297]})"}) {
        StoredSettings::SetString(Data::GameCompletionDataId, record);
        EXPECT_TRUE(Data::GetGameCompletionData().CompletedLevels.empty()) << record;
    }
    StoredSettings::SetInt(Data::SkyboxTransparencyId, 9);
    EXPECT_EQ(Data::SkyboxTransparency(), SkyboxTransparencyType::SemiTransparent);
}

TEST_F(PlayerDataStoreTest, OnlyAndroidRecordsAFirstWinWithReinforcements) {
    const auto recordAfterWins = [&](PlatformIdentity identity) {
        game.conditions.info.identity = identity;
        // Overwrites the list with just level 1, so the second platform does not start from the
        // four entries of the first.
        Data::SaveGameCompletionData({{1}});
        GameCompletionTracker tracker;
        tracker.Initialize();
        tracker.SaveLevelCompletionDataForLevel(1, false);
        tracker.SaveLevelCompletionDataForLevel(2, false);
        tracker.SaveLevelCompletionDataForLevel(3, true);
        return Data::GetGameCompletionData().CompletedLevels;
    };
    // Level 1 is already in the list, so winning it again is appended on both platforms. Level 2
    // is new and saved with false, which only Android records; level 3 is new and saved with true,
    // which both record.
    EXPECT_THAT(recordAfterWins(PlatformIdentity::Android), ElementsAre(1, 1, 2, 3));
    EXPECT_THAT(recordAfterWins(PlatformIdentity::IOS), ElementsAre(1, 1, 3));
}

using SettingsConnectorTest = GameTest;

TEST_F(SettingsConnectorTest, FollowsTheLoadedScene) {
    WriteContent("scenes/Tuned.yaml", "children: {Settings: {template: templates/SettingsConnector.yaml}}");
    EXPECT_EQ(SettingsConnector::Instance(), nullptr);
    // The second visit replaces the first scene, so an instance pointer left over from the first
    // would show up here.
    for (int visit = 0; visit < 2; ++visit) {
        Scenes::Load("Tuned");
        Step();
        ASSERT_NE(SettingsConnector::Instance(), nullptr);
        EXPECT_EQ(SettingsConnector::Instance(), Scenes::Find<SettingsConnector>());
    }
}

TEST_F(SettingsConnectorTest, AMissingAssetIsAContentError) {
    EXPECT_THROW(Spawn("SettingsConnector: {}"), ContentError);
}

TEST_F(SettingsConnectorTest, TheFirstColourEntryWinsAndNoEntryIsAllZeros) {
    WriteContent("settings/Twice.yaml", R"(
type: GlobalSettings
playerColorSettings:
  - {playerName: Player_2, playerColor: [1, 0, 0]}
  - {playerName: Player_2, playerColor: [0, 1, 0]})");
    const auto settings = Content::Load<GlobalSettings>("settings/Twice.yaml");
    // A colour written with three components gets an alpha of 1, whereas a player without an entry
    // gets an alpha of 0 too.
    EXPECT_EQ(settings->GetPlayerColor(PlayerName::Player_2), (Color{1, 0, 0, 1}));
    EXPECT_EQ(settings->GetPlayerColor(PlayerName::Player_3), (Color{0, 0, 0, 0}));
}

TEST_F(SettingsConnectorTest, ThePlayersColoursDifferInLightness) {
    const auto settings = Content::Load<GlobalSettings>("settings/GlobalSettings.yaml");
    std::vector<float> lightness;  // CIE L*
    for (const PlayerName player : EnumValues<PlayerName>()) {
        const Color color = settings->GetPlayerColor(player);
        EXPECT_EQ(color.a, 1) << EnumName(player);
        // Undoes the display gamma, approximated as 2.2, because the luminance weights apply to
        // linear light. A luminance of 1 then gives a lightness of 100, and 0.125 gives 116 * 0.5
        // - 16 = 42.
        const Vec3 linear(std::pow(color.r, 2.2f), std::pow(color.g, 2.2f), std::pow(color.b, 2.2f));
        if (player != PlayerName::None) {
            lightness.push_back(116 * std::cbrt(glm::dot(linear, Vec3(0.2126f, 0.7152f, 0.0722f))) - 16);
        }
    }
    // Once sorted, comparing neighbours covers every pair: 20, 45, 70 passes, while 20, 45, 52
    // fails on the last gap of 7.
    std::sort(lightness.begin(), lightness.end());
    for (size_t i = 1; i < lightness.size(); ++i) EXPECT_GT(lightness[i] - lightness[i - 1], 10);
}

}  // namespace
