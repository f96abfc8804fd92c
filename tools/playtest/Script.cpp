/*
 * Turns a script's text into a flat list of actions. ReadScript strips comments and unrolls repeat
 * blocks by copying their lines, while ReadLine finds each command and lets it take its arguments.
 * Mistakes in them thus surface with their line number while reading.
 */
#include "playtest/Script.h"

#include <fmt/core.h>

#include <istream>

namespace {

// A # inside a quoted text starts no comment.
std::string_view WithoutComment(std::string_view line) {
    bool isQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (isQuoted && line[i] == '\\') {
            // Skips the escaped character, so that \" does not end the quoted text.
            ++i;
        } else if (line[i] == '"') {
            isQuoted = !isQuoted;
        } else if (line[i] == '#' && !isQuoted) {
            return line.substr(0, i);
        }
    }
    return line;
}

// The lines between `repeat COUNT` and `end`.
struct Block {
    // An index rather than an iterator, which would not survive the list's growth.
    std::size_t first = 0;
    int count = 0;

    void Unroll(std::vector<ScriptLine>& lines) const {
        // Copied first, since a vector cannot insert a range of its own elements. The list already
        // holds one round, so a count of 3 adds two.
        const std::vector<ScriptLine> body(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
        for (int round = 1; round < count; ++round) lines.insert(lines.end(), body.begin(), body.end());
    }
};

ScriptLine ReadLine(int number, Arguments arguments, const Vocabulary& words) {
    // Taken from a copy, which leaves the original at the first word.
    std::string text = Arguments(arguments).Rest("a command");
    const std::string name = arguments.Word("a command");
    const auto command = words.commands.find(name);
    if (command == words.commands.end()) Arguments::Reject("a command", name);

    Vocabulary::Action action = command->second.read(arguments);
    arguments.ExpectEnd();
    return {number, std::move(text), std::move(action), command->second.needs};
}

}  // namespace

std::vector<ScriptLine> ReadScript(std::istream& input, const std::string& name, const Vocabulary& words) {
    std::vector<ScriptLine> lines;
    std::optional<Block> block;
    std::string text;
    for (int number = 1; std::getline(input, text); ++number) {
        try {
            Arguments arguments(WithoutComment(text));
            // Inside a block, repeat is looked up like any command, as is end outside one; blocks
            // do not nest.
            if (!block && arguments.Accept("repeat")) {
                block = {lines.size(), arguments.Integer("a count")};
                if (block->count < 1) Arguments::Reject("a count above 0", text);
                arguments.ExpectEnd();
            } else if (block && arguments.Accept("end")) {
                arguments.ExpectEnd();
                std::exchange(block, std::nullopt)->Unroll(lines);
            } else if (!arguments.IsEmpty()) {
                lines.push_back(ReadLine(number, arguments, words));
            }
        } catch (const ScriptError& error) {
            throw ScriptError(fmt::format("{}:{}: {}", name, number, error.what()));
        }
    }
    // getline stops at a read error as well as at the end, but only the end sets eof.
    if (!input.eof()) throw ScriptError(name + ": cannot be read");
    if (block) throw ScriptError(name + ": a repeat has no end");
    return lines;
}
