/*
 * Takes one picture of the running engine, into the window or an offscreen target. `Draw` is the
 * common path: it picks the newest camera and sky, has a `ScenePicture` draw the world into a
 * smoothed target, copies that to the destination and lays the screen overlay on top.
 * `ScenePicture` first sorts what is visible into lists, then paints in a fixed order, solid
 * things before see-through ones. Targets and merged scenery are kept between pictures, and GL
 * state set by one step carries over into the next, so the steps cannot be reordered freely.
 */
#include "engine/render/drawing.h"

#include <stb_image_write.h>

#include "engine/animation/animator.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/render/screen.h"
#include "engine/render/shadows.h"
#include "engine/render/sky.h"

namespace kv::render {
namespace {

/// After this many triangles a software renderer is told to start on the pixels while we go on with vertices.
constexpr int kBusyCell = 4000;
constexpr float kOutlineDistance = 30;  ///< metres beyond which only outlines through walls are drawn

std::function<void(const View&)> worldOverlay;
std::function<void()> screenOverlay;
int lastDrawCalls = 0;

/// What is kept from one picture to the next.
struct Kept {
    // Empty until first fitted. `Capture` reads `offscreen` back after the drawing is done.
    std::optional<RenderTarget> scene, offscreen;
    MergedScenery scenery;
};

Kept& TheKept() {
    static auto* kept = new Kept;  // lasts as long as the context
    return *kept;
}

/// One picture of the 3D scene.
class ScenePicture {
public:
    ScenePicture(const View& view, const Environment& environment) : m_view(view), m_environment(environment) {}

    /// Edges are smoothed once the solid world and everything see-through is drawn; the sparks and labels over it
    /// are left sharp.
    void Draw(const RenderTarget& target) {
        MergedScenery& scenery = TheKept().scenery;
        // `Gather` returns the meshes to be drawn one by one; the merged rest is drawn from the
        // cells of `scenery`.
        SortLoose(scenery.Gather(TheSystem<DrawLists>().meshes));
        const EffectBatch effects = GatherEffects();
        const Mat4 toShadowMap = SunShadow::Get().Update(m_view, m_environment, scenery);

        target.Bind();
        m_painter.Begin(m_view, m_environment, toShadowMap);
        // The stencil has to start without marks, because outlines through walls treat a 1 as
        // already covered.
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        m_painter.Surfaces(m_rigid);
        DrawCells(scenery);
        PaintDropShadows(m_view);  // before the characters, who would otherwise shadow their own legs
        m_painter.Surfaces(m_jointed);
        DrawOutlines();
        m_painter.Sky();

        // From here on things blend over the solid world and are hidden by it, but write no depth
        // and so do not hide one another. The world overlay is promised this same state.
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        m_painter.Surfaces(m_seeThrough);
        glDisable(GL_CULL_FACE);
        DrawOutlinesThroughWalls();
        target.SmoothEdges();
        m_painter.Effects(effects);
        if (worldOverlay) worldOverlay(m_view);
    }

private:
    // Gives nothing for a mesh that is unset, too small for its distance, wholly beyond the fog or
    // out of view. The result points at the component's own mesh handle, so it must not outlive
    // the component.
    std::optional<MeshDraw> Describe(const MeshView& mesh) const {
        if (!mesh.m_mesh) return {};
        const Bounds bounds = mesh.WorldBounds();
        const float distance = m_view.DistanceTo(bounds);
        const float size = Length(mesh.m_mesh->LocalBounds().Size() * mesh.Self().WorldScale());
        // Zooming in counts as coming nearer: 40 metres at a zoom of 2 is judged like 20.
        const std::optional<Detail> detail = DetailAt(distance / m_view.zoom, size);
        if (!detail || distance > m_environment.fogEnd || !m_view.Sees(bounds)) return {};
        return MeshDraw{.mesh = &mesh.m_mesh,
                        .matrix = mesh.Self().DrawMatrix(),
                        .material = mesh.m_material,
                        .bones = mesh.BoneMatrices(),
                        .detail = *detail,
                        .distance = Distance(bounds.Center(), m_view.position)};
    }

