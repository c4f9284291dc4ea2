/*
 * Turns one 64-bit state into integers, floats and points. Each call advances the state by a fixed
 * number of draws, so adding, dropping or reordering a draw shifts every later result from that
 * seed.
 */
#include "engine/core/random.h"

namespace kv {

// SplitMix64. The standard distributions differ between libraries, and a seed must give one run everywhere.
uint32_t RandomStream::Next() {
    uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return uint32_t((bits ^ bits >> 31) >> 32);
}

int RandomStream::Int(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int. Scaling the draw by the span keeps max
    // out: for 0 to 6, a draw of 0x80000000 gives 3.
    const auto span = uint64_t(int64_t(max) - min);
    return int(min + int64_t(Next() * span >> 32));
}

float RandomStream::Float(float min, float max) { return Lerp(min, max, float(Next() >> 8) / 0xffffff); }

Vec2 RandomStream::InsideUnitCircle() {
    // The area within a radius grows with its square, so without the root points would crowd the
    // centre.
    const float angle = Float(0, 2 * kPi);
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Float());
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Float(-1, 1);
    const float angle = Float(0, 2 * kPi);
    const float radius = std::sqrt(std::max(0.0f, 1 - height * height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Float());
}

RandomStream& Random() {
    static RandomStream stream;
    return stream;
}

}  // namespace kv
