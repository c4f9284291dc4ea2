#pragma once

#include "engine/character/character_detector.h"
#include "game/slap/slap_reactor.h"

namespace kv {

/// Something that a character has made or carries, and that spares it.
class IOwnable {
public:
    virtual CharacterActor* Owner() const = 0;
    virtual void SetOwner(CharacterActor& owner) = 0;

protected:
    ~IOwnable() = default;
};

/// Pushes every character but its owner that enters the trigger on its object.
class BaseSlapHitbox : public CharacterDetector, public IOwnable {
public:
    SlapForceInfo m_slapForceInfo;
    Vec3 m_launchDir = kForward;    ///< in the world
    bool m_useRelativePos = false;  ///< pushes away from the owner instead
    bool m_canHitRagdoll = false;
    Event<SlapReactor&> m_slapEvent;  ///< after every push

    CharacterActor* Owner() const override { return m_characterActor.Get(); }
    void SetOwner(CharacterActor& owner) override { m_characterActor = owner; }

    /// The player's pushes count as slaps.
    void OnStart() override;

protected:
    void ProcessEnterAction(CharacterActor& actor) override;
    /// The character's reactor, or null if this hitbox spares it.
    SlapReactor* TargetOf(const Object& character) const;
    void Shove(SlapReactor& target, Vec3 direction, bool isMine = false);

private:
    Ref<CharacterActor> m_characterActor;
};

/// Pushes the way its owner faces (along `m_launchDir` without one), each character once until it is switched off.
class SlapHitbox : public BaseSlapHitbox {
public:
    bool launchDirZero = false;  ///< only the upward part acts

    bool HasHitAnyone() const { return !m_actors.empty(); }
    void OnDeactivated() override;

protected:
    void ProcessEnterAction(CharacterActor& actor) override;
    /// The same as `TargetOf`, but only the first time for each character.
    SlapReactor* NewTarget(CharacterActor& actor);

private:
    std::vector<Ref<CharacterActor>> m_actors;
};

/// A blast, which throws characters away from its middle.
class SlapHitBoxMine : public SlapHitbox {
public:
    bool isMine = true;  ///< makes no slap sound

    void OnStart() override {}

protected:
    void ProcessEnterAction(CharacterActor& actor) override;
};

/// Round the body of a runner, who bowls others over at speed.
class FlashSlapHitbox : public BaseSlapHitbox {
protected:
    void ProcessEnterAction(CharacterActor& actor) override;
};

/// A solid thing that throws whoever bumps into it straight up, and crumbles after ten seconds.
class BrickHitbox : public BaseSlapHitbox {
public:
    void OnStart() override;
    void OnHitEnter(const Collision& collision) override;

protected:
    void ProcessEnterAction(CharacterActor&) override {}
};

/// Flies straight ahead through everything, for a while.
class WallMove : public Component {
public:
    float m_moveSpeed = 4;  ///< its square is metres a second
    float timeDespawn = 5;  ///< seconds
    Ref<Object> wp;         ///< the weapon that was thrown, which is back in the hand afterwards

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Vec3 m_dir{0};
};

}  // namespace kv
