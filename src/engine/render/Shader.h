#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/PropertyBlock.h"

// A GLSL ES 3.0 file that holds both stages (see shaders/include/Common.glsl). Beyond GLSL it may have:
//
//     #include "include/Noise.glsl"      a path within the shaders folder
//     #pragma optional _CloudMap         defines USE_CloudMap while that texture is set, or that number is not 0
//     #pragma optional _FlatFaces        is also on while it draws a mesh whose faces share corners (see MeshData)
//     uniform float _Alpha = 1.0;        a default; `= black` for a texture, which is white otherwise
//
// Software renderers run both sides of a branch, so costly parts belong behind an option.
class Shader final : public Asset {
public:
    struct Option {
        ShaderProperty property;
        std::string macro;
    };

    static std::shared_ptr<Shader> FromFile(const std::string& fullPath);

    // Values for every shader whose material does not set them. They last for the run.
    static PropertyBlock& Globals();
    static void SetGlobalArray(ShaderProperty property, std::span<const float> values);
    static void SetGlobalArray(ShaderProperty property, std::span<const Vec4> values);
    static std::span<const float> GetGlobalArray(ShaderProperty property);

    const std::string& Source() const { return source; }
    const std::vector<Option>& Options() const { return options; }
    const PropertyBlock& Defaults() const { return defaults; }
    bool Declares(ShaderProperty property) const;
    bool DeclaresTexture(ShaderProperty property) const;
    // Which file each number in a compiler's message stands for.
    std::string FileLegend() const;

private:
    friend class GpuStore;

    void AppendFile(const std::string& name, const std::string& text);
    void Include(const std::string& path);
    std::string TakeUniform(const std::string& line);

    std::string source;
    std::vector<std::string> files;
    std::vector<Option> options;
    std::vector<ShaderProperty> uniforms;
    std::vector<ShaderProperty> textures;
    PropertyBlock defaults;
    mutable GpuHandle gpu;
};
