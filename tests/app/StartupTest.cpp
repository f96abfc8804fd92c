#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/NamesInCode.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "framework/language/UnbrokenWords.h"
#include "platform/StoredSettings.h"
#include "support/GameTest.h"

namespace {

// A file laid over the game's content, and the lines with which the start-up check must refuse it.
struct BrokenFile {
    std::string path;
    std::string text;
    std::vector<std::string> mistakes;
};

class StartupTest : public GameTest {
protected:
    // Starts the game with each file laid over its content, and expects the check to refuse it with exactly the lines
    // that `match` makes of its mistakes, in their order.
    template <typename Match>
    void ExpectEachRefused(std::span<const BrokenFile> files, Match match) {
        game.options.checksContent = true;
        for (const auto& [path, text, mistakes] : files) {
            const TemporaryFolder broken;
            broken.Write(path, text);
            game.options.engine.contentFolders = {broken.Path(), Content::FindFolder()};

            std::vector<testing::Matcher<std::string>> matchers;
            matchers.reserve(mistakes.size());
            for (const std::string& mistake : mistakes) matchers.push_back(match(mistake));
            try {
                Restart();
                ADD_FAILURE() << path << " passed the check";
            } catch (const Game::BadContent& error) {
                std::vector<std::string> lines;
                for (std::string_view rest = error.what(); !rest.empty();) {
                    const size_t end = std::min(rest.find('\n'), rest.size());
                    lines.emplace_back(rest.substr(0, end));
                    rest.remove_prefix(std::min(end + 1, rest.size()));
                }
                EXPECT_THAT(lines, testing::ElementsAreArray(matchers)) << path;
            }
        }
    }
};

class LastWords final : public Component {
    void OnQuit() override { StoredSettings::SetInt("lastWords", 1); }
};

TEST_F(StartupTest, TheGamesOwnContentPassesItsCheck) {
    game.options.engine.contentFolders.clear();
    game.options.checksContent = true;
    Restart();
}

// The start-up check reads no more of a file than it needs to tell that the file is whole. This reads every byte of the
// game's pictures, sounds and films, and decodes the pictures, as nothing else does before they are shown.
TEST_F(StartupTest, TheGamesOwnFilesAreWholeToTheLastByte) {
    game.options.engine.contentFolders.clear();
    Restart();
    EXPECT_THAT(Content::CheckAll(Content::Depth::Whole), testing::IsEmpty());
}

// Colour takes four bytes a pixel on the device, grey one and grey with alpha two: a picture whose red, green and blue
// are equal in every pixel is saved without colour.
TEST_F(StartupTest, TheGamesOwnPicturesWithoutColourAreSavedSo) {
    game.options.engine.contentFolders.clear();
    Restart();
    std::vector<std::string> greyInColour;
    for (const std::string_view ending : {".png", ".jpg"}) {
        for (const std::string& path : Content::List("textures", ending)) {
            const std::shared_ptr<Texture> picture = Texture::FromFile(Content::FullPath(path).value());
            if (picture->Format() != TextureFormat::Rgba) continue;
            const Bitmap pixels = picture->ToBitmap();
            if (std::ranges::all_of(pixels.pixels, [](Pixel p) { return p.r == p.g && p.g == p.b; })) {
                greyInColour.push_back(path);
            }
        }
    }
    EXPECT_THAT(greyInColour, testing::IsEmpty());
}

// A card cut short once passed the check, and then stayed blank in the game with an error that named no line.
TEST_F(StartupTest, APictureCutShortStopsTheStartAtTheLineThatNamesIt) {
    const std::string card = Content::ReadText("textures/ui/card_campaign.jpg").value();
    WriteContent("textures/ui/card_campaign.jpg", card.substr(0, card.size() * 3 / 4));
    game.options.checksContent = true;
    EXPECT_THAT([&] { Restart(); },
                testing::ThrowsMessage<Game::BadContent>(testing::StartsWith(
                    "templates/title/ModeCard.yaml:8: texture: 'textures/ui/card_campaign.jpg' cannot be loaded: "
                    "card_campaign.jpg is cut short")));
}

TEST_F(StartupTest, BadContentStopsTheStartWithFileAndLineAndALaterStartWorks) {
    WriteContent("templates/Bad.yaml", "scale: 1\nNoSuchComponent: {}\n");
    game.options.checksContent = true;
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<Game::BadContent>(testing::HasSubstr("Bad.yaml:2")));

    game.options.checksContent = false;
    Restart();
    Step();
}

