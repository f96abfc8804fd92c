// Comparing the state with what a script expects.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "playtest/Playtest.h"

using Action = Vocabulary::Action;
using Needs = Vocabulary::Needs;

namespace {

constexpr float UsualPatience = 60;  // seconds
// The game computes in 32-bit floats, so its 0.3 is not a script's.
constexpr double FloatTolerance = 1e-6;

using Test = bool (*)(const Json& actual, const Json& expected);

bool Equals(const Json& actual, const Json& expected);

// Whether `actual` has every member of `expected`, with a value that passes `test`.
bool HasMembers(const Json& actual, const Json& expected, Test test) {
    const auto items = expected.items();
    return std::ranges::all_of(items, [&](const auto& item) {
        // The key is tested first because `at` throws on a missing one. Members that only `actual`
        // has are not looked at, so a caller that wants none must compare the sizes itself, as
        // Equals does.
        return actual.contains(item.key()) && test(actual.at(item.key()), item.value());
    });
}

bool Equals(const Json& actual, const Json& expected) {
    // The tolerance grows with the expected value: for 0.3 it is 3e-7, while the 32-bit 0.3 is off
    // by only about 1.2e-8. For an expected 0 it is 0, so only an exact zero passes. Whole numbers
    // skip this branch and are compared exactly.
    if (actual.is_number_float() && expected.is_number()) {
        return std::abs(actual.get<double>() - expected.get<double>()) <=
               FloatTolerance * std::abs(expected.get<double>());
    }
    // Order and length both count, and passing Equals on keeps the tolerance for floats nested in
    // arrays.
    if (actual.is_array() && expected.is_array()) return std::ranges::equal(actual, expected, Equals);
    if (actual.is_object() && expected.is_object()) {
        return actual.size() == expected.size() && HasMembers(actual, expected, Equals);
    }
    return actual == expected;
}

// Equal, except that an object may have more members than those expected.
bool Matches(const Json& actual, const Json& expected) {
    // The leniency goes down through objects but stops at arrays: {"a":1,"b":2} matches {"a":1},
    // yet [{"a":1,"b":2}] does not match [{"a":1}], because an array goes to Equals.
    return actual.is_object() && expected.is_object() ? HasMembers(actual, expected, Matches)
                                                      : Equals(actual, expected);
}

// What containing means depends on `actual`: an array needs one element that matches, a string
// needs the text within it, and an object needs either the expected members or, when a string is
// expected, a key of that name.
bool Contains(const Json& actual, const Json& expected) {
    if (actual.is_array())
        return std::ranges::any_of(actual, [&](const Json& each) { return Matches(each, expected); });
    if (!expected.is_string()) return actual.is_object() && Matches(actual, expected);
    const auto& text = expected.get_ref<const std::string&>();
    // On a value that is neither a string nor an object, the JSON library's `contains` answers
    // false and does not throw.
    return actual.is_string() ? actual.get_ref<const std::string&>().find(text) != std::string::npos
                              : actual.contains(text);
}

bool Lacks(const Json& actual, const Json& expected) {
    // A number, a boolean or null cannot contain anything, so a bare negation would let them pass.
    // They fail here, which keeps a pointer to the wrong kind of value from holding.
    return (actual.is_structured() || actual.is_string()) && !Contains(actual, expected);
}

bool Differs(const Json& actual, const Json& expected) { return !Equals(actual, expected); }

template <int Sign, bool OrEqual>
bool IsBeyond(const Json& actual, const Json& expected) {
    // Values that are not numbers have no order here, so all four comparisons fail on them.
    if (!actual.is_number() || !expected.is_number()) return false;
    // Near equality is settled first, so a 32-bit 0.3 is neither below nor above 0.3. Otherwise
    // Sign turns the difference: for 3 < 5, (3 - 5) * -1 is 2, which is above 0 and passes.
    return Equals(actual, expected) ? OrEqual : (actual.get<double>() - expected.get<double>()) * Sign > 0;
}

std::string ReadPointer(Arguments& arguments) {
    constexpr std::string_view What = "a JSON pointer such as /scene";
    const std::string pointer = arguments.Word(What);
    try {
        // Parsing and writing the pointer back checks its form when the script is read, so a
        // missing leading slash is rejected before any state is compared.
        return Json::json_pointer(pointer).to_string();
    } catch (const Json::parse_error&) {
        Arguments::Reject(What, pointer);
    }
}

// `POINTER OP VALUE`. A member that does not exist equals null and passes no other test, so that a mistyped pointer
// cannot hold by accident.
class Check {
public:
    // The wording is taken from a copy of the arguments, so the operator and the value are still
    // there for `test` and `expected` to read.
    explicit Check(Arguments& arguments)
        : pointer(ReadPointer(arguments)),
          wording(Arguments(arguments).Rest("an operator and a value")),
          test(arguments.Choice<Test>({{"==", Equals},
                                       {"!=", Differs},
                                       {"<", IsBeyond<-1, false>},
                                       {"<=", IsBeyond<-1, true>},
                                       {">", IsBeyond<1, false>},
                                       {">=", IsBeyond<1, true>},
                                       {"contains", Contains},
                                       {"lacks", Lacks}})),
          expected(arguments.RestAsJson()) {}

    bool Holds(Playtest& playtest) const {
        const std::optional<Json> actual = playtest.Read(pointer);
        return actual ? test(*actual, expected) : test == Equals && expected.is_null();
    }

    // Reads the state again, so it should be called before another frame is played; otherwise the
    // value shown may not be the one that failed.
    std::string Complaint(Playtest& playtest) const {
        const std::optional<Json> actual = playtest.Read(pointer);
        return fmt::format("expected {} {}, actual: {}{}", pointer, wording,
                           actual ? ToText(*actual) : "no such member",
                           playtest.IsRunning() ? "" : " (the game has quit)");
    }

private:
    // Members are initialized in the order declared here, and each reads on from where the one
    // before stopped. Reordering them would read the script's words in the wrong order.
    std::string pointer;
    std::string wording;
    Test test;
    Json expected;
};

Action ReadExpect(Arguments& arguments) {
    return [check = Check(arguments)](Playtest& playtest) {
        if (!check.Holds(playtest)) throw Failure(check.Complaint(playtest));
    };
}

Action ReadUntil(Arguments& arguments) {
    // Taken off before Check is built, because Check reads all that remains as JSON. In `until
    // /level/playing == true within 5`, the value would otherwise be `true within 5`.
    std::optional<Arguments> limit = arguments.Suffix("within");
    return [check = Check(arguments), seconds = limit ? limit->Seconds() : UsualPatience](Playtest& playtest) {
        if (!playtest.RunUntil([&] { return check.Holds(playtest); }, seconds)) {
            throw Failure(fmt::format("within {} s {}", seconds, check.Complaint(playtest)));
        }
    };
}

Action ReadState(Arguments& arguments) {
    return [pointer = arguments.IsEmpty() ? "" : ReadPointer(arguments)](Playtest& playtest) {
        // With no pointer the whole state is printed, and a member that does not exist prints as
        // null.
        fmt::print("{}\n", ToText(pointer.empty() ? playtest.WholeState() : playtest.Read(pointer).value_or(Json())));
        // Output to a pipe or a file is buffered, and without the flush it could show up long
        // after the command ran.
        std::fflush(stdout);
    };
}

}  // namespace

void AddCheckWords(Vocabulary& words) {
    words.commands["expect"] = {ReadExpect, Needs::StartedGame};
    words.commands["until"] = {ReadUntil, Needs::StartedGame};
    words.commands["state"] = {ReadState, Needs::StartedGame};
}
