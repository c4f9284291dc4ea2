/*
 * Moves objects by the unscaled clock: PopIn starts a fresh tween each time it is enabled, while
 * the others set or advance the transform in every OnFrame.
 */
#include "engine/ui/flourishes.h"

#include "engine/tween/tween.h"

namespace kv::ui {
namespace {

float Wave(float period, float phase = 0) {
    // Whole turns are dropped before the cast to float.
    return std::sin(2 * kPi * float(std::fmod(Time::RealNow() / period + phase, 1)));
}

}  // namespace

void PopIn::OnEnabled() {
    tween::Kill(Self());
    Self().SetLocalScale(m_fromScale);
    tween::Scale(Self(), 1, m_seconds).SetEase(Ease::OutBack).Unscaled();
}

void Pulse::OnFrame() { Self().SetLocalScale(1 + m_amount * Wave(m_period)); }

void Hover::OnFrame() { Self().SetLocalPosition({0, m_height * Wave(m_period, m_phase), 0}); }

void Spin::OnFrame() { Self().Rotate(kForward, -m_speed * Time::RealDelta()); }

}  // namespace kv::ui