// Each case is a folder laid over the game's content, and each mistake is named by file and line, in the check's order.
TEST_F(StartupTest, BrokenContentFoldersAreRefusedWithFileAndLineOfEachMistake) {
    const std::string level5 = Content::ReadText("levels/Level05.yaml").value();
    const auto level5With = [&](std::string_view from, std::string_view to) {
        std::string text = level5;
        return text.replace(text.find(from), from.size(), to);
    };
    const std::string gap5 = "levels/Level06.yaml:3: index: 6 follows 4, so there is no level 5";
    const BrokenFile cases[] = {
        {"levels/Level05.yaml", "", {"levels/Level05.yaml:1: is empty", gap5}},
        {"levels/Level30.yaml", "\n", {"levels/Level30.yaml:1: is empty"}},
        {"levels/Notes.yaml", "active: true", {"levels/Notes.yaml:1: has no type"}},
        {"levels/Level05.yaml",
         level5With("index: 5", "index: 4"),
         {"levels/Level05.yaml:3: index: 4 is also the index of levels/Level04.yaml:3", gap5}},
        {"levels/Level05.yaml",
         level5With("index: 5", "index: 2147483647"),
         {gap5, "levels/Level05.yaml:3: index: 2147483647 follows 30, so there are no levels 31 to 2147483646"}},
        {"levels/Level05.yaml",
         level5With("index: 5", "index: 0"),
         {"levels/Level05.yaml:3: index: 0 is below 1", gap5}},
        {"levels/Level32.yaml",
         level5With("index: 5", "index: 32"),
         {"levels/Level32.yaml:3: index: 32 follows 30, so there is no level 31"}},
        // A level with a mistake of its own keeps its place in the campaign.
        {"levels/Level05.yaml",
         level5With("Skybox_04_Purple", "Skybox_99"),
         {"levels/Level05.yaml:4: skybox: 'Skybox_99' is not one of"}},
        {"levels/Level05.yaml",
         level5With("Skybox_04_Purple", "\"Skybox_04_Purple\xff\""),
         {"levels/Level05.yaml:4: skybox: is not UTF-8 from its byte 17 on", gap5}},
        {"templates/Sign.yaml",
         "Text: {text: \"Caf\xe9\"}",
         {"templates/Sign.yaml:1: text: is not UTF-8 from its byte 4 on"}},
        {"templates/Sign.yaml",
         "Text: {text: Hi}\nst\xc3ray: 1",
         {"templates/Sign.yaml:2: a key is not UTF-8 from its byte 3 on"}},
        {"Vexarion/Language/German.po",
         "msgid \"Accept\"\nmsgstr \"Zustimmen\"\n\nmsgid \"Allow\"\nmsgstr \"Erlaub\xe9\"\n",
         {"Vexarion/Language/German.po:5: is not UTF-8 from this line on"}},
        {"videos/LastWorld/Arabic.srt",
         "1\n00:00:00,700 --> 00:00:04,800\n\xd8\n",
         {"settings/CutsceneConfigManager.yaml:7: subtitles: 'videos/LastWorld/Arabic.srt' is not UTF-8 from its line "
          "3"}},
    };
    ExpectEachRefused(cases, [](const std::string& mistake) { return testing::HasSubstr(mistake); });
}

