#pragma once

#include <memory>

#include "engine/content/Asset.h"

namespace ZQ::Permissions::Settings {

// The permissions that an Android package declares. It is for the tools that make one; the game does not read it.
class ZQPermissionAndroidSettings final : public Asset {
public:
    void Declare(Fields& fields) override;

    bool skipPermissionDialog = false;
    bool camera = false;
    bool microphone = false;
    bool writeExternalStorage = false;
};

// Lets a tool change the loaded settings and put them back.
class ZQPermissionSettingsHandler {
public:
    static std::shared_ptr<ZQPermissionAndroidSettings> GetPermissionSettings();
    static ZQPermissionAndroidSettings& CachedPermissionAndroidSettings();

    static void CachePermissionSettings();
    static void SetPermissionSettingsToCache();  // restores what was cached

    static void ToggleAndroidSkipPermissionDialog(bool on) { GetPermissionSettings()->skipPermissionDialog = on; }
    static void ToggleCameraPermission(bool on) { GetPermissionSettings()->camera = on; }
    static void ToggleMicrophonePermission(bool on) { GetPermissionSettings()->microphone = on; }
    static void ToggleAndroidWriteExternalStoragePermission(bool on) {
        GetPermissionSettings()->writeExternalStorage = on;
    }
};

}  // namespace ZQ::Permissions::Settings
