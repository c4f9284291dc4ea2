#include "engine/render/render_target.h"

namespace kv {

RenderTarget::RenderTarget(Kind kind, IVec2 size, GLenum format) : m_size(size), m_format(format) {
    constexpr int kSamples = 4;
    glGenFramebuffers(1, &m_framebuffer);
    glGenRenderbuffers(2, m_renderbuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    const auto attach = [&](GLuint buffer, GLenum bufferFormat, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kind == Kind::Scene ? kSamples : 0, bufferFormat, size.x,
                                         size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(m_renderbuffers[0], format, GL_COLOR_ATTACHMENT0);
    if (kind == Kind::Scene) attach(m_renderbuffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(2, m_renderbuffers);
}

RenderTarget& RenderTarget::Fit(std::optional<RenderTarget>& target, Kind kind, IVec2 size, GLenum format) {
    if (!target || target->m_size != size || target->m_format != format) target.emplace(kind, size, format);
    return *target;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_size.x, m_size.y);
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

Image::Pixels RenderTarget::Read() const {
    const int row = m_size.x * 4;
    Image::Pixels pixels(size_t(row) * m_size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int y = 0; y < m_size.y / 2; ++y)
        std::swap_ranges(&pixels[y * row], &pixels[(y + 1) * row], pixels.end() - (y + 1) * row);
    return pixels;
}

}  // namespace kv
