#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "content/tables/mini_games.h"
#include "drive/driver.h"
#include "drive/stats.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/render/drawing.h"

namespace kv {
namespace {

constexpr const char* kRow = "{:<20}{:>10}{:>10}{:>10}{:>8}{:>9}{:>9}{:>11}  {}\n";

struct Plan {
    int rounds = 8;  ///< each is ten seconds undrawn, then one drawn
    int trips = 20;
    int cores = 8;          ///< the machine that the budgets are for
    float baseMinutes = 9;  ///< of play before the base is measured, so that every base is full
};

/// The software renderer shades with one thread a core; it and the game are held to that many cores of this
/// machine, so that a bigger one does not flatter the figures.
void UseCores(int cores) {
    setenv("LP_NUM_THREADS", std::to_string(cores).c_str(), 1);
    cpu_set_t allowed, chosen;
    CPU_ZERO(&chosen);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &chosen), ++taken;
    }
    sched_setaffinity(0, sizeof chosen, &chosen);
}

/// Where a game grows as it goes on, the pilot first plays it for a while undrawn, so that the figures are those of
/// a game well under way rather than of its first minute.
float WarmUpSeconds(int gameId, const Plan& plan) {
    return std::string_view(ModeEntries()[gameId].sceneName) == "BrainrotBase" ? plan.baseMinutes * 60 : 0;
}

/// Plays on through end screens by leaving and coming back, and returns the frame times of the play alone.
void Play(Driver& game, int gameId, float seconds, bool draws, std::vector<double>& times) {
    game.TakeFrameTimes();
    game.draws = draws;
    const Outcome outcome = game.Autoplay(seconds);
    game.draws = false;
    std::ranges::copy(game.TakeFrameTimes(), std::back_inserter(times));
    if (outcome == Outcome::Running) return;
    game.Home();
    game.Enter(gameId);
}

Census CensusAtHome(Driver& game) {
    game.Home();
    game.Wait(6);
    return Census::Take();
}

void Measure(int gameId, const Plan& plan) {
    const auto launched = std::chrono::steady_clock::now();
    Driver game({});
    game.Frame();
    render::DrawOffscreen();
    const std::chrono::duration<double> firstPicture = std::chrono::steady_clock::now() - launched;

    game.Enter(gameId);
    const double build = Scenes::BuildSeconds();
    std::vector<double> undrawn, drawn, warmUp;
    Play(game, gameId, WarmUpSeconds(gameId, plan), false, warmUp);
    int drawCalls = 0;
    double megabytes = 0;
    for (int round = 0; round < plan.rounds; ++round) {
        Play(game, gameId, 10, false, undrawn);
        Play(game, gameId, 1, true, drawn);
        drawCalls = std::max(drawCalls, render::DrawCalls());
        megabytes = std::max(megabytes, ResidentMegabytes());
    }

    const Census before = CensusAtHome(game);
    Census after = before;
    for (int trip = 0; trip < plan.trips; ++trip) {
        game.Enter(gameId);
        game.Autoplay(2);
        after = CensusAtHome(game);
    }
    const std::string growth =
        after == before
            ? "none"
            : Format("{:+} objects {:+} bodies {:+} listeners {:+} tweens", after.objects - before.objects,
                     after.bodies - before.bodies, after.listeners - before.listeners, after.tweens - before.tweens);
    const FrameStats logic(undrawn), picture(drawn);
    fmt::print(kRow, ModeEntries()[gameId].name, Format("{:.3f}", logic.mean), Format("{:.3f}", logic.p99),
               Format("{:.1f}", picture.median), drawCalls, Format("{:.0f}", megabytes), Format("{:.2f}", build),
               Format("{:.2f}", firstPicture.count()), growth);
}

/// Each mode gets a process of its own, so that its launch and its memory are its own too.
bool MeasureAlone(int gameId, const Plan& plan) {
    std::fflush(stdout);
    if (fork() == 0) {
        try {
            Measure(gameId, plan);
            std::exit(0);
        } catch (const std::exception& failure) {
            Log::Error("{}: {}", ModeEntries()[gameId].name, failure.what());
            std::exit(1);
        }
    }
    int status = 1;
    wait(&status);
    return status == 0;
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    using namespace kv;
    Plan plan;
    std::vector<int> only;
    CLI::App arguments{"Measures every playable mode under its pilot, beside the budgets."};
    arguments.add_option("--mode", only, "Only these game ids");
    arguments.add_option("--rounds", plan.rounds, "Rounds of ten seconds undrawn and one drawn");
    arguments.add_option("--trips", plan.trips, "Trips home and back");
    arguments.add_option("--cores", plan.cores, "Cores to draw and play on");
    arguments.add_option("--base-minutes", plan.baseMinutes, "Minutes of play before the base is measured");
    CLI11_PARSE(arguments, argc, argv);
    UseCores(plan.cores);

    fmt::print(kRow, "", "mean ms", "p99 ms", "drawn ms", "calls", "MB", "build s", "picture s", "growth");
    fmt::print(kRow, "allowed", "0.200", "2.000", "16.0", 150, 300, "0.50", "1.00", "none");
    bool allRan = true;
    for (int id = 0; id < int(ModeEntries().size()); ++id) {
        if (ModeEntries()[id].scene && (only.empty() || std::ranges::count(only, id) > 0))
            allRan &= MeasureAlone(id, plan);
    }
    return allRan ? 0 : 1;
}
