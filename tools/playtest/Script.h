#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/Vocabulary.h"

struct ScriptLine {
    int number = 0;
    std::string text;
    Vocabulary::Action action;
    Vocabulary::Needs needs;
};

// Reads all of it before anything runs. Throws a ScriptError that begins with `name` and the line's number.
std::vector<ScriptLine> ReadScript(std::istream& input, const std::string& name, const Vocabulary& words);
