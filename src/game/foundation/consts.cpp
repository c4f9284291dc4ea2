/*
 * Hands out names for rival bases and passes the ad messages on to the notices. The names still
 * unused are shared by all callers for the run. Once the list is empty it is refilled with all
 * thirty, so the thirty-first call may return any name, even the one just given.
 */
#include "game/foundation/consts.h"

#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "game/foundation/ui_notify.h"

namespace kv {
namespace {

constexpr const char* kBaseNames[] = {"ALEX",  "BLAKE", "CHRIS",  "DANNY", "ELLA",  "FINN",   "GRACE",  "HUNTER",
                                      "IVY",   "JACK",  "KATE",   "LEO",   "MIA",   "NICK",   "OLIVIA", "PETER",
                                      "QUINN", "RYAN",  "SOPHIE", "TYLER", "UMA",   "VICTOR", "WILLOW", "XANDER",
                                      "YARA",  "ZACK",  "LUNA",   "NOAH",  "BELLA", "JAYDEN"};

PerRun<std::vector<std::string>> unusedBaseNames;

void Notify(std::string_view text) {
    // Without a `UINotify` the text is dropped.
    if (UINotify::Instance) UINotify::Instance->Notify(text);
}

}  // namespace

std::string Consts::BaseName() {
    if (unusedBaseNames->empty()) unusedBaseNames->assign(std::begin(kBaseNames), std::end(kBaseNames));
    // A copy, because the erase below removes the list's own element.
    const std::string name = Random().Pick(*unusedBaseNames);
    std::erase(*unusedBaseNames, name);
    return name;
}

void Consts::NotiAdsFail() { Notify(reward_ads_failed); }

void Consts::NotiNoAds() { Notify(no_ads); }

}  // namespace kv
