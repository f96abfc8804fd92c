/*
 * Runs the game by joining a device, which the caller owns, to the engine. Construction registers
 * each layer's types and hooks, checks the content if asked, and loads the first scene between two
 * rounds of hooks; from then on each step updates the device and then the engine.
 */
#include "app/Game.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "app/Registration.h"
#include "engine/content/Content.h"
#include "engine/content/NamesInCode.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "platform/Device.h"
#include "platform/SettingsStore.h"

namespace {

// The order of this list is also the order in which hooks of the same kind run, since each layer
// appends to the same lists. The braces need all these functions to have one signature, even where
// a layer has no use for the hooks.
StartupHooks RegisterLayers() {
    StartupHooks hooks;
    for (const auto registerLayer : {RegisterPlatform, RegisterFoundation, RegisterFramework, RegisterBattle,
                                     RegisterLevels, RegisterUI, RegisterFlow}) {
        registerLayer(hooks);
    }
    return hooks;
}

// Gathers the mistakes from all three sources before throwing, so that one start reports them
// together.
void CheckContent(const std::vector<StartupHooks::ContentCheck>& checks) {
    std::vector<std::string> mistakes = Content::CheckAll();
    for (const StartupHooks::ContentCheck check : checks) std::ranges::move(check(), std::back_inserter(mistakes));
    std::ranges::move(NamesInCode::FindAllMistakes(), std::back_inserter(mistakes));
    if (!mistakes.empty()) throw Game::BadContent(fmt::format("{}", fmt::join(mistakes, "\n")));
}

}  // namespace

Game::Game(Device& device, const Options& options) : device(device), engine(options.engine) {
    Screen::Resize(options.screenWidth, options.screenHeight);
    Screen::SetDpi(options.screenDpi);

    StartupHooks hooks = RegisterLayers();
    if (options.checksContent) CheckContent(hooks.contentChecks);
    // Comes after the check, so content can be checked with the hooks turned off. It empties the
    // development hooks too, whatever `forDevelopment` says.
    if (!options.runsStartupHooks) hooks = {};

    for (const StartupHooks::Hook hook : hooks.beforeFirstScene) hook();
    engine.LoadFirstScene(options.firstScene);
    for (const StartupHooks::Hook hook : hooks.afterFirstScene) hook();
    if (options.forDevelopment)
        for (const StartupHooks::Hook hook : hooks.forDevelopment) hook();
}

Game::~Game() {
    engine.Quit();
    device.Store().Save();  // after the quit callbacks, which still write
}

void Game::Step(float realSeconds) {
    device.Update();
    engine.Step(realSeconds);
}

void Game::SetFocus(bool focused) {
    // Being told the same state twice does nothing, so the settings are saved once for each loss
    // of focus.
    if (focused == Application::IsFocused()) return;
    engine.SetFocus(focused);
    // A phone may end a game in the background without warning.
    if (!focused) device.Store().Save();
}

bool Game::WantsToQuit() const { return Application::WantsToQuit(); }
