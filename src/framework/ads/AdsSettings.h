#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Enum.h"

namespace ZQ::Ads {

class AdsTestMode {
public:
    static constexpr bool IsEnabled() { return false; }
};

namespace Core {

// The ids under which the ads service knows the game's advertisement slots.
class AdUnitsManager final : public Asset {
public:
    struct AdUnitInfo {
        void Declare(Fields& fields);
        const std::string& GetAdUnitId() const { return android; }

        std::string android;
        std::string iOS;
    };

    void Declare(Fields& fields) override;
    const std::string& GetRewardedAdUnitId() const { return rewardedAdUnit.GetAdUnitId(); }

private:
    AdUnitInfo rewardedAdUnit;
};

// Where the consent service should believe a test device to be.
enum class DebugGeography { Disabled, EEA, Other };
ENUM_NAMES(DebugGeography, Disabled, EEA, Other)

// Settings for trying out advertisements and consent by hand. The game itself does not apply them.
class AdConfigManager final : public Asset {
public:
    struct TestDevice {
        void Declare(Fields& fields);

        std::string name;
        std::string id;
    };

    void Declare(Fields& fields) override;
    Core::DebugGeography DebugGeography() const { return debugGeography; }
    std::vector<std::string> GetTestDeviceIds() const;

private:
    Core::DebugGeography debugGeography = Core::DebugGeography::EEA;
    std::vector<TestDevice> testDevices;
};

}  // namespace Core
}  // namespace ZQ::Ads
