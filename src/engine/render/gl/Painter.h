#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_set>

#include "engine/render/DrawList.h"
#include "engine/render/FrameStatistics.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GpuStore.h"
#include "engine/render/gl/SkyCache.h"

class RenderTarget;

// Issues the draw calls of draw lists and full-screen passes, into whatever target is bound. A shader's value comes
// from the first that has it of: the renderer's block, the material, the view, the globals, the shader's default.
class Painter {
public:
    struct PassInput {
        ShaderProperty property;
        const RenderTarget* target = nullptr;
    };

    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    GpuStore& Store() { return store; }
    FrameStatistics& Statistics() { return statistics; }
    // The camera's place, the light and the time, as shaders see them.
    PropertyBlock& ViewValues() { return viewValues; }

    void Clear(Color color);
    void ClearDepth();
    // A sky drawn first on a cleared target is kept, and copied in place of drawing it again while it stays the same.
    void Draw(const DrawList& list);
    // Covers the target with what the shader makes of the inputs.
    void DrawPass(const Shader& shader, const PropertyBlock& values, std::initializer_list<PassInput> inputs);

private:
    struct ValueSources;

    void UploadStreams(const DrawList& list);
    bool UseStyle(const DrawStyle& style, const DrawView& view, const Mesh* mesh);
    const Program* UseProgram(const Shader& shader, const ValueSources& sources, TextureWrap wrap,
                              bool flatFaces = false);
    void BindTexture(const Program::Uniform& uniform, const ValueSources& sources, TextureWrap wrap);
    void DrawInstances(const DrawList::Batch& batch);
    void DrawLooseGeometry(const DrawList::Batch& batch);
    void DrawBatch(const DrawList::Batch& batch, const DrawView& view);
    void DrawSky(const DrawList& list, const DrawList::Batch& sky);
    // Stands for all that the sky's pixels depend on, or is empty when they may change without it: when its shader
    // reads the frame's values or a global one, or the device does not hold its textures yet.
    std::optional<std::uint64_t> SkyKeyOf(const DrawList& list, const DrawList::Batch& sky, glm::ivec2 size);
    static std::uint32_t OptionsOf(const Shader& shader, const ValueSources& sources, bool flatFaces);
    GLuint Sampler(TextureWrap wrap, bool mipmaps) const { return samplers[static_cast<int>(wrap)][mipmaps]; }

    bool isSoftware;
    GpuStore store;
    FrameStatistics statistics;
    PropertyBlock viewValues;
    std::unordered_set<const Shader*> shadersWithoutFlatFaces;  // reported once each
    std::shared_ptr<Texture> white;
    std::shared_ptr<Texture> black;
    GLuint samplers[3][2] = {};
    GLuint looseVertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint instanceBuffer = 0;
    SkyCache skyCache;
    Color background;
    bool isCleared = false;  // and nothing drawn since
    bool drewSky = false;    // since the frame began
};
