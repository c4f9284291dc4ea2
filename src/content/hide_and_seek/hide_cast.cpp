/*
 * Assembles the playable characters and bots of both hide-and-seek games, along with the decoys,
 * pellets and sound markers that their pool supplies. Shared parts come first in `AddHider`; the
 * hammer and gun variants add their weapon and volumes to that, and bots then get a behaviour for
 * their brain. The outcome is wiring: components receive references to meshes, particles and
 * triggers, most of which start hidden until the game logic switches them on.
 */
#include "content/hide_and_seek/hide_cast.h"

#include "content/art/blaster.h"
#include "content/art/effects.h"
#include "content/art/palette.h"
#include "engine/animation/animator.h"
#include "engine/character/character_actor.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "game/characters/normal_movement.h"
#include "game/foundation/look_at_camera.h"
#include "game/foundation/trigger_relays.h"
#include "game/modes/hide_and_seek/hide_pool.h"
#include "game/weapons/bullet.h"
#include "game/weapons/overhead_blow.h"

namespace kv {
namespace {

using namespace palette;

/// Shows as much of a bot's health bar as its sliding mask leaves uncovered.
class MaskedFill : public Component {
public:
    Ref<G11_BotPlayer> m_bot;

private:
    void OnLateFrame() override {
        // The bot's logic slides an empty mask object, and its place between the two end positions
        // is the share of health. With ends at 0 and 2, a mask at 1 gives half a bar. The floor of
        // 0.001 keeps the scale from becoming zero.
        const float share = InverseLerp(m_bot->minMaxHpPos.x, m_bot->minMaxHpPos.y, m_bot->hpMask->LocalPosition().x);
        Self().SetLocalScale({std::max(share, 0.001f), 1, 1});
    }
};

MeshPtr VisionConeMesh() {
    std::vector<Vec2> fan{{0, 0.3f}};
    // Five points from 28 to -28 degrees form the arc, and the point at 0.3 closes the fan near
    // the feet. The first lies at about (1.22, 2.30). The shape is drawn upright and then turned
    // flat on the ground.
    for (float angle = 28; angle >= -28; angle -= 14) {
        fan.emplace_back(2.6f * std::sin(Radians(angle)), 2.6f * std::cos(Radians(angle)));
    }
    MeshBuilder b;
    b.Prism(std::move(fan), 0.01f, kYellow.WithAlpha(0.4f)).Bevel(0).Turned({90, 0, 0}).At(kUp * 0.1f).Glow();
    return b.Build();
}

/// What the two variants and the two roles all have.
template <class T>
T& AddHider(const Character& character) {
    Object& root = character.object;
    T& hider = root.Add<T>();
    hider.characterAnimator = character.parts.animator;
    hider.normalMovement = character.movement;
    hider.actor = character.actor;
    hider.brain = character.brain;
    // The disguise has no mesh yet, and its object stays inactive until there is one to show. The
    // shadow sits on the same object, so it appears and disappears with the disguise.
    MeshView& disguise = AddMesh(root, nullptr);
    hider.meshRenderer = disguise;
    disguise.Self().Add<DropShadow>(0.4f);
    disguise.Self().SetActive(false);
    hider.changeObjectParticle = AddParticles(root, effects::Poof());
    hider.winParticle = AddParticles(root, effects::Confetti(), kUp);
    character.parts.animator.SetLayerWeight(kHoldingLayer, 1);
    return hider;
}

template <class Behaviour>
void AddLegs(HunterSeeker_Bot& bot) {
    bot.Self().name = "Bot";
    bot.Self().tag = tags::kHideAndSeekBot;
    // The bot and its behaviour need references to each other before the brain is handed the
    // behaviour. The brain itself is set by `AddHider`, so this must run after it.
    bot.botBehaviour = bot.Self().Add<Behaviour>();
    bot.botBehaviour->botPlayer = bot;
    bot.brain->SetAIBehaviour(bot.botBehaviour);
}

template <class T>
T& AddHammerHider(const Character& character) {
    static const MeshPtr cone = VisionConeMesh();
    Object& root = character.object;
    T& hider = AddHider<T>(character);
    // The mallet hangs on the hand and follows the swing, but the cone hangs on the root and stays
    // flat on the ground. Both begin hidden, as a character's side is not settled here.
    hider.hammer = AddMesh(character.parts.rightHand, MalletMesh()).Self();
    hider.visionCone = AddMesh(root, cone).Self();
    hider.hammer->SetActive(false);
    hider.visionCone->SetActive(false);
    hider.explosionParticle = AddParticles(root, effects::Poof());
    hider.stunParticle = AddParticles(root, effects::DizzyStars(), kUp * 1.9f);
    hider.stunParticle->m_playOnEnable = false;

    // As long as the cone on the ground, and wide enough for someone underfoot.
    Object& volume = root.AddChild("Hammer head", {0, 0.8f, 0.9f});
    // The sphere reaches 2.2 ahead of the character and 0.4 behind. It carries the attack tag, so
    // it is left inactive and handed to the blow; if it started active, merely standing close
    // would count as a hit.
    volume.tag = tags::kAttackCollider;
    volume.Add<SphereCollider>(1.3f).SetTrigger().SetLayer(PhysicsLayer::Sensor);
    volume.SetActive(false);
    auto& blow = root.Add<OverheadBlow>();
    blow.m_animator = character.parts.animator;
    blow.attackCollider = volume;
    blow.attackParticle = AddParticles(root, effects::Slam(), kForward * 1.4f);
    blow.attackParticle->Self().SetLocalScale(0.35f);
    hider.m_blow = blow;
    return hider;
}

template <class T>
T& AddGunHider(const Character& character, Object& hand) {
    T& hider = AddHider<T>(character);
    hider.gun = AddMesh(hand, HunterBlasterMesh()).Self();
    hider.gun->SetActive(false);
    // The flash is a child of the gun, so it shares the gun's scale and vanishes when the gun is
    // hidden.
    hider.gunParticle = AddParticles(*hider.gun, MuzzleFlash(), kBlasterMuzzle);
    hider.hitParticle = AddParticles(character.object, effects::Poof());
    // Hits are detected on a volume of its own, on a separate layer from the body, so its size can
    // change without affecting how the character moves.
    Object& volume = character.object.AddChild("Hit box", kUp * 0.7f);
    volume.Add<CapsuleCollider>(0.6f, 1.6f).SetTrigger().SetLayer(PhysicsLayer::HitVolume);
    hider.hitBoxTrigger = volume.Add<TriggerBox>();
    return hider;
}

void AddHealthBar(G11_BotPlayer& bot) {
    constexpr float kWidth = 1.4f;
    static const MeshPtr track = BoxMesh({kWidth + 0.1f, 0.26f, 0.02f}, kInk);
    static const MeshPtr fill = BoxMesh({kWidth, 0.17f, 0.02f}, kLime);
    Object& bar = bot.Self().AddChild("Health", kUp * 2.f);
    bar.Add<LookAtCamera>();
    bot.hpBar = bar;
    // The mask draws nothing; it is only a position that the bot moves and `MaskedFill` reads.
    bot.hpMask = bar.AddChild("Mask");
    // It faces the camera, so the viewer's left is its +X.
    Object& leftEnd = bar.AddChild("Fill", {kWidth / 2, 0, 0.02f});
    leftEnd.Add<MaskedFill>().m_bot = bot;
    AddMesh(bar, track, {}, kNoRotation, {.glow = 1}).m_castsShadow = false;
    // The fill's mesh is shifted back by half the width from its pivot at the left end, so scaling
    // shrinks it towards that end. At half health it covers x from 0.7 down to 0.
    AddMesh(leftEnd, fill, kRight * (-kWidth / 2), kNoRotation, {.glow = 1}).m_castsShadow = false;
}

std::shared_ptr<const AnimationSet> HandheldAnimations() {
    const auto sway = [](float pace, float size) {
        return [=](Posture& gun, float time, const Animator&) {
            // The dip uses the absolute cosine, so the gun sinks twice for each swing from side to
            // side and never rises above its resting height.
            gun[0].shift = Vec3{std::sin(time * pace), -std::abs(std::cos(time * pace)), 0} * size;
        };
    };
    // Both states use the same rule, so the gun can change between them in either direction as the
    // flag changes.
    const auto next = [](const Animator& animator) { return animator.GetBool("Running") ? "Run" : "Idle"; };
    return std::make_shared<const AnimationSet>(
        AnimationSet{.states = {{.name = "Idle", .pose = sway(1.2f, 0.003f), .next = next},
                                {.name = "Run", .pose = sway(7, 0.012f), .next = next}}});
}

void Decoy(Object& root) {
    root.name = "Decoy";
    auto& decoy = root.Add<G2_DuplicateObject>();
    root.Add<CapsuleCollider>(0.55f, 1.4f, kUp * 0.7f).SetTrigger();
    // The mesh is left empty because a pooled decoy takes on its look when it is used.
    decoy.meshRenderer = AddMesh(root, nullptr);
    decoy.breakParticle = AddParticles(root, effects::Poof());
}

void Pellet(Object& root) {
    root.tag = tags::kAttackCollider;
    auto& bullet = root.Add<G11_Bullet>();
    DressBullet(bullet, 0.07f, kOrange).SetLayer(PhysicsLayer::Pellet);
    bullet.explosion = AddParticles(root, effects::Hit());
    bullet.explosion->Self().SetLocalScale(0.45f);
}

/// Ripples that rise from where a seeker was when the whistle blew, high enough to show over a wall.
void SoundPoint(Object& root) {
    root.name = "Sound point";
    // At four rings a second, about ten appear before the marker goes back to the pool. A ring
    // climbs at 3.2 for 1.1 seconds, roughly 3.5 in height.
    root.Add<AutoReturnPool>().timerReturn = 2.5f;
    AddParticles(root, {{.speck = Speck::Ring,
                         .colors = {kMagenta, kWhite},
                         .rate = 4,
                         .life = {1.1f, 1.1f},
                         .size = {0.6f, 0.6f},
                         .growth = 4,
                         .speed = {3.2f, 3.2f},
                         .spread = {0, 0}}});
}

}  // namespace

MeshPtr MalletMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder b;
        b.Rod(kUp * -0.15f, kUp * 0.9f, 0.055f, kYellow);
        b.Rod({0, 1, -0.33f}, {0, 1, 0.33f}, 0.25f, kRed);
        // The caps are wider than the head and overlap its ends, covering 0.29 to 0.43 on either
        // side, so no seam shows.
        for (const float z : {-0.36f, 0.36f}) b.Cylinder(0.29f, 0.14f, kSnow).At({0, 1, z}).Turned({90, 0, 0});
        return b.Build();
    }();
    return mesh;
}

