#pragma once

#include <GLES3/gl3.h>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

// A picture on the device that can be drawn into and then sampled.
class RenderTarget {
public:
    enum class Depth { Without, With };

    explicit RenderTarget(Depth depth = Depth::Without) : depth(depth) {}
    ~RenderTarget() { Release(); }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Sends what is drawn next here. A new size loses what it held.
    void Bind(glm::ivec2 newSize);
    void BindAsTexture() const { glBindTexture(GL_TEXTURE_2D, texture); }

    glm::ivec2 Size() const { return size; }
    Vec2 Texel() const { return 1.0f / Vec2(size); }
    // What it holds, made opaque.
    Bitmap Read() const;

private:
    void Allocate();
    void Release();

    Depth depth;
    glm::ivec2 size{0, 0};
    GLuint framebuffer = 0;
    GLuint texture = 0;
    GLuint depthBuffer = 0;
};
