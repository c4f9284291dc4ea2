/*
 * Counts down by the frame's time and writes what is left to the label, with the device's decimal
 * mark. StartUp sets the length that each later switching on starts from.
 */
#include "game/foundation/timer.h"

#include "engine/ui/graphics.h"
#include "services/device_service.h"
#include "services/services.h"

namespace kv {

void Timer::StartUp(float duration) {
    m_startingTime = duration;
    SetTimerState(true);
}

void Timer::SetTimerState(bool on) {
    m_isTimerOn = on;
    if (on) m_currentTime = m_startingTime;
}

void Timer::SetWrap(std::string preWrap, std::string postWrap) {
    m_preWrap = std::move(preWrap);
    m_postWrap = std::move(postWrap);
}

void Timer::OnFrame() {
    if (!m_isTimerOn) return;
    // Checked before subtracting, so 0.0 is drawn on one frame and the timer goes off on the next.
    if (m_currentTime <= 0) {
        m_currentTime = 0;
        m_isTimerOn = false;
        return;
    }
    m_currentTime -= Time::Delta();
    // Tenths are cut, not rounded: 1.29 shows as 1.2. The last step may pass zero, and max keeps a
    // minus off the screen.
    const int tenths = std::max(0, int(m_currentTime * 10));
    m_txt->SetText(m_preWrap + Services::Get().device.GetCulture().Fixed(float(tenths) / 10, 1) + m_postWrap);
}

}  // namespace kv
