// Plays the real game from a script, without a display or a sound device. See docs/playtest.md.

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/content/Content.h"
#include "platform/desktop/Machine.h"
#include "playtest/Listening.h"
#include "playtest/Playtest.h"
#include "playtest/Script.h"

namespace {

// The tool's exit status. Failed covers a line that did not hold as well as trouble while quitting
// or writing the sound; Unreadable means that the arguments or the script were refused before the
// game started.
enum ExitStatus { Held = 0, Failed = 1, Unreadable = 2 };

std::vector<ScriptLine> ReadScriptFile(const std::string& path, const Vocabulary& words) {
    // The path also serves as the name in messages, so a mistake in the third line of standard
    // input is reported as -:3.
    if (path == "-") return ReadScript(std::cin, path, words);
    std::ifstream file(path);
    // A relative path is read from the folder the tool was started in, which a shell may not have changed for it.
    if (!file.is_open())
        throw ScriptError(fmt::format("{}: cannot be opened in {} ({})", path, std::filesystem::current_path().string(),
                                      std::strerror(errno)));
    return ReadScript(file, path, words);
}

// Runs while a failure is being handled. An exception that escaped from here would pass main's
// handlers too and lose the Failed status, so a missing picture is only mentioned.
void TryToShootFailure(Playtest& playtest) {
    try {
        if (playtest.IsRunning()) playtest.Shoot("failure");
    } catch (const std::exception& error) {
        fmt::print(stderr, "no picture of the failure: {}\n", error.what());
    }
}

ExitStatus Play(const std::string& path, const Playtest::Options& options, const std::string& wavePath) {
    // Declared before the playtest, which keeps a reference to it.
    const Vocabulary words;
    // Read outside the try block, so that a ScriptError goes on to main and ends as Unreadable,
    // not as Failed.
    const std::vector<ScriptLine> script = ReadScriptFile(path, words);

    Playtest playtest(words, options);
    std::string place;
    try {
        for (const ScriptLine& line : script) {
            // Set before the line is played, so that the handler below can name the line that
            // failed.
            place = fmt::format("{}:{}: {}", path, line.number, line.text);
            playtest.Play(line);
        }
        place = path + ": while quitting";
        // Called here rather than left to the destructor, so that an error logged while quitting
        // still fails the run.
        playtest.Finish();
        if (const Listening* heard = playtest.Heard()) heard->Write(wavePath);
        return Held;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n    {}\n", place, failure.what());
        TryToShootFailure(playtest);
        return Failed;
    }
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): what the tool does not expect ends it with its message
int main(int argc, char** argv) {
    KeepHeapMemory();

    std::string script;
    std::string size = "1280x720";
    std::vector<std::string> contentFolders;
    std::string wavePath;
    Playtest::Options options;

    CLI::App app("Plays Vexarion from a script.");
    app.add_option("SCRIPT", script, "The script, or - for standard input")->required();
    app.add_option("--seed", options.game.engine.seed, "Seed of the random numbers");
    app.add_option("--data", options.dataFolder, "Data folder; a fresh, temporary one unless given");
    app.add_option("--out", options.outFolder, "Folder for pictures")->capture_default_str();
    app.add_option("--size", size, "Size of the screen in pixels")->capture_default_str();
    app.add_option("--locale", options.locale, "The device's locale")->capture_default_str();
    app.add_option("--scene", options.game.firstScene, "The scene to start on")->capture_default_str();
    // Each --content takes a single folder, or it would swallow a script's path that follows it.
    // The option can be repeated for more.
    app.add_option("--content", contentFolders, "A folder of content that holds over the game's own")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    app.add_flag("--develop", options.game.forDevelopment,
                 "Starts the game for development, in which F12 opens the debug console");
    app.add_option("--listen", wavePath,
                   "Writes what the game played to this WAV file, and when each sound started beside it");

    try {
        app.parse(argc, argv);
        // Read like a script's own words, so a malformed size throws a ScriptError and ends as
        // Unreadable.
        const glm::ivec2 screen = Arguments(size).Size();
        options.game.screenWidth = screen.x;
        options.game.screenHeight = screen.y;
        // The game's own folder goes last, behind those from the command line that hold over it.
        contentFolders.push_back(Content::FindFolder());
        options.game.engine.contentFolders = contentFolders;

        // Declared outside the if, so that the temporary folder's owner lives until Play has
        // returned.
        std::optional<TemporaryFolder> freshData;
        if (options.dataFolder.empty()) options.dataFolder = freshData.emplace().Path();
        options.listens = !wavePath.empty();
        return Play(script, options, wavePath);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help as well; exit then prints the help and returns 0, which counts
        // as Held.
        return app.exit(error) == 0 ? Held : Unreadable;
    } catch (const ScriptError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return Unreadable;
    }
}
