#pragma once

#include <map>
#include <span>

#include "engine/render/effect.h"
#include "engine/render/environment.h"
#include "engine/render/gpu_geometry.h"

namespace kv {

/// A mesh as it is to be drawn once.
struct MeshDraw {
    const MeshPtr* mesh;
    Mat4 matrix;
    Material material;
    std::vector<Mat4> bones;  ///< empty for a rigid mesh
    Detail detail = Detail::Near;
    float distance = 0;  ///< from the camera, metres

    bool IsSeeThrough() const { return material.color.a < 1 || (*mesh)->HasSeeThroughShapes(); }
    bool ShowsPattern() const { return kv::ShowsPattern((*mesh)->HasPatternedShapes(), material); }
};

/// The shaders and draw calls that pictures and icons are both made of. The caller chooses the target, the order and
/// the depth, stencil and blending state.
class ScenePainter {
public:
    /// The texture unit on which surfaces look for the sun's shadow map.
    static constexpr int kShadowUnit = 3;

    /// The one painter; needs a GL context.
    static ScenePainter& Get();

    /// Sets the point of view and the light for what follows, and the state for solid surfaces. A zero
    /// `toShadowMap` means that there are no shadows.
    void Begin(const View& view, const Environment& environment, const Mat4& toShadowMap = Mat4(0));

    /// Neighbours in the list that have the same rigid mesh share a draw call.
    void Surfaces(std::span<const MeshDraw> draws);
    /// In their materials' colours, unlit, and swollen by `rim` metres.
    void Silhouettes(std::span<const MeshDraw> draws, float rim = 0);
    /// Geometry that is already in world space and painted. The first `plainIndices` indices show no pattern.
    void Merged(const GpuGeometry& geometry, int plainIndices = 0);
    void MergedDepth(const GpuGeometry& geometry);
    /// Fills whatever has not been drawn on.
    void Sky();
    void Effects(const EffectBatch& batch);

private:
    enum class Shading { Surface, Flat, Depth, Sky, Effect };
    enum class Placing { Merged, Instanced, Jointed };
    struct Program {
        GLuint name = 0;
        GLint bones = -1;
    };

    ScenePainter();
    /// A surface without a pattern skips working one out, which is a good part of the cost of a pixel.
    const Program& Use(Shading shading, Placing placing, bool patterned = false);
    void Instances(Shading shading, std::span<const MeshDraw> draws, std::optional<float> rim);

    std::map<std::tuple<Shading, Placing, bool>, Program> m_programs;
    GLuint m_uniforms = 0, m_instances = 0;
    GLuint m_effectArray = 0, m_effectCorners = 0, m_effectIndices = 0;
    size_t m_effectQuadRoom = 0;
    GpuGeometry m_sky;
};

}  // namespace kv
