/*
 * Shows and hides a panel, with the button and a five-second timer both ending in the same `Hide`.
 */
#include "game/ads/collap_fake.h"

#include "engine/ui/control.h"
#include "game/foundation/debug_logger.h"

namespace kv {
namespace {

constexpr float kAutoHideSeconds = 5;

}  // namespace

void CollapFake::OnCreate() { m_hideButton->onClick.Listen(*this, &CollapFake::Hide); }

void CollapFake::Show() {
    m_shown = true;
    Self().SetActive(true);
    m_display->SetActive(true);
    // Showing again restarts the count: shown at 0 and at 3 seconds, it folds at 8.
    m_autoHide.Stop();
    DebugLogger::Log("native ad panel shown");
    m_autoHide = After(kAutoHideSeconds, [this] { Hide(); });
}

void CollapFake::Hide() {
    // Makes a repeated hide do nothing.
    if (!std::exchange(m_shown, false)) return;
    m_autoHide.Stop();
    m_display->SetActive(false);
    Self().SetActive(false);
}

}  // namespace kv
