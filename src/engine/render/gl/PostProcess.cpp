/*
 * Shrinks the world's picture into a bloom target, blurs it across and then down, and later joins
 * the result with the world in the target that is bound. The passes share one property block, so
 * the texel size is set anew before each draw.
 */
#include "engine/render/gl/PostProcess.h"

#include "engine/content/Content.h"
#include "engine/core/PerRun.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/Painter.h"

namespace {

// A world of 1280 by 720 gets a bloom of 320 by 180.
constexpr int BloomShrink = 4;
// The blur's steps grow with the picture, so that the glow looks the same at any size.
constexpr float ReferenceBloomHeight = 180;
constexpr float MaxBlurStep = 1.5f;  // texels; longer steps leave gaps

constexpr ShaderProperty SourceId{"_Source"};
constexpr ShaderProperty BloomId{"_Bloom"};
constexpr ShaderProperty TexelId{"_Texel"};
constexpr ShaderProperty BloomIntensityId{"_BloomIntensity"};
constexpr ShaderProperty SmoothEdgesId{"_SmoothEdges"};

struct Shaders {
    std::shared_ptr<Shader> gather = Content::Load<Shader>("shaders/post/BloomGather.glsl");
    std::shared_ptr<Shader> blur = Content::Load<Shader>("shaders/post/BloomBlur.glsl");
    std::shared_ptr<Shader> compose = Content::Load<Shader>("shaders/post/Compose.glsl");
};
PerRun<Shaders> shaders;

}  // namespace

void PostProcess::MakeBloom(const RenderTarget& world) {
    const glm::ivec2 size = world.Size() / BloomShrink;
    bloom.Bind(size);
    Filter(*shaders->gather, world, world.Texel());

    // A bloom 180 rows high steps 1 texel, one of 90 steps half a texel, and from 270 up the step
    // stays at 1.5.
    const Vec2 step = bloom.Texel() * std::min(static_cast<float>(size.y) / ReferenceBloomHeight, MaxBlurStep);
    // A second target is needed because a pass cannot sample the texture it draws into.
    halfBlurred.Bind(size);
    Filter(*shaders->blur, bloom, {step.x, 0});
    bloom.Bind(size);
    Filter(*shaders->blur, halfBlurred, {0, step.y});
}

void PostProcess::Compose(const RenderTarget& world, float bloomIntensity, bool smoothEdges) {
    values.SetFloat(BloomIntensityId, bloomIntensity);
    values.SetInt(SmoothEdgesId, smoothEdges);
    values.SetVector(TexelId, {world.Texel(), 0, 0});
    painter.DrawPass(*shaders->compose, values, {{SourceId, &world}, {BloomId, &bloom}});
}

void PostProcess::Filter(const Shader& shader, const RenderTarget& source, Vec2 texel) {
    values.SetVector(TexelId, {texel, 0, 0});
    painter.DrawPass(shader, values, {{SourceId, &source}});
}
