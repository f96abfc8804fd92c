#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class PlaceholderAdView;
class SystemDialogView;
class SystemNoticeView;

// A question in the system's style. Those of its texts that have a translation are shown translated.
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
    std::vector<Choice> choices;     // the first is highlighted
    std::function<void()> onEscape;  // without it, the back button does not close the dialog
};

// What the desktop device draws over the game. Each screen appears in the next frame, outlasts scene loads and runs in
// unscaled time.
class SystemScreens {
public:
    void ShowDialog(SystemDialog dialog);
    // A line that goes by itself and takes no input.
    void ShowNotice(std::string text);
    void ShowAd(std::function<void(bool watched)> onClosed);

    void Update();

private:
    std::vector<SystemDialog> waitingDialogs;
    std::optional<std::string> waitingNotice;
    std::vector<std::function<void(bool watched)>> waitingAds;
    Ref<SystemDialogView> dialogView;
    Ref<SystemNoticeView> noticeView;
    Ref<PlaceholderAdView> adView;
};
