/*
 * Passes each call on to the store of the current device and keeps no state of its own.
 */
#include "platform/StoredSettings.h"

#include "platform/Device.h"
#include "platform/SettingsStore.h"

namespace {

// Looked up anew for each call, so that the settings follow whichever device is current.
SettingsStore& Store() { return Device::Current().Store(); }

}  // namespace

int StoredSettings::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

bool StoredSettings::HasKey(std::string_view key) { return Store().HasKey(key); }

void StoredSettings::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

void StoredSettings::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

void StoredSettings::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

// The result is dropped, so a caller cannot tell from here whether the write succeeded.
void StoredSettings::Save() { Store().Save(); }
