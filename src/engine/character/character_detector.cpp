/*
 * Boils the overlaps of single colliders down to entries, stays and exits of whole characters.
 * Entering and staying share Notice, which counts overlaps for each visitor, and the exit follows
 * once no overlap is left in that count.
 */
#include "engine/character/character_detector.h"

namespace kv {

void CharacterDetector::Notice(Collider& other, int newOverlaps) {
    CharacterActor* actor = other.Character();
    if (!actor) return;
    const auto visitor = std::ranges::find(m_inside, Ref(actor), &Visitor::actor);
    if (visitor == m_inside.end()) {
        m_inside.push_back({actor, Time::Step(), 1});
        ProcessEnterAction(*actor);
        return;
    }
    visitor->overlaps += newOverlaps;
    // The stamp lets one stay through per step, however many colliders report in it.
    if (std::exchange(visitor->lastStep, Time::Step()) != Time::Step()) ProcessStayAction(*actor);
}

void CharacterDetector::OnZoneEnter(Collider& other) { Notice(other, 1); }

// A detector that is switched on with someone already inside learns of them here.
void CharacterDetector::OnZoneStay(Collider& other) { Notice(other, 0); }

void CharacterDetector::OnZoneExit(Collider& other) {
    CharacterActor* actor = other.Character();
    const auto visitor = std::ranges::find(m_inside, Ref(actor), &Visitor::actor);
    if (!actor || visitor == m_inside.end() || --visitor->overlaps > 0) return;
    m_inside.erase(visitor);
    ProcessExitAction(*actor);
}

void CharacterDetector::OnDeactivated() {
    // The list is emptied before the exit actions run, so none of them finds it half walked.
    for (const Visitor& visitor : std::exchange(m_inside, {})) {
        if (visitor.actor) Guarded([&] { ProcessExitAction(*visitor.actor); });
    }
}

}  // namespace kv
