#include "engine/render/gl/GpuStore.h"

#include <algorithm>
#include <bit>

#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace {

// A cube map is kept as six layers and drawn on a cube: software renderers sample that twice as fast.
GLenum TargetOf(const Texture& texture) { return texture.IsCubeMap() ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D; }

void Allocate(const Texture& texture) {
    const int width = texture.Width();
    const int height = texture.Height();
    const int levels = texture.HasMipmaps() ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
    const GLenum format = texture.Format() == TextureFormat::Red ? GL_R8 : GL_RGBA8;
    if (texture.IsCubeMap()) {
        glTexStorage3D(GL_TEXTURE_2D_ARRAY, levels, format, width, height, Texture::CubeFaces);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    }
}

void Upload(const Texture& texture, int firstRow, int rowCount, const std::uint8_t* bytes) {
    const GLenum format = texture.Format() == TextureFormat::Red ? GL_RED : GL_RGBA;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.IsCubeMap()) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, 0, texture.Width(), texture.Height(), Texture::CubeFaces, format,
                        GL_UNSIGNED_BYTE, bytes);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.Width(), rowCount, format, GL_UNSIGNED_BYTE, bytes);
    }
    if (texture.HasMipmaps()) glGenerateMipmap(TargetOf(texture));
}

}  // namespace

void PointAttribute(GLuint slot, GLint floats, std::size_t stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(slot, divisor);
}

void GpuObject::Release() {
    glDeleteTextures(1, &texture);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers);
    programs.clear();
    released = true;
}

GpuStore::~GpuStore() {
    for (const GpuHandle& object : objects) object->Release();
}

void GpuStore::ReleaseUnused() {
    std::erase_if(objects, [](const GpuHandle& object) {
        if (object.use_count() == 1) object->Release();
        return object->released;
    });
}

bool GpuStore::Renew(GpuHandle& handle) {
    if (handle && !handle->released) return false;
    handle = objects.emplace_back(std::make_shared<GpuObject>());
    return true;
}

bool GpuStore::Holds(const Texture& texture) const { return texture.gpu && !texture.gpu->released; }

std::uint64_t GpuStore::UploadOf(const Texture& texture) const {
    const bool isCurrent = Holds(texture) && texture.changedRows.begin == texture.changedRows.end;
    return isCurrent ? texture.gpu->upload : 0;
}

void GpuStore::UploadChanges() {
    // From the back, since each upload takes its texture off the list.
    std::vector<const Texture*>& changed = Texture::Changed();
    for (std::size_t i = changed.size(); i-- > 0;) {
        if (i < changed.size() && Holds(*changed[i])) Bind(*changed[i]);
    }
}

void GpuStore::Bind(const Texture& texture) {
    const bool isNew = Renew(texture.gpu);
    if (isNew) glGenTextures(1, &texture.gpu->texture);
    glBindTexture(TargetOf(texture), texture.gpu->texture);

    const Texture::Rows rows = isNew ? Texture::Rows{0, texture.Height()} : texture.changedRows;
    if (rows.begin == rows.end) return;

    if (isNew) Allocate(texture);
    Upload(texture, rows.begin, rows.end - rows.begin, texture.BytesFrom(rows.begin).data());
    texture.OnUploaded();
    texture.gpu->upload = ++uploads;
}

void GpuStore::Bind(const Mesh& mesh) {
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
    return programs.emplace_back(shader, options);
}
