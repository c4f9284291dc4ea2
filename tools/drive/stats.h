#pragma once

#include <cstddef>
#include <vector>

namespace kv {

/// Frame times in milliseconds; all 0 without frames.
struct FrameStats {
    explicit FrameStats(std::vector<double> times);

    size_t frames = 0;
    double mean = 0, median = 0, p99 = 0;
};

/// What the running engine holds. After a trip to a mode and home again it should hold the same.
struct Census {
    static Census Take();
    bool operator==(const Census&) const = default;

    int objects = 0, bodies = 0, listeners = 0, tweens = 0;
};

double ResidentMegabytes();

}  // namespace kv
