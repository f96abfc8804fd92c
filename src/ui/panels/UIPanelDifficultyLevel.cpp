/*
 * Lets the player choose the quick battle's difficulty and switch its adaptive mode. A click on a
 * difficulty goes to the selection, which logs it, hands the index to the configuration
 * controller, recolours the buttons and raises an event; the panel notes that event in a flag that
 * lasts until the next show. The controller holds the chosen index, and the selection reads it
 * back on each refresh instead of keeping a copy. The testers' button changes the same index
 * without going through the panel.
 */
#include "ui/panels/UIPanelDifficultyLevel.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/settings/SettingsConnector.h"
#include "framework/adapters/VXAnalytics.h"
#include "levels/generator/LevelCreatorConfigurationController.h"
#include "levels/generator/LevelCreatorConfigurationManager.h"
#include "ui/buttons/UIPanelButtonToggleAnimated.h"
#include "ui/framework/UITween.h"

using Difficulty = VX::Level::Data::Creator::Configuration::LevelCreatorConfigurationController;

namespace {

constexpr float RecolorSeconds = 0.3f;

Image* ImageOf(const UIPanelButton* button) { return button->Object()->GetInChildren<Image>(Inactive::Include); }

}  // namespace

void UIDifficultyLevelSelection::Declare(Fields& fields) {
    fields.Add("_difficultyLevelButtons", _difficultyLevelButtons);
    fields.Add("_selectedColor", _selectedColor);
    fields.Add("_unselectedColor", _unselectedColor);
    // SetButtonColors uses each image without a null check, so a button without one has to be
    // caught here.
    fields.Check(
        "_difficultyLevelButtons", [this] { return std::ranges::all_of(_difficultyLevelButtons, ImageOf); },
        "each needs an Image");
}

void UIDifficultyLevelSelection::Initialize() {
    for (int index = 0; index < std::ssize(_difficultyLevelButtons); ++index) {
        UIPanelButton* button = _difficultyLevelButtons[index];
        // Images and buttons share their indices, and an index is also that of the configuration.
        // The list is appended to, so a second call would add the images twice and break that
        // match.
        _difficultyLevelButtonImages.emplace_back(ImageOf(button));
        button->AddButtonOnClickEvent(this, [this, index] { OnDifficultyLevelButtonClicked(index); });
    }
}

void UIDifficultyLevelSelection::RefreshSelectedDifficultyLevel() {
    SetButtonColors(Difficulty::CurrentConfigurationIndex(), false);
}

void UIDifficultyLevelSelection::OnDifficultyLevelButtonClicked(int index) {
    // A click on the current difficulty is not logged and raises no event, so it does not count as
    // a change.
    if (index == Difficulty::CurrentConfigurationIndex()) return;

    VXAnalytics::LogQuickBattleDifficultyLevelChangedEvent(index, true, Difficulty::AdaptiveDifficultyEnabled());
    // The index is handed over before the event is raised, so that listeners run after the change.
    Difficulty::ForceSetCurrentConfigurationIndex(index);
    SetButtonColors(index, true);
    OnDifficultyLevelSelected();
}

void UIDifficultyLevelSelection::SetButtonColors(int selectedIndex, bool animate) {
    // A recolouring that still runs would overwrite the colours set below, also when they are set
    // at once.
    _sequence.Kill();
    if (animate) _sequence = Tween::Sequence(this).Unscaled();
    for (int index = 0; index < std::ssize(_difficultyLevelButtonImages); ++index) {
        Image* image = _difficultyLevelButtonImages[index];
        const Color color = index == selectedIndex ? _selectedColor : _unselectedColor;
        if (animate) {
            // Inserted at time 0, the tints run side by side: five buttons take 0.3 seconds, not
            // 1.5.
            _sequence.Insert(0, UITween::Tint(this, image, color, RecolorSeconds).Eased(Ease::OutCubic));
        } else {
            image->SetColor(color);
        }
    }
}

