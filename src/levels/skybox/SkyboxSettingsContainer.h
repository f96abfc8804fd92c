#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/content/Asset.h"
#include "levels/data/SkyboxType.h"

class Texture;

// The cube map of each sky. A sky takes 24 MB on the device, so only those that may be shown soon are kept there.
class SkyboxSettingsContainer final : public Asset {
public:
    struct SkyboxSettings {
        void Declare(Fields& fields);

        ::SkyboxType SkyboxType = ::SkyboxType::None;
        std::shared_ptr<Texture> SkyboxCubemap;
    };

    void Declare(Fields& fields) override;

    // That of the first entry of the type; null without one.
    std::shared_ptr<Texture> GetSkyboxCubemap(SkyboxType skyboxType) const;
    // Lets every other sky go from the device, and has these brought there in the background. One that is used while
    // let go comes back at once, read on the spot.
    void KeepOnly(std::span<const SkyboxType> kept) const;
    // At start-up: the skies but the first, which the title shows, stay off the device until a level asks for them.
    static void KeepOnlyTheFirst();

private:
    std::vector<SkyboxSettings> skyboxSettings;
};
