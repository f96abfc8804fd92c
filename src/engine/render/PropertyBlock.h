#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

class Texture;

// Stands for the name of a shader's value: `static constexpr ShaderProperty AlphaId{"_Alpha"};`
class ShaderProperty {
public:
    constexpr ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}
    constexpr explicit ShaderProperty(std::string_view name) {
        for (const char letter : name) id = (id ^ static_cast<unsigned char>(letter)) * FnvPrime;
    }

    constexpr std::uint64_t Id() const { return id; }
    bool operator==(const ShaderProperty&) const = default;

private:
    static constexpr std::uint64_t FnvPrime = 0x100000001b3;
    std::uint64_t id = 0xcbf29ce484222325;
};

// The names that the engine itself knows.
namespace ShaderProperties {
constexpr ShaderProperty BaseColor{"_BaseColor"};
constexpr ShaderProperty Color{"_Color"};
constexpr ShaderProperty MainTexture{"_MainTex"};
constexpr ShaderProperty MainTextureTiling{"_MainTexTiling"};
// The option that a shader has for meshes with MeshData::flatFaces, which is on while it draws one.
constexpr ShaderProperty FlatFaces{"_FlatFaces"};

constexpr bool IsMainColor(ShaderProperty property) { return property == BaseColor || property == Color; }
}  // namespace ShaderProperties

// Folds a value into a key that tells apart what may be drawn together.
constexpr std::uint64_t MixKey(std::uint64_t key, std::uint64_t value) {
    key = (key ^ value) * 0x9e3779b97f4a7c15;
    return key ^ (key >> 29);
}

// Shader values by name. A material holds one, and a renderer can lay another over it. A value that was never set
// reads as zero or null. Setting a value a second time allocates nothing.
class PropertyBlock {
public:
    bool HasProperty(ShaderProperty property) const { return Find(property) != nullptr; }

    float GetFloat(ShaderProperty property) const { return GetVector(property).x; }
    int GetInt(ShaderProperty property) const { return static_cast<int>(GetFloat(property)); }
    Color GetColor(ShaderProperty property) const;
    Vec4 GetVector(ShaderProperty property) const;
    std::shared_ptr<Texture> GetTexture(ShaderProperty property) const;

    void SetFloat(ShaderProperty property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetInt(ShaderProperty property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetColor(ShaderProperty property, Color value) { SetVector(property, value.ToVec4()); }
    void SetVector(ShaderProperty property, Vec4 value);
    void SetTexture(ShaderProperty property, std::shared_ptr<Texture> texture);

    struct Entry {
        ShaderProperty property;
        Vec4 value;
        std::shared_ptr<Texture> texture;

        Color AsColor() const { return {value.x, value.y, value.z, value.w}; }
    };
    const Entry* Find(ShaderProperty property) const;
    // The entry of "_BaseColor", or else that of "_Color", or null.
    const Entry* FindMainColor() const;

    // Equal for blocks that differ in nothing but their main colour, which travels with each instance drawn.
    std::uint64_t BatchKey() const { return batchKey; }

private:
    void Set(Entry entry);

    std::vector<Entry> entries;
    std::uint64_t batchKey = 0;
};
