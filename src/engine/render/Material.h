#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Enum.h"
#include "engine/render/PropertyBlock.h"

class Shader;
template <class T>
struct FieldType;

enum class BlendMode { Opaque, Alpha, Premultiplied, Additive };
ENUM_NAMES(BlendMode, Opaque, Alpha, Premultiplied, Additive)

// Which side of a triangle is left out.
enum class CullMode { Back, Front, None };
ENUM_NAMES(CullMode, Back, Front, None)

// Write hides what is behind and is hidden by what is in front; Test is only hidden; Off is neither.
enum class DepthMode { Write, Test, Off };
ENUM_NAMES(DepthMode, Write, Test, Off)

enum class TextureWrap { Clamp, RepeatU, Repeat };
ENUM_NAMES(TextureWrap, Clamp, RepeatU, Repeat)

// Lower queues draw first. A material may name any number.
namespace RenderQueue {
constexpr int Sky = 1000;
constexpr int Opaque = 2000;
constexpr int Transparent = 3000;
constexpr int Glow = 3500;
constexpr int Labels = 4000;
}  // namespace RenderQueue

struct RenderStates {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    DepthMode depth = DepthMode::Write;
    TextureWrap wrap = TextureWrap::Clamp;
};

// A shader with its values, and how its result joins the picture. Only `shader` must be given:
//
//     type: Material
//     shader: shaders/Unlit.glsl
//     blend: Additive     # sets the defaults of cull, depth and queue: Back, Write and 2000 when Opaque;
//     wrap: Repeat        # otherwise None, Test and 3000, or 3500 when Additive
//     values: {_Color: "#80c0ff", _Alpha: 0.5}
//     textures: {_MainTex: textures/effects/glow.png}
class Material final : public Asset, public PropertyBlock {
public:
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    void Declare(Fields& fields) override;

    const std::shared_ptr<::Shader>& Shader() const { return shader; }
    RenderStates States() const;
    int Queue() const;
    // True when what is drawn later covers what was drawn before, in part.
    bool DependsOnOrder() const { return blend == BlendMode::Alpha || blend == BlendMode::Premultiplied; }

    // "_BaseColor" when the material has it, else "_Color"; white when it has neither.
    Color MainColor() const;
    void SetMainColor(Color color);
    Vec2 MainTextureScale() const { return Tiling(); }
    Vec2 MainTextureOffset() const { return {Tiling().z, Tiling().w}; }
    void SetMainTextureOffset(Vec2 offset);

    // Equal for materials that differ in nothing but their main colour.
    std::uint64_t BatchKey() const;

private:
    friend struct FieldType<Material>;

    Vec4 Tiling() const;
    std::string FindUnknownValue() const;

    std::shared_ptr<::Shader> shader;
    BlendMode blend = BlendMode::Opaque;
    std::optional<CullMode> cull;
    std::optional<DepthMode> depth;
    std::optional<int> queue;
    TextureWrap wrap = TextureWrap::Clamp;
    std::vector<std::string> authoredNames;
};
