/*
 * Turns rarities and mutations into names by position, so each table must keep the order of its
 * enum, and `at` throws std::out_of_range for a value past the end.
 */
#include "game/foundation/enums.h"

#include <array>

namespace kv {

const char* NameOf(Brainrot_Rarity rarity) {
    // If the count grows without a name being added here, the last entry is a null pointer.
    constexpr std::array<const char*, kRarityCount> kNames = {"Common",  "Rare",   "Elite", "Legendary",
                                                              "Ancient", "Divine", "Secret"};
    return kNames.at(size_t(rarity));
}

const char* NameOf(Brainrot_Mutation mutation) {
    constexpr std::array<const char*, kMutationCount> kNames = {"Default", "Gold", "Diamond", "RainBow", "Blood"};
    return kNames.at(size_t(mutation));
}

}  // namespace kv
