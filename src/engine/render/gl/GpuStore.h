#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <list>
#include <vector>

#include "engine/render/GpuHandle.h"
#include "engine/render/gl/Program.h"

class Mesh;
class Shader;
class Texture;

// What the device holds for one texture, mesh or shader.
struct GpuObject {
    GLuint texture = 0;
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
    std::list<Program> programs;
    std::uint64_t upload = 0;      // which of its store's uploads brought a texture's pixels last
    std::size_t textureBytes = 0;  // those the device keeps, its smaller levels included
    int layersMissing = 0;         // of a cube map whose faces are still coming
    bool released = false;

    void Release();
};

// Brings assets to the device when they are first used or have changed, and frees what belonged to assets that are
// gone. An asset that outlives the store is brought over again by the next one.
class GpuStore {
public:
    GpuStore() = default;
    ~GpuStore();
    GpuStore(const GpuStore&) = delete;
    GpuStore& operator=(const GpuStore&) = delete;

    bool Holds(const Texture& texture) const;
    // Brings the changes of those textures made at run time that the device holds. Called before a frame draws
    // anything, it spares the wait that changing a texture costs while the device may still be drawing with it.
    void UploadChanges();
    // Binds it to the active texture unit, bringing over what the device lacks of it.
    void Bind(const Texture& texture);
    // Binds it and brings over at most this many faces of a cube map (all of any other texture) that the device
    // lacks, without counting as a use. True once the device holds all of it.
    bool BringOver(const Texture& texture, int layers);
    // Binds its vertex array.
    void Bind(const Mesh& mesh);
    const Program& ProgramOf(const Shader& shader, std::uint32_t options);

    void ReleaseUnused();
    std::size_t ObjectCount() const { return objects.size(); }
    // Of the textures that the device holds, their smaller levels included.
    std::size_t TextureBytes() const;
    // Programs compiled since the store was made, one for each shader and set of its options.
    int ProgramsCompiled() const { return programsCompiled; }
    // Which upload brought the pixels that the device holds for it, unique to this store; 0 while it holds none or
    // the texture has changes it has not taken yet. A texture let go and another made in its place differ in it.
    std::uint64_t UploadOf(const Texture& texture) const;

private:
    // True when the handle had no living object and was given an empty one.
    bool Renew(GpuHandle& handle);

    std::vector<GpuHandle> objects;
    int programsCompiled = 0;
    std::uint64_t uploads = 0;
};

// Feeds a vertex input with floats from the bound array buffer, for each vertex or, with a divisor, each instance.
void PointAttribute(GLuint slot, GLint floats, std::size_t stride, std::size_t offset, GLuint divisor = 0);
