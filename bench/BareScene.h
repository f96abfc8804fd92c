#pragma once

#include <glm/vec2.hpp>
#include <memory>

// The least that a battle's picture could cost on this machine: a sky, 12 lit planets, 500 glowing particles, a swarm
// of instanced ships and a bloom, with no game around it. The screens' benchmarks draw it beside the game's frames, so
// that the two are compared at the same moment. It has a context of its own, and leaves the caller's current.
class BareScene {
public:
    // Null, with a warning in the log, when the system offers no windowless OpenGL ES 3.
    static std::unique_ptr<BareScene> Create(glm::ivec2 size, int ships);
    ~BareScene();
    BareScene(const BareScene&) = delete;
    BareScene& operator=(const BareScene&) = delete;

    // Draws a frame, a little turned from the last, and waits until the device has finished.
    void Frame();

private:
    struct Device;
    explicit BareScene(std::unique_ptr<Device> made);

    std::unique_ptr<Device> device;
};