// Names that code or content plays or instantiates were once looked for only when used, and an unknown sound played
// nothing and said nothing. Each case lays a file over the game's content, and each mistake is a line that matches.
TEST_F(StartupTest, UnknownSoundsEffectsAndTemplatesAreRefusedWithTheirFileAndLineOrTheirPlaceInCode) {
    const auto gameFileWith = [](std::string_view path, std::string_view from, std::string_view to) {
        std::string text = Content::ReadText(path).value();
        EXPECT_NE(text.find(from), std::string::npos) << path;
        return text.replace(text.find(from), from.size(), to);
    };
    const std::string noSuchPlay = "is not a sound in the lists of templates/sound/";
    const std::string abstractJingles =
        "'templates/sound/JinglePlayer\\.yaml', its player, cannot be instantiated: "
        "templates/sound/JinglePlayer\\.yaml:1: "
        "'templates/sound/JinglePlayer\\.yaml' can only be included";
    // Each mistake is a regular expression for a whole line.
    const BrokenFile cases[] = {
        // A sound that content names.
        {"templates/ui/PanelToggle.yaml",
         gameFileWith("templates/ui/PanelToggle.yaml", "SFX_ToggleOn", "SFX_ToggleOnn"),
         {"templates/ui/PanelToggle.yaml:5: toggledOnSound: " + noSuchPlay + "InterfacePlayer.yaml"}},
        {"templates/sound/InterfacePlayer.yaml",
         gameFileWith("templates/sound/InterfacePlayer.yaml", "        - sounds/effects/SFX_ToggleOff.yaml\n", ""),
         {"templates/ui/PanelToggle.yaml:6: toggledOffSound: " + noSuchPlay + "InterfacePlayer.yaml",
          "templates/ui/PanelSwitch.yaml:6: toggledOffSound: " + noSuchPlay + "InterfacePlayer.yaml"}},
        // A sound that code names, and a template that its player's path leads to.
        {"templates/sound/JinglePlayer.yaml",
         gameFileWith("templates/sound/JinglePlayer.yaml", "        - sounds/effects/SFX_Defeat.yaml\n", ""),
         {"src/foundation/sound/SoundNames\\.h:[0-9]+: SFX_Defeat: " + noSuchPlay + "JinglePlayer\\.yaml"}},
        // An effect: one that code plays with no entry, and an entry whose sound its player lacks.
        {"templates/FXAndSFXManager.yaml",
         "FXAndSFXManager: {sfxPlayer: SfxPlayer, fxAndSoundPairs: []}\n"
         "children: {SfxPlayer: {template: templates/sound/EffectsPlayer.yaml}}\n",
         {"src/foundation/effects/FXAndSFXManager\\.h:[0-9]+: Satellite_Explosion: has no entry in the "
          "fxAndSoundPairs of templates/FXAndSFXManager\\.yaml"}},
        {"templates/FXAndSFXManager.yaml",
         gameFileWith("templates/FXAndSFXManager.yaml", "SFX_Satellite_Explosion", "SFX_Victory"),
         {"templates/FXAndSFXManager.yaml:3: fxAndSoundPairs: the sound of Satellite_Explosion, 'SFX_Victory', is not "
          "in the lists of SfxPlayer"}},
        // A template that a name in a level file stands for, and what quick battles draw from, which the settings are
        // blamed for.
        {"settings/ReinforcementSettingsContainer.yaml",
         gameFileWith("settings/ReinforcementSettingsContainer.yaml",
                      "  - {playerName: Player_4, spawnPoint: *point}\n", ""),
         {"levels/Level27.yaml:25: owner: the reinforcements of Player_4 have no template in "
          "settings/ReinforcementSettingsContainer.yaml"}},
        {"settings/PlanetRingSettingsContainer.yaml",
         gameFileWith("settings/PlanetRingSettingsContainer.yaml", "ringType: Ring_11", "ringType: Ring_10"),
         {"settings/PlanetRingSettingsContainer\\.yaml:2: settings: Ring_11 has no textures, but quick battles draw "
          "from every ring"}},
        {"settings/PlanetPrefabSettingsContainer.yaml",
         gameFileWith("settings/PlanetPrefabSettingsContainer.yaml",
                      "  - {planetType: Planet_03_Moon, planet: templates/planets/types/Moon.yaml}\n", ""),
         {"settings/PlanetPrefabSettingsContainer\\.yaml:3: planetPrefabSettings: Planet_03_Moon has no template, but "
          "quick battles draw from every planet type"}},
        // A template that cannot be instantiated, which the check of each file passes over as it may be included.
        {"templates/debug/DebugConsole.yaml",
         "abstract: true\n" + Content::ReadText("templates/debug/DebugConsole.yaml").value(),
         {"src/flow/debug/DebugConsole\\.cpp:[0-9]+: templates/debug/DebugConsole\\.yaml: cannot be instantiated: "
          "templates/debug/DebugConsole\\.yaml:1: 'templates/debug/DebugConsole\\.yaml' can only be included"}},
        {"templates/sound/JinglePlayer.yaml",
         "abstract: true\n" + Content::ReadText("templates/sound/JinglePlayer.yaml").value(),
         {"src/foundation/sound/SoundNames\\.h:[0-9]+: SFX_Victory: " + abstractJingles,
          "src/foundation/sound/SoundNames\\.h:[0-9]+: SFX_Defeat: " + abstractJingles}},
        // A list of which code plays the first sound.
        {"templates/sound/ExplosionSounds.yaml",
         gameFileWith("templates/sound/ExplosionSounds.yaml", "[sounds/effects/SFX_Spaceship_Explosion.yaml]", "[]"),
         {"templates/ships/SpaceshipGroup\\.yaml:9: soundList: has no sounds, but its first is the one that the ships "
          "explode with"}},
        // A scene that a splash scene loads next.
        {"scenes/ZQStarter.yaml",
         "children: {Splash: {ZQStarter: {nextScene: Titlescreen}}}\n",
         {"scenes/ZQStarter\\.yaml:1: nextScene: scenes/Titlescreen\\.yaml is not in the content folder"}},
        // The words that lines never split, which a translator adds to.
        {"Vexarion/Language/UnbrokenWords.yaml",
         "type: UnbrokenWords\nJapanese: [かんたん, タレク ヴォルンド]\n",
         {"Vexarion/Language/UnbrokenWords\\.yaml:2: Japanese: 'タレク ヴォルンド' holds a space, at which a line may "
          "end anyway"}},
        {"Vexarion/Language/UnbrokenWords.yaml",
         "type: UnbrokenWords\nJapanese:\n  - かんたん\n  - 拡\n",
         {"Vexarion/Language/UnbrokenWords\\.yaml:4: Japanese: '拡' is too short to be split"}},
        {"Vexarion/Language/UnbrokenWords.yaml",
         "type: UnbrokenWords\nJapanese: [かんたん]\nChinese: [点击]\n",
         {"Vexarion/Language/UnbrokenWords\\.yaml:3: Chinese: unknown field \\(known: ChineseSimplified, .*"}},
        {"Vexarion/Language/UnbrokenWords.yaml",
         "type: UnbrokenWords\nJapanese: {name: かんたん}\n",
         {"Vexarion/Language/UnbrokenWords\\.yaml:2: Japanese: .*"}},
        // A template that code instantiates, here only once the frame rate is asked for.
        {"templates/FPSCounterOverlay.yaml",
         "active: true\n",
         {"src/foundation/utilities/FPSCounterOverlay\\.cpp:[0-9]+: templates/FPSCounterOverlay\\.yaml: holds no "
          "FPSCounterOverlay"}},
    };
    ExpectEachRefused(cases, [](const std::string& mistake) { return testing::MatchesRegex(mistake); });
}

