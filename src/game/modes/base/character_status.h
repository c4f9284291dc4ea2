#pragma once

#include <string>

#include "game/foundation/enums.h"
#include "game/weapons/combatant.h"
#include "game/weapons/hittable.h"

namespace kv {

namespace ui {
class WorldLabel;
}
class BaseManager;
class BrainrotStealComponent;
class CharacterActor;
class WeaponController;

/// A character of the base mode: the base it owns, the one it is trespassing in, and whether it is stealing.
/// A rival carries this class itself, and has its base made up at the start.
class CharacterStatus : public Combatant {
public:
    Ref<BaseManager> m_base;
    Ref<BrainrotStealComponent> stealComponent;
    Ref<WeaponController> m_weaponController;
    Ref<ui::WorldLabel> m_text;         ///< optional: shows a rival's name
    PlayerHitInfo m_onTeleportHitInfo;  ///< the tumble on arriving home

    Event<PlayerState> OnPlayerStateChanged;

    BaseManager& Base() const { return *m_base; }
    bool CheckBase(const BaseManager* base) const { return m_base == base; }
    /// The other's base that it stands in, or null.
    BaseManager* ForeignBase() const { return m_currentInsideBase.Get(); }
    virtual void SetCurrentInsideBase(BaseManager* base);
    CharacterActor& Actor() const { return *m_actor; }

    PlayerState GetPlayerState() const { return m_playerState; }
    bool IsStealing() const override { return m_playerState == PlayerState::STEALING; }
    void SetPlayerState(PlayerState state);

    bool IsAttackOnCooldown() const;
    bool HasWeapon(const std::string& name) const;
    void SwapWeapon(const std::string& name);

    /// Whatever it carries goes back to its owner.
    void TeleportToBase();

    void OnCreate() override;
    void OnStart() override { Start(SetUpRivalBase()); }

private:
    Routine SetUpRivalBase();

    Ref<CharacterActor> m_actor;
    Ref<IHittable> m_hittable;
    Ref<BaseManager> m_currentInsideBase;
    PlayerState m_playerState = PlayerState::NORMAL;
};

}  // namespace kv
