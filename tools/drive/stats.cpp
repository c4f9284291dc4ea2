/*
 * Sums up frame times and takes snapshots of engine object counts and process memory, so that a
 * caller can compare them.
 */
#include "drive/stats.h"

#include <unistd.h>

#include <fstream>
#include <numeric>

#include "engine/core/engine.h"
#include "engine/physics/queries.h"
#include "engine/tween/tween.h"

namespace kv {

FrameStats::FrameStats(std::vector<double> times) : frames(times.size()) {
    if (times.empty()) return;
    std::ranges::sort(times);
    mean = std::accumulate(times.begin(), times.end(), 0.0) / double(frames);
    // With 200 sorted times the median is times[100] and p99 is times[198]; both indexes stay
    // below the count.
    median = times[frames / 2];
    p99 = times[frames * 99 / 100];
}

Census Census::Take() {
    return {Engine::Current().CountObjects(), physics::CountColliders(), EventBase::CountListeners(), tween::Count()};
}

double ResidentMegabytes() {
    long pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return double(residentPages) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace kv
