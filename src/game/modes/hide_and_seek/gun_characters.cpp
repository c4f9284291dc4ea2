/*
 * Turns shots into lost health, and lost health into a catch, for the player and the bots of the
 * gun game. `FireBullet` sends a pooled bullet from the muzzle, and an attack collider entering a
 * seeker's hit box leads to that role's own `Hit`. `isHit` joins the two halves: it is raised as a
 * hit is accepted and lowered when the health display has finished moving, so hits in between do
 * not count. The player fires by a timer while the trigger is held, whereas a bot fires in bursts
 * from a routine.
 */
#include "game/modes/hide_and_seek/gun_characters.h"

#include "engine/animation/animator.h"
#include "engine/camera/orbit_camera.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_view.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/trigger_relays.h"
#include "game/foundation/utils.h"
#include "game/modes/hide_and_seek/gun_screen.h"
#include "game/modes/hide_and_seek/hide_pool.h"
#include "game/weapons/bullet.h"

namespace kv {
namespace {

constexpr float kBulletSpeed = 50;  // metres a second
constexpr float kReloadSeconds = 3;
constexpr int kPlayerDamage = 10;
constexpr int kBotDamage = 20;
constexpr int kBurstShots = 10;
constexpr float kBurstInterval = 0.25f;  // seconds

}  // namespace

template <class Role>
void G11_BaseCharacter<Role>::OnCreate() {
    hitBoxTrigger->onTriggerEnter.Listen(*this, [this](Collider& other) {
        // `std::exchange` comes last so that `isHit` is raised only by an attack on someone who
        // can be caught. Raised by anything else, it would stay up, since only the display started
        // by `Hit` lowers it.
        if (other.HasTag(tags::kAttackCollider) && this->CanBeCaught() && !std::exchange(isHit, true)) Hit();
    });
}

template <class Role>
void G11_BaseCharacter<Role>::Init(HunterSeeker_CharacterType type) {
    Role::Init(type);
    gun->SetActive(!this->IsSeeker());
    hitBoxTrigger->SetEnabled(this->IsSeeker());
    // A hunter's health is not refilled, so `Health` means something for seekers only.
    if (this->IsSeeker()) curHp = baseHP;
}

template <class Role>
void G11_BaseCharacter<Role>::FireBullet(Vec3 direction) {
    G2_ObjectPool& pool = *G2_ObjectPool::Instance;
    G11_Bullet& bullet = pool.Get(pool.bulletPool);
    bullet.Self().SetPosition(gunPos->Position());
    bullet.Shoot(direction, kBulletSpeed);
    gunParticle->Play();
    AudioManager::Instance->PlayGunShot();
}

// The header declares these two as extern templates, so the member bodies above must be
// instantiated here for other sources to link.
template class G11_BaseCharacter<HunterSeeker_Player>;
template class G11_BaseCharacter<HunterSeeker_Bot>;

void G11_Player::Init(Side type) {
    G11_BaseCharacter::Init(type);
    // Must follow the base call, because `HunterSeeker_BaseCharacter::Init` shows the figure of a
    // hunter, who here looks through its eyes.
    characterAnimator->Self().SetActive(false);
    m_camera->m_view = IsSeeker() ? OrbitCamera::View::ThirdPerson : OrbitCamera::View::FirstPerson;
    m_camera->m_pitch = IsSeeker() ? 22 : 4;
    m_screen->ToggleWarning(false);
    if (IsSeeker()) m_screen->DisplayHp(1);
}

void G11_Player::ToggleMovement(bool active) {
    // Hiding the gun also stops the shooting, as `Shoot` does nothing without an active gun. Only
    // `Init` brings it back.
    if (!active) gun->SetActive(false);
    G11_BaseCharacter::ToggleMovement(active);
}

void G11_Player::SetHoldingShot(bool active) {
    isShooting = active;
    if (!active) gunParticle->Stop();
}

void G11_Player::OnFrame() {
    // At rest the timer is kept at a full interval, so the first frame of a press fires at once.
    // After that, at 0.1, shots come no faster than ten a second.
    shootingTimer = isShooting ? shootingTimer + Time::Delta() : shootingRate;
    if (isShooting && shootingTimer >= shootingRate) {
        shootingTimer = 0;
        Shoot();
    }
    gunAnimator->SetBool("Running", input::IsTouching() && brain->Actions().movement != Vec2(0));
}

void G11_Player::Shoot() {
    // Ammo stays at 0 until the reload is over, which blocks shots and keeps a second reload from
    // starting.
    if (ammo == 0 || !gun->IsActive()) return;
    FireBullet(gunPos->Forward());
    m_screen->DisplayAmmoText(--ammo);
    if (ammo == 0) Reload();
}

void G11_Player::Reload() {
    m_screen->CountDownAttack(kReloadSeconds);
    AfterReal(kReloadSeconds, [this] { m_screen->DisplayAmmoText(ammo = kMagazine); });
}

void G11_Player::Hit() {
    curHp -= kPlayerDamage;
    m_screen->ToggleWarning(true);
    // Asked for before the check for death, so the bar also runs down to empty on the last hit.
    // With 100 health and 10 a hit, that is the tenth.
    m_screen->DisplayHp(float(curHp) / float(baseHP), {*this, [this] { isHit = false; }});
    if (curHp <= 0) return Dead();
    m_hpRegen.Stop();
    // Each hit restarts the three seconds, so the warning lasts until the hits pause.
    m_hpRegen = After(3, [this] { m_screen->ToggleWarning(false); });
}

void G11_Player::ShowCaught() { hitParticle->Play(); }

void G11_BotBehaviour::CheckJump() {
    characterActions.jump.value = false;
    G2_BotBehaviour::CheckJump();
}

void G11_BotBehaviour::BeforeRefresh() {
    if (Random().Float() > 0.4f) CheckJump();
}

void G11_BotPlayer::Init(Side type) {
    G11_BaseCharacter::Init(type);
    hpBar->SetActive(false);
}

// Ending the routines cuts a burst short before its last lines, so the animation flag is lowered
// here. A burst left running would end in `Hunter_Searching` and undo the frozen state.
void G11_BotPlayer::Stopped() {
    G11_BaseCharacter::Stopped();
    StopRoutines();
    characterAnimator->SetBool("Shooting", false);
}

void G11_BotPlayer::Hit() {
    const auto maskAt = [this](int hp) {
        return kRight * Utils::SpriteMaskFillerPos(minMaxHpPos, float(hp) / float(baseHP));
    };
    hpBar->SetActive(true);
    // The mask starts from the health before this hit, since `Init` refills health without moving
    // the mask. From 100 it then slides to the place for 80.
    hpMask->SetLocalPosition(maskAt(curHp));
    curHp -= kBotDamage;
    tween::MoveLocal(*hpMask, maskAt(curHp), 0.3f).SetEase(Ease::Linear).OnComplete(*this, [this] { isHit = false; });
    m_hpRegen.Stop();
    if (curHp <= 0) return Dead();
    m_hpRegen = After(5, [this] { hpBar->SetActive(false); });
}

void G11_BotPlayer::ShowCaught() {
    meshRenderer->Self().SetActive(false);
    hitParticle->Play();
    // The object stays active for a second so that the particles can be seen. The bot manager
    // activates it again for the next game.
    AfterReal(1, [this] { Self().SetActive(false); });
}

void G11_BotPlayer::OnFrame() {
    G11_BaseCharacter::OnFrame();
    if (!CheckState(State::Searching)) return;
    attackTimer += Time::Delta();
    if (attackTimer <= timeAttack) return;
    attackTimer = 0;
    Hunter_Shooting();
}

void G11_BotPlayer::Hunter_CallSearching() {
    // Set before the base call, which picks its first point at once. Later points are drawn round
    // the same centre until the search is called anew.
    centerSearchingZone = Position();
    G11_BaseCharacter::Hunter_CallSearching();
}

Vec3 G11_BotPlayer::NextSearchPoint() { return Utils::RandomAround(centerSearchingZone, 5); }

Vec3 G11_BotPlayer::GetShootPos() const { return hunterTarget->Self().GetInChildren<TriggerBox>().Position(); }

bool G11_BotPlayer::Hunter_CheckShooting() const {
    if (!hunterTarget) return false;
    const auto hit = physics::CastLine(gunPos->Position(), GetShootPos(), {.layers = lookRayMask, .ignore = &Self()});
    return hit && (hit->collider->HasTag(tags::kHideAndSeekBot) || hit->collider->HasTag(tags::kPlayer));
}

void G11_BotPlayer::Hunter_Shooting() {
    if (Hunter_CheckShooting()) Start(Burst());
}

Routine G11_BotPlayer::Burst() {
    characterAnimator->SetBool("Shooting", true);
    characterAnimator->CrossFade("Gunplay", 0.1f);
    SetState(State::Frozen);
    botBehaviour->Stun();
    for (int shot = 0; shot < kBurstShots && !hunterTarget->CheckState(State::Stun); ++shot) {
        // Aim is taken afresh for each shot, as the prey may be moving.
        actor->Face(GetShootPos() - Position());
        FireBullet(GetShootPos() - gunPos->Position());
        co_await Seconds(kBurstInterval);
    }
    characterAnimator->SetBool("Shooting", false);
    // Leaves the frozen state, without which the hunter would stand still for good. The target is
    // kept, so the attack timer can start another burst.
    Hunter_Searching();
}

}  // namespace kv
