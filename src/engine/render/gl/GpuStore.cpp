/*
 * Makes the GL objects of textures, meshes and shaders when they are first asked for, and shares a
 * handle to them with the asset. Renew is the gate: where an asset has no living object it hands
 * out an empty one, which the caller then fills. The store's own list of handles lets it delete an
 * object once the asset has dropped it, or delete everything when the store goes. Pixels come over
 * by changed rows, or face by face for a cube map, and each completed upload gets a number of its
 * own. The calls need the GL context that the objects belong to.
 */
#include "engine/render/gl/GpuStore.h"

#include <algorithm>
#include <bit>

#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace {

// A cube map is kept as six layers and drawn on a cube: software renderers sample that twice as fast.
GLenum TargetOf(const Texture& texture) { return texture.IsCubeMap() ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D; }

// Halves the longer side down to 1: 256 by 64 has a bit width of 9, for the sides 256, 128 and on
// to 1.
int LevelCount(const Texture& texture) {
    return texture.HasMipmaps() ? std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height())))
                                : 1;
}

// Red and Grey are stored alike; the swizzle that Allocate sets is what tells them apart in a
// shader.
GLenum PixelFormat(const Texture& texture) {
    switch (texture.Format()) {
        case TextureFormat::Red:
        case TextureFormat::Grey: return GL_RED;
        case TextureFormat::GreyAlpha: return GL_RG;
        case TextureFormat::Rgba: break;
    }
    return GL_RGBA;
}

// A 4 by 2 Rgba texture with mipmaps has 8 + 2 + 1 pixels, so 44 bytes. A side that has come down
// to 1 stays there.
std::size_t BytesOnDevice(const Texture& texture, std::size_t pixelSize) {
    std::size_t bytes = 0;
    for (int level = 0; level < LevelCount(texture); ++level) {
        bytes += static_cast<std::size_t>(std::max(texture.Width() >> level, 1)) *
                 static_cast<std::size_t>(std::max(texture.Height() >> level, 1));
    }
    return bytes * pixelSize * (texture.IsCubeMap() ? Texture::CubeFaces : 1);
}

// Returns the bytes that the device keeps for it.
std::size_t Allocate(const Texture& texture) {
    // Works on the texture bound to the target. The storage it gets cannot change its size or
    // format later; uploads can only replace pixels in it.
    const int width = texture.Width();
    const int height = texture.Height();
    const int levels = LevelCount(texture);
    const GLenum format = PixelFormat(texture);
    const GLenum storedAs = format == GL_RED ? GL_R8 : format == GL_RG ? GL_RG8 : GL_RGBA8;
    const GLenum target = TargetOf(texture);
    if (texture.IsCubeMap()) {
        glTexStorage3D(target, levels, storedAs, width, height, Texture::CubeFaces);
    } else {
        glTexStorage2D(target, levels, storedAs, width, height);
    }
    // Grey is read as the same in red, green and blue; its alpha is the second channel or opaque.
    if (texture.Format() == TextureFormat::Grey || texture.Format() == TextureFormat::GreyAlpha) {
        glTexParameteri(target, GL_TEXTURE_SWIZZLE_G, GL_RED);
        glTexParameteri(target, GL_TEXTURE_SWIZZLE_B, GL_RED);
        glTexParameteri(target, GL_TEXTURE_SWIZZLE_A, texture.Format() == TextureFormat::Grey ? GL_ONE : GL_GREEN);
    }
    const std::size_t pixelSize = format == GL_RED ? 1 : format == GL_RG ? 2 : 4;
    return BytesOnDevice(texture, pixelSize);
}

void UploadRows(const Texture& texture, int firstRow, int rowCount, const std::uint8_t* bytes) {
    // The rows are packed without gaps. At the default alignment of 4, GL would skip a byte after
    // each row of a Red texture 3 pixels wide, and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.Width(), rowCount, PixelFormat(texture), GL_UNSIGNED_BYTE,
                    bytes);
}

void UploadLayer(const Texture& texture, int layer, const std::uint8_t* bytes) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, texture.Width(), texture.Height(), 1, PixelFormat(texture),
                    GL_UNSIGNED_BYTE, bytes);
}

}  // namespace

void PointAttribute(GLuint slot, GLint floats, std::size_t stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(slot);
    // GL takes the offset in the guise of a pointer, and notes the buffer bound at this moment in
    // the bound vertex array. Binding another buffer afterwards does not change the input.
    glVertexAttribPointer(slot, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(slot, divisor);
}

// GL ignores the name 0 when deleting, so this serves any kind of object, whichever names it has.
// The flag tells an asset that still holds the handle that it needs a new object.
void GpuObject::Release() {
    glDeleteTextures(1, &texture);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers);
    programs.clear();
    released = true;
}

GpuStore::~GpuStore() {
    // Assets may still share these objects, so they are released here and not left to the last
    // handle, which may go when the context is gone.
    for (const GpuHandle& object : objects) object->Release();
}