void UIPanelDifficultyLevel::Declare(Fields& fields) {
    UIPanelPopUp::Declare(fields);
    fields.Add("_hideButton", _hideButton);
    fields.Add("_closeButton", _closeButton);
    fields.Add("_adaptiveDifficultyToggle", _adaptiveDifficultyToggle);
    fields.Add("_difficultyLevelSelection", _difficultyLevelSelection);
    fields.Required("_openButton", _openButton);
}

void UIPanelDifficultyLevel::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanelPopUp::Initialize(soundPlayer);
    _hideButton->AddButtonOnClickEvent(this, [this] { Dismiss(OnHideButtonClicked); });
    _closeButton->AddButtonOnClickEvent(this, [this] { Dismiss(OnCloseButtonClicked); });

    // The toggle takes the stored setting before its handler is added, so the handler cannot log
    // this first value as a player's change.
    _adaptiveDifficultyToggle->SetButtonToggle(Difficulty::AdaptiveDifficultyEnabled(), false, false);
    _adaptiveDifficultyToggle->AddButtonOnClickEvent(this, &UIPanelDifficultyLevel::AdaptiveDifficultyToggle_OnClicked);

    _difficultyLevelSelection->Initialize();
    _difficultyLevelSelection->RefreshSelectedDifficultyLevel();
    _difficultyLevelSelection->OnDifficultyLevelSelected.Add(this, [this] { isDifficultyLevelChanged = true; });

    _openButton.Initialize(soundPlayer);
    _openButton.Button()->AddButtonOnClickEvent(this, &UIPanelDifficultyLevel::OpenButton_OnClicked);
}

void UIPanelDifficultyLevel::Dispose() {
    UIPanelPopUp::Dispose();
    _openButton.Dispose();
}

void UIPanelDifficultyLevel::ShowPanel(bool showInstantly) {
    // The index may have changed since the last show, for instance through ToggleQuickBattleLevel,
    // so the colours are read afresh. They are set without a tween.
    _difficultyLevelSelection->RefreshSelectedDifficultyLevel();
    isDifficultyLevelChanged = false;
    UIPanelPopUp::ShowPanel(showInstantly);
}

void UIPanelDifficultyLevel::OpenButton_OnClicked() {
    // Dismiss does not slide the open button back in; that is left to the callers of
    // ToggleOpenButton.
    ToggleOpenButton(false);
    ShowPanel(false);
    OnOpenButtonClicked();
}

void UIPanelDifficultyLevel::AdaptiveDifficultyToggle_OnClicked() {
    const bool enabled = _adaptiveDifficultyToggle->IsToggled();
    VXAnalytics::LogQuickBattleAdaptiveDifficultyChangedEvent(enabled);
    Difficulty::SetAdaptiveDifficultyEnabled(enabled);
}

// The hide and close buttons do the same and differ only in the event raised. HidePanel is called
// first, so listeners run with the hide already requested.
void UIPanelDifficultyLevel::Dismiss(const Event<>& report) {
    HidePanel(false);
    report();
}

void GameTestQuickBattleButton::Declare(Fields& fields) { fields.Add("_text", _text); }

void GameTestQuickBattleButton::ToggleQuickBattleLevel() {
    const int count = SettingsConnector::Instance()->LevelCreatorConfigurationManager()->ConfigurationsCount();
    // Wraps around: with 5 configurations, index 3 leads to 4, and 4 leads to 0. The count must
    // not be 0, as the remainder would be undefined.
    const int next = (Difficulty::LastConfigurationIndex() + 1) % count;
    Difficulty::ForceSetCurrentConfigurationIndex(next);
    ShowIndex(next);
}

void GameTestQuickBattleButton::OnEnabled() { ShowIndex(Difficulty::LastConfigurationIndex()); }

// The index is shown as it is, counted from 0, so the first difficulty reads "Lv. 0".
void GameTestQuickBattleButton::ShowIndex(int index) { _text->SetText(fmt::format("Quick Battle (Lv. {0})", index)); }
