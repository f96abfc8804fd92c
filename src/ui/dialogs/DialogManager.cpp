/*
 * Loads the dialog packs, those of single levels and the global ones, and looks up the dialog that
 * answers an event.
 */
#include "ui/dialogs/DialogManager.h"

#include "engine/content/Fields.h"

namespace VX::Dialog::Configuration {

void DialogPackData::Declare(Fields& fields) { fields.Add("_dialogs", _dialogs); }

void LevelDialogPackData::Declare(Fields& fields) {
    fields.Required("levelIndex", LevelIndex);
    fields.Add("dialogPack", DialogPack);
}

void DialogManager::Declare(Fields& fields) {
    fields.Add("_globalDialogPacks", _globalDialogPacks);
    fields.Add("_levelDialogPacks", _levelDialogPacks);
}

const DialogData* DialogManager::TryGetLevelHologramDialog(int levelIndex) const {
    // A hologram dialog is a level dialog under a reserved event name.
    return TryGetLevelDialog(levelIndex, DialogConstants::HologramLevel);
}

const DialogData* DialogManager::TryGetGlobalDialog(std::string_view eventName) const {
    // Packs are tried in their stored order and the first match wins, so an earlier pack hides a
    // later one's dialog for the same event.
    for (const auto& pack : _globalDialogPacks) {
        if (const DialogData* dialog = pack->TryGetDialog(eventName)) return dialog;
    }
    return nullptr;
}

}  // namespace VX::Dialog::Configuration
