#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

class Texture;

// A developer's tool that turns the six faces of a sky into a cross, and a cross into a panorama. As a component it
// makes the cross of its six textures when it starts.
//
//               top
//         left  front  right  back
//               bottom
class ProjectionUtil final : public Component {
public:
    // Also writes the cross to "Output.png" in the device's data folder. `width` and `height` are those of one cell; a
    // larger face is cropped, and a smaller one leaves the rest of its cell clear.
    static Bitmap SixFacesToCubemap(const Bitmap& back, const Bitmap& front, const Bitmap& left, const Bitmap& right,
                                    const Bitmap& top, const Bitmap& bottom, int width, int height);
    // A PNG file's bytes; none when the source is too small to be a cross, or the output has no size.
    static std::vector<uint8_t> CubemapToEquirectangular(const Bitmap& sourceTexture, int outputWidth,
                                                         int outputHeight);

    void Declare(Fields& fields) override;

    const Bitmap& Output() const { return output; }

private:
    void Start() override;

    std::shared_ptr<Texture> back, front, left, right, up, down;
    Bitmap output;
};
