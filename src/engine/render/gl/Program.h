#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include "engine/render/PropertyBlock.h"

class Shader;

// The slots of the vertex inputs that a shader may declare.
namespace Attribute {
enum : GLuint { Position, Normal, Uv, Color, Shape, Extra, Pose0, Pose1, Pose2, Tint };
}

// A shader compiled with one choice of its optional parts. One that fails to compile is reported and draws nothing.
class Program {
public:
    struct Uniform {
        ShaderProperty property;
        GLint location = -1;
        GLenum type = 0;
        GLint length = 0;  // the elements of an array, or 0 for a single value
        GLint unit = -1;   // the texture unit of a sampler, else -1
    };

    // Bit n of `options` switches the shader's nth optional part on.
    Program(const Shader& shader, std::uint32_t options);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    std::uint32_t Options() const { return options; }
    // False when there is nothing to draw with.
    bool Use() const;
    const std::vector<Uniform>& Uniforms() const { return uniforms; }
    GLint ViewProjectionLocation() const { return viewProjectionLocation; }
    // True when it reads a value that the frame sets (the time, the camera's place, the light) or a global array.
    bool ReadsFrameValues() const { return readsFrameValues; }

private:
    void ListUniforms();

    std::uint32_t options;
    GLuint name = 0;
    GLint viewProjectionLocation = -1;
    bool readsFrameValues = false;
    std::vector<Uniform> uniforms;
};
