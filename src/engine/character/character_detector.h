#pragma once

#include <vector>

#include "engine/character/character_actor.h"

namespace kv {

/// Reports the characters in the trigger colliders of its object: each once, however many colliders either has, and
/// never for a trigger that a character merely carries. Switching it off lets everyone out.
class CharacterDetector : public Component {
public:
    /// Raised by the actions of this base class.
    Event<CharacterActor&> characterEntered;
    Event<CharacterActor&> characterLeft;

    void OnZoneEnter(Collider& other) override;
    void OnZoneStay(Collider& other) override;
    void OnZoneExit(Collider& other) override;
    void OnDeactivated() override;

protected:
    virtual void ProcessEnterAction(CharacterActor& actor) { characterEntered(actor); }
    /// Every physics step after the first.
    virtual void ProcessStayAction(CharacterActor&) {}
    virtual void ProcessExitAction(CharacterActor& actor) { characterLeft(actor); }

private:
    struct Visitor {
        Ref<CharacterActor> actor;
        int64_t lastStep = 0;
        int overlaps = 0;  ///< with triggers of this object
    };
    void Notice(Collider& other, int newOverlaps);

    std::vector<Visitor> m_inside;
};

}  // namespace kv
