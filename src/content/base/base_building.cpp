/*
 * Assembles one base under a given root object from simple meshes and colliders. BuildBase adds
 * the BaseManager first and hands it to the helpers, which create child objects and store
 * references to them in its fields, so that the game logic can find what was built. Parts that
 * depend on the state of play, such as the laser door, the slot stats and the second floor, are
 * created switched off. The order of calls matters: AddDoor reads the pad that AddLockPad stored,
 * and the player's extras hang a caption on the blocker from AddTerrace.
 */
#include "content/base/base_building.h"

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/art/scenery.h"
#include "engine/render/flat_views.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "engine/ui/world_label.h"
#include "game/foundation/tags.h"
#include "game/foundation/trigger_relays.h"
#include "game/modes/base/base_info_trigger.h"
#include "game/modes/base/base_manager.h"
#include "game/modes/base/base_rewards.h"
#include "game/modes/base/player.h"

namespace kv {

using namespace base_size;
using namespace palette;

namespace {

constexpr float kDoorWidth = 8, kDoorHeight = 6;  // the camera passes under the sign
constexpr float kWallHeight = 1.2f, kRailHeight = 2.9f;
constexpr float kBarrierHeight = 30;  // above any boosted jump
// The terrace runs from z = -13 back to -21. The ramp climbs its 2.4 between z = -7.5 and -13, a
// run of 5.5.
constexpr float kTerraceFront = -13, kTerraceHeight = 2.4f;
constexpr float kRampWidth = 4, kRampFoot = -7.5f;
constexpr int kSlotsASide = 4, kTerraceSlots = 6;
constexpr float kPedestalBack = -2.5f, kPedestalHeight = 0.3f;
constexpr float kCaptionNearRange = 5.5f, kCaptionRange = 19;

// Each wall and floor is a mesh of its own, so that the renderer can skip, simplify and sort it on its own.
void AddBlock(Object& root, Vec3 size, Vec3 center, Color color, Pattern pattern = Pattern::Bricks) {
    // The collider goes on the root with an offset, not on a child, so a block cannot be moved or
    // switched off on its own later.
    root.Add<BoxCollider>(size, center);
    MeshBuilder b;
    b.Box(size, color).Bevel(0).Patterned(pattern, 1.2f);
    AddMesh(root, b.Build(), center);
}

// Front must be the larger Z, since front - back is used as a size. The slab has no collider: the
// ground or the terrace block under it bears the characters.
void AddFloor(Object& parent, float front, float back, Color color) {
    MeshBuilder b;
    b.Box({2 * kHalfWidth, 0.06f, front - back}, color.Lighter(0.72f)).Bevel(0).Patterned(Pattern::Checker, 2.25f);
    AddMesh(parent, b.Build(), {0, 0, (front + back) / 2});
}

/// A low wall along X or Z with a rail above it, which stops characters but not the camera.
void AddFence(Object& root, Vec3 from, Vec3 to, Color color) {
    constexpr float kPostGap = 3.6f;
    // The absolute value keeps the box size positive whichever way the fence is drawn. A slanted
    // fence would come out as a box over the whole rectangle between its ends.
    const Vec3 middle = (from + to) / 2.0f, run = glm::abs(to - from);
    AddBlock(root, run + Vec3{0.5f, kWallHeight, 0.5f}, middle + kUp * (kWallHeight / 2), color);
    root.Add<BoxCollider>(run + Vec3{0.5f, kBarrierHeight, 0.5f}, middle + kUp * (kBarrierHeight / 2))
        .SetLayer(PhysicsLayer::Barrier);

    MeshBuilder rail;
    rail.Box(run + Vec3(0.22f), kSnow).Bevel(0).At(middle + kUp * kRailHeight);
    // Whole gaps keep the posts even: a run of 22 gives 22 / 3.6 = 6.1, so 6 gaps of about 3.67. A
    // run under half a gap gives 0, and then the loop never gets to divide by it.
    const int gaps = int(std::round(Length(run) / kPostGap));
    // The far end gets no post from this loop. A front fence ends at a gate post instead, and a
    // terrace side fence ends where the back fence starts with a post.
    for (int i = 0; i < gaps; ++i) {
        const Vec3 foot = Lerp(from, to, float(i) / float(gaps));
        rail.Box({0.2f, kRailHeight - kWallHeight, 0.2f}, kSnow)
            .Bevel(0)
            .At(foot + kUp * ((kRailHeight + kWallHeight) / 2));
    }
    AddMesh(root, rail.Build());
}

// Built on the first call and then shared by the reward slots, the rewarded lock, the lock pads
// and the terrace boards, so a change of shape shows in all of them.
MeshPtr PadlockMesh() {
    static const MeshPtr kMesh = [] {
        MeshBuilder b;
        b.Box({0.8f, 0.65f, 0.35f}, kGold);
        b.Torus(0.25f, 0.07f, kSilver).At({0, 0.36f, 0}).Turned({90, 0, 0});
        b.Ellipsoid({0.16f, 0.26f, 0.4f}, kInk);
        return b.Build();
    }();
    return kMesh;
}

// Captions made here share one pair of viewing ranges. The gate sign and the countdown over the
// door call AddWorldLabel directly and keep the label's own defaults.
ui::WorldLabel& AddCaption(Object& parent, Vec3 at, std::string text, float size, Color color = kWhite) {
    ui::WorldLabel& label =
        ui::AddWorldLabel(parent, at, std::move(text), {.size = size, .color = color, .outline = 0.13f});
    label.m_nearRange = kCaptionNearRange;
    label.m_range = kCaptionRange;
    return label;
}

/// The plate lies on the slot's origin, with the pedestal behind it. Returns the plate's button.
MeshView& DressSlot(BaseSlot& slot, Color color) {
    Object& root = slot.Self();
    MeshBuilder b;
    b.Taper(1.15f, 1, kPedestalHeight, color).Sides(12).At({0, kPedestalHeight / 2, kPedestalBack});
    b.Cylinder(0.85f, 0.06f, kSnow).Sides(12).At({0, kPedestalHeight, kPedestalBack});
    // The frame's top is at 0.11 and the button's at 0.16, so the button stands 0.05 proud of it.
    b.Box({2.1f, 0.1f, 1.6f}, kCharcoal).Bevel(0).At({0, 0.06f, 0});
    AddMesh(root, b.Build());
    // One grey mesh serves the buttons of all slots. The colour belongs to the view, so that one
    // button can be recoloured without the others.
    static const MeshPtr kButton = BoxMesh({1.8f, 0.16f, 1.3f}, Color{0.85f, 0.85f, 0.85f});
    MeshView& button = AddMesh(root, kButton, {0, 0.08f, 0}, kNoRotation, {.color = kCheckpoint});

    slot.Plate = button.Self();
    slot.pedestal = root.AddChild("Pedestal", {0, kPedestalHeight, kPedestalBack});
    slot.statGroup = root.AddChild("Stats");
    // Both captions are children of this group, so one switch shows or hides them together.
    slot.statGroup->SetActive(false);
    slot.earnMoneyText = AddCaption(*slot.statGroup, {0, 0.6f, 0}, "$0", 0.55f, kYellow);
    slot.offlineProfitText = AddCaption(*slot.statGroup, {0, 1.1f, 0}, "", 0.28f);
    slot.m_collectParticle = AddParticles(root, effects::Coins(), {0, 0.5f, 0});
    return button;
}

// Covers the button's footprint of 1.8 by 1.3, so it has to change along with the button mesh in
// DressSlot.
Collider& AddPlateTrigger(Object& slot) {
    return slot.Add<BoxCollider>(Vec3{1.8f, 1, 1.3f}, Vec3{0, 0.5f, 0}).SetTrigger();
}

// The slot turns about its plate and carries the pedestal round with it: at 0 the pedestal lies
// towards -Z, at -90 towards +X.
BaseSlot& AddSlot(Object& parent, Vec3 plate, float facing, Color color) {
    auto& slot = parent.AddChild("Slot", plate, Yaw(facing)).Add<BaseSlot>();
    DressSlot(slot, color);
    AddPlateTrigger(slot.Self());
    return slot;
}

ArcRing& AddRing(Object& parent, float radius) {
    auto& ring = parent.AddChild("Ring", {0, 0.2f, 0}).Add<ArcRing>();
    ring.m_radius = radius;
    return ring;
}

Reward_BaseSlot& AddRewardSlot(BaseManager& base, Vec3 plate) {
    Object& root = base.Self().AddChild("Reward Slot", plate);
    auto& slot = root.Add<Reward_BaseSlot>();
    slot.baseManager = base;
    slot.collectButtonRenderer = DressSlot(slot, kGold);
    slot._boxCollider = AddPlateTrigger(root);
    // A second trigger around the same plate, wider and taller than the box. Each has its own
    // field, so they can be told apart.
    slot._capsuleCollider = root.Add<CapsuleCollider>(1, 2.4f, kUp).SetTrigger();
    // The ring and the aura hang below this child and can be switched as one, while the confetti
    // sits on the root and does not depend on it.
    slot.lodLocked = root.AddChild("Locked Look");
    slot.circleRenderer = AddRing(*slot.lodLocked, 1.5f);
    slot.lockedParticle = AddParticles(*slot.lodLocked, effects::Aura(kGold), {0, 0.3f, kPedestalBack});
    slot.unlockedParticle = AddParticles(root, effects::Confetti(), {0, 1, kPedestalBack});
    slot.locked = AddMesh(root, PadlockMesh(), {0, 1.3f, kPedestalBack}).Self();
    slot.locked->SetLocalScale(1.4f);
    // As a child of the padlock the caption goes with it, and the scale of 1.4 lifts it to 1.54
    // above the padlock's origin.
    AddCaption(*slot.locked, {0, 1.1f, 0}, "EXTRA SLOT\n<color=#c5a6ff>WATCH AD</color>", 0.3f);
    return slot;
}

void AddRewardedLock(Object& base, Vec3 at) {
    Object& root = base.AddChild("Rewarded Lock", at);
    root.Add<CapsuleCollider>(1, 2.4f, kUp).SetTrigger();
    root.Add<Reward_LockedBase>().circleRenderer = AddRing(root, 1.4f);
    MeshBuilder b;
    b.Cylinder(1.1f, 0.14f, kPurple).At({0, 0.07f, 0});
    b.Add(PadlockMesh()).At({0, 1.2f, 0});
    AddMesh(root, b.Build());
    AddCaption(root, {0, 2.4f, 0}, "LOCK 10 MIN\n<color=#c5a6ff>WATCH AD</color>", 0.36f);
}

// Has to run before AddDoor, which places a countdown over the pad stored here as m_computer.
void AddLockPad(BaseManager& base, Vec3 at, BaseOwner owner) {
    Object& pad = base.Self().AddChild("Lock Pad", at);
    pad.Add<CylinderCollider>(1, 1, kUp * 0.5f).SetTrigger();
    MeshBuilder b;
    b.Cylinder(1.35f, 0.12f, kCharcoal).At({0, 0.06f, 0});
    b.Cylinder(1.1f, 0.2f, kBlue).Glow(0.3f).At({0, 0.1f, 0});
    // Squashed to 0.3 of its depth and turned by -90 degrees, the padlock lies flat on the blue
    // button.
    b.Add(PadlockMesh()).Scaled({1.3f, 1.3f, 0.3f}).Turned({-90, 0, 0}).At({0, 0.2f, 0.15f});
    AddMesh(pad, b.Build());
    if (owner == BaseOwner::Player) AddCaption(pad, {0, 1.5f, 0}, "LOCK BASE", 0.5f);

    base.m_computer = pad;
    base.triggerLockedBox.emplace_back(pad.Add<TriggerBox>());
    base.lockedParticle.emplace_back(AddParticles(pad, effects::Aura(kWhite, 1.2f)))->m_color = Color{0, 1, 0, 1};
}

void AddDoor(BaseManager& base, BaseOwner owner) {
    // The collider has an object apart from the lasers, so blocking and display are switched
    // separately. Both start inactive, which leaves the door open.
    Object& barrier = base.Self().AddChild("Barrier", {0, 0, kFront});
    base.lockedCollider.emplace_back(
        barrier.Add<BoxCollider>(Vec3{kDoorWidth, kBarrierHeight, 0.4f}, kUp * (kBarrierHeight / 2))
            .SetLayer(PhysicsLayer::Barrier));
    barrier.SetActive(false);

    static const MeshPtr kLasers = [] {
        MeshBuilder b;
        // Beams stand at x = 0.4, 1.2, 2, 2.8 and 3.6. Mirroring makes ten of them, 0.8 apart
        // across the middle too.
        for (float x = 0.4f; x < kDoorWidth / 2; x += 0.8f)
            b.Cylinder(0.07f, kDoorHeight, kDanger).Sides(4).Glow().At({x, kDoorHeight / 2, 0}).Mirrored();
        return b.Build();
    }();
    MeshView& lasers = AddMesh(base.Self(), kLasers, {0, 0, kFront});
    lasers.m_castsShadow = false;
    Object& display = lasers.Self();
    base.lockedDisplay.emplace_back(display);
    base.lockedTimerText.emplace_back(
        ui::AddWorldLabel(display, {0, 3.2f, 0.9f}, "", {.size = 1.1f, .outline = 0.14f}));
    // The label hangs below the display, whose origin is at the door, so kFront is taken off
    // again: the pad's z of -3.2 becomes -12.2 here, which is back over the pad. This is the
    // second entry of the list, after the countdown at the door.
    base.lockedTimerText.emplace_back(
        AddCaption(display, base.m_computer->LocalPosition() + Vec3{0, 2.2f, -kFront}, "", 0.8f, kCoral));
    display.SetActive(false);
    if (owner == BaseOwner::Player) return;

    // Being a child of the display, the trigger is there only while the lasers are shown, so an
    // open door offers nothing to unlock.
    Object& handle = display.AddChild("Laser Door", {0, 1.8f, 0});
    handle.tag = tags::kLaserDoor;
    handle.Add<BoxCollider>(Vec3{kDoorWidth, 3, 0.4f}).SetTrigger();
    handle.Add<DoorInteract>().baseManager = base;
}

void AddGate(BaseManager& base, Color color) {
    constexpr float kSignY = kDoorHeight + 1;
    Object& root = base.Self();
    for (const float side : {-1.f, 1.f}) {
        const Vec3 post{side * (kDoorWidth / 2 + 0.5f), 0, kFront};
        AddBlock(root, {1, kRailHeight + 0.3f, 1}, post + kUp * (kRailHeight / 2 + 0.15f), kSnow);
        AddMesh(root, scenery::Flag(color, 2.2f), post + kUp * (kSignY + 0.9f));
    }
    MeshBuilder b;
    // Slender above the rail, where the camera goes by.
    b.Cylinder(0.14f, kDoorHeight, color).Sides(6).At({kDoorWidth / 2 + 0.5f, kDoorHeight / 2, 0}).Mirrored();
    // This board is smaller than the white one but 0.1 deeper, so it stands out by 0.05 on both
    // faces and leaves a white border.
    b.Box({kDoorWidth + 2, 1.7f, 0.7f}, color.Darker(0.15f)).Bevel(0).At({0, kSignY, 0});
    b.Box({kDoorWidth + 2.4f, 2.1f, 0.6f}, kSnow).Bevel(0.2f).At({0, kSignY, 0});
    AddMesh(root, b.Build(), {0, 0, kFront});

    // The half turn makes the text readable from outside the base. The offset of 0.4 clears the
    // board, whose face is at 0.35.
    Object& sign = base.Self().AddChild("Sign", {0, kSignY, kFront + 0.4f}, Yaw(180));
    base.baseNameText = ui::AddWorldLabel(sign, {0, 0.28f, 0}, "YOUR BASE", {.size = 1}, ui::Facing::Fixed);
    base.baseNameText->m_box = {kDoorWidth + 1.4f, 1.1f};
    base.bonusText = ui::AddWorldLabel(sign, {0, -0.52f, 0}, "", {.size = 0.5f, .color = kYellow}, ui::Facing::Fixed);
}

// The yard gets no fence at its back, because the front of the terrace block closes it there.
void AddYard(Object& root, Color color) {
    AddFloor(root, kFront, kTerraceFront, color);
    for (const float side : {-1.f, 1.f}) {
        const float x = side * kHalfWidth;
        AddFence(root, {x, 0, kFront}, {x, 0, kTerraceFront}, color);
        AddFence(root, {x, 0, kFront}, {side * (kDoorWidth / 2 + 0.5f), 0, kFront}, color);
        AddFence(root, {x, kTerraceHeight, kTerraceFront}, {x, kTerraceHeight, kBack}, color);
    }
    for (const float side : {-1.f, 1.f})
        AddFence(root, {side * kHalfWidth, kTerraceHeight, kBack}, {0, kTerraceHeight, kBack}, color);
}

/// The terrace itself always stands, so that the navigation mesh needs no second baking when it opens.
void AddTerrace(BaseManager& base, Color color) {
    Object& root = base.Self();
    const float depth = kTerraceFront - kBack, middle = (kTerraceFront + kBack) / 2;
    // The extra depth of 0.2 all goes to the back: with its middle moved by 0.1 the block spans z
    // = -21.2 to -13, so its front still meets the top of the ramp.
    AddBlock(root, {2 * kHalfWidth + 0.4f, kTerraceHeight, depth + 0.2f}, {0, kTerraceHeight / 2, middle - 0.1f},
             color.Lighter(0.35f));
    const float run = kRampFoot - kTerraceFront;
    const Vec3 rampMiddle{0, kTerraceHeight / 2, kRampFoot - run / 2};
    MeshBuilder ramp;
    ramp.Wedge({kRampWidth, kTerraceHeight, run}, kWood).Patterned(Pattern::Planks);
    AddMesh(root, ramp.Build(), rampMiddle, Yaw(180));
    // The slope to walk on is a tilted box, 2 thick and lowered by 1 in its own space, so that its
    // top face runs along the wedge. Its length is hypot(5.5, 2.4) = 6.0, and the tilt of about
    // 23.6 degrees lowers the end towards the door.
    root.AddChild("Ramp", rampMiddle, Euler(Degrees(std::atan2(kTerraceHeight, run)), 0, 0))
        .Add<BoxCollider>(Vec3{kRampWidth, 2, std::hypot(run, kTerraceHeight)}, -kUp);

    Object& blocker = root.AddChild("Blocker", {0, kTerraceHeight, kTerraceFront});
    // Not navigable, so the barrier leaves no gap in the navigation mesh and the terrace is
    // already connected when the blocker goes.
    blocker.Add<BoxCollider>(Vec3{2 * kHalfWidth, kBarrierHeight, 0.4f}, Vec3{0, kBarrierHeight / 2, -0.2f})
        .SetLayer(PhysicsLayer::Barrier)
        .m_navigable = false;
    MeshBuilder boards;
    for (const float y : {0.5f, 1.2f})
        boards.Box({2 * kHalfWidth, 0.35f, 0.15f}, kOrange).Patterned(Pattern::Stripes).At({0, y, -0.2f});
    for (const float x : {2.2f, 5.5f}) boards.Box({0.25f, 1.6f, 0.25f}, kSnow).At({x, 0.8f, -0.2f}).Mirrored();
    boards.Add(PadlockMesh()).At({0, 0.9f, 0});
    AddMesh(blocker, boards.Build());
    base.blocker = blocker;

    // The origin is on top of the terrace, so y = 0 means standing on it. What should appear only
    // with the second floor belongs below this object; the terrace block and its fences are on the
    // root and stay visible.
    Object& floor = root.AddChild("Second Floor", {0, kTerraceHeight, 0});
    AddFloor(floor, kTerraceFront, kBack, color);
    for (const float x : {-kHalfWidth, kHalfWidth})
        AddMesh(floor, scenery::Balloons(1), {x, kWallHeight, kTerraceFront});
    for (int i = 0; i < kTerraceSlots; ++i) {
        // Slots alternate between the sides and move outwards in pairs: x = 1.45, -1.45, 4.35,
        // -4.35, 7.25, -7.25, which puts neighbours 2.9 apart.
        const float x = (i % 2 ? -1.f : 1.f) * (1.45f + 2.9f * float(i / 2));
        base._baseSlots2nd.emplace_back(AddSlot(floor, {x, 0, kBack + 4.2f}, 0, color));
    }
    floor.SetActive(false);
    base.floor2Nd = floor;
}

void AddInfoTrigger(BaseManager& base) {
    Object& volume = base.Self().AddChild("Inside");
    const auto add = [&](float front, float back) -> Collider& {
        return volume.Add<BoxCollider>(Vec3{2 * kHalfWidth - 1, 12, front - back}, Vec3{0, 6, (front + back) / 2})
            .SetTrigger();
    };
    add(kFront - 0.7f, kTerraceFront);
    base.m_baseInfoTrigger = volume.Add<BaseInfoTrigger>();
    // The second box takes over where the yard's ends, from z = -13 to -20.5. It sits on the same
    // object but starts disabled, like the floor it covers.
    base.m_baseInfoTrigger->m_secondFloor = add(kTerraceFront, kBack + 0.5f);
    base.m_baseInfoTrigger->m_secondFloor->SetEnabled(false);
}

}  // namespace

BaseManager& BuildBase(Object& root, Color color, BaseOwner owner) {
    auto& base = root.Add<BaseManager>();
    AddYard(root, color);
    AddTerrace(base, color);
    AddGate(base, color);

    for (int i = 0; i < 2 * kSlotsASide; ++i) {
        // Even indices are on the +X side and odd ones on the -X side, in pairs from z = 6 by the
        // door to z = -3.9. The turn of 90 degrees puts the pedestals towards the side fences, at
        // x = 7.1 and -7.1.
        const float side = i % 2 ? -1.f : 1.f;
        base.baseSlots.emplace_back(AddSlot(root, {side * 4.6f, 0, 6 - 3.3f * float(i / 2)}, side * -90, color));
    }
    AddLockPad(base, {0, 0, -3.2f}, owner);
    AddDoor(base, owner);
    AddInfoTrigger(base);
    base.baseCollectPos = root.AddChild("Collect Point", {0, 0, kFront - 2});
    base.confettiParticles.emplace_back(AddParticles(*base.baseCollectPos, effects::Confetti(), kUp));

    if (owner == BaseOwner::Player) {
        // These stand beside the ramp, which takes up only x = -2 to 2.
        for (const float x : {5.6f, -5.6f}) base.rewardSlot.emplace_back(AddRewardSlot(base, {x, 0, -8.6f}));
        AddRewardedLock(root, {7, 0, kFront + 2.2f});
        AddCaption(*base.blocker, {0, 2.3f, 0}, "2ND FLOOR\nopens at Rebirth 2", 0.5f);
    }
    return base;
}

}  // namespace kv
