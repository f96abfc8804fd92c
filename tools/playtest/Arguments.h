#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "platform/desktop/DeviceJson.h"

// A script that cannot be read.
struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

// The words that follow a command, taken from the left. Whatever is not as expected throws a ScriptError, in which
// `what` names it.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return rest.empty(); }
    std::string Word(std::string_view what);
    // Takes the next word if it is this one.
    bool Accept(std::string_view word);
    std::string Rest(std::string_view what);
    // Splits off the last two words if the first of them is `keyword`, and returns the second.
    std::optional<Arguments> Suffix(std::string_view keyword);

    float Number(std::string_view what);
    int Integer(std::string_view what);
    float Seconds();
    glm::ivec2 Size();  // WxH
    Json RestAsJson();

    template <class T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
        std::string names;
        for (const auto& [name, value] : choices) {
            if (Accept(name)) return value;
            names.append(names.empty() ? "" : ", ").append(name);
        }
        Reject("one of " + names, rest);
    }
    bool OnOrOff() { return Choice<bool>({{"on", true}, {"off", false}}); }

    void ExpectEnd() const;

    [[noreturn]] static void Reject(std::string_view what, std::string_view found);

private:
    std::string_view rest;
};
