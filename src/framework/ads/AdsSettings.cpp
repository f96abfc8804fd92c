/*
 * Binds the advertisement ids and the test settings to their content fields, and builds the list
 * of test device ids from those settings.
 */
#include "framework/ads/AdsSettings.h"

#include "engine/content/Fields.h"

namespace ZQ::Ads::Core {

void AdUnitsManager::AdUnitInfo::Declare(Fields& fields) {
    fields.Add("android", android);
    fields.Add("iOS", iOS);
    // GetAdUnitId hands out this id, so it is the one that has to be filled in.
    fields.Check(
        "android", [this] { return !android.empty(); }, "must not be empty");
}

void AdUnitsManager::Declare(Fields& fields) { fields.Required("rewardedAdUnit", rewardedAdUnit); }

void AdConfigManager::TestDevice::Declare(Fields& fields) {
    fields.Add("name", name);
    fields.Required("id", id);
}

void AdConfigManager::Declare(Fields& fields) {
    fields.Add("debugGeography", debugGeography);
    fields.Add("testDevices", testDevices);
}

std::vector<std::string> AdConfigManager::GetTestDeviceIds() const {
    // The list is never empty: with two configured devices it holds three ids, this one first.
    std::vector<std::string> ids{"SIMULATOR"};
    for (const TestDevice& device : testDevices) ids.push_back(device.id);
    return ids;
}

}  // namespace ZQ::Ads::Core
