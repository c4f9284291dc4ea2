/*
 * Photographs models into images. `RenderIcon` only stores a maker; when the pixels are wanted, it
 * gathers the mesh draws, and `Photograph` fits a camera to their points, paints them off screen
 * and reads the result back. This can happen in the middle of other drawing, so the caller's GL
 * state is saved first and put back at the end.
 */
#include "engine/render/icon.h"

#include "engine/core/scenes.h"
#include "engine/platform/window.h"
#include "engine/render/render_target.h"
#include "engine/render/shadows.h"

namespace kv {
namespace {

constexpr float kFieldOfView = 24, kMargin = 1.09f;
constexpr Color kRimColor{0.14f, 0.12f, 0.24f, 1};
constexpr float kRimShare = 0.03f;  ///< of half the picture's height

/// Puts back, when it goes out of scope, the state that whoever asked for the icon was drawing with.
class SavedGlState {
public:
    SavedGlState() {
        for (size_t i = 0; i < std::size(kSwitches); ++i) m_switches[i] = glIsEnabled(kSwitches[i]);
        glGetIntegerv(GL_VIEWPORT, m_viewport);
    }
    ~SavedGlState() {
        for (size_t i = 0; i < std::size(kSwitches); ++i) gl::Set(kSwitches[i], m_switches[i]);
        glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glUseProgram(m_program);
        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_arrayBuffer);
        glDepthMask(m_depthMask != 0);
    }

private:
    static constexpr GLenum kSwitches[] = {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST};

    static GLint Read(GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return value;
    }

