// Fingers, the wheel and keys.

#include "playtest/Playtest.h"

using Action = Vocabulary::Action;

namespace {

// Checks only the form, so that a mistyped target is rejected when the command is read. Where it
// lies is looked up when the action runs, as the control may not be there yet.
std::string ReadTarget(Arguments& arguments, const Vocabulary& words) {
    constexpr std::string_view What = "a target such as ui:NAME or X,Y";
    std::string target = arguments.Word(What);
    // The colon is looked for first, so a name after it may contain a comma. Of `ui:Home` only the
    // kind `ui` is checked, not whether there is such a control.
    if (const std::size_t colon = target.find(':'); colon != std::string::npos) {
        if (!words.targets.contains(target.substr(0, colon))) Arguments::Reject(What, target);
    } else {
        const std::size_t comma = target.find(',');
        if (comma == std::string::npos) Arguments::Reject(What, target);
        // Called for their checks alone: `640,360` is read as 640 and 360, but the text is what is
        // kept.
        Arguments(target.substr(0, comma)).Number(What);
        Arguments(target.substr(comma + 1)).Number(What);
    }
    return target;
}

Key ReadKey(Arguments& arguments) {
    constexpr std::string_view What = "a key such as Escape";
    const std::string name = arguments.Word(What);
    if (const std::optional<Key> key = ParseEnum<Key>(name)) return *key;
    // Reject must not return, as there is no key to give back here.
    Arguments::Reject(What, name);
}

Action ReadDrag(Arguments& arguments, const Vocabulary& words) {
    const std::string target = ReadTarget(arguments, words);
    // Braces evaluate from left to right, so the pixels to the right are read first, as the script
    // gives them. Between a call's parentheses the order would be open.
    const Vec2 distance{arguments.Number("pixels to the right"), arguments.Number("pixels down")};
    const float seconds = arguments.Seconds();
    return [=](Playtest& playtest) { playtest.Drag(playtest.Locate(target), distance, seconds); };
}

Action ReadPinch(Arguments& arguments) {
    const float centimetres = arguments.Number("centimetres");
    const float seconds = arguments.Seconds();
    return [=](Playtest& playtest) { playtest.Pinch(centimetres, seconds); };
}

// With a target, the mouse hovers over it while the wheel turns.
Action ReadWheel(Arguments& arguments, const Vocabulary& words) {
    const float notches = arguments.Number("notches");
    const std::optional<std::string> target =
        arguments.IsEmpty() ? std::nullopt : std::optional(ReadTarget(arguments, words));
    return [notches, target](Playtest& playtest) {
        if (target) {
            const Vec2 position = playtest.Locate(*target);
            playtest.Controls().MoveMouse(position, Vec2(0));
            // Lets the game see the mouse in its place before the wheel turns.
            playtest.Step();
        }
        playtest.Controls().TurnWheel(notches);
        playtest.Wait(0.5f);  // until its pinch has played out
        if (target) playtest.Controls().LeaveWithMouse();
    };
}

// Dragging with the right mouse button.
Action ReadLook(Arguments& arguments) {
    const Vec2 distance{arguments.Number("pixels to the right"), arguments.Number("pixels down")};
    return [distance](Playtest& playtest) {
        // Starts from the middle of the screen: at 1280 by 720, `look 100 0` presses at 640,360
        // and lets go at 740,360.
        const Vec2 from = Vec2(playtest.Game().options.screenWidth, playtest.Game().options.screenHeight) / 2.0f;
        playtest.Controls().SetMouseButton(MouseButton::Right, true, from);
        // The steps keep the press, the motion and the release apart.
        playtest.Step();
        playtest.Controls().MoveMouse(from + distance, distance);
        playtest.Step();
        playtest.Controls().SetMouseButton(MouseButton::Right, false, from + distance);
        playtest.Controls().LeaveWithMouse();
        playtest.Step();
    };
}

Vocabulary::Command KeyCommand(const std::vector<bool>& states) {
    // The states are copied, as the command outlives the list it was made from.
    return {[states](Arguments& arguments) -> Action {
        return [states, key = ReadKey(arguments)](Playtest& playtest) {
            for (const bool down : states) playtest.SetKey(key, down);
        };
    }};
}

}  // namespace

// The lambdas hold `words` by reference, so it must outlive the commands and stay where it is.
// They look up the kinds when a command is read, so targets added after this call count too.
void AddInputWords(Vocabulary& words) {
    words.commands["tap"] = {[&words](Arguments& arguments) -> Action {
        return [target = ReadTarget(arguments, words)](Playtest& playtest) { playtest.Tap(target); };
    }};
    words.commands["press"] = {[&words](Arguments& arguments) -> Action {
        return [target = ReadTarget(arguments, words)](Playtest& playtest) { playtest.Press(playtest.Locate(target)); };
    }};
    words.commands["release"] = {[](Arguments&) -> Action { return &Playtest::Release; }};
    words.commands["drag"] = {[&words](Arguments& arguments) { return ReadDrag(arguments, words); }};
    words.commands["pinch"] = {ReadPinch};
    words.commands["wheel"] = {[&words](Arguments& arguments) { return ReadWheel(arguments, words); }};
    words.commands["look"] = {ReadLook};
    words.commands["key"] = KeyCommand({true, false});
    // Leaves the key held until a `keyup`.
    words.commands["keydown"] = KeyCommand({true});
    words.commands["keyup"] = KeyCommand({false});
}
