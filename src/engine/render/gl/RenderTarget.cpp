/*
 * Makes the framebuffer and its attachments on the first bind, replaces them when the size
 * changes, and reads the picture back as an opaque bitmap with its top row first.
 */
#include "engine/render/gl/RenderTarget.h"

#include <algorithm>

void RenderTarget::Bind(glm::ivec2 newSize) {
    // The size starts at 0 by 0 and a wanted one is raised to at least 1 by 1, so the first bind
    // always allocates.
    newSize = glm::max(newSize, 1);
    if (newSize != size) {
        size = newSize;
        // Texture storage made by glTexStorage2D cannot be resized, so a new size needs new
        // objects. Deleting the name 0 does nothing, as on the first bind.
        Release();
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

Bitmap RenderTarget::Read() const {
    Bitmap picture(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // The device counts rows from the bottom.
    for (int y = 0; y < size.y / 2; ++y) std::ranges::swap_ranges(picture.Row(y), picture.Row(size.y - 1 - y));
    for (Pixel& pixel : picture.pixels) pixel.a = UINT8_MAX;
    return picture;
}

void RenderTarget::Allocate() {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);

    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (depth == Depth::Without) return;

    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
}

void RenderTarget::Release() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    glDeleteRenderbuffers(1, &depthBuffer);
}
