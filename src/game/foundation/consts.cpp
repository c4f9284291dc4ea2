#include "game/foundation/consts.h"

#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "game/foundation/ui_notify.h"

namespace kv {
namespace {

PerRun<std::vector<std::string>> baseNames({"ALEX",  "BLAKE", "CHRIS",  "DANNY", "ELLA",  "FINN",   "GRACE",  "HUNTER",
                                            "IVY",   "JACK",  "KATE",   "LEO",   "MIA",   "NICK",   "OLIVIA", "PETER",
                                            "QUINN", "RYAN",  "SOPHIE", "TYLER", "UMA",   "VICTOR", "WILLOW", "XANDER",
                                            "YARA",  "ZACK",  "LUNA",   "NOAH",  "BELLA", "JAYDEN"});

void Notify(std::string_view text) {
    if (UINotify::Instance) UINotify::Instance->Notify(text);
}

}  // namespace

std::string Consts::BaseName() {
    if (baseNames->empty()) return {};
    const std::string name = Random().Pick(*baseNames);
    std::erase(*baseNames, name);
    return name;
}

void Consts::NotiAdsFail() { Notify(reward_ads_failed); }

void Consts::NotiNoAds() { Notify(no_ads); }

}  // namespace kv
