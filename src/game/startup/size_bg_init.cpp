/*
 * Sizes a background once, at creation: first to fit the canvas's reference size, then up by the
 * screen's difference in shape.
 */
#include "game/startup/size_bg_init.h"

#include "engine/render/screen.h"
#include "engine/ui/widget.h"

namespace kv {

void V1_SizeBgInit::OnCreate() {
    const ui::Canvas* canvas = Self().FindInParents<ui::Canvas>();
    if (!canvas) return;
    const Vec2 reference = canvas->m_referenceSize;
    const Vec2 screen = Screen::Size();

    Vec2& size = Get<ui::Widget>().m_box.size;
    size *= screen.y < screen.x ? reference.x / size.x : reference.y / size.y;
    const float tallness = (screen.y / screen.x) / (reference.y / reference.x);
    // A 1080 by 2400 screen with a 1080 by 1920 reference gives 1.25. A ratio of 0.8 is inverted
    // to 1.25 too, so this step never shrinks.
    size *= std::max(tallness, 1 / tallness);
}

}  // namespace kv
