/*
 * Loads the settings from the main file or, when that is unusable, from its copy, and repairs
 * whichever of the two is behind. Each write goes to the main file first and to the copy only
 * after that succeeded, so one good state remains if a write fails.
 */
#include "platform/desktop/FileSettingsStore.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "platform/desktop/DeviceJson.h"

using DataFiles::Durability;

namespace {

// Gives nothing for a file that is unread, malformed or not an object, but empty values for {}.
// Members that are neither numbers nor strings are skipped.
std::optional<SettingsStore::Values> Parse(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;

    SettingsStore::Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number()) values.emplace(key, value.get<double>());
        if (value.is_string()) values.emplace(key, value.get<std::string>());
    }
    return values;
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::string filePath) : path(std::move(filePath)) {
    const std::optional<std::string> text = DataFiles::Read(path);
    const std::optional<std::string> backup = DataFiles::Read(BackupPath());
    if (std::optional<Values> saved = Parse(text)) {
        // The last run may have ended between writing the file and its copy.
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Parse gives values only for a text that was read
        if (backup != text) DataFiles::Replace(BackupPath(), *text, Durability::SurvivesKill);
        Restore(std::move(*saved));
        return;
    }

    // This must come before the copy is written to the same path, which would replace the damaged
    // file. If the copy is unusable too, nothing is restored.
    SetAsideDamagedFile();
    if (std::optional<Values> saved = Parse(backup)) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): as above
        DataFiles::Replace(path, *backup, Durability::SurvivesPowerLoss);
        Restore(std::move(*saved));
    }
}

void FileSettingsStore::SetAsideDamagedFile() const {
    if (const std::optional<std::string> aside = DataFiles::SetAside(path)) {
        Log::Warning("{} is damaged; it is kept as {}", path, *aside);
    } else if (std::error_code error; std::filesystem::exists(path, error)) {
        // A file that does not exist, as on a first run, gives no warning.
        Log::Warning("{} is damaged and cannot be kept", path);
    }
}

bool FileSettingsStore::Write(const Values& all) {
    const std::string text = ToText(ToJson(all), /*indent=*/2) + '\n';
    const std::error_code error = DataFiles::Replace(path, text, Durability::SurvivesPowerLoss);
    warnings.Note(error, "save", path);
    if (error) return false;
    // A failed copy is noted but does not fail the write, since the main file already holds the
    // new state.
    backupWarnings.Note(DataFiles::Replace(BackupPath(), text, Durability::SurvivesKill), "save", BackupPath());
    return true;
}
