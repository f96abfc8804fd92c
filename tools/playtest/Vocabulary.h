#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "playtest/Arguments.h"

class Playtest;

// All that a script can say: commands, kinds of target, and sections of the state. Each file in `words/` adds those of
// one feature, through a function that is listed in Vocabulary.cpp.
struct Vocabulary {
    using Action = std::function<void(Playtest&)>;

    enum class Needs {
        RunningGame,  // starts the game if nothing has yet, and fails if it has quit
        StartedGame,  // starts it, but also works after it has quit
        Nothing,
    };

    // `read` takes the arguments while the script is read, and returns what to do when the line is reached.
    struct Command {
        std::function<Action(Arguments&)> read;
        Needs needs = Needs::RunningGame;
    };

    // What `KIND:NAME` stands for. `locate` gives window pixels, or throws a Failure where a player could not tap it.
    struct TargetKind {
        std::function<Vec2(const std::string& name)> locate;
        std::function<std::vector<std::string>()> names;  // for the monkey to choose from
    };

    // A top-level member of the state. It is worked out only when a pointer asks for it. Once the game has quit, one
    // that needs it running is null.
    struct Section {
        std::function<Json(Playtest&)> read;
        Needs needs = Needs::RunningGame;
    };

    Vocabulary();

    std::map<std::string, Command> commands;
    std::map<std::string, TargetKind> targets;
    std::map<std::string, Section> state;
    std::vector<Action> beforeEachStart;
    // For a player that acts beside the script. It may run frames itself, which do not call it again.
    std::vector<Action> beforeEachFrame;
};
