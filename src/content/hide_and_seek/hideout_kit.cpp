/*
 * Builds a hide-and-seek map out of simple solids below one root object, and gives the map manager
 * its start places, gate animator and list of props. The constructor lays the ground, the yard,
 * its outer walls and the pen; the caller then adds floors, walls, fixtures and props. Fixtures
 * and props note the space they cover in m_taken, and HasRoom tests places for props against it,
 * so a fixture laid after the props may land on one. Strew picks from the kinds that Heap has
 * noted, so Heap must come first.
 */
#include "content/hide_and_seek/hideout_kit.h"

#include "content/art/palette.h"
#include "content/art/scenery.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "game/modes/hide_and_seek/hide_map.h"

namespace kv {
namespace {

constexpr float kWallHeight = 2.6f;
constexpr float kGateHeight = 5.2f;  // the hunters' camera must not see over it
constexpr float kPenHalfWidth = 6;
constexpr float kPenDepth = 13;
constexpr float kPropRadius = 0.5f;

Vec3 OnGround(Vec2 place) { return {place.x, 0, place.y}; }

// The sink takes 0.7 of animation time and moves the gate down by 5.3, so the top of its 5.2 ends
// 0.1 below the ground; halfway, at 0.35, it is 2.65 down. Index 0 is the gate, the one bone that
// AddGate adds.
const std::shared_ptr<const AnimationSet>& GateAnimations() {
    const auto sink = [](Posture& gate, float time, const Animator&) {
        gate[0].shift.y = -(kGateHeight + 0.1f) * glm::smoothstep(0.f, 0.7f, time);
    };
    static const auto set = std::make_shared<const AnimationSet>(
        AnimationSet{.states = {{.name = "Map_Idle"}, {.name = "Start_Map", .pose = sink}}});
    return set;
}

/// Keeps characters from standing on top of what is below it, where no hammer reaches.
void AddNoClimbing(Object& object, Vec3 size) {
    constexpr float kHeight = 12;
    auto& barrier = object.Add<BoxCollider>(Vec3{size.x, kHeight, size.z}, kUp * (size.y + kHeight / 2));
    barrier.SetLayer(PhysicsLayer::Barrier).m_navigable = false;
}

}  // namespace

HideoutKit::HideoutKit(Object& root, const HideoutLook& look, PropKind propKind)
    : m_root(root), m_map(root.Add<HunterSeeker_MapManager>()), m_look(look), m_propKind(propKind) {
    const float x = kHalfSize.x, z = kHalfSize.y;
    // Measures 40 by 45 with its top at y = 0, from z = -29 behind the pen to z = 16. Floors are
    // meshes without colliders, so this box carries the characters.
    root.AddChild("Ground").Add<BoxCollider>(Vec3{2 * x, 1, 2 * z + kPenDepth}, Vec3{0, -0.5f, -kPenDepth / 2});
    Floor(-kHalfSize, kHalfSize, look.floor);
    Wall({-x, z}, {x, z}, look.walls);
    for (const float side : {-1.f, 1.f}) {
        Wall({side * x, -z}, {side * x, z}, look.walls);
        Wall({side * x, -z}, {side * kPenHalfWidth, -z}, look.walls);
    }
    AddPen();
    m_map.seekerPos = root.AddChild("Seekers' start", OnGround(kSeekerStart) + kUp * 0.1f);
    m_taken.push_back(Bounds::Around(OnGround(kSeekerStart), Vec3(5.5f)));
    root.Add<NavSurface>();
}

void HideoutKit::AddPen() {
    constexpr float kGateWidth = 6;
    const float front = -kHalfSize.y, back = front - kPenDepth;
    Floor({-kPenHalfWidth, back}, {kPenHalfWidth, front}, {palette::kSilver, Pattern::Checker, 3});
    Wall({-kPenHalfWidth, back}, {kPenHalfWidth, back}, m_look.walls);

    // The width comes to 3.5: centred at x = 4.75, a tower reaches from the gate's edge at 3 to
    // 6.5, past the end of the yard's wall at 6.
    const Vec3 towerSize{kPenHalfWidth - kGateWidth / 2 + 0.5f, kGateHeight + 0.4f, 1.4f};
    MeshBuilder tower;
    tower.Box(towerSize, m_look.walls.color).At(kUp * towerSize.y / 2.f).Patterned(Pattern::Bricks, 2);
    tower.Box({towerSize.x + 0.3f, 0.5f, towerSize.z + 0.3f}, m_look.trim).At(kUp * towerSize.y);
    tower.Add(scenery::Flag(palette::kCoral, 2)).At(kUp * towerSize.y);
    for (const float side : {-1.f, 1.f}) {
        Wall({side * kPenHalfWidth, back}, {side * kPenHalfWidth, front}, m_look.walls);
        Fixture(tower.Build(), {side * (kGateWidth + towerSize.x) / 2, front}, towerSize);
    }
    AddGate({0, 0, front}, kGateWidth);
    m_map.hunterPos = m_root.AddChild("Hunters' start", {0, 0.1f, front - 5.5f});
    // The way from the gate to the middle stays open.
    m_taken.push_back(Bounds::Around({0, 0, front}, Vec3(kGateWidth)));
    // A box without width along x = 0, from z = -16 to -3. HasRoom measures the distance to it, so
    // the room asked for becomes half the width of the lane. The smaller corner must come first.
    m_taken.push_back({{0, 0, front}, OnGround(kSeekerStart)});
}

void HideoutKit::AddGate(Vec3 foot, float width) {
    const Vec3 size{width, kGateHeight, 0.8f}, middle = kUp * (kGateHeight / 2);
    MeshBuilder b;
    b.Box(size, m_look.trim).At(middle).Patterned(Pattern::Planks, 2.5f);
    for (const float y : {0.3f, kGateHeight - 0.3f}) {
        b.Box({width, 0.5f, 0.9f}, palette::kYellow).At(kUp * y).Patterned(Pattern::Stripes, 1);
    }
    // A shut eye on either face: no peeking.
    b.Cylinder(1.3f, 0.9f, palette::kSnow).At(middle).Turned({90, 0, 0});
    for (const float z : {-0.45f, 0.45f}) {
        b.Torus(0.85f, 0.09f, palette::kInk, 130).At(middle + Vec3{0, 0.65f, z}).Turned({90, 0, 0});
        for (const float lash : {-35.f, 0.f, 35.f}) {
            const Vec3 down = Euler(0, 0, lash) * -kUp, from = middle + Vec3{0, 0.65f, z};
            b.Rod(from + down * 0.85f, from + down * 1.25f, 0.07f, palette::kInk);
        }
    }
    Object& frame = m_root.AddChild("Gateway", foot);
    Object& gate = AddMesh(frame, b.Build()).Self();
    gate.name = "Gate";
    gate.Add<BoxCollider>(size, middle).m_navigable = false;
    m_map.startMapAnimator = frame.Add<Animator>(GateAnimations());
    m_map.startMapAnimator->AddBone(gate);
}

void HideoutKit::Floor(Vec2 from, Vec2 to, const Finishing& finish) {
    const Vec2 size = glm::abs(to - from);
    MeshBuilder b;
    b.Box({size.x, 0.6f, size.y}, finish.color).Bevel(0).Patterned(finish.pattern, finish.repeat);
    // The top lies at m_floorHeight, which then grows by 6 mm so that overlapping floors don't
    // flicker. The yard and the pen take 0 and 0.006, so a map's first floor of its own lies at
    // 0.012.
    AddMesh(m_root, b.Build(), OnGround((from + to) / 2.f) + kUp * (m_floorHeight - 0.3f)).m_castsShadow = false;
    m_floorHeight += 0.006f;
}

void HideoutKit::Wall(Vec2 from, Vec2 to, const Finishing& finish, float thickness) {
    // Half the thickness goes beyond either end, so that walls meeting at a corner close it: (-20,
    // 2) to (-16, 2) gives 4.6 by 0.6. A slanting wall would fill the whole rectangle between its
    // ends.
    const Vec2 plan = glm::abs(to - from) + thickness;
    const Vec3 size{plan.x, kWallHeight, plan.y};
    // Walls cross at their ends, where faces in one plane would flicker.
    const Vec3 inset = plan.x > plan.y ? Vec3{0.04f, 0.02f, 0} : Vec3{0, 0, 0.04f};
    MeshBuilder b;
    b.Box(size - inset, finish.color).At(kUp * size.y / 2.f).Patterned(finish.pattern, finish.repeat);
    b.Box(Vec3{plan.x + 0.16f, 0.22f, plan.y + 0.16f} - inset, m_look.trim).At(kUp * size.y);
    Fixture(b.Build(), (from + to) / 2.f, size);
}

void HideoutKit::Fixture(MeshPtr mesh, Vec2 at, Vec3 size, float yaw) {
    constexpr float kHighestPerch = 1.3f;
    Object& object = AddMesh(m_root, std::move(mesh), OnGround(at), Yaw(yaw)).Self();
    object.Add<BoxCollider>(size, kUp * size.y / 2.f);
    if (size.y > kHighestPerch) AddNoClimbing(object, size);
    // Centred on the ground, so that points at y = 0 differ from it in x and z alone. A turned
    // fixture takes the larger, unturned box around it.
    m_taken.push_back(Transformed(Bounds::Around(Vec3(0), size), object.WorldMatrix()));
}

void HideoutKit::Decor(MeshPtr mesh, Vec3 at, float yaw) { AddMesh(m_root, std::move(mesh), at, Yaw(yaw)); }

// Distance counts to the nearest point of a taken box, and is 0 inside it. With 0.85 asked for, a
// prop 1.3 along x from another is refused, being 0.8 from its box; at 1.4 it fits.
bool HideoutKit::HasRoom(Vec2 at, float room) const {
    const Vec3 point = OnGround(at);
    return std::abs(at.x) < kHalfSize.x && std::abs(at.y) < kHalfSize.y &&
           std::ranges::all_of(m_taken, [&](const Bounds& taken) {
               return Distance(point, glm::clamp(point, taken.min, taken.max)) >= room;
           });
}

void HideoutKit::Heap(const MeshPtr& prop, Vec2 around, int count) {
    m_kinds.push_back(prop);
    // One try for each step of the widening circle, about 118 in all, so a crowded corner may get
    // fewer props than asked for.
    for (float reach = 0.3f; count > 0 && reach < 5; reach += 0.04f) {
        const Vec2 at = around + m_random.InsideUnitCircle() * reach;
        if (!HasRoom(at, 0.85f)) continue;
        AddProp(prop, at);
        --count;
    }
}

void HideoutKit::Strew(int count) {
    // With this much room all round, a prop closes no doorway.
    constexpr float kRoom = 2.2f;
    for (int attempt = 0; count > 0 && attempt < 2000; ++attempt) {
        const Vec2 at = Vec2{m_random.Float(-1, 1), m_random.Float(-1, 1)} * kHalfSize;
        // The count falls when a prop is placed, and picks the kind too: 20 props of 10 kinds take
        // kind 0, then 9 down to 0, and so on, each kind twice. The remainder needs at least one
        // kind in m_kinds.
        if (HasRoom(at, kRoom)) AddProp(m_kinds[size_t(count--) % m_kinds.size()], at);
    }
}

void HideoutKit::AddProp(const MeshPtr& mesh, Vec2 at) {
    Object& object = m_root.AddChild("Prop", OnGround(at), Yaw(m_random.Float(0, 360)));
    object.SetLocalScale(m_random.Float(0.95f, 1.12f));
    object.Add<MeshView>(mesh);
    const float height = std::min(mesh->LocalBounds().max.y, 1.3f);
    object.Add<CylinderCollider>(kPropRadius, height, kUp * height / 2.f);
    // On this layer the reach notices characters but lets shots and hammers by.
    object.Add<SphereCollider>(1.7f, kUp * 0.6f).SetTrigger().SetLayer(PhysicsLayer::Barrier);

    HunterSeeker_ChangeObjectHidden& prop =
        m_propKind == PropKind::Shootable ? object.Add<G11_ChangeObjectHidden>() : object.Add<G2_ChangeObjectHidden>();
    prop.skinMeshData = {.mesh = mesh};
    prop.highlightEffect = object.Add<Outline>(kWhite, 0.06f);
    prop.ToggleHighLight(false);
    m_map.listChangeObject.emplace_back(prop);
    m_taken.push_back(Bounds::Around(OnGround(at), Vec3(2 * kPropRadius)));
}

}  // namespace kv
