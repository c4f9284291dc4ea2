#include "engine/render/shadows.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/queries.h"
#include "engine/render/mesh_builder.h"

namespace kv {
namespace {

constexpr int kMapSize = 2048;
/// Metres: half the map's width and depth, how far ahead of the camera its middle is, and how far that may stray.
constexpr float kMapReach = 56, kMapDepth = 70, kFocusAhead = 22, kFocusSlack = 12;

constexpr Color kDropShadowColor{0.08f, 0.07f, 0.25f, 0.34f};
/// Metres: how far above its object a shadow starts, how far below the ground it ends, and from how far it is seen.
constexpr float kDropStart = 0.35f, kDropOvershoot = 0.45f, kDropDistance = 70;

}  // namespace

SunShadow& SunShadow::Get() {
    static auto* shadow = new SunShadow;  // lasts as long as the context
    return *shadow;
}

SunShadow::SunShadow() {
    glGenTextures(1, &m_texture);
    glActiveTexture(GL_TEXTURE0 + ScenePainter::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kMapSize, kMapSize);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_texture, 0);
}

Mat4 SunShadow::Update(const View& view, const Environment& environment, MergedScenery& scenery) {
    const Vec3 ahead = view.position + view.forward * kFocusAhead;
    if (Distance(ahead, m_focus) > kFocusSlack) m_focus = ahead;
    // Moving by whole texels keeps the edges of shadows from jumping when the map is redrawn.
    constexpr float kTexel = kMapReach * 2 / kMapSize;
    const Quat toLight = Inverse(LookRotation(environment.sunDirection));
    const Vec3 middle = glm::round(toLight * m_focus / kTexel) * kTexel;
    const View sun(glm::orthoLH_NO(-kMapReach, kMapReach, -kMapReach, kMapReach, -kMapDepth, kMapDepth) *
                   Compose(-middle, toLight, Vec3(1)));

    std::vector<MergedScenery::Cell*> casters;
    uint64_t signature = 0;
    for (auto& [key, cell] : scenery.Cells()) {
        if (!cell.CastsShadow() || !sun.Sees(cell.GetBounds())) continue;
        casters.push_back(&cell);
        signature += cell.Signature();
    }
    if (signature != m_drawnSignature || sun.viewProjection != m_drawnMatrix) {
        m_drawnSignature = signature;
        m_drawnMatrix = sun.viewProjection;
        ScenePainter& painter = ScenePainter::Get();
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glViewport(0, 0, kMapSize, kMapSize);
        painter.Begin(sun, environment);
        glClear(GL_DEPTH_BUFFER_BIT);
        glCullFace(GL_FRONT);  // only far sides cast, so a lit surface never shadows itself
        for (MergedScenery::Cell* cell : casters) {
            if (const GpuGeometry* geometry = cell->ShadowCasters(sun)) painter.MergedDepth(*geometry);
        }
    }
    return Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * sun.viewProjection;
}

// Each shadow is a column down to the ground. The stencil marks the surfaces inside it, so the shadow wraps over
// steps and ends at a platform's edge.
void PaintDropShadows(const View& view) {
    static const MeshPtr column = [] {
        MeshBuilder builder;
        builder.Cylinder(1, 1, kWhite).Bevel(0).Sides(18).At({0, -0.5f, 0});
        return builder.Build();
    }();
    std::vector<MeshDraw> columns;
    for (const DropShadow* shadow : TheSystem<DrawLists>().dropShadows) {
        const Pose pose = shadow->Self().DrawPose();
        if (Distance(pose.position, view.position) > kDropDistance) continue;
        const Vec3 up = pose.rotation * kUp, top = pose.position + up * kDropStart;
        const std::optional<physics::Hit> ground = physics::CastRay(top, -up, shadow->m_reach);
        // With nothing under its middle it may still be standing on an edge.
        const float height = ground ? ground->distance : kDropStart;
        const float radius =
            shadow->m_radius * shadow->Self().WorldScale().x * Lerp(1.f, 0.7f, InverseLerp(0, 5, height));
        const Vec3 start = top - up * std::max(0.f, height - 2);
        const Vec3 size{radius, std::min(height, 2.f) + kDropOvershoot, radius};
        const Mat4 matrix = Compose(start, pose.rotation, size);
        if (view.Sees(Transformed(column->LocalBounds(), matrix)))
            columns.push_back({&column, matrix, {.color = kDropShadowColor}});
    }
    if (columns.empty()) return;

    ScenePainter& painter = ScenePainter::Get();
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 0, 0xff);
    glStencilOpSeparate(GL_BACK, GL_KEEP, GL_INCR_WRAP, GL_KEEP);
    glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_DECR_WRAP, GL_KEEP);
    painter.Silhouettes(columns);

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glStencilFunc(GL_NOTEQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_ZERO, GL_ZERO);
    painter.Silhouettes(columns);

    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace kv
