#pragma once

#include "engine/character/character_detector.h"
#include "engine/physics/collider.h"
#include "game/modes/base/character_status.h"

namespace kv {

/// Tells every character but the owner when it is inside this base.
class BaseInfoTrigger : public CharacterDetector {
public:
    Ref<CharacterActor> m_owningActor;
    Ref<BaseManager> m_owningBase;
    Ref<Collider> m_secondFloor;  ///< a further trigger of this object, off at first

    void TurnOnSecondFloor() { m_secondFloor->SetEnabled(true); }

private:
    void ProcessEnterAction(CharacterActor& actor) override { Tell(actor, m_owningBase.Get()); }
    void ProcessExitAction(CharacterActor& actor) override { Tell(actor, nullptr); }

    void Tell(CharacterActor& actor, BaseManager* inside) const {
        auto* status = actor.Find<CharacterStatus>();
        if (status && m_owningActor != &actor) status->SetCurrentInsideBase(inside);
    }
};

}  // namespace kv
