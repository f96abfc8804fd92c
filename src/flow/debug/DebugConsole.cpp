/*
 * Keeps a list of options for the whole run and builds the menu from it afresh on each opening.
 * Open makes the window, then a button for each option under its category's section, and Close
 * destroys the window, which is also what tells Update that the menu may open again. An option
 * added while the window is up therefore appears at the next opening.
 */
#include "flow/debug/DebugConsole.h"

#include "engine/content/Fields.h"
#include "engine/content/NamesInCode.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

PerRun<std::vector<DebugConsole::Option>> options;

SceneObject* AddLabelled(const Template<>& original, SceneObject* parent, const std::string& label) {
    SceneObject* object = original.Instantiate(parent);
    // The label serves as the object's name too, since RowOf finds a category's section by that
    // name.
    object->SetName(label);
    object->GetInChildren<Text>()->SetText(label);
    return object;
}

const TemplateName<> ConsoleTemplate{"templates/debug/DebugConsole.yaml"};

}  // namespace

void DebugConsole::Install() { Scenes::KeepAcrossLoads(ConsoleTemplate.Load().Instantiate()); }

void DebugConsole::AddOption(std::string category, std::string name, std::function<void()> run) {
    options->push_back({std::move(category), std::move(name), std::move(run)});
}

const std::vector<DebugConsole::Option>& DebugConsole::Options() { return *options; }

void DebugConsole::Declare(Fields& fields) {
    fields.Add("windowTemplate", windowTemplate);
    fields.Add("categoryTemplate", categoryTemplate);
    fields.Add("optionTemplate", optionTemplate);
}

// The window is modal, so while it is open the key goes to its own button and not here.
void DebugConsole::Update() {
    if (!IsOpen() && Input::WasKeyReleased(Key::F12)) Open();
}

void DebugConsole::Open() {
    window = windowTemplate.Instantiate(Object());
    // Only the window's own buttons exist at this point; those of the options get their Close
    // below.
    for (Button* button : window->GetAllInChildren<Button>()) button->OnClick.Add(this, &DebugConsole::Close);

    for (const Option& option : *options) {
        auto* button = AddLabelled(optionTemplate, RowOf(option.category), option.name)->Get<Button>();
        button->OnClick.Add(this, &DebugConsole::Close);
        button->OnClick.Add(this, option.run);
    }
}

void DebugConsole::Close() { window->Destroy(); }

// Makes a category's section when its first option asks for it. With "Win Level" and then "Lose
// Level" under "Level", the first call creates the section and the second finds it, so both land
// in one row.
SceneObject* DebugConsole::RowOf(const std::string& category) {
    SceneObject* content = window->FindDescendant("Content");
    SceneObject* section = content->FindDescendant(category);
    if (!section) section = AddLabelled(categoryTemplate, content, category);
    return section->FindDescendant("Options");
}
