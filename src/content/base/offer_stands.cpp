/*
 * Assembles the ad zones, the lucky block and the market stalls from meshes, trigger colliders,
 * world labels and endless tweens, then hands each one's script the parts it drives. The helpers
 * at the top make what several stands share: the turning, the captions, the pad and the ring. What
 * happens when somebody steps in lies with the component that is returned or, for a stall, with
 * whoever listens to its detector.
 */
#include "content/base/offer_stands.h"

#include "content/art/character_model.h"
#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/art/skins.h"
#include "content/tables/weapon_table.h"
#include "engine/core/format.h"
#include "engine/render/flat_views.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "engine/tween/tween.h"
#include "engine/ui/world_label.h"
#include "game/characters/wing_script.h"
#include "game/modes/base/shops/ad_zones.h"
#include "game/modes/base/shops/lucky_block.h"

namespace kv {

using namespace palette;

namespace {

constexpr float kLabelRange = 26;  // metres

// Linear easing keeps the speed even, so the join between one full turn and the next cannot be
// seen.
void Spin(Object& object, float secondsATurn) {
    tween::RotateBy(object, {0, 360, 0}, secondsATurn).SetEase(Ease::Linear).Loops(kForever);
}

ui::WorldLabel& AddCaption(Object& parent, float height, std::string text, float size, Color color = kWhite) {
    ui::WorldLabel& label =
        ui::AddWorldLabel(parent, kUp * height, std::move(text), {.size = size, .color = color, .outline = 0.13f});
    label.m_range = kLabelRange;
    return label;
}

MeshPtr ZonePadMesh() {
    MeshBuilder b;
    b.Cylinder(1.15f, 0.12f, kPurple).Bevel(0.04f).At(kUp * 0.06f);
    b.Cylinder(0.85f, 0.14f, kLilac).At(kUp * 0.07f).Glow(0.5f);
    return b.Build();
}

// Puts the trigger on the parent itself, beside the script that the callers add there, and the
// drawn ring on a child. The trigger's radius is 0.4 metres smaller, so a ring of 1.5 reacts at
// 1.1, well inside the drawn line.
ArcRing& AddRing(Object& parent, float radius) {
    parent.Add<CylinderCollider>(radius - 0.4f, 2, kUp).SetTrigger();
    auto& ring = parent.AddChild("Ring", kUp * 0.1f).Add<ArcRing>();
    ring.m_radius = radius;
    return ring;
}

MeshPtr LuckyBlockMesh() {
    MeshBuilder face;
    face.Box({1.15f, 1.15f, 0.08f}, kPurple).At({0, 0, 0.75f});
    face.Star(0.48f, 0.12f, kYellow).At({0, 0, 0.8f}).Glow(0.7f);
    MeshBuilder b;
    b.Box(Vec3(1.5f), kGold).Bevel(0.14f).Glow(0.25f);
    for (const float side : {0.0f, 90.0f, 180.0f, 270.0f}) b.Add(face.Build()).Turned({0, side, 0});
    b.Ellipsoid({0.7f, 0.4f, 0.3f}, kMagenta).At({0.3f, 0.92f, 0}).Turned({0, 0, 30}).Mirrored();
    return b.Build();
}

}  // namespace

WeaponAdZone& AddWeaponAdZone(Object& parent, const char* weapon, const Pose& pose) {
    // Built on the first call and shared by the later weapon zones.
    static const MeshPtr pad = ZonePadMesh();
    const WeaponRow& row = WeaponNamed(weapon);
    Object& root = parent.AddChild(Format("{} zone", weapon), pose.position, pose.rotation);
    root.Add<MeshView>(pad);
    auto& zone = root.Add<WeaponAdZone>();
    zone.m_weaponName = weapon;
    zone.missionFill = AddRing(root, 1.5f);

    const Bounds bounds = row.model->LocalBounds();
    Object& turntable = root.AddChild("Turntable", kUp * 1.3f);
    // Weapons differ in size, so the diagonal of the bounds is brought to 2.2 metres: a model with
    // a diagonal of 1.1 is doubled.
    turntable.SetLocalScale(2.2f / Length(bounds.Size()));
    // Shifted by its centre, the model turns about its middle instead of its own origin. The tilt
    // lies inside the turntable, so the lean goes round with the spin.
    AddMesh(turntable.AddChild("Tilt", {}, Euler(0, 0, 20)), row.model, -bounds.Center());
    Spin(turntable, 5);
    AddParticles(root, effects::Aura(kLilac, 0.9f));

    AddCaption(root, 3.4f, row.title, 0.44f);
    AddCaption(root, 2.98f, "WATCH AD", 0.3f, kLilac);
    zone.m_adAmountText = AddCaption(root, 2.6f, "", 0.4f, kYellow);
    return zone;
}

SkinAdZone& AddSkinAdZone(Object& parent, int skinId, const Pose& pose) {
    static const MeshPtr pad = ZonePadMesh();
    Object& root = parent.AddChild(Format("Skin {} zone", skinId), pose.position, pose.rotation);
    root.Add<MeshView>(pad);
    auto& zone = root.Add<SkinAdZone>();
    zone.m_id = skinId;
    zone.missionFill = AddRing(root, 1.5f);

    Object& turntable = root.AddChild("Turntable", kUp * 0.16f);
    const CharacterModel model = AddCharacterModel(turntable, skinId);
    zone.m_skinnedMesh = model.body;
    zone.m_wings = model.wings;
    Spin(turntable, 6);
    AddParticles(root, effects::Aura(kGold, 0.9f));

    AddCaption(root, 3.4f, Skins()[size_t(skinId)].name, 0.44f);
    AddCaption(root, 2.98f, "WATCH AD", 0.3f, kLilac);
    zone.m_adAmountText = AddCaption(root, 2.6f, "", 0.4f, kYellow);
    return zone;
}

Reward_LuckyBlock& AddLuckyBlock(Object& parent) {
    Object& root = parent.AddChild("Lucky block");
    auto& block = root.Add<Reward_LuckyBlock>();
    block.circleRenderer = AddRing(root, 1.8f);
    block.lockedParticle = AddParticles(root, effects::Sparkles(kGold, Vec3(2.4f), 14), kUp * 1.4f);
    block.unlockedParticle = AddParticles(root, effects::Magic(), kUp);
    // Quick at first, and slowing like a wheel of fortune.
    block.m_curve = [](float share) { return Lerp(0.07f, 0.4f, share * share); };

    Object& look = root.AddChild("Look");
    Object& cube = AddMesh(look, LuckyBlockMesh(), kUp * 1.1f).Self();
    Spin(cube, 6);
    tween::MoveLocalY(cube, 1.45f, 1).SetEase(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
    look.Add<DropShadow>(0.9f);
    AddCaption(look, 3.4f, "<rainbow>LUCKY BLOCK</rainbow>", 0.52f);
    AddCaption(look, 2.92f, "WATCH AD", 0.32f, kLilac);
    block.m_graphicObject = look;
    root.SetActive(false);
    return block;
}

CharacterDetector& AddStall(Object& parent, const Pose& pose, const StallLook& look) {
    Object& root = parent.AddChild("Stall", pose.position, pose.rotation);
    MeshBuilder b;
    b.Box({5, 1, 1.2f}, kWood).Patterned(Pattern::Planks).At({0, 0.5f, -0.4f});
    b.Box({5.3f, 0.14f, 1.5f}, kCream).At({0, 1.05f, -0.4f});
    b.Box({5, 3.6f, 0.25f}, look.color.Lighter(0.55f)).Patterned(Pattern::Planks).At({0, 1.8f, -2.3f});
    b.Cylinder(0.11f, 3.3f, kSnow).At({2.45f, 1.65f, 0.15f}).Mirrored();
    for (int stripe = -3; stripe <= 3; ++stripe) {
        // In C++ -3 % 2 is -1, which still counts as true, so the odd stripes are coloured on both
        // sides of the middle.
        const Color color = stripe % 2 ? look.color : kSnow;
        b.Box({0.8f, 0.14f, 3.3f}, color).At({stripe * 0.8f, 3.5f, -0.9f}).Turned({10, 0, 0});
        // Round ends for the stripes. Tilted by 10 degrees, a stripe of 3.3 metres drops 0.29 at
        // its front edge, to about y 3.21 and z 0.72, where these discs hang.
        b.Cylinder(0.4f, 0.1f, color).At({stripe * 0.8f, 3.18f, 0.72f}).Turned({90, 0, 0});
    }
    b.Box({4.6f, 1.15f, 0.2f}, look.color.Darker(0.2f)).Bevel(0.08f).At({0, 4.15f, 0.3f});
    b.Box({3.2f, 0.08f, 1.5f}, look.color).Glow(0.3f).Patterned(Pattern::Checker, 0.8f).At({0, 0.04f, 1.4f});
    for (size_t i = 0; i < look.wares.size(); ++i) {
        const float x = Lerp(-1.7f, 1.7f, float(i) / float(look.wares.size() - 1));
        // Rests each model's lowest point on the counter, at 1.12 metres: with a lowest point of
        // -0.5 and a scale of 1.2, the origin goes to 1.72.
        b.Add(look.wares[i])
            .Scaled(look.wareScale)
            .Turned({0, 30, 0})
            .At({x, 1.12f - look.wares[i]->LocalBounds().min.y * look.wareScale, -0.4f});
    }
    AddMesh(root, b.Build());
    ui::AddWorldLabel(root.AddChild("Sign", {0, 4.15f, 0.45f}, Yaw(180)), {}, look.sign, {.size = 0.8f},
                      ui::Facing::Fixed);
    // Solid from the back wall to the counter, z -2.45 to 0.25, so nobody walks in behind it.
    root.Add<BoxCollider>(Vec3{5.2f, 3.6f, 2.7f}, Vec3{0, 1.8f, -1.1f});

    Object& mat = root.AddChild("Mat", {0, 0, 1.2f});
    // Reaches from z 0.8 to 1.6, clear of the solid box and within the painted mat.
    mat.Add<BoxCollider>(Vec3{2.6f, 2, 0.8f}, kUp).SetTrigger();
    return mat.Add<CharacterDetector>();
}

}  // namespace kv
