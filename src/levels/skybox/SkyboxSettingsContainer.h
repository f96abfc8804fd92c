#pragma once

#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "levels/data/SkyboxType.h"

class Texture;

// The cube map of each sky.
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

private:
    std::vector<SkyboxSettings> skyboxSettings;
};
