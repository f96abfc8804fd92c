/*
 * Carries out a DrawList on the current GL context. Draw first sends the list's vertices, indices
 * and instances over in one go, then takes the batches in order: for each it picks the shader's
 * program, fills its uniforms, sets the blend, cull and depth states and makes the draw call.
 * ValueSources decides which value wins, both when the program is picked and when its uniforms are
 * filled, so the two agree. Clear begins a frame and raises a flag that the next batch takes down;
 * on a software renderer, a sky that comes right after it may be copied from an earlier frame
 * instead of drawn.
 */
#include "engine/render/gl/Painter.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/RenderTarget.h"

namespace {

// How many triangles may pile up before a software renderer is flushed. A batch is not split, so a
// single one of 20000 goes out whole.
constexpr int TrianglesPerFlush = 5000;

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Require(name != nullptr, "Drawing needs a current OpenGL ES context");
    // Mesa's software renderer begins its name like this. Any other renderer is treated as a
    // graphics card.
    return std::string_view(name).starts_with("llvmpipe");
}

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

// Blending leaves the target's alpha alone, so that a window never turns see-through.
void ApplyBlend(BlendMode blend) {
    SetEnabled(GL_BLEND, blend != BlendMode::Opaque);
    // Premultiplied adds the colour as it is and Additive weights it by its alpha; Additive also
    // keeps the whole of what lies beneath, where the others keep 1 - alpha of it. The last two
    // factors keep the target's alpha.
    glBlendFuncSeparate(blend == BlendMode::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                        blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void ApplyStates(const RenderStates& states) {
    ApplyBlend(states.blend);
    SetEnabled(GL_CULL_FACE, states.cull != CullMode::None);
    glCullFace(states.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    SetEnabled(GL_DEPTH_TEST, states.depth != DepthMode::Off);
    // Stays as it is after the batch, which is why the clears turn it on again.
    glDepthMask(states.depth == DepthMode::Write);
}

void SetValue(const Program::Uniform& uniform, Vec4 value) {
    switch (uniform.type) {
        case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2f(uniform.location, value.x, value.y); break;
        case GL_FLOAT_VEC3: glUniform3f(uniform.location, value.x, value.y, value.z); break;
        case GL_FLOAT_VEC4: glUniform4f(uniform.location, value.x, value.y, value.z, value.w); break;
        case GL_INT:
        // The fraction is cut off, so 0.5 arrives as 0.
        case GL_BOOL: glUniform1i(uniform.location, static_cast<GLint>(value.x)); break;
    }
}

void SetArray(const Program::Uniform& uniform) {
    const std::span<const float> values = Shader::GetGlobalArray(uniform.property);
    // Counts floats, so an array of Vec4 gets a quarter as many elements: 10 floats fill 2.
    // Elements beyond the given values keep what they had.
    const auto count = static_cast<GLint>(values.size());
    if (uniform.type == GL_FLOAT) glUniform1fv(uniform.location, std::min(count, uniform.length), values.data());
    if (uniform.type == GL_FLOAT_VEC4)
        glUniform4fv(uniform.location, std::min(count / 4, uniform.length), values.data());
}

template <class Element>
void Stream(GLenum target, GLuint buffer, std::span<const Element> elements) {
    glBindBuffer(target, buffer);
    // Giving the buffer new storage lets the device finish drawing from the old one without a
    // wait. With nothing to send, the buffer is still bound but keeps its former contents.
    if (!elements.empty()) glBufferData(target, elements.size_bytes(), elements.data(), GL_STREAM_DRAW);
}

}  // namespace

// Looks a value up in several blocks. The first block that has an entry wins, so their order is
// their rank, and the shader's defaults come last.
struct Painter::ValueSources {
    const PropertyBlock& defaults;
    std::array<const PropertyBlock*, 4> blocks{};  // null where there is none
    const Texture* mainTexture = nullptr;

    const PropertyBlock::Entry* Find(ShaderProperty property) const {
        for (const PropertyBlock* block : blocks) {
            if (const PropertyBlock::Entry* entry = block ? block->Find(property) : nullptr) return entry;
        }
        return defaults.Find(property);
    }
    Vec4 ValueOf(ShaderProperty property) const {
        const PropertyBlock::Entry* entry = Find(property);
        // A property that nobody gives reads as 0, which also leaves an option switched off.
        return entry ? entry->value : Vec4(0);
    }
    const Texture* TextureOf(ShaderProperty property) const {
        // The style's own texture goes before the blocks. For other properties the first entry
        // found decides, even if it holds no texture; the search does not go on to a lower block.
        if (mainTexture && property == ShaderProperties::MainTexture) return mainTexture;
        const PropertyBlock::Entry* entry = Find(property);
        return entry ? entry->texture.get() : nullptr;
    }
};

Painter::Painter()
    : isSoftware(IsSoftwareRenderer()),
      white(Texture::Create(Bitmap(1, 1, {255, 255, 255, 255}))),
      black(Texture::Create(Bitmap(1, 1, {0, 0, 0, 255}))) {
    // A sampler overrides the filter and wrap kept in a texture, so materials can draw the same
    // texture with different wraps. Each wrap has a pair, without mipmaps and with them.
    for (const TextureWrap wrap : {TextureWrap::Clamp, TextureWrap::RepeatU, TextureWrap::Repeat}) {
        glGenSamplers(2, samplers[static_cast<int>(wrap)]);
        for (const bool mipmaps : {false, true}) {
            const GLuint sampler = Sampler(wrap, mipmaps);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap != TextureWrap::Clamp ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }

    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glGenBuffers(1, &instanceBuffer);
    glGenVertexArrays(1, &looseVertexArray);
    glBindVertexArray(looseVertexArray);
    // The inputs below take their data from the buffer bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    PointAttribute(Attribute::Position, 3, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(Attribute::Uv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    PointAttribute(Attribute::Color, 4, sizeof(Vertex), offsetof(Vertex, color));
    PointAttribute(Attribute::Shape, 4, sizeof(Vertex), offsetof(Vertex, shape));
    PointAttribute(Attribute::Extra, 4, sizeof(Vertex), offsetof(Vertex, extra));

    // What loose geometry has in place of an instance and a normal.
    glVertexAttrib4f(Attribute::Pose0, 1, 0, 0, 0);
    // These values belong to the context, not to the vertex array, and count where an input has no
    // array enabled. Together the three poses are the rows of a transform that changes nothing.
    glVertexAttrib4f(Attribute::Pose1, 0, 1, 0, 0);
    glVertexAttrib4f(Attribute::Pose2, 0, 0, 1, 0);
    glVertexAttrib4f(Attribute::Tint, 1, 1, 1, 1);
    glVertexAttrib3f(Attribute::Normal, 0, 1, 0);

    // Lets through what lies exactly at the depth already there, including the 1 that a clear
    // leaves.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Painter::~Painter() {
    // GL puts off deleting a program while it is in use.
    glUseProgram(0);
    glDeleteVertexArrays(1, &looseVertexArray);
    for (const GLuint buffer : {vertexBuffer, indexBuffer, instanceBuffer}) glDeleteBuffers(1, &buffer);
    for (const GLuint* pair : samplers) glDeleteSamplers(2, pair);
}

void Painter::Clear(Color color) {
    // A frame starts here: one that drew no sky lets the kept picture go.
    if (!std::exchange(drewSky, false)) skyCache.Release();
    // Kept for the sky's key, since the sky is drawn over it.
    background = color;
    isCleared = true;
    // A clear obeys the depth mask, and the last batch may have turned it off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Painter::ClearDepth() {
    isCleared = false;  // what was drawn stays
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Painter::Draw(const DrawList& list) {
    UploadStreams(list);
    // The statistics run on from earlier lists, so the flushes are measured from where this one
    // starts.
    int trianglesHandedOver = statistics.triangles;
    // The exchange stands first in the condition below, so the first batch takes the flag down
    // whatever it is. A sky with other things beneath it is therefore drawn in the usual way, as a
    // copy would cover them.
    for (const DrawList::Batch& batch : list.Batches()) {
        // Only a software renderer gains by the copy: for a graphics card the sky is cheap and the copy is not.
        if (std::exchange(isCleared, false) && isSoftware && batch.mesh &&
            batch.style.material->Queue() == RenderQueue::Sky) {
            drewSky = true;
            DrawSky(list, batch);
        } else {
            DrawBatch(batch, list.View());
        }

        // A software renderer does its vertex work on this thread, and its other threads fill no pixel before a flush.
        if (isSoftware && (statistics.triangles - trianglesHandedOver > TrianglesPerFlush ||
                           batch.style.material->Queue() == RenderQueue::Sky)) {
            glFlush();
            trianglesHandedOver = statistics.triangles;
        }
    }
    isCleared = false;
}

void Painter::DrawPass(const Shader& shader, const PropertyBlock& values, std::initializer_list<PassInput> inputs) {
    // A pass sees its own values and the shader's defaults; neither the view's values nor the
    // globals reach it.
    const Program* program = UseProgram(shader, {shader.Defaults(), {&values}}, TextureWrap::Clamp);
    if (!program) return;

    for (const PassInput& input : inputs) {
        const auto uniform = std::ranges::find(program->Uniforms(), input.property, &Program::Uniform::property);
        // The shader does not use this input, so there is nowhere to bind it.
        if (uniform == program->Uniforms().end()) continue;
        glActiveTexture(GL_TEXTURE0 + uniform->unit);
        input.target->BindAsTexture();
    }
    ApplyStates({BlendMode::Opaque, CullMode::None, DepthMode::Off});
    glBindVertexArray(0);
    // Three vertices without arrays behind them: the shader has to place the corners from the
    // vertex number.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++statistics.drawCalls;
}

void Painter::DrawBatch(const DrawList::Batch& batch, const DrawView& view) {
    // A batch whose shader cannot be used is left out and not counted.
    if (!UseStyle(batch.style, view, batch.mesh)) return;
    batch.mesh ? DrawInstances(batch) : DrawLooseGeometry(batch);
    ++statistics.drawCalls;
}

void Painter::DrawSky(const DrawList& list, const DrawList::Batch& sky) {
    GLint viewport[4] = {};
    // The picture covers the viewport, so its size is part of the key and a resize draws the sky
    // again.
    glGetIntegerv(GL_VIEWPORT, viewport);
    const glm::ivec2 size(viewport[2], viewport[3]);
    const std::optional<std::uint64_t> key = SkyKeyOf(list, sky, size);
    if (key && skyCache.Restore(*key, size)) return;
    DrawBatch(sky, list.View());
    // Taken right after the sky, while nothing else has been drawn over it.
    if (key) skyCache.Keep(*key, size);
}

// Sums up what the sky's picture depends on in one number. Without a value, the sky may differ
// from the last one in a way the key cannot tell, so it is drawn and not kept.
std::optional<std::uint64_t> Painter::SkyKeyOf(const DrawList& list, const DrawList::Batch& sky, glm::ivec2 size) {
    const Material& material = *sky.style.material;
    const Shader* shader = material.Shader().get();
    if (!shader) return std::nullopt;
    // The same sources in the same order as in UseStyle; otherwise the key would speak of another
    // program or other textures than those drawn.
    const ValueSources sources{
        shader->Defaults(), {sky.style.properties, &material, &viewValues, &Shader::Globals()}, sky.style.texture};
    const Program& program =
        store.ProgramOf(*shader, OptionsOf(*shader, sources, sky.mesh && sky.mesh->Data().flatFaces));
    // Such a program may give another picture each frame from the same inputs.
    if (program.ReadsFrameValues()) return std::nullopt;

    std::uint64_t key = SkyCache::KeyOf(list, sky, background, size);
    for (const Program::Uniform& uniform : program.Uniforms()) {
        if (uniform.unit < 0) {
            // A global value that the sky leaves open may change from frame to frame.
            const bool isOwn = (sky.style.properties && sky.style.properties->Find(uniform.property)) ||
                               material.Find(uniform.property);
            if (!isOwn && Shader::Globals().Find(uniform.property)) return std::nullopt;
            continue;
        }
        // Keyed by the pixels the device holds, so that a texture let go and another in its place draw it again.
        const Texture* texture = sources.TextureOf(uniform.property);
        if (!texture || texture->IsCubeMap() != (uniform.type == GL_SAMPLER_2D_ARRAY)) {
            key = MixKey(key, 0);  // the same stand-in every time
            continue;
        }
        const std::uint64_t upload = store.UploadOf(*texture);
        // The texture is not on the device yet or has changes waiting. Drawing the sky brings them
        // over, so a later frame can have a key.
        if (upload == 0) return std::nullopt;
        key = MixKey(key, upload);
    }
    return key;
}

void Painter::UploadStreams(const DrawList& list) {
    // The index buffer's binding belongs to the bound vertex array. Without this line, the indices
    // of loose geometry would take the place of those of the mesh drawn last.
    glBindVertexArray(looseVertexArray);
    Stream(GL_ARRAY_BUFFER, vertexBuffer, list.Vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, list.Indices());
    Stream(GL_ARRAY_BUFFER, instanceBuffer, list.Instances());
}

bool Painter::UseStyle(const DrawStyle& style, const DrawView& view, const Mesh* mesh) {
    const Material& material = *style.material;
    const Shader* shader = material.Shader().get();
    if (!shader) return false;

    const bool flatFaces = mesh && mesh->Data().flatFaces;
    if (flatFaces && std::ranges::find(shader->Options(), ShaderProperties::FlatFaces, &Shader::Option::property) ==
                         shader->Options().end()) {
        // Its faces would be lit across their corners, as the faces that share them are.
        if (shadersWithoutFlatFaces.insert(shader).second) {
            Log::Error(
                "The material {} draws faces that share their corners, but its shader {} has no option _FlatFaces",
                material.Path().empty() ? "written in place" : material.Path(), shader->Path());
        }
    }
    const ValueSources sources{
        shader->Defaults(), {style.properties, &material, &viewValues, &Shader::Globals()}, style.texture};
    const Program* program = UseProgram(*shader, sources, material.States().wrap, flatFaces);
    if (!program) return false;

    // Uniforms are written to the program in use, so this must follow UseProgram.
    glUniformMatrix4fv(program->ViewProjectionLocation(), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    ApplyStates(material.States());
    return true;
}

// Bit i stands for the shader's option i, which is on if it has a texture or a first component
// other than 0. Options 0 and 2 give 1 + 4 = 5. The bits limit a shader to 32 options.
std::uint32_t Painter::OptionsOf(const Shader& shader, const ValueSources& sources, bool flatFaces) {
    std::uint32_t options = 0;
    for (std::size_t i = 0; i < shader.Options().size(); ++i) {
        const ShaderProperty property = shader.Options()[i].property;
        if (sources.TextureOf(property) || sources.ValueOf(property).x != 0 ||
            (flatFaces && property == ShaderProperties::FlatFaces)) {
            options |= 1u << i;
        }
    }
    return options;
}

// Makes the program current and fills its uniforms. A unit of 0 or more marks a texture, a length
// above 0 an array, and the rest are single values. Arrays come from the shader globals alone, not
// from the sources.
const Program* Painter::UseProgram(const Shader& shader, const ValueSources& sources, TextureWrap wrap,
                                   bool flatFaces) {
    const Program& program = store.ProgramOf(shader, OptionsOf(shader, sources, flatFaces));
    if (!program.Use()) return nullptr;

    for (const Program::Uniform& uniform : program.Uniforms()) {
        if (uniform.unit >= 0) {
            BindTexture(uniform, sources, wrap);
        } else if (uniform.length > 0) {
            SetArray(uniform);
        } else {
            SetValue(uniform, sources.ValueOf(uniform.property));
        }
    }
    return &program;
}

void Painter::BindTexture(const Program::Uniform& uniform, const ValueSources& sources, TextureWrap wrap) {
    // The store binds to the active unit, so the unit is chosen first.
    glActiveTexture(GL_TEXTURE0 + uniform.unit);
    const Texture* texture = sources.TextureOf(uniform.property);
    const bool wantsCubeMap = uniform.type == GL_SAMPLER_2D_ARRAY;
    if (!texture || texture->IsCubeMap() != wantsCubeMap) {
        // A missing cube map reads as black; a missing texture as white, unless it has a default of black.
        if (wantsCubeMap) return glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
        texture = sources.defaults.HasProperty(uniform.property) ? black.get() : white.get();
    }
    store.Bind(*texture);
    // A mipmap filter on a texture without smaller levels would make it incomplete, and it would
    // read as black; so the sampler follows the texture.
    glBindSampler(uniform.unit, Sampler(wrap, texture->HasMipmaps()));
}

void Painter::DrawInstances(const DrawList::Batch& batch) {
    store.Bind(*batch.mesh);
    // Comes after the mesh, whose first bind leaves its own vertex buffer bound.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr std::size_t Stride = sizeof(DrawList::Instance);
    for (GLuint slot = Attribute::Pose0; slot <= Attribute::Tint; ++slot) {
        // OpenGL ES 3.0 cannot start at a later instance, so the offset does it: a batch whose
        // first is 10 starts 10 strides in. The inputs are kept in the mesh's vertex array and are
        // therefore set again for each batch. The slots from Pose0 to Tint follow one another, as
        // do the Vec4s they read.
        PointAttribute(slot, 4, Stride, batch.first * Stride + (slot - Attribute::Pose0) * sizeof(Vec4), 1);
    }
    const auto indexCount = static_cast<GLsizei>(batch.mesh->Data().indices.size());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
    // A cube of 36 indices drawn 5 times counts as 60 triangles.
    statistics.triangles += indexCount / 3 * batch.count;
    statistics.meshVertices += static_cast<int>(batch.mesh->Data().vertices.size()) * batch.count;
}

// Here first and count are in indices, where DrawInstances has them in instances: 6 quads of two
// triangles are a count of 36 and add 12 triangles. The indices must already have been sent by
// UploadStreams.
void Painter::DrawLooseGeometry(const DrawList::Batch& batch) {
    glBindVertexArray(looseVertexArray);
    glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(batch.first * sizeof(GLuint)));
    statistics.triangles += batch.count / 3;
}
