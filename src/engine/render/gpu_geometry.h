#pragma once

#include <span>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace kv {

/// Triangles in GL buffers. Attributes 0 to 4 are the fields of `Vertex`.
class GpuGeometry {
public:
    explicit GpuGeometry(const Geometry& geometry);
    ~GpuGeometry();
    GpuGeometry(const GpuGeometry&) = delete;
    GpuGeometry& operator=(const GpuGeometry&) = delete;

    /// A mesh's own copy, uploaded on first use.
    static const GpuGeometry& Of(const MeshPtr& mesh, Detail detail);
    /// Frees the copies whose meshes are gone.
    static void FreeUnused();

    /// Replaces the list of triangles and keeps the vertices.
    void SetIndices(std::span<const uint32_t> indices);
    int TriangleCount() const { return m_indexCount / 3; }
    void Bind() const { glBindVertexArray(m_vertexArray); }
    void Draw(int instances = 1) const;
    /// Draws `count` indices from `first` on.
    void DrawPart(int first, int count) const;
    int IndexCount() const { return m_indexCount; }

private:
    GLuint m_vertexArray = 0;
    GLuint m_buffers[2] = {};
    GLsizei m_indexCount = 0;
};

/// Points an attribute at a field of the records in the bound array buffer.
void PointAttribute(GLuint index, int components, GLenum type, bool normalised, size_t stride, size_t offset);

}  // namespace kv