MeshPtr HunterBlasterMesh() {
    static const MeshPtr mesh = BlasterMesh(kPurple);
    return mesh;
}

G2_Player& MakeHammerPlayer(const Character& player) { return AddHammerHider<G2_Player>(player); }

void HammerBot(Object& root) {
    auto& bot = AddHammerHider<G2_BotPlayer>(BuildBot(root));
    AddLegs<G2_BotBehaviour>(bot);
    // This sensor is separate from the hammer's: it surrounds the bot on all sides and tells it
    // who is near, while the hammer head covers the front and deals the blow.
    Object& reach = root.AddChild("Reach", kUp);
    reach.Add<SphereCollider>(2.f).SetTrigger().SetLayer(PhysicsLayer::Sensor);
    bot.triggerBox = reach.Add<TriggerBox>();
}

G11_Player& MakeGunPlayer(const Character& player, Object& camera) {
    // Small and close, so that it never pokes through a wall.
    constexpr Vec3 kGrip{0.13f, -0.17f, 0.36f};
    constexpr float kScale = 0.3f;
    constexpr float kSightedAt = 12;  // metres at which shots cross the middle of the view
    Object& hand = camera.AddChild("Hand", kGrip);
    auto& hider = AddGunHider<G11_Player>(player, hand);
    hider.gun->SetLocalScale(kScale);
    hider.gun->Get<MeshView>().m_castsShadow = false;
    // The animator sways the gun alone. The muzzle is a child of the camera, so shots start from a
    // steady point even while the gun bobs.
    hider.gunAnimator = hand.Add<Animator>(HandheldAnimations());
    hider.gunAnimator->AddBone(*hider.gun);
    const Vec3 muzzle = kGrip + kBlasterMuzzle * kScale;
    hider.gunPos = camera.AddChild("Muzzle", muzzle, LookRotation(kForward * kSightedAt - muzzle));
    return hider;
}

void GunBot(Object& root) {
    const Character character = BuildBot(root);
    auto& bot = AddGunHider<G11_BotPlayer>(character, character.parts.rightHand);
    AddLegs<G11_BotBehaviour>(bot);
    // Inside the body's width, so that it is never on the far side of a wall.
    bot.gunPos = root.AddChild("Muzzle", {0.15f, 1.15f, 0.2f});
    AddHealthBar(bot);
}

void AddHideAndSeekPool(Object& scene, int bullets) {
    auto& pool = scene.AddChild("Pool").Add<G2_ObjectPool>();
    // The builders are passed as functions, not called here; the pool runs them on the objects it
    // creates, so they must not depend on anything else in the scene.
    pool.decoyPool.poolObject = Decoy;
    pool.decoyPool.count = 9;
    pool.bulletPool.poolObject = Pellet;
    pool.bulletPool.count = bullets;
    pool.soundPointPool.poolObject = SoundPoint;
    pool.soundPointPool.count = 8;
}

}  // namespace kv
