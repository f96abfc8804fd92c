// Shows a level file as markers, from the level's own camera: in a window, or as a picture. See docs/levels.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "LevelView.h"
#include "app/HeadlessGame.h"
#include "engine/content/Content.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "platform/desktop/Machine.h"
#include "platform/desktop/Window.h"

namespace {

constexpr int FramesToSettle = 2 * HeadlessGame::FramesPerSecond;  // the camera flies to the level's overview

// Returns the level's path in the content, to which its folder is added if need be.
std::string Locate(const std::string& level, Game::Options& options) {
    options.engine.contentFolders = {Content::FindFolder()};
    if (level.find_first_not_of("0123456789") == std::string::npos)
        return fmt::format("levels/Level{:0>2}.yaml", level);
    if (!std::filesystem::exists(level)) return level;

    const std::filesystem::path file = std::filesystem::absolute(level);
    options.engine.contentFolders.push_back(file.parent_path());
    return file.filename();
}

void Open(HeadlessGame& game, const std::string& level) {
    const std::string path = Locate(level, game.options);
    game.options.firstScene = LevelView::Scene;
    game.options.runsStartupHooks = false;
    game.Start();
    game.Step();
    LevelView::Open(path);
}

void SavePicture(const std::string& level, const std::string& file) {
    HeadlessGame game;
    game.options.screenWidth = 1920;
    game.options.screenHeight = 1080;
    Open(game, level);
    for (int frame = 0; frame < FramesToSettle; ++frame) game.Step();

    Graphics* graphics = game.Graphics();
    if (!graphics) throw std::runtime_error("a picture needs OpenGL ES 3");
    if (!graphics->TakePicture().SavePng(file)) throw std::runtime_error("cannot write " + file);
}

void ShowWindow(const std::string& level) {
    Window window(level.c_str());
    HeadlessGame game;  // for its throw-away device
    game.options.screenWidth = window.PixelWidth();
    game.options.screenHeight = window.PixelHeight();
    Open(game, level);

    Graphics graphics;
    while (!window.WasClosed()) {
        const float seconds = window.WaitForNextFrame();
        window.ReadEvents(seconds);
        game.Step(seconds);
        graphics.DrawToWindow();
        window.Present();
    }
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): what the tool does not expect ends it with its message
int main(int argc, char** argv) {
    KeepHeapMemory();

    std::string level;
    std::string picture;
    CLI::App app("Shows a level of Vexarion. Drag to turn it, and use the wheel to zoom.");
    app.add_option("LEVEL", level, "A campaign level's number, or a level file")->required();
    app.add_option("--picture", picture, "Save a PNG file instead of opening a window");
    CLI11_PARSE(app, argc, argv);

    try {
        picture.empty() ? ShowWindow(level) : SavePicture(level, picture);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
