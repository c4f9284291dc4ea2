#pragma once

#include "engine/physics/layers.h"
#include "game/modes/hide_and_seek/hide_bot.h"
#include "game/modes/hide_and_seek/hide_player.h"

namespace kv {

class G11_UIManager;
class OrbitCamera;
class TriggerBox;

/// The gun game's equipment, over the player's or a bot's role. A seeker is caught when its health runs out.
template <class Role>
class G11_BaseCharacter : public Role {
public:
    int baseHP = 100;
    Ref<Object> gun;
    Ref<Object> gunPos;  ///< the muzzle
    Ref<Particles> gunParticle;
    Ref<Particles> hitParticle;
    Ref<TriggerBox> hitBoxTrigger;  ///< what shots hurt, and what gunmen aim at

    void OnCreate() override;
    void Init(HunterSeeker_CharacterType type) override;
    int Health() const { return curHp; }

protected:
    /// A shot that counts: the last one has finished showing.
    virtual void Hit() = 0;
    void FireBullet(Vec3 direction);

    int curHp = 0;
    bool isHit = false;  ///< the health display is moving
    Task m_hpRegen;      ///< puts the display away; health itself never comes back
};

/// Sees through its own eyes as a hunter, and fires for as long as the trigger is held.
class G11_Player : public G11_BaseCharacter<HunterSeeker_Player> {
public:
    static constexpr int kMagazine = 15;

    Ref<G11_UIManager> m_screen;
    Ref<OrbitCamera> m_camera;
    Ref<Animator> gunAnimator;
    float shootingRate = 0.1f;  ///< seconds between shots

    void Init(Side type) override;
    void ToggleMovement(bool active) override;
    void SetHoldingShot(bool active);
    int Ammo() const { return ammo; }

    void OnFrame() override;

private:
    void Hit() override;
    void ShowCaught() override;
    void Shoot();
    void Reload();

    int ammo = kMagazine;
    bool isShooting = false;
    float shootingTimer = 0;
};

/// Hops about at random as it goes, which makes it harder to hit.
class G11_BotBehaviour : public G2_BotBehaviour {
public:
    void CheckJump() override;

private:
    void BeforeRefresh() override;
};

/// As a hunter it stands and fires bursts at prey in plain sight, and loses interest in prey that comes close.
class G11_BotPlayer : public G11_BaseCharacter<HunterSeeker_Bot> {
public:
    float timeAttack = 2;  ///< seconds between looks for a clear shot, while searching
    LayerSet lookRayMask = PhysicsLayer::World | PhysicsLayer::Character;
    Ref<Object> hpBar;
    Ref<Object> hpMask;
    Vec2 minMaxHpPos{2.2f, -2.2f};  ///< the mask's local x with no health, and with all

    void Init(Side type) override;
    void Stopped() override;
    void Hunter_CallSearching() override;

    void OnFrame() override;

private:
    bool GivesUpTargetAt(float distance) const override { return distance < 10; }
    void AttackTarget() override { Hunter_Shooting(); }
    Vec3 NextSearchPoint() override;
    void Hit() override;
    void ShowCaught() override;

    Vec3 GetShootPos() const;
    bool Hunter_CheckShooting() const;
    void Hunter_Shooting();
    Routine Burst();

    Vec3 centerSearchingZone{0};
    float attackTimer = 0;
};

extern template class G11_BaseCharacter<HunterSeeker_Player>;
extern template class G11_BaseCharacter<HunterSeeker_Bot>;

}  // namespace kv
