// Running the game and looking at it.

#include <fmt/core.h>
#include <malloc.h>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "playtest/Playtest.h"

using Action = Vocabulary::Action;
using Needs = Vocabulary::Needs;

namespace {

Action ReadWait(Arguments& arguments) {
    return [seconds = arguments.Seconds()](Playtest& playtest) { playtest.Wait(seconds); };
}

Action ReadRestart(Arguments&) { return &Playtest::Start; }

Action ReadResize(Arguments& arguments) {
    return [size = arguments.Size()](Playtest& playtest) { playtest.Resize(size); };
}

Action ReadAllowError(Arguments& arguments) {
    std::string text = arguments.Rest("the text of an error");
    // Strips one pair of quotes if there is text between them: `"no file"` becomes `no file`,
    // while `""` stays as it is, and so does a text with a quote at one end only.
    if (text.size() > 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
    return [text](Playtest& playtest) { playtest.AllowError(text); };
}

Action ReadShot(Arguments& arguments) {
    return [name = arguments.Word("the picture's name")](Playtest& playtest) { playtest.Shoot(name); };
}

// Not part of the state, which is the same in every run.
Action ReadMemory(Arguments&) {
    return [](Playtest&) {
        // `struct` is needed because the function of the same name hides the type.
        const struct mallinfo2 heap = mallinfo2();
        // In KiB: what is in use on the heap plus the blocks mapped on their own, which the first
        // figure leaves out. 3145728 bytes print as 3072.
        fmt::print("{}\n", (heap.uordblks + heap.hblkhd) / 1024);
    };
}

}  // namespace

void AddRunWords(Vocabulary& words) {
    words.commands["wait"] = {ReadWait, Needs::StartedGame};
    words.commands["restart"] = {ReadRestart, Needs::StartedGame};
    words.commands["resize"] = {ReadResize};
    // Needs no game, so that an error of the start itself can be allowed beforehand.
    words.commands["allow-error"] = {ReadAllowError, Needs::Nothing};
    words.commands["shot"] = {ReadShot};
    words.commands["memory"] = {ReadMemory};

    // Has to answer without a game too, as that is what it is asked about.
    words.state["running"] = {[](Playtest& playtest) -> Json { return playtest.IsRunning(); }, Needs::Nothing};
    words.state["scene"] = {[](Playtest&) -> Json { return Scenes::MainName(); }};
    words.state["time"] = {[](Playtest&) -> Json { return Time::PreciseNow(); }};
    words.state["unscaledTime"] = {[](Playtest&) -> Json { return Time::PreciseUnscaledNow(); }};
    // The monkey reads `/timeScale` and fails if the result panel stands while it is 1. Under
    // another name that check would find nothing and pass.
    words.state["timeScale"] = {[](Playtest&) -> Json { return Time::Scale(); }};
    words.state["objects"] = {[](Playtest&) -> Json { return Scenes::ObjectCount(); }};
}
