#pragma once

#include <optional>

#include "engine/render/gl.h"
#include "engine/render/image.h"

namespace kv {

/// A picture to draw into.
class RenderTarget {
public:
    enum class Kind {
        Scene,  ///< anti-aliased, with depth and stencil
        Flat,   ///< colour only; can be read back
    };

    RenderTarget(Kind kind, IVec2 size, GLenum format = GL_RGBA8);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Makes `target` anew unless it is already as wanted.
    static RenderTarget& Fit(std::optional<RenderTarget>& target, Kind kind, IVec2 size, GLenum format = GL_RGBA8);

    GLuint Framebuffer() const { return m_framebuffer; }
    /// Binds it and sets the viewport.
    void Bind() const;
    /// Leaves `framebuffer` bound.
    void CopyTo(GLuint framebuffer) const;
    Image::Pixels Read() const;

private:
    IVec2 m_size;
    GLenum m_format;
    GLuint m_framebuffer = 0;
    GLuint m_renderbuffers[2] = {};
};

}  // namespace kv
