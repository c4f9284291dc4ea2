/*
 * Uploads vertices and indices to GL and draws them. `Of` keeps a table with up to two uploads a
 * mesh, one for each detail, made when first asked for; `FreeUnused` drops them once the mesh has
 * died. Every vertex array remembers its own index buffer and attributes, so a `Bind` is enough to
 * draw.
 */
#include "engine/render/gpu_geometry.h"

#include <unordered_map>

namespace kv {
namespace {

struct Uploaded {
    std::weak_ptr<const Mesh> mesh;  // also keeps the address from being reused
    std::array<std::optional<GpuGeometry>, 2> byDetail;
};

// Never destroyed: at exit there may be no context left to free the buffers in.
std::unordered_map<const Mesh*, Uploaded>& UploadedMeshes() {
    static auto* meshes = new std::unordered_map<const Mesh*, Uploaded>;
    return *meshes;
}

}  // namespace

GpuGeometry::GpuGeometry(const Geometry& geometry) {
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(2, m_buffers);
    // Must come first: the index buffer and the attributes set below are recorded in whichever
    // vertex array is bound.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, geometry.vertices.size() * sizeof(Vertex), geometry.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    SetIndices(geometry.indices);
    PointAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(1, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
    // Normalised bytes arrive scaled, so 127 becomes 1.0. The pattern below is not normalised, and
    // a 3 arrives as 3.0.
    PointAttribute(2, 4, GL_BYTE, true, sizeof(Vertex), offsetof(Vertex, normal));
    PointAttribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
    PointAttribute(4, 4, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, pattern));
}

GpuGeometry::~GpuGeometry() {
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteBuffers(2, m_buffers);
}

// The reference stays good while other meshes are added, since the map does not move its elements.
// It ends when `FreeUnused` finds the mesh gone.
const GpuGeometry& GpuGeometry::Of(const MeshPtr& mesh, Detail detail) {
    Uploaded& uploaded = UploadedMeshes()[mesh.get()];
    std::optional<GpuGeometry>& geometry = uploaded.byDetail[int(detail)];
    if (!geometry) {
        uploaded.mesh = mesh;
        geometry.emplace(mesh->GetGeometry(detail));
    }
    return *geometry;
}

void GpuGeometry::FreeUnused() {
    // Erasing runs the destructor, which deletes GL objects, so the context must be current.
    std::erase_if(UploadedMeshes(), [](const auto& entry) { return entry.second.mesh.expired(); });
}

void GpuGeometry::SetIndices(std::span<const uint32_t> indices) {
    // Without this the indices would land in the buffer of whatever geometry was bound last.
    Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
    m_indexCount = GLsizei(indices.size());
}

void GpuGeometry::Draw(int instances) const {
    Bind();
    glDrawElementsInstanced(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_INT, nullptr, instances);
    gl::CountDrawCall();
}

void GpuGeometry::DrawPart(int first, int count) const {
    if (count <= 0) return;
    Bind();
    // GL takes the start as a byte offset: a `first` of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(size_t(first) * sizeof(uint32_t)));
    gl::CountDrawCall();
}

void PointAttribute(GLuint index, int components, GLenum type, bool normalised, size_t stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, type, normalised, GLsizei(stride), reinterpret_cast<void*>(offset));
}

}  // namespace kv
