// Draws the game's art on its own, to be looked at: `build/showroom FOLDER [SHEET...]` writes one PNG a sheet and
// prints how long each takes to draw.
#include <chrono>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/render/drawing.h"
#include "showroom/sheets.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool Show(const kv::Sheet& sheet, const std::filesystem::path& folder) {
    // At a fixed step of 1/60 s, 40 frames make about 0.67 s of game time however slowly they
    // draw. The picture saved shows that moment, and the effects sheet times its start by it.
    constexpr int kFrames = 40;
    // Taken before the engine is made, so the first picture's time includes starting up and
    // building the scene. The engine is local, so each sheet starts with a new one.
    const Clock::time_point launch = Clock::now();
    kv::Engine engine;
    kv::Spawn(sheet.build);
    double first = 0;
    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        engine.Frame(1.f / 60);
        kv::render::DrawOffscreen();
        times.push_back(MillisecondsSince(start));
        if (frame == 0) first = MillisecondsSince(launch);
    }
    // Sorting loses the order of the frames, which is why the first picture's time is kept apart.
    // Of 40 times the median is read at index 20, the upper of the two middle ones.
    std::ranges::sort(times);
    fmt::print("{}: first picture {:.0f} ms, best {:.1f} ms, median {:.1f} ms, {} draw calls\n", sheet.name, first,
               times[0], times[kFrames / 2], kv::render::DrawCalls());
    return kv::render::SaveScreenshot(folder / (sheet.name + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: showroom FOLDER [SHEET...]\n");
        return 1;
    }
    // With only a folder given the range is empty, and an empty list means every sheet.
    const std::vector<std::string> wanted(argv + 2, argv + argc);
    for (const kv::Sheet& sheet : kv::ShowroomSheets()) {
        if (!wanted.empty() && std::ranges::find(wanted, sheet.name) == wanted.end()) continue;
        if (Show(sheet, argv[1])) continue;
        fmt::print(stderr, "cannot write into {}\n", argv[1]);
        return 1;
    }
}
