#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZQ::Base::AppGroup {

// The register of the studio's apps on this device: a file in a folder that they share, where each enters itself.
// Android has no such folder, so there the list stays empty and no file is touched.
class ZQBaseAppGroupManager {
public:
    static constexpr std::string_view AppGroupName = "group.com.vornu.games";
    static constexpr std::string_view JSONFileName = "ZQGamesGroupData.json";

    static ZQBaseAppGroupManager* Instance();
    // The folder of the group AppGroupName. No platform of ours provides one.
    static std::string GetSharedFolderPath() { return {}; }

    // Drops the apps that were removed, enters this one and rewrites the file. A damaged file counts as empty.
    void Initialize(const std::string& sharedFolder = GetSharedFolderPath());
    std::vector<std::string> GetInstalledAppsList() const { return installedApps; }

private:
    std::vector<std::string> installedApps;
};

}  // namespace ZQ::Base::AppGroup
