#pragma once

#include <memory>
#include <vector>

#include "battle/planets/PlanetType.h"
#include "engine/content/Asset.h"

class Texture;

// The textures of each type of ring.
class PlanetRingSettingsContainer final : public Asset {
public:
    struct Settings {
        void Declare(Fields& fields);

        PlanetRingType ringType = PlanetRingType::None;
        std::shared_ptr<Texture> albedo;
        std::shared_ptr<Texture> emission;
    };

    void Declare(Fields& fields) override;

    // The type's first entry; for a type without one, an entry of type None without textures.
    Settings GetSettings(PlanetRingType ringType) const;

private:
    std::vector<Settings> settings;
};