    bool m_switches[std::size(kSwitches)];
    GLint m_viewport[4];
    // Read as the object is built, before the constructor's body, and so before any drawing can
    // change them.
    GLint m_framebuffer = Read(GL_FRAMEBUFFER_BINDING), m_program = Read(GL_CURRENT_PROGRAM);
    GLint m_vertexArray = Read(GL_VERTEX_ARRAY_BINDING), m_arrayBuffer = Read(GL_ARRAY_BUFFER_BINDING);
    GLint m_depthMask = Read(GL_DEPTH_WRITEMASK);
};

void Collect(const Object& object, std::vector<MeshDraw>& draws) {
    // Asks for the object's own switch, because the whole copy hangs below an inactive studio and
    // nothing in it counts as active. A part switched off hides its children too.
    if (!object.IsActiveSelf()) return;
    if (const auto* view = object.Find<MeshView>(); view && view->IsEnabled() && view->m_mesh)
        draws.push_back({&view->m_mesh, object.WorldMatrix(), view->m_material, view->BoneMatrices()});
    for (const Object* child : object.Children()) Collect(*child, draws);
}

/// The points that must be in the picture, as the camera is turned.
std::vector<Vec3> PointsToFit(const std::vector<MeshDraw>& draws, const IconFraming& framing, Quat toCamera) {
    std::vector<Vec3> points;
    if (framing.focus) {
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of `corner` choose min or max on each axis: 5 is binary 101 and gives (1,
            // 0, 1).
            const Vec3 share(corner & 1, corner >> 1 & 1, corner >> 2);
            points.push_back(toCamera * (framing.focus->min + framing.focus->Size() * share));
        }
        return points;
    }
    for (const MeshDraw& draw : draws) {
        for (const Vertex& vertex : (*draw.mesh)->GetGeometry(Detail::Near).vertices) {
            // A bone's matrix takes the place of the object's own. A mesh without bones has an
            // empty list, so each vertex falls back to `draw.matrix`.
            const Mat4& matrix = vertex.bone < draw.bones.size() ? draw.bones[vertex.bone] : draw.matrix;
            points.push_back(toCamera * Vec3(matrix * Vec4(vertex.position, 1)));
        }
    }
    return points;
}

Image::Pixels Photograph(std::vector<MeshDraw> draws, const IconFraming& framing) {
    // Comes before `SavedGlState`, which needs a context to read from.
    Window::OpenOffscreen();
    const SavedGlState saved;
    const Quat rotation = Euler(framing.pitch, 180 + framing.yaw, 0);
    const std::vector<Vec3> points = PointsToFit(draws, framing, Inverse(rotation));
    // Starts from a real point, since an empty box at the origin would pull the origin into the
    // picture.
    Bounds bounds = points.empty() ? Bounds{} : Bounds{points[0], points[0]};
    for (const Vec3& point : points) bounds.Include(point);
    const float aspect = float(framing.size.x) / float(framing.size.y), slope = std::tan(Radians(kFieldOfView / 2));
    float distance = 0.1f;
    for (const Vec3& point : points) {
        const Vec3 offset = point - bounds.Center();
        // A point fits when its height times the margin is at most `slope` times its depth,
        // `distance + offset.z`. With a slope of 0.213, a point 1 up in a square picture needs
        // 5.13, or 5.63 if it lies 0.5 nearer the camera. The furthest demand wins.
        distance =
            std::max(distance, std::max(std::abs(offset.x) / aspect, std::abs(offset.y)) * kMargin / slope - offset.z);
    }
    distance /= framing.zoom;
    const View view({rotation * (bounds.Center() - kForward * distance), rotation}, kFieldOfView, aspect, distance / 20,
                    distance * 20);

    // A studio: the sun stands behind the photographer's shoulder, and there is no fog.
    Environment light = framing.sky.value_or(Environment{});
    light.sunDirection = rotation * Vec3(0.45f, -0.6f, 0.65f);
    // Fog starts at the view's far limit, so none of it reaches the model.
    light.fogStart = distance * 20;
    light.fogEnd = distance * 40;

    SunShadow::Get();  // the surface shader needs a map bound, even to ignore it
    ScenePainter& painter = ScenePainter::Get();
    const RenderTarget scene(RenderTarget::Kind::Scene, framing.size), flat(RenderTarget::Kind::Flat, framing.size);
    scene.Bind();
    painter.Begin(view, light);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Solid draws move to the front in their old order, and `seeThrough` is the rest. These are
    // painted last, to blend over what is already there.
    const auto seeThrough = std::ranges::stable_partition(draws, std::not_fn(&MeshDraw::IsSeeThrough));
    // A copy, as the rim below overwrites the colours.
    std::vector<MeshDraw> solid(draws.begin(), seeThrough.begin());
    painter.Surfaces(solid);
    if (framing.sky) {
        painter.Sky();
    } else {
        for (MeshDraw& draw : solid) draw.material.color = kRimColor;
        // Pushed to the back, the rim shows round the whole model and not round each of its parts.
        glDepthRangef(0.9999f, 0.9999f);
        // `distance * slope` is half the picture's height at the model's centre, so the rim has
        // the same share at any model size: about 3 pixels of 192.
        painter.Silhouettes(solid, distance * slope * kRimShare);
        // `SavedGlState` does not cover the depth range. Left as it was, the see-through parts
        // would also be pushed to the back, behind the solid ones.
        glDepthRangef(0, 1);
    }
    glEnable(GL_BLEND);
    painter.Surfaces(seeThrough);
    scene.CopyTo(flat.Framebuffer());
    return flat.Read();
}

}  // namespace

Sprite RenderIcon(Prefab model, const IconFraming& framing) {
    return std::make_shared<Image>(framing.size, [model = std::move(model), framing] {
        Object& studio = Scenes::KeptRoot().AddChild("Icon studio");
        // Switched off before `Spawn`, so the copy is never active, not even for a moment.
        studio.SetActive(false);
        // The studio is still used after this, which relies on `Destroy` taking effect later. The
        // draws point at meshes held by the copy, so it has to last until `Photograph` returns.
        studio.Destroy();
        std::vector<MeshDraw> draws;
        Collect(studio.Spawn(model), draws);
        return Photograph(std::move(draws), framing);
    });
}

Sprite RenderIcon(MeshPtr mesh, const IconFraming& framing, const Material& material) {
    return std::make_shared<Image>(framing.size, [mesh = std::move(mesh), framing, material] {
        // `&mesh` points at the lambda's own copy, which the image keeps alive.
        return Photograph({{&mesh, Mat4(1), material}}, framing);
    });
}

}  // namespace kv
