#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

// The developers' menu, which F12 opens and closes over any scene of a game started for development. Its texts are
// not translated.
//
//     DebugConsole::AddOption("Level", "Win Level", WinLevel);   // from a start-up hook
class DebugConsole final : public Component {
public:
    struct Option {
        std::string category;
        std::string name;
        std::function<void()> run;
    };

    // The start-up hook of a game for development, which makes the console.
    static void Install();
    // For the rest of the run. Categories and their options are shown in the order in which they were added.
    static void AddOption(std::string category, std::string name, std::function<void()> run);
    static const std::vector<Option>& Options();

    void Declare(Fields& fields) override;

    bool IsOpen() const { return window != nullptr; }

private:
    void Update() override;
    void Open();
    void Close();
    SceneObject* RowOf(const std::string& category);

    Template<> windowTemplate;    // has the button Close and the column Content
    Template<> categoryTemplate;  // has a text, and the row Options
    Template<> optionTemplate;    // a button with a text

    Ref<SceneObject> window;
};
