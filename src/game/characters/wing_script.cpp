/*
 * Collects reasons as bits of one mask, so repeating one, say 3 (mask 8), changes nothing.
 */
#include "game/characters/wing_script.h"

namespace kv {

void WingScript::SetWingLocks(int bit) {
    const bool wasFree = m_wingLocks == 0;
    m_wingLocks = std::max(0, m_wingLocks | int(1u << (bit & 31)));
    if (wasFree && m_wingLocks > 0) Self().SetActive(true);
}

}  // namespace kv
