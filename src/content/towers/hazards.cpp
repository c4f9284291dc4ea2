/*
 * Builds tower sections out of floors, triggers, meshes and bot waypoints. Positions are measured
 * from the course's cursor, so a section lays its parts first and moves the cursor past them last;
 * LayCarousel leaves that to the kit's own pieces. The helpers at the top make the shared parts
 * (mines, floor switches, ropes, lights) and return references, which the sections use to wire
 * game components to one another. The behaviour itself lives in those components; here they get
 * their objects, colliders and numbers.
 */
#include "content/towers/hazards.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "engine/ui/world_label.h"
#include "game/courses/obstacles.h"
#include "game/foundation/tags.h"
#include "game/modes/tower/mine.h"
#include "game/modes/tower/red_light.h"
#include "game/modes/tower/rope.h"
#include "game/modes/tower/switches.h"

namespace kv {

using namespace palette;

namespace {

constexpr float kThickness = CourseKit::kThickness;
constexpr float kRopeSwing = 2.3f;  // from the axle to the rope

/// Lays a floor and leaves the cursor at its near end.
void Floor(CourseKit& course, float width, float length, Color color) {
    // A slab is placed by its middle, so half the length ahead puts its near edge on the cursor.
    // The caller still has to Advance.
    course.Slab({0, 0, length / 2}, {width, kThickness, length}, color);
}

// Shared by both mine prefabs, which differ in body and lamp height alone. Two triggers do
// separate jobs: a 1 m box at the mine itself and a sphere of radius 4 on a child, which also
// carries the slap. Both lamps sit at the same point, and Mine gets a reference to each.
void WireMine(Object& root, const MeshPtr& body, float lampHeight) {
    static const MeshPtr kLamp = BallMesh(0.22f);
    root.name = "Mine";
    root.tag = tags::kTrap;
    root.Add<MeshView>(body);
    auto& mine = root.Add<Mine>();
    mine.red = AddMesh(root, kLamp, kUp * lampHeight, kNoRotation, {.color = kDanger, .glow = 1}).Self();
    mine.green = AddMesh(root, kLamp, kUp * lampHeight, kNoRotation, {.color = kLime, .glow = 1}).Self();
    mine.thisCollider = root.Add<BoxCollider>(Vec3{1, 0.5f, 1}, kUp * 0.25f).SetTrigger();
    Object& blast = root.AddChild("Blast");
    mine.bombCollider = blast.Add<SphereCollider>(4.0f).SetTrigger();
    mine.hitbox = blast.Add<SlapHitBoxMine>();
    mine.hitbox->m_slapForceInfo = {.m_forceScale = 6, .m_upScale = 11, .m_stunTime = 1.5f};
}

// Switch can be any component with a switchObject field. The returned component is not yet wired
// to a target; the caller does that.
template <class Switch>
Switch& AddSwitch(CourseKit& course, Vec3 place, Color color, const char* mark) {
    Object& object = course.Place("Switch", place);
    MeshBuilder rim, plate;
    rim.Cylinder(1.05f, 0.12f, kSlate).At(kUp * 0.06f);
    object.Add<MeshView>(rim.Build());
    object.Add<BoxCollider>(Vec3{1.4f, 0.6f, 1.4f}, kUp * 0.3f).SetTrigger();
    ui::AddWorldLabel(object, {0, 1.2f, 0}, mark, {.size = 0.6f, .color = color.Lighter(0.4f)}).m_range = 30;

    plate.Cylinder(0.85f, 0.25f, color).Bevel(0.06f).Turned({90, 0, 0}).At({0, 0, -0.08f}).Glow(0.5f);
    auto& trigger = object.Add<Switch>();
    // The socket's Z points up, so the plate's local Z is its height. With the mesh offset, its
    // middle is at 0.26 - 0.08 = 0.18 m, and the 0.25 m thick plate shows from about 0.06 to 0.3 m
    // above the floor.
    trigger.switchObject =
        AddMesh(object.AddChild("Socket", {}, LookRotation(kUp)), plate.Build(), {0, 0, 0.26f}).Self();
    return trigger;
}

/// Hangs from the axle, along its Z.
Object& AddRope(Object& axle, float middle, float length) {
    MeshBuilder b;
    // The mesh is centred on the rope's level stretch, so the axle lies kRopeSwing above its
    // origin.
    const float half = length / 2;
    b.Limb({0, 0, -half}, {0, 0, half}, 0.16f, kYellow).Patterned(Pattern::Stripes, 0.5f).Glow(0.3f);
    // Slanting ends rise to the axle, 1.2 m beyond the level part. With a length of 6.4 they meet
    // it 3.2 + 1.2 = 4.4 m either side of the middle, which is where LayRopes stands its gantries.
    for (float end : {-1.0f, 1.0f}) b.Limb({0, 0, end * half}, {0, kRopeSwing, end * (half + 1.2f)}, 0.14f, kYellow);
    Object& rope = AddMesh(axle, b.Build(), {0, -kRopeSwing, middle}).Self();
    rope.name = "Rope";
    // The trigger covers the level stretch alone; the slanting ends touch nobody.
    rope.Add<BoxCollider>(Vec3{0.3f, 0.3f, length}).SetTrigger();
    return rope;
}

// The height is that of the axle, where the ball sits as a hub. Posts 2.7 m to each side clear the
// 3.6 m wide bridge, and the lower beam joins them beneath it.
MeshPtr RopeGantry(float height) {
    MeshBuilder b;
    b.Box({0.4f, height + 1.2f, 0.4f}, kSnow).At({2.7f, height / 2 - 0.2f, 0}).Mirrored();
    b.Box({5.8f, 0.3f, 0.3f}, kSnow).At({0, height + 0.25f, 0});
    b.Box({5.8f, 0.4f, 0.4f}, kSnow).At({0, -0.6f, 0});
    b.Ball(0.35f, kOrange).At({0, height, 0});
    return b.Build();
}

/// A stern owl with a lamp for each eye, looking along +Z.
MeshPtr OwlHead() {
    MeshBuilder b;
    b.Ellipsoid({5.6f, 4.8f, 5}, kBrown);
    b.Spike({1.6f, 1.6f, 0}, {2.8f, 3.6f, 0}, 0.9f, kBrown.Darker(0.2f)).Mirrored();
    b.Ellipsoid({2.5f, 2.6f, 1}, kCream).At({1.15f, 0.2f, 2}).Turned({0, 18, 0}).Mirrored();
    b.Ellipsoid({1.5f, 1.5f, 0.7f}, kDanger).At({1.15f, 0.2f, 2.4f}).Glow().Mirrored();
    b.Ball(0.36f, kInk).At({1.1f, 0.15f, 2.6f}).Mirrored();
    b.Box({2.2f, 0.4f, 0.6f}, kInk).At({1.2f, 1.2f, 2.4f}).Turned({0, 15, 20}).Mirrored();
    b.Spike({0, -0.4f, 2.3f}, {0, -1.6f, 3.2f}, 0.55f, kOrange);
    return b.Build();
}

// Modelled from the neck down, with its parts centred below the origin, so that the head can be a
// separate object at the origin and turn without the body.
MeshPtr OwlBody() {
    MeshBuilder b;
    b.Ellipsoid({6, 7, 5.2f}, kBrown).At({0, -4.6f, 0});
    b.Ellipsoid({4.2f, 5, 2.4f}, kCream).At({0, -4.8f, 1.7f}).Patterned(Pattern::Waves, 0.9f);
    b.Ellipsoid({1.6f, 5.4f, 3.6f}, kBrown.Darker(0.2f)).At({2.9f, -4.6f, 0}).Turned({0, 0, 10}).Mirrored();
    b.Ellipsoid({1.3f, 0.7f, 1.8f}, kOrange).At({1.2f, -8, 1.2f}).Mirrored();
    b.Taper(1, 3.6f, 2.4f, kSlate).At({0, -9.5f, 0});
    return b.Build();
}

// One of the two states of the red light run. Both states are laid in the same place, so just one
// should be active at a time.
Object& AddLight(CourseKit& course, float length, float width, Color color, const char* word) {
    Object& light = course.Place(word, {});
    MeshBuilder b;
    b.Box({0.35f, 0.3f, length}, color).At({width / 2 - 0.2f, 0.1f, length / 2}).Glow().Mirrored();
    // Must keep the start, step and side offset of the lamp posts in LayRedLightRun, or the lamps
    // float beside them. For 26 m that gives pairs at 1, 7, 13, 19 and 25.
    for (float ahead = 1; ahead < length; ahead += 6)
        b.Ball(0.5f, color).At({width / 2 - 0.2f, 2.5f, ahead}).Glow().Mirrored();
    light.Add<MeshView>(b.Build()).m_castsShadow = false;
    ui::AddWorldLabel(light, {0, 0.9f, length + 1}, word, {.size = 2.2f, .color = color});
    return light;
}

}  // namespace

// The body mesh is built on first use and shared by all mines of this kind.
void MinePrefab(Object& root) {
    static const MeshPtr kBody = [] {
        MeshBuilder b;
        b.Cylinder(0.7f, 0.1f, kYellow).At(kUp * 0.05f).Patterned(Pattern::Stripes, 0.35f);
        b.Dome({1.05f, 0.3f, 1.05f}, kCharcoal).At(kUp * 0.08f);
        return b.Build();
    }();
    WireMine(root, kBody, 0.38f);
}

void DynamitePrefab(Object& root) {
    static const MeshPtr kBody = [] {
        MeshBuilder b;
        // Three sticks in a ring, 120 degrees apart, standing on the ground: each is 0.9 m tall
        // and centred at 0.45.
        for (float turn : {0.0f, 120.0f, 240.0f}) b.Cylinder(0.17f, 0.9f, kRed).At(Yaw(turn) * Vec3{0, 0.45f, 0.18f});
        b.Cylinder(0.37f, 0.16f, kCharcoal).At(kUp * 0.45f);
        return b.Build();
    }();
    WireMine(root, kBody, 1.05f);
}

Object& AddSoundGate(CourseKit& course) {
    // At the way on, where the checkpoint already counts.
    Object& gate = course.Place("Sound Gate", {0, 2, 0.5f});
    // Centred 2 m up, the box reaches from 1 m below the cursor's level to 5 m above it, so a jump
    // doesn't pass over it.
    gate.Add<BoxCollider>(Vec3{8, 6, 1}).SetTrigger();
    return gate;
}

// Mines are listed as sideways offset and distance ahead, so a Vec2's y becomes the object's z.
// The middle waypoint is 1.3 m to the side of the mine at (-2.2, 13): outside its trigger, but
// within its blast.
void LayMinefield(CourseKit& course) {
    constexpr float kLength = 25;
    Floor(course, 7, kLength, course.StretchColor());
    for (const Vec2& at :
         {Vec2{-2, 4}, {1.8f, 6}, {-0.2f, 9}, {2.3f, 12}, {-2.2f, 13}, {0.4f, 16}, {-1.8f, 19}, {2, 20}}) {
        course.Place("Mine Site", {at.x, 0, at.y}).Spawn(MinePrefab);
    }
    course.Waypoint({0, 0, 1}, 0.8f);
    // Nobody wise stops here; now and then a bot does.
    course.Waypoint({-0.9f, 0, 12}, 1.5f);
    course.Waypoint({0, 0, kLength - 1}, 0.6f);
    course.Advance({0, 0, kLength});
}

// A 5 m porch and two 10 m bays, one rope in each. The axle is set so that a rope at its lowest
// passes 0.25 m above the floor.
void LayRopes(CourseKit& course) {
    constexpr float kPorch = 5, kBay = 10, kRope = 6.4f, kAxleHeight = kRopeSwing + 0.25f;
    Floor(course, 7, kPorch, kSnow);
    course.Slab({0, 0, kPorch + kBay}, {3.6f, kThickness, 2 * kBay}, course.StretchColor());

    Object& axle = course.Place("Rope Axle", {0, kAxleHeight, kPorch});
    auto& spin = axle.Add<CustomDoRotateTransform>();
    spin.m_rotateAround = kForward;
    spin.m_rotateSpeed = 90;
    // Both ropes are children of one axle, so they turn in step and one speed rules them both.
    // They differ in their component: the second carries the slap.
    AddRope(axle, kBay / 2, kRope).Add<Rope>();
    AddRope(axle, kBay * 1.5f, kRope).Add<SlapHitBoxRope>().m_slapForceInfo = {
        .m_forceScale = 5, .m_upScale = 6, .m_stunTime = 1};
    const MeshPtr gantry = RopeGantry(kAxleHeight);
    // At 0.6, 9.4, 10.6 and 19.4 m along the bridge, matching the points where the rope ends meet
    // the axle. A change to kRope or kBay has to keep these in line.
    for (float ahead : {0.6f, kBay - 0.6f, kBay + 0.6f, 2 * kBay - 0.6f}) {
        course.Place("Gantry", {0, 0, kPorch + ahead}).Add<MeshView>(gantry);
    }

    Object& sign = course.Place("Speed Sign", {0, kAxleHeight + 1.1f, kPorch + 0.6f});
    auto& speed = sign.Add<SwitchRotateManager>();
    ui::AddWorldLabel(sign, {-0.6f, 0, 0}, "SPEED", {.size = 0.7f}, ui::Facing::Fixed);
    speed.switchValueText =
        ui::AddWorldLabel(sign, {1.3f, 0, 0}, "1", {.size = 1, .color = kYellow}, ui::Facing::Fixed);
    for (bool plus : {false, true}) {
        // The plates stand 2.3 m to each side, and their triggers begin 1.6 m from the centre
        // line, so a bot on the waypoints doesn't change the speed in passing. Both act on the
        // same spin and the same sign.
        auto& plate = AddSwitch<SwitchRotateSpeed>(course, {plus ? 2.3f : -2.3f, 0, kPorch / 2}, plus ? kOrange : kCyan,
                                                   plus ? "FASTER" : "SLOWER");
        plate.m_Manager = speed;
        plate.objRotate = spin;
        plate.isPlus = plus;
    }
    // Stops at 5, 15 and 25 m, clear of the rope triggers, which cover 6.8 to 13.2 and 16.8 to
    // 23.2.
    for (float bay : {0.0f, 1.0f, 2.0f}) course.Waypoint({0, 0, kPorch + bay * kBay}, 0.3f);
    course.Advance({0, 0, kPorch + 2 * kBay});
}

void LayFloorSwitches(CourseKit& course) {
    constexpr float kPorch = 5, kSpan = 9, kYard = 11;
    // Works from the cursor as it is when called, so the second call, after the Advance, lands in
    // the yard. The waypoint on the plate itself makes bots step on it.
    const auto stepOnSwitch = [&](const char* mark) -> SwitchTrigger& {
        course.Waypoint({0, 0, 1}, 0.2f);
        course.Waypoint({0, 0, 3.3f}, 0.2f);
        return AddSwitch<SwitchTrigger>(course, {0, 0, 3.3f}, kBlue, mark);
    };
    Floor(course, 5, kPorch, course.StretchColor());
    stepOnSwitch("BRIDGE").targetObject = course.Slab({0, 0, kPorch + kSpan / 2}, {3, 0.3f, kSpan}, kCyan);
    // The rails are a separate object from the bridge, so they mark its place whatever state the
    // switch puts it in. They get no collider and lie just outside its 3 m width.
    MeshBuilder outline;
    outline.Box({0.12f, 0.12f, kSpan}, kCyan).At({1.6f, -0.15f, 0}).Glow().Mirrored();
    course.Place("Bridge Rails", {0, 0, kPorch + kSpan / 2}).Add<MeshView>(outline.Build());
    course.Advance({0, 0, kPorch + kSpan});

    Floor(course, 5, kYard, course.StretchColor());
    SwitchTrigger& gate = stepOnSwitch("OPEN");
    // The opposite setting to the bridge's: stepping on this plate takes its target away. The wall
    // spans the floor's full 5 m, so there is no way round.
    gate.switchOn = false;
    gate.targetObject = course.KillBlock({0, 0, 7.5f}, {5, 3.2f, 0.4f});
    course.Waypoint({0, 0, kYard - 0.8f}, 0.3f);
    course.Advance({0, 0, kYard});
}

void LayCarousel(CourseKit& course) {
    constexpr float kRadius = 7, kRoof = 7.5f;
    course.Walk({.length = 5.5f});
    course.Turntable({.radius = kRadius, .speed = 38});
    // Found by name, so the turntable must be laid first. Horses and roof become its children in
    // order to ride round with it.
    Object& table = *course.Root().FindChild("Turntable");
    for (int horse = 0; horse < 5; ++horse) {
        MeshBuilder b;
        b.Cylinder(0.45f, 1.3f, kRainbow[horse]).Bevel(0.15f).At(kUp * 0.65f).Patterned(Pattern::Stripes, 0.4f);
        b.Cylinder(0.07f, kRoof, kGold).At(kUp * (kRoof / 2));
        // Five horses at 72 degree steps, 4.8 m out on a deck of radius 7. The roof's ring has the
        // same 4.8, so it rests on the poles.
        AddMesh(table, b.Build(), Yaw(72 * float(horse)) * kForward * 4.8f)
            .Self()
            .Add<CapsuleCollider>(0.45f, 2.0f, kUp * 0.4f);
    }
    MeshBuilder roof;
    roof.Torus(4.8f, 0.2f, kGold).At(kUp * kRoof);
    roof.Cone(5.6f, 2.2f, kPink).Sides(10).At(kUp * (kRoof + 1.2f)).Patterned(Pattern::Stripes, 1.5f);
    AddMesh(table, roof.Build());
    course.Walk({.length = 5});
}

RedLightGreenLight& LayRedLightRun(CourseKit& course) {
    constexpr float kLength = 26, kWidth = 7;
    Floor(course, kWidth, kLength, kLilac);
    MeshBuilder posts;
    for (float ahead = 1; ahead < kLength; ahead += 6)
        posts.Cylinder(0.1f, 2.2f, kSlate).At({kWidth / 2 - 0.2f, 1.1f, ahead}).Mirrored();
    // The painted lines at 1 and 25 m are the ends of the trigger zone below, which is 24 m long
    // and centred at 13. Move them together.
    for (float ahead : {1.0f, kLength - 1}) posts.Box({kWidth - 0.8f, 0.04f, 0.4f}, kSnow).Bevel(0).At({0, 0, ahead});
    course.Place("Lamp Posts", {}).Add<MeshView>(posts.Build());

    Object& zone = course.Place("Red Light Zone", {0, 2, kLength / 2});
    zone.Add<BoxCollider>(Vec3{kWidth + 1, 5, kLength - 2}).SetTrigger();
    auto& game = zone.Add<RedLightGreenLight>();
    game.redLight = AddLight(course, kLength, kWidth, kDanger, "STOP!");
    game.greenLight = AddLight(course, kLength, kWidth, kCheckpoint, "RUN!");
    // The run starts on green.
    game.redLight->SetActive(false);

    Object& owl = course.Place("Owl", {0, 3.4f, kLength + 11});
    owl.Rotate(kUp, 180);
    owl.Add<MeshView>(OwlBody());
    // The neck's quarter turn and the mesh's opposite one cancel out, so the owl looks level while
    // bossHead's local Z is vertical. Turning the head about that Z swings its face left and
    // right.
    game.bossHead = owl.AddChild("Neck", {}, Euler(-90, 0, 0)).AddChild("Head");
    AddMesh(*game.bossHead, OwlHead(), {}, Euler(90, 0, 0));

    // Waiting points at 0.5, 5.5 and so on to 25.5. The last is past the far line, outside the
    // zone, and gets the smaller 0.4.
    for (float ahead = 0.5f; ahead < kLength; ahead += 5) {
        course.Waypoint<WaypointWaitRLGL>({0, 0, ahead}, ahead < kLength - 2 ? 2 : 0.4f).m_waypointType =
            WaypointType::SELF_WAIT;
    }
    course.Advance({0, 0, kLength});
    return game;
}

}  // namespace kv