// A name written in code is blamed on the line that writes it, and only while the code that holds it exists.
TEST_F(StartupTest, UnknownNamesInCodeAreRefusedWithTheirPlace) {
    game.options.checksContent = true;
    {
        const int line = __LINE__ + 1;
        const SoundName typo{"SFX_Planet_Explosio", SoundPlayers::Effects};
        const TemplateName<> missing{"templates/NoSuchPanel.yaml"};
        const TemplateName<SoundPlayer> wrongKind{"templates/sound/CueSource.yaml"};
        const SceneName noScene{"TitleScren"};
        const AssetName<ZQ::Base::Language::UnbrokenWords> noWords{"Vexarion/Language/UnbrokenWord.yaml"};
        const AssetName<ZQ::Base::Language::UnbrokenWords> wrongAsset{"settings/WebAddresses.yaml"};
        const std::string here = "tests/app/StartupTest.cpp:";
        EXPECT_THAT(
            [&] { Restart(); },
            testing::ThrowsMessage<Game::BadContent>(testing::StrEq(fmt::format(
                "{0}{1}: SFX_Planet_Explosio: is not a sound in the lists of templates/sound/EffectsPlayer.yaml\n"
                "{0}{2}: templates/NoSuchPanel.yaml: is not in the content folder\n"
                "{0}{3}: templates/sound/CueSource.yaml: holds no SoundPlayer\n"
                "{0}{4}: TitleScren: scenes/TitleScren.yaml is not in the content folder\n"
                "{0}{5}: Vexarion/Language/UnbrokenWord.yaml: is not in the content folder\n"
                "{0}{6}: settings/WebAddresses.yaml: holds no UnbrokenWords",
                here, line, line + 1, line + 2, line + 3, line + 4, line + 5))));
    }
    Restart();
}

TEST_F(StartupTest, AContentFolderWithoutLevelsIsRefused) {
    const TemporaryFolder empty;
    game.options.engine.contentFolders = {empty.Path()};
    game.options.checksContent = true;
    try {
        Restart();
        ADD_FAILURE() << "an empty content folder passed the check";
    } catch (const Game::BadContent& error) {
        const std::string_view message = error.what();
        const std::string_view first = message.substr(0, message.find('\n'));
        EXPECT_THAT(std::string(first),
                    testing::StrEq("levels/: holds no level, but the campaign begins with level 1"));
        // And every name that code writes is missing from it too, each blamed on its place in code.
        EXPECT_THAT(std::string(message.substr(first.size())),
                    testing::HasSubstr("\nsrc/framework/ads/AdsController.cpp:"));
        EXPECT_THAT(std::string(message.substr(first.size())),
                    testing::HasSubstr(": templates/AdsController.yaml: is not in the content folder"));
    }
}

TEST_F(StartupTest, WhatIsStoredWhileQuittingIsSaved) {
    SceneObject::Create("Speaker")->Add<LastWords>();
    Step();
    game.Stop();
    EXPECT_EQ(game.Store().GetInt("lastWords"), 1);
    EXPECT_FALSE(game.Store().HasUnsavedChanges());
}

}  // namespace
