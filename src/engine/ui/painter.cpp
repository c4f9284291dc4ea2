/*
 * Draws a whole draw list with one vertex upload and one GL draw call per batch. One fragment
 * shader source is compiled into several programs that differ in the defines put before it, and a
 * batch picks its program by its shading. A single painter, built for the first list that is not
 * empty, owns the programs, the vertex buffer and the glyph atlas texture. Changed atlas rows and
 * the vertices must be uploaded before the batches are drawn, and these go out in list order, so
 * later ones land on top.
 */
#include "engine/ui/painter.h"

#include <cstddef>
#include <string>

#include "engine/render/gl.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/font.h"

namespace kv::ui {
namespace {

using Shading = DrawList::Shading;
using Vertex = DrawList::Vertex;

// The flat outputs come from one vertex of each triangle, so shape, softness and line must agree
// at all three corners. The fill is interpolated and may differ.
constexpr const char* kVertexShader = R"(
uniform mat4 uToClipSpace;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aLocalAndUv;
layout(location = 2) in vec4 aShape;
layout(location = 3) in float aSoftness;
layout(location = 4) in vec4 aFill;
layout(location = 5) in vec4 aLine;
out vec4 vLocalAndUv;
out vec4 vFill;
flat out vec4 vShape;
flat out float vSoftness;
flat out vec4 vLine;
void main() {
    gl_Position = uToClipSpace * vec4(aPosition, 1.0);
    vLocalAndUv = aLocalAndUv;
    vFill = aFill;
    vShape = aShape;
    vSoftness = aSoftness;
    vLine = aLine;
})";

// `outside` is the signed distance to a rounded box: with half size (50, 20) and radius 10, the
// point (50, 0) gives corner (10, -10) and distance 0, the centre gives -20. The edge blends over
// one pixel or over the softness, whichever is wider. A negative radius marks a glyph, whose
// distance is read from the atlas instead, where 0.5 is the edge of the ink. Coverage scales all
// four channels, not just alpha.
constexpr const char* kFragmentShader = R"(
uniform sampler2D uTexture;
in vec4 vLocalAndUv;
in vec4 vFill;
flat in vec4 vShape;
flat in float vSoftness;
flat in vec4 vLine;
out vec4 oColor;
void main() {
    oColor = vFill;
#ifndef FLAT
    vec2 corner = abs(vLocalAndUv.xy) - vShape.xy + vShape.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
    float sharpness = 1.0 / max(length(dFdx(vLocalAndUv.xy)), vSoftness + 1e-6);
#ifdef PICTURE
    oColor *= texture(uTexture, vLocalAndUv.zw);
#endif
    if (vShape.w > 0.0) oColor = mix(oColor, vLine, clamp((outside + vShape.w) * sharpness + 0.5, 0.0, 1.0));
#ifdef GLYPHS
    float fromInk = (0.5 - textureLod(uTexture, vLocalAndUv.zw, 0.0).r) * FIELD_WIDTH;
    if (vShape.z < 0.0) {
        outside = fromInk - vShape.w;
        // Far text must fade out within its field, or its quads would show.
        sharpness = max(sharpness, 1.0 / (FIELD_WIDTH - 2.0 * vShape.w));
    }
#endif
    oColor *= clamp(0.5 - outside * sharpness, 0.0, 1.0);
#endif
})";

class Painter {
public:
    // Every shading needs its program here, since Paint sets the matrix in each slot of m_programs
    // and a batch indexes it unchecked.
    Painter() {
        BuildProgram(Shading::Flat, "#define FLAT\n");
        BuildProgram(Shading::Shapes, "");
        // The spread counts on both sides of the ink's edge, hence the doubling. The ".0" makes it
        // a float literal, as GLSL ES does not convert integers.
        BuildProgram(Shading::ShapesAndGlyphs,
                     "#define GLYPHS\n#define FIELD_WIDTH " + std::to_string(2 * Font::kSpread) + ".0\n");
        BuildProgram(Shading::Picture, "#define PICTURE\n");
        DescribeVertices();
        CreateAtlas();
    }

