#pragma once

#include <algorithm>

#include "ui/dialogs/DialogData.h"

namespace VX::Dialog::Configuration {

class DialogPackData final : public Asset {
public:
    void Declare(Fields& fields) override;

    // The first dialog that answers a standard, planet or spaceship event, or an event's name.
    template <class Trigger>
    const DialogData* TryGetDialog(Trigger event) const {
        for (const auto& dialog : _dialogs) {
            if (dialog->Configuration.Answers(event)) return dialog.get();
        }
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<const DialogData>> _dialogs;
};

struct LevelDialogPackData {
    int LevelIndex = 0;
    std::shared_ptr<const DialogPackData> DialogPack;

    void Declare(Fields& fields);
};

// All story dialogs: a pack for each campaign level that has any, and packs that belong to no level. A lookup gives
// null when it finds nothing.
class DialogManager final : public Asset {
public:
    void Declare(Fields& fields) override;

    // Only a level's first pack counts.
    template <class Trigger>
    const DialogData* TryGetLevelDialog(int levelIndex, Trigger event) const {
        const auto level = std::ranges::find(_levelDialogPacks, levelIndex, &LevelDialogPackData::LevelIndex);
        return level == _levelDialogPacks.end() ? nullptr : level->DialogPack->TryGetDialog(event);
    }
    const DialogData* TryGetLevelHologramDialog(int levelIndex) const;
    const DialogData* TryGetGlobalDialog(std::string_view eventName) const;

private:
    std::vector<std::shared_ptr<const DialogPackData>> _globalDialogPacks;
    std::vector<LevelDialogPackData> _levelDialogPacks;
};

}  // namespace VX::Dialog::Configuration
