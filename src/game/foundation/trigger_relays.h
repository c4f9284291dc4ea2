#pragma once

#include "engine/character/character_detector.h"
#include "game/foundation/tags.h"

namespace kv {

/// Passes on whatever enters or leaves its object's trigger, and switches that trigger with itself.
class TriggerBox : public Component {
public:
    Event<Collider&> onTriggerEnter;
    Event<Collider&> onTriggerExit;

private:
    void OnCreate() override { col = Get<Collider>(); }
    void OnEnabled() override { col->SetEnabled(true); }
    void OnDeactivated() override { col->SetEnabled(false); }
    void OnZoneEnter(Collider& other) override { onTriggerEnter(other); }
    void OnZoneExit(Collider& other) override { onTriggerExit(other); }

    Ref<Collider> col;
};

/// Tells when the player walks in.
class PlayerShopTrigger : public CharacterDetector {
public:
    Event<> m_event;

private:
    void ProcessEnterAction(CharacterActor& actor) override {
        if (actor.HasTag(tags::kPlayer)) m_event();
    }
};

}  // namespace kv
