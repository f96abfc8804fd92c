#pragma once

#include <string>

#include "platform/SettingsStore.h"
#include "platform/desktop/DataFiles.h"

// A store in one JSON file, with a copy of the last good state beside it (`.backup`). A damaged file is set aside
// (`.damaged`, keeping a few earlier ones) and the copy takes its place. No failure of the disk stops the game or loses
// what was already saved.
class FileSettingsStore final : public SettingsStore {
public:
    explicit FileSettingsStore(std::string path);

protected:
    bool Write(const Values& all) override;

private:
    std::string BackupPath() const { return path + ".backup"; }
    void SetAsideDamagedFile() const;

    std::string path;
    DataFiles::WriteWarnings warnings;
    DataFiles::WriteWarnings backupWarnings;
};
