/*
 * Chooses the matched side once, at start: a 1080 by 2400 screen gives 0.45, below the default 720
 * / 1280 = 0.5625, so the width is kept.
 */
#include "game/foundation/canvas_scaler_fitter.h"

#include "engine/render/screen.h"
#include "engine/ui/widget.h"

namespace kv {

void CanvasScalerFitter::OnStart() {
    const Vec2 screen = Screen::Size();
    Get<ui::Canvas>().m_matchWidthOrHeight = screen.x / screen.y >= width / height ? 1.0f : 0.0f;
}

}  // namespace kv
