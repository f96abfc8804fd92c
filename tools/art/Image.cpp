/*
 * Fills a picture of float colours by calling a painter for every pixel, and resamples, blurs or
 * encodes it. Painting and blurring go through ForEachPixel, which runs rows in parallel, so a
 * visit may write only its own pixel. Values may leave the range 0 to 1 until Bytes clamps them on
 * the way to a file.
 */
#include "Image.h"

#include <stb_image_write.h>
#include <tbb/parallel_for.h>

#include <stdexcept>

Image::Image(int width, int height, const Painter& painter, int samples) : Image(width, height) {
    ForEachPixel([&](int x, int y, vec2) {
        for (int sample = 0; sample < samples * samples; ++sample) {
            // The places form an even grid: with 2 samples they lie at 0.25 and 0.75 of the pixel
            // each way.
            const vec2 within = (vec2(sample % samples, sample / samples) + 0.5f) / float(samples);
            At(x, y) += painter((vec2(x, y) + within) / vec2(width, height)) / float(samples * samples);
        }
    });
}

vec4 Image::Sample(vec2 uv) const {
    const vec2 position = uv * vec2(width, height) - 0.5f;
    const glm::ivec2 corner = glm::floor(position);
    const vec2 t = glm::fract(position);
    const auto pixel = [&](int dx, int dy) {
        // The remainder keeps its sign, so width is added and the remainder taken again: in a
        // width of 8, column -1 gives -1, then 7.
        return At(((corner.x + dx) % width + width) % width, glm::clamp(corner.y + dy, 0, height - 1));
    };
    return mix(mix(pixel(0, 0), pixel(1, 0), t.x), mix(pixel(0, 1), pixel(1, 1), t.x), t.y);
}

void Image::ForEachPixel(const std::function<void(int, int, vec2)>& visit) const {
    tbb::parallel_for(0, height, [&](int y) {
        for (int x = 0; x < width; ++x) visit(x, y, (vec2(x, y) + 0.5f) / vec2(width, height));
    });
}

Image Image::Blurred(float radius) const {
    const int reach = static_cast<int>(std::ceil(radius * 2.5f));
    std::vector<float> weights;
    // Dividing by the bell's area makes the weights sum to nearly 1, so blurring keeps the
    // brightness.
    for (int step = -reach; step <= reach; ++step) weights.push_back(Bell(step, radius) / (radius * std::sqrt(Pi)));

    const auto blurAlong = [&](const Image& source, glm::ivec2 axis) {
        Image result(width, height);
        ForEachPixel([&](int x, int y, vec2) {
            for (int step = -reach; step <= reach; ++step) {
                const glm::ivec2 at = clamp(glm::ivec2(x, y) + axis * step, {0, 0}, {width - 1, height - 1});
                result.At(x, y) += source.At(at.x, at.y) * weights[step + reach];
            }
        });
        return result;
    };
    // A pass sideways and one down read 2 * (2 * reach + 1) pixels each time instead of the square
    // of that width.
    return blurAlong(blurAlong(*this, {1, 0}), {0, 1});
}

std::vector<uint8_t> Image::Bytes() const {
    std::vector<uint8_t> bytes;
    for (const vec4& pixel : pixels) {
        for (int channel = 0; channel < 4; ++channel) bytes.push_back(std::lround(Saturate(pixel[channel]) * 255));
    }
    return bytes;
}

void Image::SavePng(const std::string& path) const {
    const std::string file = path + ".png";
    if (!stbi_write_png(file.c_str(), width, height, 4, Bytes().data(), 0)) {
        throw std::runtime_error("Cannot write " + file);
    }
}

void Image::SaveJpeg(const std::string& path, int quality) const {
    const std::string file = path + ".jpg";
    if (!stbi_write_jpg(file.c_str(), width, height, 4, Bytes().data(), quality)) {
        throw std::runtime_error("Cannot write " + file);
    }
}
