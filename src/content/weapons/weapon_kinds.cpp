/*
 * Puts each weapon together on a root object: the behaviour component, a "Model" child for the
 * mesh, tuned numbers, and helpers such as hit boxes, particles, tethers or rings. Most public
 * functions go through Add, which gives the held look, while Cloak and Carpet go through AddWorn;
 * AddSwing then equips the ones that strike. References to the new helpers are stored in the
 * weapon's fields, so creation comes first and wiring second. Helpers that should not show or act
 * at the start are switched off here. Sounds are looked up once, while the weapon is being built.
 */
#include "content/weapons/weapon_kinds.h"

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/weapons/weapon_models.h"
#include "engine/physics/joints.h"
#include "engine/render/flat_views.h"
#include "engine/render/mesh_view.h"
#include "game/foundation/audio_manager.h"
#include "game/weapons/aimed_weapons.h"
#include "game/weapons/booby_trap.h"
#include "game/weapons/passing_bomb.h"
#include "game/weapons/swung_weapons.h"
#include "game/weapons/worn_weapons.h"

namespace kv::weapon_kinds {
namespace {

/// Silent while the sound is not there yet.
Clip Sound(Clip SoundBank::*clip) { return AudioManager::Instance ? AudioManager::Instance->clips.*clip : Clip(); }

// Without a sound argument m_weaponAudio is left as the component made it. The member pointer is
// resolved here, so a weapon built before the AudioManager exists gets an empty clip and is not
// given one later by this code.
template <class Kind>
Kind& Add(Object& root, Clip SoundBank::*sound = nullptr) {
    Kind& weapon = root.Add<Kind>();
    weapon.m_weaponModel = root.AddChild("Model");
    // Large and leaning outwards, or the head would hide it from the camera behind.
    weapon.m_weaponModel->SetLocalScale(1.3f);
    weapon.m_localRotation = {0, 0, -22};
    if (sound) weapon.m_weaponAudio = Sound(sound);
    return weapon;
}

// Worn models are shaped round the user's feet, so they get neither the enlargement nor the tilt
// that Add gives to held ones.
template <class Kind>
Kind& AddWorn(Object& root) {
    Kind& weapon = root.Add<Kind>();
    weapon.m_weaponModel = root.AddChild("Model");
    weapon.m_useGraphicAsParent = true;
    return weapon;
}

/// A box that begins just behind the carrier's feet, so that it also meets whoever stands in the same place.
void AddSwing(Slapper_WP& weapon, const char* animation, float width, float reach, const PlayerHitInfo& hit) {
    Object& box = weapon.Self().AddChild("Hitbox");
    // The box runs from 0.3 behind the origin to exactly `reach` ahead. With a reach of 2.3 it is
    // 2.6 deep and centred at 1.0, so it covers -0.3 to 2.3. It starts disabled, so just carrying
    // the weapon touches nobody.
    box.Add<BoxCollider>(Vec3{width, 2, reach + 0.3f}, Vec3{0, 1, reach / 2 - 0.15f})
        .SetTrigger()
        .SetLayer(PhysicsLayer::Sensor)
        .SetEnabled(false);
    weapon.m_hitboxScript = box.Add<HitboxScript>();
    weapon.m_hitboxScript->m_hitboxStats = hit;
    weapon.m_swingAnim = animation;
}

// Has the signature that m_creatable takes, so it furnishes an object of its own and shares
// nothing with the trap in the hand.
void PlantedTrap(Object& root) {
    // Built at the first planting and shared by every later trap, so planting again costs no mesh
    // building.
    static const MeshPtr open = weapon_models::Trap(false), shut = weapon_models::Trap(true);
    root.name = "Planted trap";
    root.SetLocalScale(1.6f);
    root.Add<BoxCollider>(Vec3{0.9f, 0.4f, 0.9f}, kUp * 0.15f).SetTrigger();
    auto& trap = root.Add<BoobyTrap>();
    trap.m_hitboxStats = {.m_stunTime = 5};
    trap.m_idleReturnDuration = 180;
    trap.m_untrappedMode = AddMesh(root, open).Self();
    trap.m_trappedMode = AddMesh(root, shut).Self();
}

}  // namespace

BaseWeapon& Swatter(Object& root) {
    auto& swatter = Add<Slapper_WP>(root);
    AddSwing(swatter, "Swing", 2.2f, 2.3f, {.m_hitDir = kUp * 0.7f, .m_hitForce = 9, .m_stunTime = 1.4f});
    return swatter;
}

BaseWeapon& Pan(Object& root) {
    auto& pan = Add<Slapper_WP>(root);
    AddSwing(pan, "Swing", 2.6f, 2.7f, {.m_hitDir = kUp * 0.6f, .m_hitForce = 16, .m_stunTime = 2.2f});
    return pan;
}

BaseWeapon& Hammer(Object& root) {
    auto& hammer = Add<Hammer_WP>(root);
    // The same box rule gives 4.1 of depth centred 1.75 ahead. The slam point below, at 1.6,
    // therefore lies well inside the area that is hit.
    AddSwing(hammer, "Attack_Run", 4.2f, 3.8f, {.m_hitDir = kUp * 2.5f, .m_hitForce = 12, .m_stunTime = 2.6f});
    hammer.m_slamParticlePos = root.AddChild("Slam", {0, 0.1f, 1.6f});
    return hammer;
}

BaseWeapon& SpeedCoil(Object& root) { return Add<SpeedCoil_WP>(root); }

BaseWeapon& GravityCoil(Object& root) { return Add<GravityCoil_WP>(root); }

BaseWeapon& Cloak(Object& root) { return AddWorn<Cloak_WP>(root); }

BaseWeapon& Carpet(Object& root) {
    auto& carpet = AddWorn<FlyingCarpet>(root);
    carpet.m_posOffset = kUp * 0.08f;
    return carpet;
}

BaseWeapon& Trap(Object& root) {
    auto& trap = Add<CreateType_WP>(root, &SoundBank::mineTimeSound);
    trap.m_oneTimeUse = true;
    trap.m_creatable = PlantedTrap;
    trap.m_posOffset = {0, 0.05f, 0.2f};
    // Replaces the 1.3 set by Add rather than multiplying it, so it has to come after that call.
    trap.m_weaponModel->SetLocalScale(0.6f);
    return trap;
}

BaseWeapon& Bomb(Object& root) {
    auto& weapon = Add<PassBomb_WP>(root);
    // A body of its own, or it would never notice the character on whom it was lit.
    Object& lit = root.AddChild("Lit bomb", kUp);
    lit.Add<RigidBody>(BodyKind::Kinematic);
    lit.Add<SphereCollider>(1.1f).SetTrigger().SetLayer(PhysicsLayer::Sensor);
    auto& bomb = lit.Add<PassingBomb>();
    // The weapon and its lit bomb refer to each other: this is one half of the link, and m_bomb
    // below is the other.
    bomb.m_weaponComponent = weapon;
    bomb.m_hitInfo = {.m_hitDir = {0.15f, 1, 0}, .m_hitForce = 15, .m_stunTime = 4};
    bomb.m_tickSound = Sound(&SoundBank::mineTimeSound);
    bomb.m_explodeSound = Sound(&SoundBank::mineSound);
    // The bomb object sits one unit above the root, so the opposite offset brings the aura back
    // down to the root's height.
    AddParticles(lit, effects::Aura(palette::kDanger, 1.1f), -kUp);
    lit.SetActive(false);
    weapon.m_bomb = lit;

    // The same point as the star at the fuse's tip in weapon_models::Bomb. Hanging from the model,
    // the sparks follow its scale and tilt; if the fuse is moved there, move this too.
    weapon.m_sparks = AddParticles(*weapon.m_weaponModel, effects::Flame(), {0.07f, 0.66f, 0}).Self();
    weapon.m_sparks->SetActive(false);
    return weapon;
}

BaseWeapon& Bees(Object& root) {
    auto& blaster = Add<BeeLauncher_WP>(root);
    blaster.m_range = 16;
    blaster.m_duration = 5;
    return blaster;
}

BaseWeapon& StunGun(Object& root) {
    auto& zapper = Add<StunGun_WP>(root, &SoundBank::stunSound);
    zapper.m_range = 14;
    zapper.m_hitInfo = {.m_hitDir = kUp, .m_hitForce = 5, .m_stunTime = 2.5f};
    // With nothing slowing it, the fastest and longest-lived bolt covers 40 * 0.35 = 14 units,
    // which equals m_range. Change the two together, or the jet will show a different reach from
    // the one that counts.
    const Emitter bolts{.speck = Speck::Bolt,
                        .colors = {palette::kCyan, palette::kYellow},
                        .burst = 22,
                        .life = {0.25f, 0.35f},
                        .size = {0.5f, 0.9f},
                        .speed = {8, 40},
                        .direction = -kForward,
                        .spread = {0, 4},
                        .offset = {0, 1.5f, -0.8f},
                        .glow = 0.5f};
    // Half a metre down is where the weapon's aiming leaves the jet level.
    zapper.m_particle = AddParticles(root, {bolts}, kUp * -0.5f);
    return zapper;
}

BaseWeapon& Web(Object& root) {
    auto& gun = Add<WebSlinger_WP>(root, &SoundBank::m_magnetPull);
    gun.m_range = 12;
    gun.m_hitboxStats = {.m_hitDir = kUp, .m_hitForce = 4, .m_stunTime = 4};
    gun.m_joint = root.Add<Tether>();
    gun.m_joint->m_length = 3;
    gun.m_joint->m_maxReelSpeed = 12;
    gun.m_line = root.Add<LineView>();
    gun.m_line->m_color = palette::kPink;
    gun.m_line->m_width = 0.16f;
    // Only the drawn line starts disabled; the tether is merely configured here.
    gun.m_line->SetEnabled(false);
    return gun;
}

BaseWeapon& Swapper(Object& root) {
    auto& swapper = Add<Swapper_WP>(root, &SoundBank::m_teleport);
    swapper.m_range = 18;
    return swapper;
}

BaseWeapon& Medusa(Object& root) {
    auto& stare = Add<Medusa_WP>(root, &SoundBank::m_diamondAppear);
    stare.m_range = 7;
    stare.m_duration = 4;
    auto& ring = root.AddChild("Range", kUp * 0.12f).Add<ArcRing>();
    // Takes the radius from the weapon, so m_range must be set before this. The ring has a child
    // object to itself, and switching that off leaves the weapon active.
    ring.m_radius = stare.m_range;
    ring.m_gap = 0;
    ring.m_color = palette::kLime.WithAlpha(0.8f);
    ring.Self().SetActive(false);
    stare.m_rangeVisual = ring.Self();
    return stare;
}

}  // namespace kv::weapon_kinds
