#pragma once

#include "engine/render/merged_scenery.h"
#include "engine/render/scene_painter.h"

namespace kv {

/// The shadows that resting scenery casts near the camera. The map is redrawn only when the camera has gone some way
/// or the scenery has changed.
class SunShadow {
public:
    /// The one map, bound where the surface shader looks for it; needs a GL context.
    static SunShadow& Get();

    /// Returns the matrix from the world to the map. May leave the map's framebuffer bound.
    Mat4 Update(const View& view, const Environment& environment, MergedScenery& scenery);

private:
    SunShadow();

    GLuint m_texture = 0, m_framebuffer = 0;
    Vec3 m_focus{0};
    Mat4 m_drawnMatrix{0};
    uint64_t m_drawnSignature = 0;
};

/// Darkens what has been drawn so far under every `DropShadow`.
void PaintDropShadows(const View& view);

}  // namespace kv
