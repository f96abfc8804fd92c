#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A question in the system's style. Its texts are already in the player's language.
struct SystemDialog {
    struct Choice {
        std::string name;  // of its button
        std::string label;
        std::function<void()> onChosen;
    };

    // Dialogs show one at a time, in the order asked; a newer one replaces a waiting or showing one of the same name.
    std::string name;
    std::string icon;
    std::string title;
    std::string message;
    std::vector<Choice> choices;    // the first is highlighted
    std::function<void()> onEscape;  // without it, the back button does not close the dialog
};

class SystemScreens {
public:
    void ShowDialog(SystemDialog) {}
    void ShowNotice(std::string_view) {}
    void ShowAd(std::function<void(bool watched)>) {}
    void Update() {}
};
