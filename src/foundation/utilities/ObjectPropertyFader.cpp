/*
 * UpdateAlpha turns the distance between the object and the camera into one alpha, writes it into
 * the properties of the three groups of renderers and then passes it to the listeners. Nothing
 * here calls it by itself, so the fade moves only when a caller hands in a camera position.
 */
#include "foundation/utilities/ObjectPropertyFader.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr ShaderProperty AlphaId{"_Alpha"};

// Writes the colour under both names, so that a shader reading either one sees the fade.
void SetMainColor(PropertyBlock& properties, Color color) {
    properties.SetColor(ShaderProperties::Color, color);
    properties.SetColor(ShaderProperties::BaseColor, color);
}

// An unset property would read as black.
Color CurrentColor(const PropertyBlock& properties, Color unset) {
    // Looking at one name is enough for the colour renderers, because SetMainColor writes both
    // together.
    return properties.HasProperty(ShaderProperties::Color) ? properties.GetColor(ShaderProperties::Color) : unset;
}

}  // namespace

void ObjectPropertyFader::Declare(Fields& fields) {
    fields.Add("minDistance", minDistance);
    fields.Add("maxDistance", maxDistance);
    fields.Add("alphaRenderers", alphaRenderers);
    fields.Add("colorRenderers", colorRenderers);
    fields.Add("spriteRenderers", spriteRenderers);
    fields.Add("setInitialPropertyBlocks", setInitialPropertyBlocks);
}

void ObjectPropertyFader::Initialize() {
    if (setInitialPropertyBlocks) SetInitialPropertyBlocks();
}

void ObjectPropertyFader::SetInitialPropertyBlocks() {
    for (const auto& renderer : alphaRenderers) {
        renderer->Properties().SetFloat(AlphaId, renderer->SharedMaterial()->GetFloat(AlphaId));
    }
    for (const auto& renderer : colorRenderers) {
        SetMainColor(renderer->Properties(), renderer->SharedMaterial()->MainColor());
    }
}

void ObjectPropertyFader::RegisterListener(Listener* listener) {
    // A second registration is ignored, so a listener hears each alpha once.
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

void ObjectPropertyFader::UnregisterListener(Listener* listener) { std::erase(listeners, listener); }

void ObjectPropertyFader::UpdateAlpha(Vec3 cameraPosition) {
    const float alpha = AlphaAt(glm::distance(Object()->Position(), cameraPosition));

    for (const auto& renderer : alphaRenderers) renderer->Properties().SetFloat(AlphaId, alpha);
    for (const auto& renderer : colorRenderers) {
        PropertyBlock& properties = renderer->Properties();
        // Only the alpha is replaced. A tint already in the properties is kept, and the material's
        // colour serves until there is one.
        SetMainColor(properties, CurrentColor(properties, renderer->SharedMaterial()->MainColor()).WithAlpha(alpha));
    }
    for (const auto& sprite : spriteRenderers) {
        PropertyBlock& properties = sprite->Properties();
        properties.SetColor(ShaderProperties::Color, CurrentColor(properties, sprite->Color()).WithAlpha(alpha));
    }
    // By index, since a listener may change the list.
    for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->UpdateAlpha(alpha);
}

float ObjectPropertyFader::AlphaAt(float distance) const {
    // Equal distances leave no range to divide by, so the fade becomes a hard step: 0 up to that
    // distance and 1 beyond it.
    if (minDistance == maxDistance) return distance > minDistance ? 1 : 0;
    // With 5 and 10, a distance of 7.5 gives (7.5 - 5) / (10 - 5) = 0.5.
    return Math::InverseLerp(minDistance, maxDistance, distance);
}