    void SortLoose(const std::vector<const MeshView*>& meshes) {
        for (const MeshView* mesh : meshes) {
            // See-through is asked first, so a jointed mesh that is see-through still goes with
            // the blended ones.
            if (std::optional<MeshDraw> draw = Describe(*mesh))
                (draw->IsSeeThrough() ? m_seeThrough
                 : mesh->IsJointed()  ? m_jointed
                                      : m_rigid)
                    .push_back(std::move(*draw));
        }
        // Puts copies of one mesh at the same detail side by side.
        std::ranges::stable_sort(m_rigid, {},
                                 [](const MeshDraw& draw) { return std::pair(draw.mesh->get(), draw.detail); });
        // Nearest first, so that what lies behind fails the depth test.
        std::ranges::stable_sort(m_jointed, {}, &MeshDraw::distance);
        // Farthest first, because blending is only right when the nearer surface is laid over the
        // farther one.
        std::ranges::stable_sort(m_seeThrough, std::greater{}, &MeshDraw::distance);
    }

    /// Also makes the textures that are new, since taking an icon's picture would disturb this one.
    EffectBatch GatherEffects() const {
        EffectBatch batch(m_view);
        for (Effect* effect : TheSystem<DrawLists>().effects) effect->Paint(batch);
        for (const EffectBatch::Run& run : batch.Runs()) gl::TextureOf(*run.image);
        return batch;
    }

    /// Nearest first, so that what is hidden is never shaded.
    void DrawCells(MergedScenery& scenery) {
        std::vector<MergedScenery::Cell*> seen;
        for (auto& [key, cell] : scenery.Cells()) {
            if (m_view.Sees(cell.GetBounds())) seen.push_back(&cell);
        }
        // A quarter of the cell's diagonal is added to its distance, so a big cell does not come
        // first merely because its edge is near. A 40 metre diagonal at distance 0 counts as 10
        // and follows an 8 metre one at distance 5, which counts as 7.
        std::ranges::stable_sort(seen, {}, [&](const MergedScenery::Cell* cell) {
            return m_view.DistanceTo(cell->GetBounds()) + Length(cell->GetBounds().Size()) / 4;
        });
        for (MergedScenery::Cell* cell : seen) {
            const GpuGeometry* geometry = cell->SeenFrom(m_view, m_environment.fogEnd);
            if (!geometry) continue;
            m_painter.Merged(*geometry, cell->PlainIndices());
            if (geometry->TriangleCount() > kBusyCell) glFlush();
        }
    }

    std::vector<MeshDraw> Outlined(const Outline& outline) const {
        std::vector<MeshDraw> draws;
        if (outline.m_color.a <= 0) return draws;
        // Each mesh goes through `Describe` again, so an outline is culled by the same rules as
        // its mesh. Only the colour of this copy is changed, not the mesh's material.
        for (const Ref<MeshView>& mesh : outline.Self().FindAll<MeshView>(Search::Active)) {
            std::optional<MeshDraw> draw = mesh->IsRunning() ? Describe(*mesh) : std::nullopt;
            if (!draw || draw->IsSeeThrough()) continue;
            draw->material.color = outline.m_color;
            draws.push_back(std::move(*draw));
        }
        return draws;
    }

    /// The far sides of a swollen copy show only round the edge of the real thing.
    void DrawOutlines() {
        glCullFace(GL_FRONT);
        for (const Outline* outline : TheSystem<DrawLists>().outlines) {
            if (!outline->m_throughWalls && Distance(outline->Position(), m_view.position) < kOutlineDistance)
                m_painter.Silhouettes(Outlined(*outline), outline->m_width);
        }
        // The surfaces drawn next need their near sides back.
        glCullFace(GL_BACK);
    }

