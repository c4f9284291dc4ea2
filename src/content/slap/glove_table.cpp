/*
 * Keeps the gloves as rows of plain data and turns each row into a shop record. GloveTable makes a
 * row's meshes and icon at once but wraps the rest in a function; each time that runs on an
 * object, BuildGlove lets the row's `addAbility` add the ability and its props, then writes the
 * row's common numbers over it. Things that are thrown or conjured are also functions that fill in
 * the object they are given, handed to the ability as its prefab. Their meshes are static locals,
 * made on first use and shared by all later copies.
 */
#include "content/slap/glove_table.h"

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/slap/glove_art.h"
#include "engine/core/time.h"
#include "engine/render/flat_views.h"
#include "engine/render/icon.h"
#include "engine/render/mesh_builder.h"
#include "game/slap/passive_gloves.h"
#include "game/slap/power_gloves.h"
#include "game/slap/slap_hitbox.h"
#include "game/slap/weapon_gloves.h"

namespace kv {

using namespace palette;

namespace {

/// Turns its object steadily, whichever way its parent faces.
class Whirl : public Component {
public:
    explicit Whirl(float degreesPerSecond) : m_speed(degreesPerSecond) {}

private:
    // The angle comes from the clock, not from the last frame, so slow frames do not slow the
    // turning: at 900 degrees a second, 1.5 s gives 1350, which wraps to 270. It replaces the
    // object's whole rotation, so a tilt has to go on a child.
    void OnFrame() override { Self().SetRotation(Yaw(float(std::fmod(Time::Now() * m_speed, 360)))); }

