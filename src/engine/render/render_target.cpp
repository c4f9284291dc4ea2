/*
 * Draws pictures off screen, into a framebuffer whose attachments depend on the kind given at
 * construction. Fit makes or reuses a target, Bind sends drawing into it, and CopyTo or Read takes
 * the finished picture out. A smoothed target has two framebuffers: Bind selects the first,
 * SmoothEdges filters its picture into the second and leaves that one bound, and CopyTo reads the
 * second.
 */
#include "engine/render/render_target.h"

#include "engine/render/shaders.h"

namespace kv {
namespace {

GLuint ColorTexture(IVec2 size, GLenum format) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    // The edge shader looks up points between pixels and relies on this filter to mix them.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    // Lookups just past the border must repeat the edge pixel, not wrap round to the opposite
    // side.
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

}  // namespace

RenderTarget::RenderTarget(Kind kind, IVec2 size, GLenum format) : m_size(size), m_format(format), m_kind(kind) {
    constexpr int kSamples = 4;
    glGenFramebuffers(1, &m_framebuffer);
    glGenRenderbuffers(2, m_renderbuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    const auto attach = [&](GLuint buffer, GLenum bufferFormat, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // A sample count of 0 gives ordinary storage, so one call serves every kind.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kind == Kind::Scene ? kSamples : 0, bufferFormat, size.x,
                                         size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (kind != Kind::Smoothed) {
        attach(m_renderbuffers[0], format, GL_COLOR_ATTACHMENT0);
        if (kind == Kind::Scene) attach(m_renderbuffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
        return;
    }
    // The colour has to be a texture here because SmoothEdges samples it; the first renderbuffer
    // gets no storage.
    for (GLuint& texture : m_textures) texture = ColorTexture(size, format);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_textures[0], 0);
    attach(m_renderbuffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    glGenFramebuffers(1, &m_smoothedFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_smoothedFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_textures[1], 0);
    // Both framebuffers share one depth and stencil buffer, so what is drawn after smoothing is
    // still hidden by what was drawn before.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_renderbuffers[1]);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(2, m_renderbuffers);
    if (m_kind == Kind::Smoothed) {
        glDeleteFramebuffers(1, &m_smoothedFramebuffer);
        glDeleteTextures(2, m_textures);
    }
}

void RenderTarget::SmoothEdges() const {
    if (m_kind != Kind::Smoothed) return;
    // A sampler's unit is part of the program's state, so setting it once is enough.
    static const GLuint program = [] {
        const GLuint built = gl::BuildProgram(shaders::kEdgeVertex, shaders::kEdgeFragment);
        glUseProgram(built);
        glUniform1i(glGetUniformLocation(built, "picture"), 0);
        return built;
    }();
    // The vertex shader makes its corners from gl_VertexID. An array of its own keeps the draw
    // from depending on whichever one was bound before.
    static const GLuint noAttributes = [] {
        GLuint array = 0;
        glGenVertexArrays(1, &array);
        return array;
    }();
    GLboolean blending = GL_FALSE, depthTest = GL_FALSE, stencilTest = GL_FALSE;
    glGetBooleanv(GL_BLEND, &blending);
    glGetBooleanv(GL_DEPTH_TEST, &depthTest);
    glGetBooleanv(GL_STENCIL_TEST, &stencilTest);
    // With their tests off, depth and stencil are not written either, so the shared buffer
    // survives for later drawing.
    for (const GLenum off : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST}) glDisable(off);

    glBindFramebuffer(GL_FRAMEBUFFER, m_smoothedFramebuffer);
    glViewport(0, 0, m_size.x, m_size.y);
    glUseProgram(program);
    glBindVertexArray(noAttributes);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_textures[0]);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    gl::CountDrawCall();
    glBindTexture(GL_TEXTURE_2D, 0);

    gl::Set(GL_BLEND, blending);
    gl::Set(GL_DEPTH_TEST, depthTest);
    gl::Set(GL_STENCIL_TEST, stencilTest);
}

RenderTarget& RenderTarget::Fit(std::optional<RenderTarget>& target, Kind kind, IVec2 size, GLenum format) {
    // The old target is destroyed before the new one is built in its place, so a framebuffer name
    // taken from it earlier is no longer valid.
    if (!target || target->m_size != size || target->m_format != format) target.emplace(kind, size, format);
    return *target;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_size.x, m_size.y);
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_kind == Kind::Smoothed ? m_smoothedFramebuffer : m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Copying from a four-sample target also resolves it, which needs source and destination
    // rectangles of the same size.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

Image::Pixels RenderTarget::Read() const {
    const int row = m_size.x * 4;
    Image::Pixels pixels(size_t(row) * m_size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL returns the bottom row first, so rows trade places from the outside in. With 5 rows, 0
    // swaps with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < m_size.y / 2; ++y)
        std::swap_ranges(&pixels[y * row], &pixels[(y + 1) * row], pixels.end() - (y + 1) * row);
    return pixels;
}

}  // namespace kv
