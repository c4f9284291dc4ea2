#pragma once

#include <optional>

#include "engine/core/component.h"

namespace kv {

class CharacterActor;
class CharacterBrain;

/// What a character does at a deadly contact in place of dying.
class IDeathAction {
public:
    virtual void DeathAction() = 0;

protected:
    ~IDeathAction() = default;
};

/// Decides which contacts kill its character, switches it off when it dies and on again a moment later. Where it
/// comes back, and whether, is up to the mode's manager.
class BaseRespawn : public Component {
public:
    Ref<CharacterActor> character;
    Ref<CharacterBrain> brain;
    Ref<Object> m_graphicComponent;
    float m_respawnTime = 1;  ///< seconds

    Vec3 latestCheckPoint{0};
    bool isDead = false;
    bool m_isRespawning = false;

    Event<BaseRespawn&> m_characterDeathEvent;
    Event<> m_playerRespawnEvent;  ///< for bots too
    Event<Vec3> m_fallEvent;       ///< a landing that did not kill, with its velocity

    virtual void SetCheckPoint(Vec3 position) { latestCheckPoint = position; }
    /// A checkpoint's forward axis is the up of the surface it lies on, which the character then comes back on.
    virtual void SetCheckPoint(const Component& checkpoint);
    /// Puts the character just above `position`, which becomes its respawn point. Without a `facing` it keeps its own.
    void SetCharacterPosition(Vec3 position, std::optional<Vec3> facing = {});
    Vec3 CurrentCheckpointPosition() const { return latestCheckPoint; }
    bool GetDeathState() const { return isDead; }

    virtual void KillCharacter();
    virtual void DisableActor();
    /// Switches the character off and hides it, without a death.
    void ManualDisableCharacter();

    void OnStart() override;
    void OnZoneEnter(Collider& other) override;
    void OnHitEnter(const Collision& collision) override;

protected:
    Routine RespawnRoutine();
    virtual Routine EnableActor();
    virtual void OnPlaced() {}
    void SetGravity(bool on);

    Vec3 m_respawnUp = kUp;

private:
    void KillCheck(const Object* other);

    Ref<IDeathAction> m_deathAction;
};

class PlayerRespawn : public BaseRespawn {
public:
    /// Where the player last stood; empty until it has in this visit.
    std::optional<Vec3> m_lastGroundPosition;

    using BaseRespawn::SetCheckPoint;
    void SetCheckPoint(const Component& checkpoint) override;
    void KillCharacter() override;
    /// Does nothing for a living player. A dead one whose object was deactivated is put back in the scene first.
    void RespawnCharacter();
    /// The game has only just put the player here, so the zones it is in were not walked into.
    bool WasJustPlaced() const { return m_stepsSincePlaced <= 2; }

    void OnPhysicsStep() override;

protected:
    Routine EnableActor() override;

private:
    void OnPlaced() override { m_stepsSincePlaced = 0; }

    int64_t m_stepsSincePlaced = 0;
};

class BaseAIRespawn : public BaseRespawn {
public:
    void KillCharacter() override;
    /// Brings the bot back beside its respawn point after the respawn time.
    void Respawn();
    void TeleportTo(Vec3 position);

protected:
    Routine EnableActor() override;
    /// The bot is about to come back: forget what it was doing.
    virtual void ResetActions() {}
};

/// Kills a character that has fallen too far below its respawn point, death action or not.
class FallDeath_RespawnAddon : public Component {
public:
    Ref<BaseRespawn> m_respawn;        ///< its own object's when unset
    float m_maximumFallDistance = 10;  ///< metres

private:
    void OnStart() override;
    void OnPhysicsStep() override;
};

}  // namespace kv
