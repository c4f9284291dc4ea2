/*
 * Lays the ground of the boss fight and then fills it with the gun, the boss and the armed
 * controls. `LayBossStretch` runs first and notes poses while the course cursor moves on;
 * `AddBossFight` later puts objects at those poses. From there events drive the fight: entering
 * the gun's curtain arms the player, entering the arena sets the aim and the health bar, the
 * boss's death opens the gate, and the last curtain disarms the player.
 */
#include "content/shooter/boss_fight.h"

#include "content/art/blaster.h"
#include "content/art/effects.h"
#include "content/prefabs/cameras.h"
#include "content/shooter/shooter_art.h"
#include "content/shooter/shooter_pieces.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/tween/tween.h"
#include "engine/ui/world_label.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/look_at_camera.h"
#include "game/foundation/trigger_relays.h"
#include "game/modes/shooter/arming.h"
#include "game/modes/shooter/boss.h"
#include "game/modes/shooter/guns.h"

namespace kv {
namespace {

constexpr Vec2 kArena{24, 28};
constexpr float kBossAhead = 20;

Object& AddAt(Object& scene, const char* name, const Pose& pose) {
    return scene.AddChild(name, pose.position, pose.rotation);
}

/// A wall of air across the way, for characters alone.
void AddCurtain(Object& object, float width) {
    // Ten high and centred 5 up, so it stands on the object's origin.
    object.Add<BoxCollider>(Vec3{width, 10, 1.5f}, kUp * 5.0f).SetTrigger().SetLayer(PhysicsLayer::Barrier);
}

G1_Bullet& BuildBullet(Object& root, const char* tag, float radius, Color color) {
    auto& bullet = root.Add<G1_Bullet>();
    DressBullet(bullet, radius, color).SetLayer(PhysicsLayer::Shot);
    // The tag is what tells the two kinds of bullet apart: the player's carry `kAttackCollider`,
    // the boss's `kKillBlock`, as the deadly ball on the ramp does.
    root.tag = tag;
    bullet.m_shootAudio = AudioManager::Instance->clips.gunShot;
    return bullet;
}

void AddBulletPools(Object& scene) {
    // The pool gets a count and a recipe for each kind. The recipes capture nothing, so they can
    // run after this function has returned, but `AudioManager::Instance` must exist when they do.
    auto& pools = scene.AddChild("Bullets").Add<G1_ObjectPool>();
    pools.m_playerBullets.count = 8;
    pools.m_playerBullets.poolObject = [](Object& root) {
        auto& homing = root.Add<HomingAddon>();
        homing.m_rb = BuildBullet(root, tags::kAttackCollider, 0.2f, palette::kCyan).rb;
        homing.m_steerStrength = 350;
    };
    pools.G1_BossBullet.count = 3;
    pools.G1_BossBullet.poolObject = [](Object& root) { BuildBullet(root, tags::kKillBlock, 0.45f, palette::kDanger); };
}

BossHealth& AddBoss(Object& scene, const Pose& pose, const Character& player) {
    Object& boss = AddAt(scene, "Boss", pose);
    // The solid body has a radius of 2, the hit volume below one of 2.7, so a shot meets the
    // trigger before the body can stop it.
    boss.Add<CylinderCollider>(2.0f, 7.0f, kUp * 3.5f);
    boss.Add<DropShadow>(3.0f);
    Object& turret = boss.AddChild("Turret");
    turret.Add<LookAtCamera>();
    Object& model = AddMesh(turret, shooter_art::Boss()).Self();

    Object& hitVolume = boss.AddChild("Hit Volume", kUp * 3.4f);
    hitVolume.Add<CapsuleCollider>(2.7f, 9.0f).SetTrigger().SetLayer(PhysicsLayer::HitVolume);
    auto& health = boss.Add<BossHealth>();
    health.hitBoxTrigger = hitVolume.Add<TriggerBox>();
    health.m_healthChangedEvent.Listen(model, [&model] {
        // A hit may come within 0.2 seconds of the last one. The old tween is ended first, or it
        // would go on pulling the scale while the new squash starts.
        tween::Kill(model);
        model.SetLocalScale({1.07f, 0.93f, 1.07f});
        tween::Scale(model, 1, 0.2f);
    });

    auto& shooting = boss.Add<FinalBossShooting>();
    // The cannon hangs on the turret and not on the body, so it turns with the model and stays at
    // the mesh's muzzle.
    shooting.m_gun = turret.AddChild("Cannon", shooter_art::kMuzzle).Add<GunWeapon>();
    shooting.m_gun->m_isBoss = true;
    shooting.m_gun->m_force = 15;
    // The player must have its `BaseRespawn` before the boss is added.
    shooting.m_player = player.object.Get<BaseRespawn>();
    // Aims 1 above the player's origin, since the origin itself is at the feet.
    shooting.m_target = player.object.AddChild("Chest", kUp);
    // Inactive until the fight; `AddBossFight` gives this object to the `BossTrigger`.
    boss.SetActive(false);
    return health;
}

WeaponPickup& AddGun(Object& scene, const Pose& pose, Collider& target) {
    Object& stand = AddAt(scene, "Gun Pick-up", pose);
    AddCurtain(stand, 8);
    AddParticles(stand, effects::Aura(palette::kGold, 1.2f));
    ui::AddWorldLabel(stand, kUp * 3.2f, "GRAB IT!", {.size = 0.8f, .color = palette::kGold});
    Object& spinner = stand.AddChild("Spinner", kUp * 1.1f);
    tween::RotateBy(spinner, {0, 360, 0}, 2.5f).SetEase(Ease::Linear).Loops(kForever);

    auto& pickup = stand.Add<WeaponPickup>();
    // This model is only for show on the stand. The gun that shoots is the separate inactive
    // object below, with its own muzzle and controller.
    pickup.m_weaponModel = AddMesh(spinner, BlasterMesh(palette::kOrange), {0, 0, -0.9f}).Self();
    pickup.m_weaponModel->SetLocalScale(3);
    Object& gun = stand.AddChild("Gun");
    pickup.m_weaponComponent = gun.Add<GunWeapon>();
    pickup.m_weaponComponent->m_shootPos = gun.AddChild("Muzzle", {0.3f, 0.4f, 1});
    auto& controller = gun.Add<GunController>();
    // Searches the scene, so the camera has to be there already.
    controller.m_camera = scene.GetInChildren<Camera>().Self();
    controller.m_gun = pickup.m_weaponComponent;
    controller.m_coll = target;
    gun.SetActive(false);
    return pickup;
}

G1_UIManager& AddHud(Object& scene, const kit::ModeScreen& screen, G1_PlayerInfoHolder& player) {
    using namespace ui;
    auto& hud = scene.AddChild("Shooter Screen").Add<G1_UIManager>();
    hud.m_playerInfo = player;
    hud.m_shootButtonEffectLogic =
        kit::ActionButton(screen.controlsPanel, "Shoot", kit::Slot::Attack, {.icon = "gps_fixed", .label = "SHOOT"});
    // Button and crosshair are listed together so that they can be switched as one, and the list
    // is filled before the state is set.
    hud.m_shootUIs = {hud.m_shootButtonEffectLogic->Self(),
                      AddIcon(screen.hud, Sized({44, 44}), "add", kWhite.WithAlpha(0.85f)).Self()};
    hud.SetShootUIState(false);

    const kit::BarParts bar = kit::Bar(screen.hud, "BossHealth", At(kTop, {-30, -86}, {400, 36}), kit::kRed);
    bar.text.SetText("BIG BOILER");
    hud.m_bossHealthGraphic = bar.root.Add<BossHealthGraphic>();
    hud.m_bossHealthGraphic->m_fillImage = bar.fill;
    bar.root.SetActive(false);
    return hud;
}

}  // namespace

BossStretch LayBossStretch(CourseKit& course) {
    // Measures from where the cursor is at the moment of the call, so each pose must be taken
    // before the next piece moves it. From the arena's near edge the entry is at 2 and the boss at
    // 20; the arena takes 28 and the gate 6, which puts the dispel zone at 28 + 6 + 3 = 37.
    const auto ahead = [&](float metres) { return Pose{course.At(kForward * metres), course.Cursor().rotation}; };
    BossStretch stretch;
    stretch.gun = ahead(7);
    // Long and low, so that the checkpoint is out of the boss's range and the way back is under cover.
    course.Walk({.length = 20, .width = 5}).Stairs({.count = 10, .width = 5, .tread = 0.9f});

    stretch.arenaEntry = ahead(2);
    stretch.boss = ahead(kBossAhead);
    course.Slab({0, 0, kArena.y / 2}, {kArena.x, CourseKit::kThickness, kArena.y}, palette::kSand);
    MeshBuilder plinth;
    plinth.Cylinder(4.6f, 0.06f, palette::kCharcoal).Patterned(Pattern::Stripes, 1.2f);
    course.Place("Plinth", kForward * kBossAhead).Add<MeshView>(plinth.Build());
    for (float side : {-1.0f, 1.0f}) {
        // Low side walls, flush with the floor's edge: centred at 12 - 0.3 = 11.7 and 0.6 wide,
        // they end at 12.
        course.Slab({side * (kArena.x / 2 - 0.3f), 0.9f, kArena.y / 2}, {0.6f, 0.9f, kArena.y}, course.StretchColor());
        // Blocks to hide behind, between the entry and the boss.
        course.Slab({side * 8.5f, 2.4f, 11}, {3, 2.4f, 1}, course.StretchColor());
    }
    course.Waypoint({0, 0, 4}, 1.5f);
    // Leads bots round the boss: 5.5 to the side is outside the plinth's radius of 4.6.
    course.Waypoint({5.5f, 0, kBossAhead}, 0.8f);
    course.Waypoint({0, 0, kArena.y - 1.5f}, 0.8f);
    course.Advance({0, 0, kArena.y});

    stretch.openGate = LayGate(course);
    stretch.dispel = ahead(3);
    course.Walk({.length = 8, .width = 5});
    return stretch;
}

void AddBossFight(Object& scene, const BossStretch& stretch, const CourseCast& cast) {
    AddBulletPools(scene);
    auto& armed = cast.player.object.Add<G1_PlayerInfoHolder>();
    armed.m_weaponHolder = cast.player.parts.rightHand.AddChild("Weapon Holder");
    G1_UIManager& hud = AddHud(scene, cast.screen, armed);
    BossHealth& boss = AddBoss(scene, stretch.boss, cast.player);
    // The gun's controller needs this collider, so the boss is built before the gun.
    Collider& target = boss.hitBoxTrigger->Get<Collider>();

    OrbitCamera& overShoulder = AddOrbitCamera(scene, cast.player);
    overShoulder.m_camInput = cast.screen.controls.look;
    overShoulder.m_pitch = 5;
    overShoulder.m_headOffset = {0.8f, 2.3f, 0};
    overShoulder.m_autoAimOffset = {1.3f, 2.3f, 0};
    overShoulder.SetDistanceToTarget(6);
    // The unarmed camera stays in charge at first. `dispel` gets both cameras, as it is what
    // changes the weapon state in either direction.
    overShoulder.SetEnabled(false);
    auto& freeLook = scene.GetInChildren<FreeLookCamera>();
    auto& unarmedAim = freeLook.Self().Add<AutoAimExtension>();
    unarmedAim.m_camInput = cast.screen.controls.look;

    Object& exit = AddAt(scene, "Dispel Zone", stretch.dispel);
    AddCurtain(exit, 8);
    AddParticles(exit, effects::Sparkles(palette::kCyan, {5, 3, 0.5f}, 30), kUp * 1.5f);
    auto& dispel = exit.Add<WeaponDispell>();
    dispel.m_camera = overShoulder;
    dispel.m_freeLook = freeLook;
    Animator& pose = cast.player.parts.animator;
    dispel.characterEntered.Listen(dispel, &WeaponDispell::DispellWeapon);
    // Animator layer 1 goes to full weight with the gun and back to 0 here, so both listeners must
    // name the same layer.
    dispel.characterEntered.Listen(pose, [&pose] { pose.SetLayerWeight(1, 0); });
    AddGun(scene, stretch.gun, target).characterEntered.Listen(dispel, [&dispel, &pose] {
        dispel.SetWeaponState(true);
        pose.SetLayerWeight(1, 1);
        AudioManager::Instance->PlayUnlockSlot();
    });

    // Both cameras get the same target, so the aim is right whichever is in use; null clears it.
    const auto aimAt = [&overShoulder, &unarmedAim](Object* object) {
        overShoulder.SetAutoAimTarget(object);
        unarmedAim.m_autoAimTarget = object;
    };
    // The effects have an object of their own because the boss's is inactive at first. Its scale
    // of 3 enlarges them.
    Object& stage = AddAt(scene, "Boss Stage", stretch.boss);
    stage.SetLocalScale(3);
    Particles& smoke = AddParticles(stage, effects::Poof(), kUp);
    Particles& confetti = AddParticles(stage, effects::Confetti(), kUp);

    Object& entry = AddAt(scene, "Boss Trigger", stretch.arenaEntry);
    // As wide as the arena, so nobody can walk round it.
    AddCurtain(entry, kArena.x);
    auto& trigger = entry.Add<BossTrigger>();
    trigger.m_boss = boss.Self();
    // `aimAt` is copied because it is a local that ends with this function. The other captures are
    // references to objects in the scene, which must live as long as the event.
    trigger.characterEntered.Listen(hud, [&, aimAt] {
        hud.SetBossHealth(&boss);
        aimAt(&target.Self());
        smoke.Play();
        AudioManager::Instance->WarningStolenSound();
    });
    boss.m_bossDeathEvent.Listen(stretch.openGate);
    boss.m_bossDeathEvent.Listen(hud, [&, aimAt] {
        aimAt(nullptr);
        smoke.Play();
        confetti.Play();
        AudioManager::Instance->PlayCongratsSound();
    });
}

}  // namespace kv
