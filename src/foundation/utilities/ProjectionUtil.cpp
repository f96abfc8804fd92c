/*
 * Lays six faces out in a grid of four by three cells, and samples such a grid to draw a panorama.
 * For the panorama, each output pixel becomes a direction, the direction picks a face and a place
 * on it, and the pixel there is copied without blending. Both ways share the cell positions and
 * the bottom-up pixel access below, so they agree on the layout.
 */
#include "foundation/utilities/ProjectionUtil.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "platform/Device.h"

namespace {

constexpr int Columns = 4;
constexpr int Rows = 3;

// Here rows, of cells and of pixels, count from the bottom.
struct Cell {
    int column, row;
};
constexpr Cell LeftCell{0, 1}, FrontCell{1, 1}, RightCell{2, 1}, BackCell{3, 1}, TopCell{1, 2}, BottomCell{1, 0};

// Bitmap rows count from the top, so y is turned round: in a bitmap 6 high, y = 0 is row 5.
auto& PixelAt(auto& bitmap, int x, int y) { return bitmap.At(x, bitmap.height - 1 - y); }

void CopyFace(const Bitmap& face, Bitmap& cross, Cell cell) {
    const int width = cross.width / Columns;
    const int height = cross.height / Rows;
    // The smaller of the two sizes keeps the copy inside both the face and its cell.
    for (int y = 0; y < std::min(height, face.height); ++y) {
        for (int x = 0; x < std::min(width, face.width); ++x) {
            PixelAt(cross, cell.column * width + x, cell.row * height + y) = PixelAt(face, x, y);
        }
    }
}

// `across` and `up` run from 0 to 1. At 1 they stay on the cell's last pixel.
Pixel SampleCell(const Bitmap& cross, Cell cell, float across, float up) {
    const auto place = [](int index, int size, float fraction) {
        // In cells of 256 pixels, index 2 and fraction 0.5 give 512 + 128 = 640. Fraction 1 would
        // give 768, in the next cell, and is held at 767.
        return index * size + std::min(Math::ToInt(fraction * static_cast<float>(size)), size - 1);
    };
    return PixelAt(cross, place(cell.column, cross.width / Columns, across), place(cell.row, cross.height / Rows, up));
}

Pixel SampleCross(const Bitmap& cross, Vec3 direction) {
    // Scales the direction until it touches a cube reaching from -1 to 1. The largest component is
    // divided by its own size and becomes exactly 1 or -1, which is why the comparisons below can
    // use ==.
    const Vec3 onCube = direction / std::max({std::abs(direction.x), std::abs(direction.y), std::abs(direction.z)});
    const Vec3 fraction = (onCube + 1.0f) / 2.0f;
    // On an edge the first match wins, x before y before z. The flipped fractions make neighbours
    // meet: z = 1, the edge shared with the front face, is the left side of this cell.
    if (onCube.x == 1) return SampleCell(cross, RightCell, 1 - fraction.z, fraction.y);
    if (onCube.x == -1) return SampleCell(cross, LeftCell, fraction.z, fraction.y);
    if (onCube.y == 1) return SampleCell(cross, TopCell, fraction.x, 1 - fraction.z);
    if (onCube.y == -1) return SampleCell(cross, BottomCell, fraction.x, fraction.z);
    if (onCube.z == 1) return SampleCell(cross, FrontCell, fraction.x, fraction.y);
    if (onCube.z == -1) return SampleCell(cross, BackCell, 1 - fraction.x, fraction.y);
    Log::Warning("Unknown face, something went wrong");
    return PixelAt(cross, 0, 0);
}

}  // namespace

Bitmap ProjectionUtil::SixFacesToCubemap(const Bitmap& back, const Bitmap& front, const Bitmap& left,
                                         const Bitmap& right, const Bitmap& top, const Bitmap& bottom, int width,
                                         int height) {
    // Returns before the file is written.
    if (width <= 0 || height <= 0) return {};

    Bitmap cross(Columns * width, Rows * height);
    CopyFace(left, cross, LeftCell);
    CopyFace(front, cross, FrontCell);
    CopyFace(right, cross, RightCell);
    CopyFace(back, cross, BackCell);
    CopyFace(top, cross, TopCell);
    CopyFace(bottom, cross, BottomCell);

    const std::string file = Device::Current().DataFolder() + "/Output.png";
    if (!cross.SavePng(file)) Log::Warning("Cannot write {}", file);
    return cross;
}

std::vector<uint8_t> ProjectionUtil::CubemapToEquirectangular(const Bitmap& sourceTexture, int outputWidth,
                                                              int outputHeight) {
    // A smaller source would have cells of no width or height.
    if (sourceTexture.width < Columns || sourceTexture.height < Rows || outputWidth <= 0 || outputHeight <= 0)
        return {};

    Bitmap panorama(outputWidth, outputHeight);
    for (int y = 0; y < outputHeight; ++y) {
        // The angle from straight up: pi in the bottom row, pi / 2 halfway up.
        const float theta = (1 - static_cast<float>(y) / static_cast<float>(outputHeight)) * Math::Pi;
        for (int x = 0; x < outputWidth; ++x) {
            // Column 0 looks at the back, a quarter of the width at the left, half at the front
            // and three quarters at the right.
            const float phi = static_cast<float>(x) / static_cast<float>(outputWidth) * 2 * Math::Pi;
            const Vec3 direction(-std::sin(phi) * std::sin(theta), std::cos(theta), -std::cos(phi) * std::sin(theta));
            PixelAt(panorama, x, y) = SampleCross(sourceTexture, direction);
        }
    }
    return panorama.EncodePng();
}

void ProjectionUtil::Declare(Fields& fields) {
    fields.Add("back", back);
    fields.Add("front", front);
    fields.Add("left", left);
    fields.Add("right", right);
    fields.Add("up", up);
    fields.Add("down", down);
}

void ProjectionUtil::Start() {
    // The back texture sets the cell size for all six.
    output = SixFacesToCubemap(back->ToBitmap(), front->ToBitmap(), left->ToBitmap(), right->ToBitmap(), up->ToBitmap(),
                               down->ToBitmap(), back->Width(), back->Height());
}
