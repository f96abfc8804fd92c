/*
 * Reads a material's shader values, fills in the render states and queue that were left unset, and
 * makes the key that lets draws share a batch. Declare passes the whole material for both maps, so
 * their entries land in one property block, and the loader also notes each name for
 * FindUnknownValue to look up in the shader.
 */
#include "engine/render/Material.h"

#include <cctype>

#include "engine/content/Fields.h"
#include "engine/content/Palette.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/WarmUpList.h"

// Reads a map of shader values into the material: numbers, colours, vectors and the paths of textures.
template <>
struct FieldType<Material> {
    static void Load(Material& material, const Node& map, const LoadContext&) {
        for (const Node& entry : map.Entries()) {
            if (entry.IsNull()) continue;

            const ShaderProperty property(entry.key);
            material.authoredNames.push_back(entry.key);
            // The value alone decides its kind, so the order of these tests matters. Two numbers
            // become a vector padded with zeros, and a list of any other length is read as a
            // colour. Palette names must be tried before paths, as both may start with a letter.
            if (entry.IsList() && entry.Elements().size() == 2) {
                material.SetVector(property, {ReadValue<Vec2>(entry), 0, 0});
            } else if (entry.IsList() || entry.Text().starts_with('#') || Palette::Find(entry.Text())) {
                material.SetColor(property, ReadValue<Color>(entry));
            } else if (std::isalpha(static_cast<unsigned char>(entry.Text()[0]))) {
                material.SetTexture(property, ReadValue<std::shared_ptr<Texture>>(entry));
            } else {
                material.SetFloat(property, ReadValue<float>(entry));
            }
        }
    }
};

void Material::Declare(Fields& fields) {
    fields.Add("shader", shader);
    fields.Add("blend", blend);
    fields.Add("cull", cull);
    fields.Add("depth", depth);
    fields.Add("queue", queue);
    fields.Add("wrap", wrap);
    fields.Add("values", *this);
    fields.Add("textures", *this);
    fields.Check("values", [this] { return FindUnknownValue(); });
    WarmUpList::Current().materials.emplace_back(this);
}

RenderStates Material::States() const {
    const bool isOpaque = blend == BlendMode::Opaque;
    return {blend, cull.value_or(isOpaque ? CullMode::Back : CullMode::None),
            depth.value_or(isOpaque ? DepthMode::Write : DepthMode::Test), wrap};
}

int Material::Queue() const {
    if (queue) return *queue;
    if (blend == BlendMode::Opaque) return RenderQueue::Opaque;
    return blend == BlendMode::Additive ? RenderQueue::Glow : RenderQueue::Transparent;
}

Color Material::MainColor() const {
    const Entry* entry = FindMainColor();
    return entry ? entry->AsColor() : Color::White;
}

void Material::SetMainColor(Color color) {
    const Entry* entry = FindMainColor();
    // Writes to whichever main colour the material already has, so that MainColor reads the new
    // value back.
    SetColor(entry ? entry->property : ShaderProperties::Color, color);
}

void Material::SetMainTextureOffset(Vec2 offset) {
    SetVector(ShaderProperties::MainTextureTiling, {MainTextureScale(), offset});
}

std::uint64_t Material::BatchKey() const {
    const RenderStates states = States();
    // Four bits each: Alpha, None, Test and Clamp pack to 1 | 2 << 4 | 1 << 8 = 0x121. Taken from
    // States(), a state set to its default equals one left unset.
    const int packedStates = static_cast<int>(states.blend) | static_cast<int>(states.cull) << 4 |
                             static_cast<int>(states.depth) << 8 | static_cast<int>(states.wrap) << 12;
    return MixKey(MixKey(PropertyBlock::BatchKey(), reinterpret_cast<std::uintptr_t>(shader.get())), packedStates);
}

Vec4 Material::Tiling() const {
    const Entry* entry = Find(ShaderProperties::MainTextureTiling);
    return entry ? entry->value : Vec4(1, 1, 0, 0);
}

std::string Material::FindUnknownValue() const {
    for (const std::string& name : authoredNames) {
        const ShaderProperty property(name);
        // A main colour passes even if the shader does not declare it; the draw list hands it over
        // as a tint.
        if (!ShaderProperties::IsMainColor(property) && !shader->Declares(property)) {
            return shader->Path() + " has no value named " + name;
        }
    }
    return {};
}
