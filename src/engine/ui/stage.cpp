/*
 * Hooks the UI into the frame: input is routed in the input phase, and two overlays paint the
 * world's labels and the screen's widgets. Both fill the same m_list, so a returned list must be
 * painted before the other is built.
 */
#include "engine/ui/stage.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/ui/painter.h"
#include "engine/ui/world_label.h"

namespace kv::ui {
namespace {

constexpr float kOverhang = 24;  // pixels that outlines and shadows may reach past a widget

}  // namespace

Stage::Stage() {
    RunIn(Phase::Input, [this] { router.Update(); });
    render::SetWorldOverlay([this](const View& view) { Paint(ListWorld(view), view.viewProjection); });
    render::SetScreenOverlay(
        [this] { Paint(ListScreen(), glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y)); });
}

Stage::~Stage() {
    // The overlays capture this stage and must be gone before it is.
    render::SetWorldOverlay({});
    render::SetScreenOverlay({});
    input::Reset();
}

const DrawList& Stage::ListScreen() {
    m_list.Clear();
    ForEachWidget([this](const Widget& widget, const Frame& frame) {
        if (frame.alpha <= 0 || !frame.Bounds().Grown(kOverhang).Overlaps(frame.clip)) return;
        m_list.Place(frame);
        widget.Draw(m_list, frame);
    });
    return m_list;
}

const DrawList& Stage::ListWorld(const View& view) {
    struct Shown {
        const WorldLabel* label;
        float depth, opacity;
    };
    std::vector<Shown> shown;
    worldLabels.ForEach([&](const WorldLabel& label) {
        const Vec3 offset = label.Position() - view.position;
        const float opacity = label.OpacityAt(Length(offset));
        if (opacity <= 0) return;
        // A generous guess at the text's length, one full size per byte, so that a label whose
        // centre is off screen is kept while its end may show.
        const float reach = label.m_style.size * label.Self().WorldScale().x * float(label.Text().size());
        const Vec4 clip = view.viewProjection * Vec4(label.Position(), 1);
        if (std::max(std::abs(clip.x), std::abs(clip.y)) > clip.w + reach) return;
        // A fixed label faces away when its forward points back at the viewer, and would read
        // mirrored.
        if (label.m_facing == Facing::Fixed && Dot(label.Self().Forward(), offset) < 0) return;
        shown.push_back({&label, Dot(offset, view.forward), opacity});
    });
    // Furthest first, so that nearer labels blend over those behind. Equal depths keep the
    // roster's order.
    std::ranges::stable_sort(shown, std::greater{}, &Shown::depth);

    m_list.Clear();
    for (const Shown& entry : shown) entry.label->Draw(m_list, view.right, view.up, entry.opacity);
    return m_list;
}

}  // namespace kv::ui
