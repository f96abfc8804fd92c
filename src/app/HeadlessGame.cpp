/*
 * Owns the device, its settings store and the running game, and replaces the device at each start
 * while the store in memory, the conditions and the record carry over.
 */
#include "app/HeadlessGame.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenContext.h"
#include "platform/desktop/DesktopDevice.h"

HeadlessGame::HeadlessGame()
    : temporaryFolder(std::in_place),
      dataFolder(temporaryFolder->Path()),
      store(std::make_unique<MemorySettingsStore>()) {
    OpenDevice();
}

HeadlessGame::HeadlessGame(std::string folder) : dataFolder(std::move(folder)) { OpenDevice(); }

HeadlessGame::~HeadlessGame() { Stop(); }

void HeadlessGame::OpenDevice() {
    // The device was made with the current store, so it goes before that store is replaced.
    device.reset();
    if (!temporaryFolder) store = std::make_unique<FileSettingsStore>(DesktopDevice::SettingsPath(dataFolder));
    device = std::make_unique<DesktopDevice>(dataFolder, *store, conditions, &record);
}

void HeadlessGame::Start() {
    Stop();
    // With a folder, OpenDevice makes a new store from the file, and changes made between runs
    // would be lost if they were not written first.
    store->Save();
    OpenDevice();
    game.emplace(*device, options);
}

void HeadlessGame::Stop() { game.reset(); }

Game& HeadlessGame::Running() {
    Require(IsRunning(), "the game has not been started");
    return *game;
}

Graphics* HeadlessGame::Graphics() {
    Require(IsRunning(), "only a running game can be drawn");
    // Made at the first request and then kept across runs. Without a context the result is null,
    // and the next call tries again.
    if (!context) context = OffscreenContext::Create();
    if (context && !graphics) graphics = std::make_unique<::Graphics>();
    return graphics.get();
}