    float m_speed;
};

template <class Hitbox>
Hitbox& AddRoundHitbox(Object& object, float radius, const SlapForceInfo& push) {
    object.Add<SphereCollider>(radius).SetTrigger().SetLayer(PhysicsLayer::Sensor);
    auto& hitbox = object.Add<Hitbox>();
    hitbox.m_slapForceInfo = push;
    hitbox.m_useRelativePos = true;
    return hitbox;
}

/// Flies for `seconds` at `speed` metres a second.
void MakeProjectile(Object& root, float radius, float speed, float seconds, const SlapForceInfo& push, Color trail) {
    root.Add<RigidBody>(BodyKind::Kinematic);
    AddRoundHitbox<BaseSlapHitbox>(root, radius, push);
    auto& mover = root.Add<WallMove>();
    // The mover is given the square root of the wanted speed: 16 metres a second is stored as 4.
    // Callers pass plain metres a second, so speed times seconds is the range; a MagicBolt goes 16
    // x 1.6 = 25.6 m.
    mover.m_moveSpeed = std::sqrt(speed);
    mover.timeDespawn = seconds;
    auto& streak = root.Add<Trail>();
    streak.m_color = trail.WithAlpha(0.7f);
    streak.m_width = 0.45f;
}

void TossedBrick(Object& root) {
    constexpr Vec3 kSize{1.1f, 0.7f, 0.7f};
    static const MeshPtr kMesh = glove_art::BrickBlock(kSize);
    root.SetPosition(root.ToWorld({0.4f, 0, 1.2f}));  // clear of the thrower
    root.Add<MeshView>(kMesh);
    root.Add<BoxCollider>(kSize);
    root.Add<RigidBody>().SetVelocity(root.Forward() * 11.0f + kUp * 3.0f);
    root.Add<BrickHitbox>().m_slapForceInfo = {0, 14, 2};
}

void SliceWave(Object& root) {
    static const MeshPtr kMesh = glove_art::Crescent();
    root.Add<MeshView>(kMesh);
    MakeProjectile(root, 1.7f, 18, 1.2f, {15, 8, 1.6f}, kMagenta);
}

void FlyingStar(Object& root) {
    static const MeshPtr kMesh = glove_art::ThrowingStar();
    // Whirl overwrites rotation, so it gets an object of its own and the root keeps its heading.
    Object& spinner = root.AddChild("Spinner");
    spinner.Add<Whirl>(900);
    // The star's centre is 0.4 up its mesh. Laid flat and scaled by 1.5, that is 0.6 ahead, so the
    // offset of -0.6 puts the centre on the spinner's axis; without it the star would swing round
    // in a circle.
    AddMesh(spinner, kMesh, {0, 0, -0.6f}, Euler(90, 0, 0)).Self().SetLocalScale(1.5f);
    MakeProjectile(root, 0.8f, 22, 1.1f, {12, 6, 1.4f}, kLilac);
}

void MagicBolt(Object& root) {
    static const MeshPtr kMesh = BallMesh(0.38f, kPink);
    root.Add<MeshView>(kMesh, Material{.glow = 1});
    root.Add<Particles>(effects::Sparkles(kYellow, Vec3(0.8f), 50));
    MakeProjectile(root, 0.9f, 16, 1.6f, {9, 13, 1.8f}, kPink);
}

void DiamondShell(Object& root) {
    static const MeshPtr kMesh = glove_art::Gem(1.35f, kWhite);
    // The gem reaches from 1.2 radii below its origin to 0.9 above. Raised by 1.1, this one spans
    // heights of about -0.5 to 2.3, with its point below the root.
    AddMesh(root, kMesh, {0, 1.1f, 0}, kNoRotation, {.color = kCyan.WithAlpha(0.55f), .finish = Finish::Crystal});
    AddParticles(root, effects::Sparkles(kWhite, Vec3(2)), kUp);
}

// Each of these adds one kind of ability, with its tuning and its props.

template <class Ability>
GloveAbility& Just(Object& root) {
    // For abilities that need no tuning here. It returns the base type so that its address fits
    // the `addAbility` pointer of a row.
    return root.Add<Ability>();
}

// Shares its name with the mesh function, as several adders below do, so the table has to write
// glove_art:: for the model. The prop hangs from the glove and starts switched off; at 1.3 times
// two metres it is 2.6 m tall.
GloveAbility& Anchor(Object& root) {
    static const MeshPtr kMesh = glove_art::DroppedAnchor();
    auto& glove = root.Add<Anchor_GA>();
    glove.m_anchor = AddMesh(root, kMesh, {}, kNoRotation, {.color = kSilver, .finish = Finish::Metal}).Self();
    glove.m_anchor->SetLocalScale(1.3f);
    glove.m_anchor->SetActive(false);
    glove.m_ySize = 1.2f;
    return glove;
}

GloveAbility& Brick(Object& root) {
    auto& glove = root.Add<Create_GA>();
    glove.m_prefab = TossedBrick;
    glove.m_offset = kUp * 0.4f;
    return glove;
}

GloveAbility& Slicer(Object& root) {
    auto& glove = root.Add<Slicer_GA>();
    glove.m_prefab = SliceWave;
    glove.m_offset = kUp * 0.3f;
    glove.m_chargeParticle = AddParticles(root, effects::Charge(kMagenta), kUp);
    return glove;
}

GloveAbility& Diamond(Object& root) {
    auto& glove = root.Add<Diamond_GA>();
    glove.m_diamondPrefab = DiamondShell;
    return glove;
}

GloveAbility& Flash(Object& root) {
    auto& glove = root.Add<Flash_GA>();
    // Hitbox, trail and sparks sit on one child, so that switching it on or off takes all three
    // together. Despite its name, m_flashCollider receives the hitbox component, not the collider.
    Object& body = root.AddChild("Charge", kUp);
    glove.m_flashCollider = AddRoundHitbox<FlashSlapHitbox>(body, 1.3f, {14, 9, 1.5f});
    body.Add<Trail>().m_color = kYellow;
    body.Add<Particles>(effects::Sparkles(kYellow, Vec3(1.4f), 40));
    body.SetActive(false);
    return glove;
}

GloveAbility& Orbit(Object& root) {
    static const MeshPtr kMoon = BallMesh(0.35f, kOrange);
    auto& glove = root.Add<Orbit_GA>();
    // Whirl turns the hub and the moons ride along as its children, 120 degrees apart and 2.2 m
    // out; a round takes 360 / 200 = 1.8 s. The hub stays on while each moon starts off, so one
    // switched on later is already in its place in the ring.
    Object& hub = root.AddChild("Orbits", kUp);
    hub.Add<Whirl>(200);
    for (const float angle : {0.0f, 120.0f, 240.0f}) {
        Object& moon = AddMesh(hub, kMoon, Yaw(angle) * kForward * 2.2f, kNoRotation, {.glow = 0.5f}).Self();
        moon.Add<Trail>().m_color = kCream.WithAlpha(0.6f);
        glove.m_orbits.emplace_back(AddRoundHitbox<BaseSlapHitbox>(moon, 0.5f, {8, 6, 1.2f}));
        moon.SetActive(false);
    }
    return glove;
}

// Returns the concrete type, which Star and Wand need for their further settings. Weapon wraps it
// for rows that need none.
template <class Ability>
Ability& AddWeapon(Object& root) {
    auto& weapon = root.Add<Ability>();
    // kStandUp alone would undo Lying; the added 15 makes it {-75, 0, -90}, so the weapon leans a
    // little.
    weapon.meshRotation = glove_art::kStandUp + Vec3{15, 0, 0};
    weapon.scaleInShelf = 1.4f;
    return weapon;
}

template <class Ability>
GloveAbility& Weapon(Object& root) {
    return AddWeapon<Ability>(root);
}

GloveAbility& Star(Object& root) {
    auto& weapon = AddWeapon<RangeAttack_GA>(root);
    weapon.m_prefab = FlyingStar;
    weapon.m_offset = kUp * 0.2f;
    // Replaces the 1.4 that AddWeapon has just set, so it has to come after that call.
    weapon.scaleInShelf = 1.9f;
    return weapon;
}

GloveAbility& Wand(Object& root) {
    auto& wand = AddWeapon<MagicWand_GA>(root);
    wand.m_prefab = MagicBolt;
    wand.m_offset = kUp * 0.8f;
    wand.disableWP = false;
    wand.lineRenderer = root.Add<LineView>();
    wand.lineRenderer->m_color = kPink;
    wand.lineRenderer->m_width = 0.25f;
    wand.lineRenderer->SetEnabled(false);
    return wand;
}

// A row of the table. Its initialisers name only what differs from the defaults, and C++ wants
// them in the order the fields are declared here, so moving a field means reordering the rows. The
// model and the ability are function pointers, so setting up the array builds no mesh.
struct Glove {
    const char* name;
    const char* description;
    MeshPtr (*model)();
    GloveAbility& (*addAbility)(Object&);
    Color outline = kClear;
    float cooldown = 0;  ///< seconds; 0 for a glove without a power. The player's swings wait this long too.
    SlapForceInfo push{11, 7, 1.5f};
    Vec2 reach{2.6f, 2.3f};  ///< metres across and ahead
    float swing = 0.35f;     ///< seconds
    int ads = 1;             ///< in the shop
    float slapRate = 0.5f;
    bool sparkles = false;
    bool suitsCourseBots = true;
};

// clang-format off
const Glove kGloves[] = {
    {.name = "Classic", .description = "A good honest slap.",
     .model = glove_art::Plain, .addAbility = Just<GloveAbility>, .ads = 0},
    {.name = "Bull", .description = "A slow swing that sends them flying.",
     .model = glove_art::Bull, .addAbility = Just<Bull_GA>, .outline = kBrown,
     .push = {18, 9, 2}, .swing = 0.65f, .slapRate = 0.3f},
    {.name = "Dual", .description = "Two hands. Every slap counts twice!",
     .model = glove_art::Dual, .addAbility = Just<Dual_GA>, .outline = kMagenta,
     .reach = {3, 2.3f}, .sparkles = true},
    {.name = "Extended", .description = "Reaches twice as far.",
     .model = glove_art::Extended, .addAbility = Just<Extended_GA>, .outline = kLime,
     .reach = {2.6f, 4.4f}},
    {.name = "Frost", .description = "Whoever you slap can hardly walk.",
     .model = glove_art::Frost, .addAbility = Just<Slow_GA>, .outline = kIce,
     .push = {9, 6, 1.2f}, .slapRate = 0.2f, .sparkles = true},
    {.name = "Boomerang", .description = "They fly away, and come right back.",
     .model = glove_art::Boomerang, .addAbility = Just<Boomerang_GA>, .outline = kOrange,
     .push = {13, 13, 1.8f}},
    {.name = "Pan", .description = "Flips them high like pancakes.",
     .model = glove_art::Pan, .addAbility = Weapon<Weapon_GA>, .outline = kCream,
     .push = {8, 14, 2}},
    {.name = "Brick", .description = "Throw a brick to trip them up.",
     .model = glove_art::Brick, .addAbility = Brick, .outline = kCoral,
     .cooldown = 1.2f, .suitsCourseBots = false},
    {.name = "Magnet", .description = "Zip to the nearest rival.",
     .model = glove_art::Magnet, .addAbility = Just<Magnet_GA>, .outline = kRed,
     .cooldown = 1.5f, .push = {14, 7, 1.5f}, .suitsCourseBots = false},
    {.name = "Orbit", .description = "Each slap adds a moon that hits too.",
     .model = glove_art::Orbit, .addAbility = Orbit, .outline = kTeal,
     .ads = 2, .slapRate = 0.2f, .suitsCourseBots = false},
    {.name = "Speedrun", .description = "Run three times as fast. Mind the edge!",
     .model = glove_art::Speedrun, .addAbility = Just<Speedrun_GA>, .outline = kSnow,
     .push = {9, 6, 1.2f}, .ads = 2, .suitsCourseBots = false},
    {.name = "Swapper", .description = "Change places with the nearest rival.",
     .model = glove_art::Swapper, .addAbility = Just<Swapper_GA>, .outline = kPink,
     .cooldown = 2, .push = {14, 7, 1.5f}, .ads = 2, .suitsCourseBots = false},
    {.name = "Star", .description = "Throw it at a rival far away.",
     .model = glove_art::ThrowingStar, .addAbility = Star, .outline = kLilac,
     .cooldown = 1.3f, .ads = 2},
    {.name = "Anchor", .description = "Drop an anchor on everyone near you.",
     .model = glove_art::Anchor, .addAbility = Anchor, .outline = kBlue,
     .cooldown = 2.5f, .push = {13, 7, 1.5f}, .ads = 2, .slapRate = 0.3f},
    {.name = "Diamond", .description = "Hide in a diamond that nobody can slap.",
     .model = glove_art::Diamond, .addAbility = Diamond, .outline = kCyan,
     .cooldown = 0.8f, .push = {13, 7, 1.5f}, .ads = 2, .sparkles = true, .suitsCourseBots = false},
    {.name = "Slicer", .description = "Wind up, and cut loose a wide wave.",
     .model = glove_art::Slicer, .addAbility = Slicer, .outline = kMagenta,
     .cooldown = 2, .push = {13, 7, 1.5f}, .ads = 2, .slapRate = 0.3f},
    {.name = "Gravity", .description = "Float for five seconds.",
     .model = glove_art::Gravity, .addAbility = Just<Gravity_GA>, .outline = kPurple,
     .cooldown = 6, .push = {18, 11, 2}, .ads = 2, .sparkles = true, .suitsCourseBots = false},
    {.name = "Bounce", .description = "Jump high, and land with a slam.",
     .model = glove_art::SuperJump, .addAbility = Just<SuperJump_GA>, .outline = kGreen,
     .cooldown = 6, .push = {18, 9, 2}, .ads = 3, .suitsCourseBots = false},
    {.name = "Flash", .description = "Dash through everyone like lightning.",
     .model = glove_art::Flash, .addAbility = Flash, .outline = kYellow,
     .cooldown = 7, .push = {18, 9, 2}, .ads = 3, .sparkles = true, .suitsCourseBots = false},
    {.name = "Hammer", .description = "A huge blow with a thunderclap.",
     .model = glove_art::Hammer, .addAbility = Weapon<Hammer_GA>, .outline = kSky,
     .cooldown = 1.5f, .push = {17, 12, 2}, .reach = {4, 3.4f}, .ads = 3, .slapRate = 0.2f},
    {.name = "Wand", .description = "A magic bolt that finds its own mark.",
     .model = glove_art::Wand, .addAbility = Wand, .outline = kPink,
     .cooldown = 1.2f, .ads = 3, .slapRate = 0.3f, .sparkles = true},
    // Its first strike lifts for a second, which is when the second one comes.
    {.name = "Trident", .description = "Up on a wave, then over the horizon.",
     .model = glove_art::Trident, .addAbility = Weapon<Trident_GA>, .outline = kTeal,
     .cooldown = 2.5f, .push = {10, 10, 2}, .reach = {3.4f, 3.6f}, .ads = 3, .slapRate = 0.2f, .sparkles = true},
};
// clang-format on

/// Made once, so that every copy of a glove shares its meshes.
struct Models {
    // Both are made for each glove, hands included, because whether it is a weapon is known only
    // once BuildGlove has added the ability and can read isWeaponGA.
    MeshPtr upright, lying;
};

void BuildGlove(Object& root, const Glove& glove, const Models& models) {
    constexpr float kBehind = 0.5f;  // characters walk through each other, so a swing also takes in its owner's spot
    root.name = glove.name;
    // Has to come first: the lines below write to the ability it returns, and they win over
    // anything the adder put in the same fields.
    GloveAbility& ability = glove.addAbility(root);
    ability.m_abilityName = glove.name;
    ability.m_abilityDescription = glove.description;
    ability.m_cooldown = glove.cooldown;
    ability.slapRate = glove.slapRate;
    ability.outLineColor = glove.outline;
    if (glove.sparkles) {
        ability.gloveParticle = [color = glove.outline](Object& object) {
            object.Add<Particles>(effects::Sparkles(color, Vec3(0.8f), 6));
        };
    }

    auto& data = root.Add<GloveData>();
    data.m_mesh = ability.isWeaponGA ? models.lying : models.upright;
    // The box runs from kBehind behind the owner to the full reach ahead. With a reach of 2.3 it
    // is 2.8 long and centred at 0.9, so it covers -0.5 to 2.3.
    data.m_sizeOffset = {glove.reach.x, 2, glove.reach.y + kBehind};
    data.m_posOffset = {0, 0, (glove.reach.y - kBehind) / 2};
    data.m_activeHitboxDurationOverride = glove.swing;
    data.m_cooldownOverride = glove.cooldown;
    data.m_statusOverride = glove.push;
}

}  // namespace

SO_GloveShopData GloveTable() {
    SO_GloveShopData table;
    for (const Glove& glove : kGloves) {
        const MeshPtr upright = glove.model();
        GloveShopData& record = table.gloveShopItemData.emplace_back();
        record.name = glove.name;
        record.icon = record.m_shopIcon = RenderIcon(upright, {.size = {128, 128}, .yaw = 12, .pitch = 6});
        record.itemType = glove.ads > 0 ? ShopItemType::Ads : ShopItemType::None;
        record.m_adsAmount = glove.ads;
        // The row can be captured by reference because kGloves is static and lives as long as the
        // program; a loop over copies would leave it dangling. The models are captured by value,
        // so the function holds on to both meshes and no copy of the glove has to make them again.
        record.m_gloveAbility = [&glove, models = Models{upright, glove_art::Lying(upright)}](Object& root) {
            BuildGlove(root, glove, models);
        };
    }
    return table;
}

// The index wraps round the 22 rows, so 22 asks about Classic again and 23 about Bull. That
// matters because CourseBotShelves asks about each shelf, and there can be more shelves than
// gloves.
bool SuitsCourseBots(int gloveIndex) { return kGloves[size_t(gloveIndex) % std::size(kGloves)].suitsCourseBots; }

}  // namespace kv
