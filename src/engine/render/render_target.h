#pragma once

#include <optional>

#include "engine/render/gl.h"
#include "engine/render/image.h"

namespace kv {

/// A picture to draw into.
class RenderTarget {
public:
    enum class Kind {
        Scene,     ///< anti-aliased by four samples a pixel, with depth and stencil
        Smoothed,  ///< one sample a pixel, with depth and stencil, anti-aliased afterwards by `SmoothEdges`
        Flat,      ///< colour only; can be read back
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
    /// Softens the edges of what is drawn so far. What is drawn afterwards, on the same depth and stencil, stays
    /// as sharp as it is drawn. Only for a smoothed target, once for each picture, before `CopyTo`.
    void SmoothEdges() const;
    /// Leaves `framebuffer` bound.
    void CopyTo(GLuint framebuffer) const;
    Image::Pixels Read() const;

private:
    IVec2 m_size;
    GLenum m_format;
    Kind m_kind;
    GLuint m_framebuffer = 0;
    GLuint m_renderbuffers[2] = {};
    // A smoothed target draws into the first texture, and smooths it into the second.
    GLuint m_textures[2] = {}, m_smoothedFramebuffer = 0;
};

}  // namespace kv