void GpuStore::ReleaseUnused() {
    std::erase_if(objects, [](const GpuHandle& object) {
        // A count of 1 means that the list's handle is the last one and no asset uses the object.
        if (object.use_count() == 1) object->Release();
        return object->released;
    });
}

bool GpuStore::Renew(GpuHandle& handle) {
    if (handle && !handle->released) return false;
    // The new object has two owners, the list and the asset. A released one that the asset held is
    // simply let go.
    handle = objects.emplace_back(std::make_shared<GpuObject>());
    return true;
}

bool GpuStore::Holds(const Texture& texture) const {
    // A cube map counts once its last face has arrived.
    return texture.gpu && !texture.gpu->released && texture.gpu->layersMissing == 0;
}

std::uint64_t GpuStore::UploadOf(const Texture& texture) const {
    // Numbers start at 1, so 0 is free to mean that the device lacks the present pixels.
    const bool isCurrent = Holds(texture) && texture.changedRows.begin == texture.changedRows.end;
    return isCurrent ? texture.gpu->upload : 0;
}

std::size_t GpuStore::TextureBytes() const {
    std::size_t bytes = 0;
    for (const GpuHandle& object : objects) bytes += object->released ? 0 : object->textureBytes;
    return bytes;
}

void GpuStore::UploadChanges() {
    // From the back, since each upload takes its texture off the list.
    std::vector<const Texture*>& changed = Texture::Changed();
    for (std::size_t i = changed.size(); i-- > 0;) {
        // Textures that the device does not hold are passed over, and come whole when first bound.
        // The index is checked again because the list shrinks during the loop.
        if (i < changed.size() && Holds(*changed[i])) Bind(*changed[i]);
    }
}

void GpuStore::Bind(const Texture& texture) { BringOver(texture, Texture::CubeFaces); }

bool GpuStore::BringOver(const Texture& texture, int layers) {
    const bool isNew = Renew(texture.gpu);
    GpuObject& object = *texture.gpu;
    if (isNew) {
        // Counted before any upload, so that a cube map cut short by the limit is not taken for a
        // whole one.
        object.layersMissing = texture.IsCubeMap() ? Texture::CubeFaces : 0;
        glGenTextures(1, &object.texture);
        glBindTexture(TargetOf(texture), object.texture);
        object.textureBytes = Allocate(texture);
    } else {
        glBindTexture(TargetOf(texture), object.texture);
    }

    if (texture.IsCubeMap()) {
        // A face at a time, so that the warm-up can spread a large one over frames.
        for (; object.layersMissing > 0 && layers > 0; --object.layersMissing, --layers) {
            // Faces go in order: with 4 of 6 missing, the next is face 2.
            const int layer = Texture::CubeFaces - object.layersMissing;
            UploadLayer(texture, layer, texture.BytesOfLayer(static_cast<std::size_t>(layer)).data());
        }
        if (object.layersMissing > 0) return false;
        // A cube map that was spread over several calls still has upload 0 when its last face
        // arrives, so it goes on once to get its number.
        if (!isNew && object.upload != 0) return true;
    } else {
        // A new texture needs all its rows, whatever is marked as changed.
        const Texture::Rows rows = isNew ? Texture::Rows{0, texture.Height()} : texture.changedRows;
        if (rows.begin == rows.end) return true;
        UploadRows(texture, rows.begin, rows.end - rows.begin, texture.BytesFrom(rows.begin).data());
        if (texture.HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
    }
    texture.OnUploaded();
    // Drawn from a count that only rises, so new pixels are told from old ones even where the
    // texture is the same.
    object.upload = ++uploads;
    return true;
}

void GpuStore::Bind(const Mesh& mesh) {
    // The data goes over when the object is new; later calls just bind the vertex array.
    if (!Renew(mesh.gpu)) {
        glBindVertexArray(mesh.gpu->vertexArray);
        return;
    }

    GpuObject& object = *mesh.gpu;
    const MeshData& data = mesh.Data();
    glGenVertexArrays(1, &object.vertexArray);
    glGenBuffers(2, object.buffers);
    glBindVertexArray(object.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, object.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, data.vertices.size() * sizeof(MeshVertex), data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array remembers its index buffer, so this has to come while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, object.buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, data.indices.size() * sizeof(GLuint), data.indices.data(), GL_STATIC_DRAW);
    PointAttribute(Attribute::Position, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    PointAttribute(Attribute::Normal, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    PointAttribute(Attribute::Uv, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    PointAttribute(Attribute::Color, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
}

const Program& GpuStore::ProgramOf(const Shader& shader, std::uint32_t options) {
    Renew(shader.gpu);
    std::list<Program>& programs = shader.gpu->programs;
    const auto found = std::ranges::find(programs, options, &Program::Options);
    if (found != programs.end()) return *found;
    ++programsCompiled;
    // A list keeps its elements in place, so references handed out earlier outlast the programs
    // added here.
    return programs.emplace_back(shader, options);
}
