#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Shading.h"

// A picture with straight alpha, top row first. Saving throws when the file cannot be written.
class Image {
public:
    // Gives the colour at a place from (0, 0), top left, to (1, 1). It is called from many threads.
    using Painter = std::function<vec4(vec2 uv)>;

    Image(int width, int height) : width(width), height(height), pixels(width * height, vec4(0)) {}
    // Averages `samples` by `samples` calls of the painter for each pixel.
    Image(int width, int height, const Painter& painter, int samples = 1);

    int Width() const { return width; }
    int Height() const { return height; }
    vec4& At(int x, int y) { return pixels[y * width + x]; }
    const vec4& At(int x, int y) const { return pixels[y * width + x]; }

    // Interpolates between pixels; wraps around sideways and stops at the top and bottom.
    vec4 Sample(vec2 uv) const;
    void ForEachPixel(const std::function<void(int x, int y, vec2 uv)>& visit) const;
    Image Blurred(float radius) const;

    // Both add the extension.
    void SavePng(const std::string& path) const;
    void SaveJpeg(const std::string& path, int quality = 92) const;

private:
    std::vector<uint8_t> Bytes() const;

    int width;
    int height;
    std::vector<vec4> pixels;
};
