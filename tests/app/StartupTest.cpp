#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "platform/StoredSettings.h"
#include "support/GameTest.h"

namespace {

using StartupTest = GameTest;

class LastWords final : public Component {
    void OnQuit() override { StoredSettings::SetInt("lastWords", 1); }
};

TEST_F(StartupTest, TheGamesOwnContentPassesItsCheck) {
    game.options.engine.contentFolders.clear();
    game.options.checksContent = true;
    Restart();
}

TEST_F(StartupTest, BadContentStopsTheStartWithFileAndLineAndALaterStartWorks) {
    WriteContent("templates/Bad.yaml", "scale: 1\nNoSuchComponent: {}\n");
    game.options.checksContent = true;
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<Game::BadContent>(testing::HasSubstr("Bad.yaml:2")));

    game.options.checksContent = false;
    Restart();
    Step();
}

TEST_F(StartupTest, WhatIsStoredWhileQuittingIsSaved) {
    SceneObject::Create("Speaker")->Add<LastWords>();
    Step();
    game.Stop();
    EXPECT_EQ(game.Store().GetInt("lastWords"), 1);
    EXPECT_FALSE(game.Store().HasUnsavedChanges());
}

}  // namespace
