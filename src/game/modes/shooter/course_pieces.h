#pragma once

#include "engine/character/character_detector.h"
#include "game/bots/waypoint.h"

namespace kv {

class TweenAnimation;

/// Blows at the characters in its trigger.
class FanTrigger : public CharacterDetector {
public:
    Vec3 m_direction = kUp;             ///< in the world
    float m_blowForce = 60;             ///< metres a second squared
    float m_notGroundedForceScale = 1;  ///< the share of that in the air

private:
    void ProcessStayAction(CharacterActor& actor) override;
};

/// A gate that the scene opens and shuts.
class ConditionalWPCM_Addon : public WaypointCanMove_Addon {
public:
    bool m_canMove = false;

    void SetCanMove(bool canMove) { m_canMove = canMove; }
    bool CanMove(const std::vector<Ref<WaypointScript>>&) override { return m_canMove; }
};

/// Reports only the characters with one tag.
class DetectorEvent : public CharacterDetector {
public:
    std::string m_requiredTag;
    Event<CharacterActor&> m_onEnter, m_onExit;

private:
    void ProcessEnterAction(CharacterActor& actor) override {
        if (actor.HasTag(m_requiredTag)) m_onEnter(actor);
    }
    void ProcessExitAction(CharacterActor& actor) override {
        if (actor.HasTag(m_requiredTag)) m_onExit(actor);
    }
};

/// Sets an animation off when the player first walks in.
class Interactable_Tween : public CharacterDetector {
public:
    Ref<TweenAnimation> m_anim;  ///< the nearest among its parents when unset

private:
    void OnCreate() override;
    void ProcessEnterAction(CharacterActor& actor) override;
};

/// Sends a ball along its path when the player walks in, one at a time.
class BallZone : public Component {
public:
    Ref<TweenAnimation> _tweenPath;  ///< on the ball

private:
    void OnCreate() override;
    void OnZoneEnter(Collider& other) override;

    Vec3 _localPos{0};
};

}  // namespace kv
