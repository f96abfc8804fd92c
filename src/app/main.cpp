/*
 * Starts the desktop game and keeps it running. The entry point reads the command line and calls
 * Play, which builds the window, the sound output, the device and the game, and then hands them to
 * the frame loop. The loop ends when the window is closed or the game asks to quit. Exceptions
 * from Play arrive in the handlers of main, which print them to the error stream and return a
 * failure code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/Game.h"
#include "engine/audio/AudioOutput.h"
#include "engine/content/Content.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "platform/desktop/DataFiles.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/Machine.h"
#include "platform/desktop/Window.h"

namespace {

// The icon is optional: without the file, or when it gives no bitmap, the window is left as it is
// and the game goes on.
void ShowIcon(Window& window) {
    const std::optional<std::string> file = Content::FullPath("textures/ui/icon.png");
    if (const std::optional<Bitmap> icon = file ? Bitmap::Load(*file) : std::nullopt) window.SetIcon(*icon);
}

void RunFrames(Window& window, AudioOutput& audio, Game& game) {
    Graphics graphics;
    graphics.StartWarmUp();
    while (!window.WasClosed() && !game.WantsToQuit()) {
        const float seconds = window.WaitForNextFrame();
        window.ReadEvents(seconds);
        // The focus is passed on before the check for a minimised window, so the game hears of
        // losing it even in frames that it does not step.
        game.SetFocus(window.HasFocus());
        // Like a phone's game in the background, a minimised one stands still.
        audio.SetSuspended(window.IsMinimized());
        // Skips stepping and drawing only. The loop still waits for frames and reads events, which
        // is how it notices that the window is restored or closed.
        if (window.IsMinimized()) continue;

        game.Step(seconds);
        graphics.DrawToWindow();
        window.Present();
    }
}

void Play(bool forDevelopment) {
    Window window("Vexarion");
    AudioOutput audio(AudioOutput::Kind::Device);

    const std::string dataFolder = DataFiles::DefaultFolder();
    FileSettingsStore store(DesktopDevice::SettingsPath(dataFolder));
    DeviceConditions machine = ThisMachine();
    // The device is built from the folder, the store and the machine, and the game from the
    // device, which fixes the order of these lines. Locals are destroyed in reverse, so the game
    // goes first and the window last.
    DesktopDevice device(dataFolder, store, machine);

    Game game(device, {.engine = {.seed = std::random_device()()},
                       .screenWidth = window.PixelWidth(),
                       .screenHeight = window.PixelHeight(),
                       .screenDpi = window.Dpi(),
                       .forDevelopment = forDevelopment});
    ShowIcon(window);
    RunFrames(window, audio, game);
}

}  // namespace

int main(int argc, char** argv) {
    KeepHeapMemory();
    try {
        bool forDevelopment = false;
        CLI::App app("Vexarion, a real-time strategy game in deep space.");
        app.add_flag("--develop", forDevelopment, "Starts the game for development: F12 opens the debug console");
        // CLI11 also reports a request for help as a ParseError. Its exit function prints the text
        // and gives the matching exit code; without this inner handler, help would end as a
        // failure below.
        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            return app.exit(error);
        }
        Play(forDevelopment);
        return EXIT_SUCCESS;
    } catch (const Window::Unavailable& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Vexarion cannot run:\n%s\n", error.what());
    }
    return EXIT_FAILURE;
}