    void Paint(const DrawList& list, const Mat4& toClipSpace) {
        // The sampler uniform is left at its default of 0, so textures have to be bound to unit 0.
        glActiveTexture(GL_TEXTURE0);
        UploadNewGlyphs();
        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.Vertices().size_bytes()), list.Vertices().data(), GL_STREAM_DRAW);
        // A uniform belongs to its program, so the matrix has to be set in each of them.
        for (const Program& program : m_programs) {
            glUseProgram(program.id);
            glUniformMatrix4fv(program.toClipSpace, 1, GL_FALSE, &toClipSpace[0][0]);
        }
        for (const DrawList::Batch& batch : list.Batches()) {
            Clip(batch.clip);
            glUseProgram(m_programs[int(batch.shading)].id);
            // A batch without an image samples the glyph atlas. Binding per batch also undoes
            // whatever the previous one bound.
            glBindTexture(GL_TEXTURE_2D, batch.image ? gl::TextureOf(*batch.image) : m_atlas);
            glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
            gl::CountDrawCall();
        }
        // An empty rectangle switches the scissor test off, which would otherwise cut whatever is
        // drawn next.
        Clip({});
        glBindVertexArray(0);
    }

private:
    struct Program {
        GLuint id = 0;
        GLint toClipSpace = 0;
    };

    void BuildProgram(Shading shading, const std::string& defines) {
        const GLuint id = gl::BuildProgram(kVertexShader, (defines + kFragmentShader).c_str());
        m_programs[int(shading)] = {id, glGetUniformLocation(id, "uToClipSpace")};
    }

    void DescribeVertices() {
        glGenVertexArrays(1, &m_vertexArray);
        glGenBuffers(1, &m_buffer);
        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        GLuint location = 0;
        // Locations count up with each call, so the calls below must keep the order of the
        // shader's layout locations. Types other than float are normalized: a byte of 255 arrives
        // as 1.0.
        const auto describe = [&](int count, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex),
                                  reinterpret_cast<const void*>(offset));
        };
        describe(3, GL_FLOAT, offsetof(Vertex, position));
        // Four floats are read from here, so the texture coordinates must directly follow `local`
        // in the vertex.
        describe(4, GL_FLOAT, offsetof(Vertex, local));
        describe(4, GL_FLOAT, offsetof(Vertex, shape));
        describe(1, GL_FLOAT, offsetof(Vertex, softness));
        describe(4, GL_UNSIGNED_BYTE, offsetof(Vertex, fill));
        describe(4, GL_UNSIGNED_BYTE, offsetof(Vertex, line));
    }

    void CreateAtlas() {
        glGenTextures(1, &m_atlas);
        glBindTexture(GL_TEXTURE_2D, m_atlas);
        // The storage is immutable: its size is fixed from here on, and glyphs arrive through
        // glTexSubImage2D.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Font::kAtlasSize, Font::kAtlasSize);
        for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
        for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }

    void UploadNewGlyphs() const {
        const auto [from, to] = Font::Get().TakeChangedRows();
        if (from >= to) return;
        glBindTexture(GL_TEXTURE_2D, m_atlas);
        // Uploads full rows from `from` up to but not including `to`. A pixel is one byte, so row
        // 3 starts at byte 3 * kAtlasSize.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, Font::kAtlasSize, to - from, GL_RED, GL_UNSIGNED_BYTE,
                        &Font::Get().AtlasPixels()[std::size_t(from) * Font::kAtlasSize]);
    }

    static void Clip(const Rect& clip) {
        if (clip.IsEmpty()) return glDisable(GL_SCISSOR_TEST);
        // Rounds the corners and not the size, so that clips sharing an edge still meet: 10.4 to
        // 20.6 becomes 10 to 21, 11 pixels wide.
        const glm::ivec2 min = glm::round(clip.min);
        const glm::ivec2 max = glm::round(clip.max);
        glEnable(GL_SCISSOR_TEST);
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    }

    Program m_programs[int(Shading::Count)];
    GLuint m_vertexArray = 0, m_buffer = 0, m_atlas = 0;
};

}  // namespace

void Paint(const DrawList& list, const Mat4& toClipSpace) {
    if (list.Batches().empty()) return;
    // Built at the first use, because its constructor already calls GL and needs a current
    // context.
    static Painter painter;
    painter.Paint(list, toClipSpace);
}

}  // namespace kv::ui
