/*
 * Loads the Android package settings and keeps a copy of them to restore. A tool calls
 * CachePermissionSettings before it toggles anything and SetPermissionSettingsToCache afterwards,
 * which writes the cached flags back through the toggles.
 */
#include "framework/permissions/ZQPermissionSettings.h"

#include "engine/content/Fields.h"
#include "engine/core/PerRun.h"

namespace ZQ::Permissions::Settings {

namespace {

PerRun<ZQPermissionAndroidSettings> cache;

}  // namespace

void ZQPermissionAndroidSettings::Declare(Fields& fields) {
    fields.Add("skipPermissionDialog", skipPermissionDialog);
    fields.Add("camera", camera);
    fields.Add("microphone", microphone);
    fields.Add("writeExternalStorage", writeExternalStorage);
}

std::shared_ptr<ZQPermissionAndroidSettings> ZQPermissionSettingsHandler::GetPermissionSettings() {
    return Content::Load<ZQPermissionAndroidSettings>("settings/ZQPermissionAndroidSettings.yaml");
}

ZQPermissionAndroidSettings& ZQPermissionSettingsHandler::CachedPermissionAndroidSettings() { return *cache; }

// Copies the values, not the pointer, so later toggles on the loaded settings leave the cache as
// it was.
void ZQPermissionSettingsHandler::CachePermissionSettings() { *cache = *GetPermissionSettings(); }

// Without an earlier CachePermissionSettings the cache holds its defaults, and all four flags
// would be set to false.
void ZQPermissionSettingsHandler::SetPermissionSettingsToCache() {
    ToggleAndroidSkipPermissionDialog(cache->skipPermissionDialog);
    ToggleCameraPermission(cache->camera);
    ToggleMicrophonePermission(cache->microphone);
    ToggleAndroidWriteExternalStoragePermission(cache->writeExternalStorage);
}

}  // namespace ZQ::Permissions::Settings
