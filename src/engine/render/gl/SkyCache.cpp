#include "engine/render/gl/SkyCache.h"

#include <bit>
#include <utility>

namespace {

std::uint64_t Mix(std::uint64_t key, float value) { return MixKey(key, std::bit_cast<std::uint32_t>(value)); }

std::uint64_t Mix(std::uint64_t key, Vec4 value) {
    for (int i = 0; i < 4; ++i) key = Mix(key, value[i]);
    return key;
}

// From one framebuffer to the other, both of `size`: the device copies the pixels as they are.
void Copy(GLint from, GLint to, glm::ivec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

GLint BoundFramebuffer() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    return framebuffer;
}

}  // namespace

std::uint64_t SkyCache::KeyOf(const DrawList& list, const DrawList::Batch& sky, Color background, glm::ivec2 size) {
    std::uint64_t key = MixKey(sky.key, reinterpret_cast<std::uintptr_t>(sky.mesh));
    key = MixKey(MixKey(key, static_cast<std::uint64_t>(size.x)), static_cast<std::uint64_t>(size.y));
    key = Mix(key, background.ToVec4());
    // A direction has no place, so the view's fourth column, the camera's place, is left out; and so is each
    // instance's.
    for (int column = 0; column < 3; ++column) key = Mix(key, list.View().viewProjection[column]);
    key = MixKey(key, sky.count);
    for (std::uint32_t i = 0; i < sky.count; ++i) {
        const DrawList::Instance& instance = list.Instances()[sky.first + i];
        for (const Vec4& row : instance.poseRows) key = Mix(key, Vec4(Vec3(row), 0));
        key = Mix(key, instance.tint.ToVec4());
    }
    return key;
}

bool SkyCache::Restore(std::uint64_t wantedKey, glm::ivec2 size) {
    if (!isKept || wantedKey != key || !picture || picture->Size() != size) return false;
    const GLint target = BoundFramebuffer();
    picture->Bind(size);
    Copy(BoundFramebuffer(), target, size);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    return true;
}

void SkyCache::Keep(std::uint64_t newKey, glm::ivec2 size) {
    // While the view turns, the copy would be of no use: it is made once the sky has stayed the same for a frame.
    if (std::exchange(lastKey, newKey) != newKey) return;
    const GLint source = BoundFramebuffer();
    if (!picture) picture.emplace();
    picture->Bind(size);
    Copy(source, BoundFramebuffer(), size);
    glBindFramebuffer(GL_FRAMEBUFFER, source);
    key = newKey;
    isKept = true;
}

void SkyCache::Release() {
    picture.reset();
    lastKey = 0;
    isKept = false;
}
