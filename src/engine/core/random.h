#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace kv {

/// A seeded stream of random numbers that is the same on every machine. Rules draw from `Random()`. Scenery and
/// effects keep a stream of their own, so that drawing a frame never changes what happens next.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : m_state(seed) {}

    /// In [min, max); `min` when that is empty.
    int Int(int min, int max);
    /// In [min, max].
    float Float(float min = 0, float max = 1);
    bool Chance(float probability) { return Float() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return *std::next(std::begin(list), Int(0, int(std::size(list))));
    }
    template <class List>
    void Shuffle(List& list) {
        for (int i = int(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
    }

private:
    uint32_t Next();

    uint64_t m_state;
};

/// The one generator behind every rule, seeded when the engine starts: `Random().Int(0, 6)`.
RandomStream& Random();

}  // namespace kv
