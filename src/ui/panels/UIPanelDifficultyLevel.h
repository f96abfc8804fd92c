#pragma once

#include <vector>

#include "ui/framework/EdgeButton.h"
#include "ui/framework/UIPanelPopUp.h"

class Image;
class Text;
class UIPanelButtonToggleAnimated;

// One button for each difficulty of the quick battle, in their order. A choice is stored at once.
class UIDifficultyLevelSelection final : public Component {
public:
    Event<> OnDifficultyLevelSelected;

    void Declare(Fields& fields) override;
    void Initialize();
    void RefreshSelectedDifficultyLevel();

private:
    void OnDifficultyLevelButtonClicked(int index);
    void SetButtonColors(int selectedIndex, bool animate);

    std::vector<Ref<UIPanelButton>> _difficultyLevelButtons;
    std::vector<Ref<Image>> _difficultyLevelButtonImages;
    Color _selectedColor;
    Color _unselectedColor;
    Tween _sequence;
};

// The quick battle's difficulty pop-up and the button that opens it.
class UIPanelDifficultyLevel final : public UIPanelPopUp {
public:
    Event<> OnOpenButtonClicked, OnHideButtonClicked, OnCloseButtonClicked;

    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void Execute() override { MapBackTo(_hideButton); }
    void Dispose() override;
    void ShowPanel(bool showInstantly) override;

    void ToggleOpenButton(bool enable) { _openButton.Slide(enable); }
    // Since the last show began.
    bool IsDifficultyLevelChanged() const { return isDifficultyLevelChanged; }

private:
    void OpenButton_OnClicked();
    void AdaptiveDifficultyToggle_OnClicked();
    void Dismiss(const Event<>& report);

    Ref<UIPanelButton> _hideButton;
    Ref<UIPanelButton> _closeButton;
    Ref<UIPanelButtonToggleAnimated> _adaptiveDifficultyToggle;
    Ref<UIDifficultyLevelSelection> _difficultyLevelSelection;
    EdgeButton _openButton;
    bool isDifficultyLevelChanged = false;
};

// For testers: steps through the difficulties and shows the index.
class GameTestQuickBattleButton final : public Component {
public:
    void Declare(Fields& fields) override;
    void ToggleQuickBattleLevel();

private:
    void OnEnabled() override;
    void ShowIndex(int index);

    Ref<Text> _text;
};
