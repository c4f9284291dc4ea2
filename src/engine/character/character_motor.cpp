/*
 * Moves an upright capsule through one physics step by sweeping it against nearby solids and
 * sliding along what it hits. Move gathers the colliders in reach, pushes the capsule out of
 * overlaps, then walks and clings to the ground or flies, and last lets Sense write footing,
 * ground, walls and velocity to the actor. Sweeps and gap searches see only the gathered list, so
 * it has to be gathered again once the feet have left the region it covered. The new feet position
 * is returned to the caller, not applied here.
 */
#include "engine/character/character_motor.h"

#include "engine/physics/space.h"

namespace kv {
namespace {

using physics::Capsule;
using physics::Extent;
using physics::Gap;
using physics::Space;

// The capsule keeps a skin's distance from everything, and may eat into it by the slack before that counts.
constexpr float kSkin = 0.015f;
constexpr float kSlack = 0.004f;
constexpr float kTouchReach = kSkin + 0.02f;
constexpr int kMostSlides = 5;

// The level of a normal is its share along the up: 1 for a floor, 0 for a wall.
constexpr float kLeastBrinkLevel = 0.05f;   // a walker holds on to a brink until it is almost beside it
constexpr float kLeastLandingLevel = 0.3f;  // a jump that only just reaches a brink still makes it
constexpr float kLeastSlopeLevel = 0.17f;   // steeper than this is no ground at all
constexpr float kCeilingLevel = -0.5f;
constexpr float kSteepestWalk = 65;  // degrees; beyond it even a wall walker has to turn onto the face first
constexpr float kSameFacing = 0.999f;
constexpr float kLimpBounce = 0.35f;

// Removes only the part that goes into the surface: against a floor with normal (0, 1, 0), (3, -2,
// 0) becomes (3, 0, 0), and (3, 2, 0) stays as it is.
Vec3 Clip(Vec3 motion, Vec3 normal) { return motion - normal * std::min(0.0f, Dot(motion, normal)); }

std::vector<Collider*>& Scratch() {
    static std::vector<Collider*> colliders;
    return colliders;
}

}  // namespace

// Slope limits become levels here. A limit of 60 degrees gives 0.5 less a small margin, so a face
// exactly at the limit still bears. A limit of 90 degrees or more makes the stand level negative,
// which marks a wall walker; its walk level is still held at the cosine of 65 degrees, about 0.42.
CharacterMotor::CharacterMotor(CharacterActor& actor)
    : m_actor(actor),
      m_near(Scratch()),
      m_up(actor.m_up),
      m_radius(actor.m_radius),
      m_height(actor.m_height),
      m_standLevel(std::cos(Radians(actor.m_slopeLimit)) - 1e-4f),
      m_walkLevel(std::max(m_standLevel, std::cos(Radians(kSteepestWalk)))),
      m_feet(actor.Position()),
      m_velocity(actor.Velocity()) {}

Vec3 CharacterMotor::Move() {
    m_walking = m_actor.IsStable();
    if (m_walking) {
        m_velocity = ProjectOnPlane(m_velocity, m_up);
        // On a brink the round end touches above the feet, and steps are measured from that
        // contact. This has to be known before Gather, whose region grows with it.
        m_foothold = std::clamp(Dot(m_actor.m_ground.point - m_feet, m_up), 0.0f, m_radius);
    }
    const Vec3 motion = (m_walking ? m_velocity : m_velocity + m_actor.m_drift) * Time::kStep;
    m_actor.m_touching.clear();
    Gather(motion);
    const Vec3 start = m_feet;
    PushOut();
    if (m_feet != start) Gather(motion);
    if (m_walking) {
        Walk(motion);
        Cling();
    } else {
        Fly(motion);
    }
    Sense();
    return m_feet;
}

// It counts as walking from the start, since Sense accepts firm ground only for a walking motor.
// If Cling finds nothing, the result is still airborne.
Vec3 CharacterMotor::Settle() {
    m_walking = true;
    Gather(Vec3(0));
    Cling();
    Sense();
    if (m_actor.IsStable()) m_actor.m_landingVelocity = m_velocity;
    return m_feet;
}

// The motor itself moves to the tested place and height and stays there, whatever the answer.
// Escape relies on this when a place passes, and has to put the feet back when none does.
bool CharacterMotor::HasRoom(Vec3 feet, float height) {
    m_feet = feet;
    m_height = height;
    Gather(Vec3(0));
    bool room = true;
    ForEachGap(0, [&](Collider&, const Gap&) { room = false; });
    return room;
}

Capsule CharacterMotor::At(Vec3 feet) const {
    return {feet + m_up * m_radius, feet + m_up * (m_height - m_radius), m_radius};
}

void CharacterMotor::Gather(Vec3 motion) {
    // A slide can turn the motion any way, and a slope can lengthen it.
    const float reach = Length(motion);
    // The upward sweep covers the rise that StepUp tries, the downward one the drop of Cling, and
    // the touch reach what Sense looks for at the end.
    const Capsule capsule = At(m_feet);
    const Extent region = Extent::Of(capsule)
                              .Swept(m_up * (m_actor.m_stepUp + m_foothold + reach))
                              .Swept(-m_up * m_actor.m_stepDown)
                              .Grown(reach + kTouchReach);
    TheSystem<Space>().Gather(region, kBlockingLayers, false, m_near);
    std::erase_if(m_near, [&](const Collider* collider) {
        // Loose things are shoved aside, not stumbled over.
        if (const RigidBody* body = collider->Body(); body && (body->IsDynamic() || m_actor.m_body == body))
            return true;
        if (collider->m_letsThrough == &m_actor) return true;
        if (!collider->m_oneWay) return false;
        if (m_actor.m_notGroundedSteps > 0 && m_actor.m_droppingThrough == collider) return true;
        const auto gap = collider->WorldSolid().Nearest(capsule, 2 * reach + m_height);
        // A one-way platform stays in the list only for a capsule on its upper side. The one it
        // already stands on may be sunk into by half a radius, 0.2 for a radius of 0.4, before it
        // is dropped; any other by nothing.
        const float leeway = m_actor.m_ground.collider == collider ? m_radius / 2 : 0;
        return !gap || gap->distance < -leeway || Level(gap->normal) < kLeastBrinkLevel;
    });
}

std::optional<CharacterMotor::Touch> CharacterMotor::Sweep(Vec3 from, Vec3 motion) const {
    const Capsule capsule = At(from);
    const Extent region = Extent::Of(capsule).Swept(motion).Grown(kSkin);
    std::optional<Touch> first;
    for (Collider* collider : m_near) {
        if (!Space::ExtentOf(*collider).Touches(region)) continue;
        const auto impact = collider->WorldSolid().Sweep(capsule, motion, kSkin, kSlack);
        // The smallest fraction wins: 0.25 means that a quarter of the motion is free. On a tie
        // the earlier collider in the list is kept.
        if (impact && (!first || impact->fraction < first->fraction)) {
            first = Touch{collider, impact->normal, impact->point, impact->fraction};
        }
    }
    return first;
}

template <class Visit>
void CharacterMotor::ForEachGap(float reach, Visit visit) const {
    // Kept between calls to reuse its memory, so a visitor must not start the same search again
    // from inside.
    static std::vector<Gap> gaps;
    const Capsule capsule = At(m_feet);
    const Extent region = Extent::Of(capsule).Grown(reach);
    for (Collider* collider : m_near) {
        if (!Space::ExtentOf(*collider).Touches(region)) continue;
        gaps.clear();
        collider->WorldSolid().CollectGaps(capsule, reach, gaps);
        for (const Gap& gap : gaps) visit(*collider, gap);
    }
}

void CharacterMotor::Note(const Touch& touch) {
    const auto same = [&](const Contact& known) { return known.collider == touch.collider; };
    // One contact per collider is kept, with the point and normal of the first touch.
    if (std::ranges::any_of(m_actor.m_touching, same)) return;
    m_actor.m_touching.push_back({touch.collider, touch.point, touch.normal});
}

Vec3 CharacterMotor::FaceOf(const Touch& touch) const {
    if (Level(touch.normal) > kSameFacing) return touch.normal;
    return touch.collider->WorldSolid().FaceNormal(touch.point, touch.normal, m_up);
}

/// On a brink the contact is steep though the ground is not, so it is the face that decides.
bool CharacterMotor::Bears(const Touch& touch, float leastLevel) const {
    const float level = Level(touch.normal);
    // A brink contact of level 0.2 beside a flat top passes for a walker, who asks for 0.05, but
    // not for a landing, which asks for 0.3.
    return level >= leastLevel && (level >= m_standLevel || Level(FaceOf(touch)) >= m_standLevel);
}

bool CharacterMotor::MayLand() const { return m_actor.m_notGroundedSteps == 0 && !m_actor.m_alwaysNotGrounded; }

/// A rising jump can run into a slope, but it is not cut short by a brink that it grazes.
bool CharacterMotor::IsLanding(const Touch& touch) const {
    if (!MayLand() || !Bears(touch, kLeastLandingLevel)) return false;
    // On a plain slope the contact normal and the face agree, so a rising body lands there. On a
    // brink they differ, and it flies on.
    return Dot(m_velocity, m_up) <= 0 || Dot(FaceOf(touch), touch.normal) > kSameFacing;
}

void CharacterMotor::PushOut() {
    const Vec3 start = m_feet;
    for (int round = 0;; ++round) {
        Touch deepest;
        // Gaps under 0.009 count as too close and are opened to the full skin of 0.015. The margin
        // between the two keeps a capsule that rests at skin distance from being pushed in every
        // step.
        float distance = kSkin - kSlack - 0.002f;
        ForEachGap(distance, [&](Collider& collider, const Gap& gap) {
            if (gap.distance >= distance) return;
            distance = gap.distance;
            deepest = {&collider, gap.normal, gap.point};
        });
        if (!deepest.collider) return;
        // Eight pushes are allowed, as two solids may push it back and forth. After that a shallow
        // overlap is left alone, and only one deeper than a quarter of the radius leads to an
        // escape.
        if (round == 8) {
            if (distance < -m_radius / 4) Escape(start);
            return;
        }
        // The shortest way out of something deep may be down, and then on through the floor.
        if (distance < -m_radius && Level(deepest.normal) < kCeilingLevel) return Escape(start);
        Note(deepest);
        m_feet += deepest.normal * (kSkin - distance);
        // Such a push moves it by more than two skins, so other colliders may now be in reach.
        if (distance < -kSkin) Gather(Vec3(0));
    }
}

/// For a body that things push into one another: looks for the nearest place with room, never below.
void CharacterMotor::Escape(Vec3 from) {
    const Quat frame = FromToRotation(kUp, m_up);
    // Distances grow from 0.25 to 0.325, 0.4225 and so on. At each of them up is tried before the
    // sides, so the nearest ring with room wins.
    for (float distance = 0.25f; distance < 30; distance *= 1.3f) {
        for (const Vec3& way : {kUp, kRight, -kRight, kForward, -kForward}) {
            if (HasRoom(from + m_up * 2.0f * kSkin + frame * way * distance, m_height)) return;
        }
    }
    m_feet = from;
}

std::optional<CharacterMotor::Touch> CharacterMotor::Advance(Vec3 motion) {
    const auto touch = Sweep(m_feet, motion);
    m_feet += motion * (touch ? touch->fraction : 1);
    if (touch) Note(*touch);
    return touch;
}

void CharacterMotor::Walk(Vec3 motion) {
    const Vec3 wanted = motion;
    const bool walksOnWalls = m_standLevel < 0;
    Vec3 lastWall{0};
    for (int slide = 0; slide < kMostSlides && LengthSquared(motion) > 1e-10f; ++slide) {
        const auto touch = Advance(motion);
        if (!touch) return;
        // The rest is flattened first, so that the lift of one slope is not carried on to the next
        // surface.
        motion = ProjectOnPlane(motion * (1 - touch->fraction), m_up);

        // A slope lifts the walk without slowing or turning it.
        if (const float level = Level(touch->normal); level >= m_walkLevel) {
            // The lift puts the motion into the plane of the slope: a flat motion of 1 straight at
            // a 45 degree slope gains a rise of 1.
            motion += m_up * (std::max(0.0f, -Dot(motion, touch->normal)) / level);
            continue;
        }
        // A successful step has already used up the remaining motion, so there is nothing left to
        // slide.
        if (StepUp(*touch, motion)) return;

        const Vec3 wall = Normalized(ProjectOnPlane(touch->normal, m_up));
        motion = Clip(motion, wall);
        // It stops when the contact has no sideways part, when the slide would run back into the
        // previous wall, or when it no longer leads the way that was wanted. Otherwise it would
        // shuttle between the walls of a corner.
        const bool cornered = wall == Vec3(0) || Dot(motion, lastWall) < -1e-5f || Dot(motion, wanted) <= 0;
        // A wall walker keeps its pace, since it is about to turn onto the wall.
        if (!walksOnWalls) m_velocity = cornered ? Vec3(0) : Clip(m_velocity, wall);
        if (cornered) return;
        lastWall = wall;
    }
}

bool CharacterMotor::StepUp(const Touch& obstacle, Vec3 motion) {
    const float reach = m_actor.m_stepUp + m_foothold;
    const auto withinReach = [&](const Touch& touch) { return Dot(touch.point - m_feet, m_up) <= reach; };
    if (!withinReach(obstacle)) return false;

    const auto shareOf = [&](Vec3 from, Vec3 way) {
        const auto touch = Sweep(from, way);
        return touch ? touch->fraction : 1;
    };
    // The step is tried as up, forward and down. A low ceiling shortens the rise, and a wall above
    // the step shortens the forward part.
    const Vec3 rise = m_up * (reach * shareOf(m_feet, m_up * reach));
    const Vec3 above = m_feet + rise + motion * shareOf(m_feet + rise, motion);
    const auto tread = Sweep(above, -rise);
    if (!tread || !withinReach(*tread) || !Bears(*tread, kLeastBrinkLevel)) return false;
    // Coming down to almost the starting height means that nothing was climbed. A rise of 0.45
    // with a tread at fraction 0.5 gains 0.225 and counts. The feet move only after this last
    // test, so a refusal leaves them untouched.
    if (Length(rise) * (1 - tread->fraction) < 0.002f) return false;
    m_feet = above - rise * tread->fraction;
    return true;
}

void CharacterMotor::Cling() {
    const Vec3 drop = -m_up * m_actor.m_stepDown;
    const auto ground = Sweep(m_feet, drop);
    // Without ground that bears within the step-down distance the feet stay put, and Sense then
    // finds the body airborne.
    if (ground && Bears(*ground, kLeastBrinkLevel)) m_feet += drop * ground->fraction;
}

/// Running at a steep slope must not carry a body up it, so that push is taken as if by an upright wall.
Vec3 CharacterMotor::Deflect(Vec3 motion, Vec3 normal) const {
    const float level = Level(normal);
    if (level > 0 && level < m_walkLevel) motion = Clip(motion, Normalized(ProjectOnPlane(normal, m_up)));
    return Clip(motion, normal);
}

void CharacterMotor::Fly(Vec3 motion) {
    // Taken before the slides, which change the velocity on each hit.
    m_actor.m_landingVelocity = m_velocity;
    const bool falling = Dot(m_velocity, m_up) < 0;
    Vec3 lastNormal{0};
    for (int slide = 0; slide < kMostSlides && LengthSquared(motion) > 1e-10f; ++slide) {
        const auto touch = Advance(motion);
        if (!touch) return;
        motion *= 1 - touch->fraction;

        if (IsLanding(*touch)) {
            // From here on the step is a walk: the remaining motion goes along the ground, and
            // Sense may report firm footing.
            m_walking = true;
            m_velocity = ProjectOnPlane(m_velocity, m_up);
            Walk(ProjectOnPlane(motion, m_up));
            Cling();
            return;
        }

        const Vec3 normal = touch->normal;
        const float impact = std::max(0.0f, -Dot(m_velocity, normal));
        const bool turnsOnto = m_standLevel < 0 && std::abs(Level(normal)) < kLeastLandingLevel;
        if (!turnsOnto) m_velocity = Deflect(m_velocity, normal);
        // The impact was measured before the deflection removed it: hitting a wall at 4 throws a
        // limp body back at 1.4.
        if (m_actor.m_limp && Level(normal) < m_walkLevel) m_velocity += normal * (impact * kLimpBounce);
        m_actor.m_drift = Vec3(0);
        const Vec3 before = motion;
        motion = Deflect(motion, normal);
        // The new slide leads back into the previous surface, so the body can move only along the
        // crease between the two. If it was falling and the crease lets it sink no further, it is
        // wedged, and Sense may then take steeper contacts as unstable ground.
        if (Dot(motion, lastNormal) < -1e-5f) {
            const Vec3 crease = Normalized(Cross(lastNormal, normal));
            motion = Project(before, crease);
            m_velocity = Project(m_velocity, crease);
            m_wedged = falling && Dot(m_velocity, m_up) > -0.01f;
        }
        lastNormal = normal;
    }
}

bool CharacterMotor::IsOverBrink(const Touch& ground) const {
    if (m_standLevel < 0 || Dot(FaceOf(ground), ground.normal) > kSameFacing) return false;
    const Vec3 middle = m_feet + m_up * m_radius;
    // The probe starts one radius above the feet and ends a step-down below them: 0.4 + 0.5 = 0.9
    // long by default.
    const Vec3 down = -m_up * (m_radius + m_actor.m_stepDown);
    return std::ranges::none_of(m_near, [&](const Collider* collider) {
        return collider->WorldSolid().Sweep({middle, middle}, down).has_value();
    });
}

void CharacterMotor::Sense() {
    std::vector<Contact>& walls = m_actor.m_walls;
    walls.clear();
    Touch firm, steep;
    ForEachGap(kTouchReach, [&](Collider& collider, const Gap& gap) {
        const Touch touch{&collider, gap.normal, gap.point};
        const float level = Level(gap.normal);
        // Only near enough to feel is not a hit: a tile's neighbour may be deadly.
        if (gap.distance < kSkin + 0.002f) Note(touch);
        // The most level contact that bears becomes the ground. A body that merely flies close
        // past a floor gets no firm footing from it.
        if (m_walking && Bears(touch, kLeastBrinkLevel)) {
            if (level > Level(firm.normal)) firm = touch;
        } else if (level > Level(steep.normal) && (m_wedged || (level > kLeastSlopeLevel && !Bears(touch, 0)))) {
            steep = touch;
        }
        if (level < m_walkLevel && level > kCeilingLevel) walls.push_back({&collider, gap.point, gap.normal});
    });

    // Firm ground goes before steep ground, and a body that moves up faster than 0.01 is not held
    // by a slope.
    const bool sliding = !firm.collider && steep.collider && MayLand() && Dot(m_velocity, m_up) <= 0.01f;
    const Touch ground = sliding ? steep : firm;
    m_actor.m_footing = sliding ? Footing::Unstable : firm.collider ? Footing::Stable : Footing::Airborne;
    m_actor.m_ground =
        ground.collider ? Contact{ground.collider, ground.point, ground.normal} : Contact{.normal = m_up};
    m_actor.m_onEdge = firm.collider && IsOverBrink(firm);
    m_actor.SetVelocity(m_velocity);

    // The brink that carries the body can be steep enough to be listed as a wall too, so it is
    // taken out again.
    if (firm.collider) std::erase_if(walls, [&](const Contact& wall) { return wall.normal == firm.normal; });
    if (walls.size() > 1) {
        const Vec3 forward = m_actor.Forward();
        const auto facing = [&](const Contact& wall) { return Dot(wall.normal, forward); };
        // The normal most opposed to the forward direction goes to the front, where WallContact
        // reads it.
        std::iter_swap(walls.begin(), std::ranges::min_element(walls, {}, facing));
    }
}

}  // namespace kv
