#include "game/foundation/consts.h"

#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/random.h"

namespace kv {
namespace {

PerRun<std::vector<std::string>> baseNames({"ALEX",   "BLAKE", "CHRIS",  "DANNY", "ELLA", "FINN",   "GRACE",  "HUNTER",
                                            "IVY",    "JACK",  "KATE",   "LEO",   "MIA",  "NICK",   "OLIVIA", "PETER",
                                            "QUINN",  "RYAN",  "SOPHIE", "TYLER", "UMA",  "VICTOR", "WILLOW", "XANDER",
                                            "YARA",   "ZACK",  "LUNA",   "NOAH",  "BELLA", "JAYDEN"});

}  // namespace

std::string Consts::BaseName() {
    if (baseNames->empty()) return {};
    const std::string name = Random().Pick(*baseNames);
    std::erase(*baseNames, name);
    return name;
}

void Consts::NotiAdsFail() {}

void Consts::NotiNoAds() {}

}  // namespace kv