    void DrawOutlinesThroughWalls() {
        for (const Outline* outline : TheSystem<DrawLists>().outlines) {
            if (!outline->m_throughWalls) continue;
            // The first pass writes no colour and marks the figure's own shape with 1 in the
            // stencil. The second draws the widened shape where there is no mark yet, which leaves
            // just the rim. It marks its pixels as well, so overlapping parts do not blend twice,
            // and later outlines skip what earlier ones covered.
            const std::vector<MeshDraw> draws = Outlined(*outline);
            glDisable(GL_DEPTH_TEST);
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_NOTEQUAL, 1, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            m_painter.Silhouettes(draws);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            m_painter.Silhouettes(draws, outline->m_width);
        }
        glDisable(GL_STENCIL_TEST);
        glEnable(GL_DEPTH_TEST);
    }

    ScenePainter& m_painter = ScenePainter::Get();
    View m_view;
    Environment m_environment;
    std::vector<MeshDraw> m_rigid, m_jointed, m_seeThrough;
};

void Draw(GLuint framebuffer, GLenum format) {
    const IVec2 size = Screen::Size();
    const Sky* sky = TheSystem<DrawLists>().skies.Newest();
    const Environment environment = sky ? sky->m_environment : Environment{};
    // The result is dropped on purpose: it clears the count, so that the call at the end yields
    // this picture's draws alone.
    gl::TakeDrawCalls();
    gl::FreeUnusedTextures();
    GpuGeometry::FreeUnused();

    if (const Camera* camera = Camera::Main()) {
        // Must come before the scene is described, which is when bone matrices are read.
        Animator::PoseForPicture();
        const RenderTarget& scene = RenderTarget::Fit(TheKept().scene, RenderTarget::Kind::Smoothed, size, format);
        ScenePicture(camera->CurrentView(), environment).Draw(scene);
        // A scissor left on would clip the copy, just as it would clip the clear in the other
        // branch.
        glDisable(GL_SCISSOR_TEST);
        scene.CopyTo(framebuffer);
    } else {
        // Without a camera the picture is a plain fill, so the screen overlay still has a
        // background.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(environment.zenith.r, environment.zenith.g, environment.zenith.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours arrive already multiplied by their alpha: half-opaque white is 0.5 in all four
    // channels and gives 0.5 over black.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (screenOverlay) screenOverlay();
    lastDrawCalls = gl::TakeDrawCalls();
}

}  // namespace

void DrawToWindow() {
    // The scene is kept in the window's own format, so that copying it over converts nothing.
    GLint alphaBits = 0;
    // The query answers for the framebuffer that is bound, so the window's must be bound first.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    Draw(0, alphaBits > 0 ? GL_RGBA8 : GL_RGB8);
}

void DrawOffscreen() {
    Window::OpenOffscreen();
    Draw(RenderTarget::Fit(TheKept().offscreen, RenderTarget::Kind::Flat, Screen::Size()).Framebuffer(), GL_RGBA8);
    glFinish();
}

Image::Pixels Capture() {
    DrawOffscreen();
    Image::Pixels pixels = TheKept().offscreen->Read();
    // Bytes 3, 7, 11 and so on are alpha; they are made opaque whatever the drawing left in them.
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    return pixels;
}

bool SaveScreenshot(const std::filesystem::path& file) {
    const IVec2 size = Screen::Size();
    return stbi_write_png(file.c_str(), size.x, size.y, 4, Capture().data(), size.x * 4) != 0;
}

int DrawCalls() { return lastDrawCalls; }

// An empty function turns the overlay off, since `Draw` tests it before calling. The same goes for
// the screen overlay.
void SetWorldOverlay(std::function<void(const View&)> draw) { worldOverlay = std::move(draw); }

void SetScreenOverlay(std::function<void()> draw) { screenOverlay = std::move(draw); }

}  // namespace kv::render
