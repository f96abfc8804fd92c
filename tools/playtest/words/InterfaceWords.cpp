// What a player sees on the screen and can press there.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/UIInspector.h"
#include "playtest/Playtest.h"

namespace {

std::vector<std::string> ControlNames() {
    std::vector<std::string> names;
    for (UIInspector::Control& control : UIInspector::Controls()) names.push_back(std::move(control.name));
    return names;
}

// Of several controls with the same name the first is taken. The failure lists the names that can
// be found instead.
Vec2 LocateControl(const std::string& name) {
    const std::vector<UIInspector::Control> controls = UIInspector::Controls();
    const auto control = std::ranges::find(controls, name, &UIInspector::Control::name);
    if (control == controls.end()) {
        throw Failure(fmt::format("no tap reaches {}; the controls are {}", name, ToText(ControlNames())));
    }
    // Flip turns the inspector's point into the coordinates that targets are given in.
    return DesktopControls::Flip(control->point);
}

}  // namespace

void AddInterfaceWords(Vocabulary& words) {
    words.targets["ui"] = {LocateControl, ControlNames};
    // GoHome in MonkeyWords.cpp searches this list for a way out and taps `ui:` plus the name, so
    // it must hold the names that LocateControl finds.
    words.state["controls"] = {[](Playtest&) -> Json { return ControlNames(); }};
    words.state["texts"] = {[](Playtest&) -> Json { return UIInspector::Texts(); }};
    words.state["textProblems"] = {[](Playtest&) -> Json { return UIInspector::TextProblems(); }};
}
