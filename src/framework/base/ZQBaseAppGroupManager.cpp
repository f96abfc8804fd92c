/*
 * Reads the shared register, brings it up to date and writes it back, all within Initialize. The
 * parsed data passes through the helpers in turn: entries of removed apps go, this app is added if
 * absent, and the result is saved. The bundle ids left at the end become the list in memory, even
 * if saving failed.
 */
#include "framework/base/ZQBaseAppGroupManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/PerRun.h"
#include "framework/base/ZQDebugLog.h"
#include "platform/Device.h"

namespace ZQ::Base::AppGroup {
namespace {

struct ZQBaseIOSAppData {
    std::string _bundleID;
    std::string _dataPath;
};
// The member names are the keys in the file, and reading fails if one is absent. Renaming a member
// would make existing files unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ZQBaseIOSAppData, _bundleID, _dataPath)

struct ZQBaseAppGroupJSONData {
    std::vector<ZQBaseIOSAppData> _appData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ZQBaseAppGroupJSONData, _appData)

PerRun<ZQBaseAppGroupManager> instance;

ZQBaseAppGroupJSONData GetAppGroupJsonData(const std::filesystem::path& file) {
    try {
        // A file that does not exist yet fails to parse as well, so the first app to start begins
        // with an empty register.
        return nlohmann::json::parse(std::ifstream(file)).get<ZQBaseAppGroupJSONData>();
    } catch (const std::exception& failure) {
        ZQDebugLog::Log<ZQBaseAppGroupManager>(failure.what());
        return {};
    }
}

void VerifyAppsInJsonData(ZQBaseAppGroupJSONData& jsonData) {
    std::erase_if(jsonData._appData, [](const ZQBaseIOSAppData& app) {
        std::error_code unreadable;
        // With the error code an unreadable path yields false instead of an exception, so that
        // entry is dropped too.
        return !std::filesystem::is_directory(app._dataPath, unreadable);
    });
}

void TryAddCurrentAppDataInJsonData(ZQBaseAppGroupJSONData& jsonData) {
    const Device& device = Device::Current();
    auto& apps = jsonData._appData;
    // Only the id is compared, so an entry that is already there keeps its stored path.
    const auto isThisApp = [&](const ZQBaseIOSAppData& app) { return app._bundleID == device.Info().applicationId; };
    if (std::none_of(apps.begin(), apps.end(), isThisApp))
        apps.push_back({device.Info().applicationId, device.DataFolder()});
}

void SaveJsonData(const ZQBaseAppGroupJSONData& jsonData, const std::filesystem::path& file) {
    try {
        // The text is made before the file is opened, because opening empties it. If this step
        // throws, the old content remains.
        const std::string text = nlohmann::json(jsonData).dump();
        std::ofstream(file) << text;
    } catch (const std::exception& failure) {
        ZQDebugLog::Log<ZQBaseAppGroupManager>(failure.what());
    }
}

}  // namespace

ZQBaseAppGroupManager* ZQBaseAppGroupManager::Instance() { return &*instance; }

void ZQBaseAppGroupManager::Initialize(const std::string& sharedFolder) {
    // Cleared before the early return, so a repeated call neither keeps old entries nor doubles
    // them.
    installedApps.clear();
    if (Device::Identity() == PlatformIdentity::Android || sharedFolder.empty()) return;

    const auto file = std::filesystem::path(sharedFolder) / JSONFileName;
    ZQBaseAppGroupJSONData jsonData = GetAppGroupJsonData(file);
    // Must precede the adding: if this app's data folder has moved, its old entry goes here and
    // one with the current path follows.
    VerifyAppsInJsonData(jsonData);
    TryAddCurrentAppDataInJsonData(jsonData);
    SaveJsonData(jsonData, file);
    for (const ZQBaseIOSAppData& app : jsonData._appData) installedApps.push_back(app._bundleID);
}

}  // namespace ZQ::Base::AppGroup
