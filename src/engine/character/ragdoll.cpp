/*
 * Simulates a jointed model as capsule bodies and copies their poses back to its bones. Starting a
 * flop enables the component, which builds the bodies on first use and lays them over the bones.
 * Each physics step then tugs the bodies after the actor, and each late frame poses the bones from
 * them. Rising switches the bodies off and blends the bones back to rest, and disabling hands the
 * model back to the animator.
 */
#include "engine/character/ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/character/character_actor.h"
#include "engine/physics/joints.h"

namespace kv {
namespace {

constexpr float kFollowSharpness = 14;
constexpr float kFollowHeight = 0.55f;  // where the trunk flies, above the actor's feet
constexpr float kRestingSlack = 0.25f;
constexpr float kLostDistance = 3;
constexpr float kLimbShare = 0.75f;  // of each tug on the trunk; limbs that get less trail behind

}  // namespace

void Ragdoll::AddLimb(const Limb& limb) {
    // The first limb is measured against itself, so its socket is the trunk's own origin. Every
    // later socket is in the trunk's space, which is why the trunk must be added first.
    const Object& trunk = m_parts.empty() ? *limb.bone : *m_parts.front().limb.bone;
    m_parts.push_back(
        {limb, {limb.bone->LocalPosition(), limb.bone->LocalRotation()}, trunk.ToLocal(limb.bone->Position())});
}

void Ragdoll::Flop() { Begin(Stage::Jointed); }

void Ragdoll::FallApart() { Begin(Stage::Apart); }

void Ragdoll::Begin(Stage stage) {
    if (m_parts.empty()) return;
    const bool wasRising = IsRunning() && m_stage == Stage::Rising;
    // Must come before `SetEnabled`, because `OnEnabled` reads the stage to decide whether to
    // place the bodies.
    m_stage = stage;
    m_toppled = false;
    SetEnabled(true);
    // On an inactive object `OnEnabled` has not run, so there may be no bodies to work on yet.
    if (!IsRunning()) return;
    // During a rise the component is enabled already, so `OnEnabled` does not run again. The
    // bodies that `Rise` switched off are put back on the half-risen bones here.
    if (wasRising) PlaceBodies();
    for (const Part& part : m_parts) {
        if (LimbJoint* joint = part.body->Find<LimbJoint>()) joint->SetEnabled(stage == Stage::Jointed);
    }
}

void Ragdoll::Rise(float seconds) {
    // Disabling snaps the bones to rest through `OnDeactivated`. A rise of no length must end
    // here, as `OnLateFrame` divides by the time left.
    if (seconds <= 0 || !IsRunning() || m_stage == Stage::Apart) return SetEnabled(false);
    if (Distance(m_parts.front().limb.bone->Position(), Position()) > kLostDistance) return SetEnabled(false);
    // Asking again during a rise keeps the time already running instead of starting over.
    if (std::exchange(m_stage, Stage::Rising) == Stage::Rising) return;
    m_riseLeft = seconds;
    m_bodies->SetActive(false);
}

std::vector<Ref<RigidBody>> Ragdoll::Parts() const {
    std::vector<Ref<RigidBody>> bodies;
    for (const Part& part : m_parts) {
        if (part.body) bodies.push_back(part.body);
    }
    return bodies;
}

void Ragdoll::OnEnabled() {
    m_actor = Get<CharacterActor>();
    if (m_animator) m_animator->SetEnabled(false);
    if (!m_bodies) Build([this] { BuildBodies(); });
    // Reactivating the object in the middle of a rise comes through here too; the bones are at
    // rest by then and the bodies stay off.
    if (m_stage != Stage::Rising) PlaceBodies();
}

void Ragdoll::OnDeactivated() {
    if (m_bodies) m_bodies->SetActive(false);
    for (const Part& part : m_parts) {
        if (!part.limb.bone) continue;
        part.limb.bone->SetLocalPosition(part.rest.position);
        part.limb.bone->SetLocalRotation(part.rest.rotation);
    }
    if (m_animator) m_animator->SetEnabled(true);
}

void Ragdoll::OnRemoved() {
    if (m_bodies) m_bodies->Destroy();
}

void Ragdoll::BuildBodies() {
    m_bodies = NewObject("Ragdoll");
    for (Part& part : m_parts) {
        const Limb& limb = part.limb;
        Object& object = m_bodies->AddChild(limb.bone->name);
        // The bodies hang from a top-level object, so they do not inherit the character's scale
        // and are given it here.
        object.SetLocalScale(Self().WorldScale());
        part.body = object.Add<RigidBody>();
        part.body->m_mass = limb.mass;
        part.body->m_angularDrag = 0.7f;
        part.body->m_bounciness = 0.25f;
        // The capsule is centred halfway along the limb, which leaves the body's origin at the
        // bone's own joint. Poses can therefore be copied between bone and body without an offset.
        object.Add<CapsuleCollider>(limb.radius, Length(limb.reach), limb.reach / 2.0f).SetLayer(PhysicsLayer::Debris);
        if (&part == &m_parts.front()) continue;

        LimbJoint& joint = object.Add<LimbJoint>();
        joint.m_connectedBody = m_parts.front().body;
        joint.m_connectedAnchor = part.socket;
        joint.m_axis = Normalized(limb.reach);
        joint.m_swingLimit = limb.swingLimit;
    }
}

void Ragdoll::PlaceBodies() {
    // Straightened first, because the limb bones beyond them are read in world space just below.
    for (const Ref<Object>& bone : m_stiffBones) bone->SetLocalRotation(kNoRotation);
    m_bodies->SetActive(false);
    for (const Part& part : m_parts) {
        part.body->Self().SetPose(part.limb.bone->Position(), part.limb.bone->Rotation());
        part.body->SetVelocity(m_actor->Velocity());
        part.body->SetAngularVelocity(Vec3(0));
    }
    m_bodies->SetActive(true);
}

void Ragdoll::OnPhysicsStep() {
    if (m_stage != Stage::Jointed || !m_actor->IsRunning()) return;
    const CharacterActor& actor = *m_actor;
    const Vec3 up = actor.ConstrainedUp();
    RigidBody& trunk = *m_parts.front().body;
    const Vec3 middle = trunk.Self().ToWorld(m_parts.front().limb.reach / 2.0f);

    // Only now is the push known that came with the blow. Head over heels along it, or else over backwards.
    if (!std::exchange(m_toppled, true)) {
        // At rest this points backwards and a little to the side; flying forward at 5 leaves 3
        // forward, so it pitches head first. The sideways part keeps a direction when the other
        // two cancel out, as at a forward speed of 2.
        const Vec3 way = actor.PlanarVelocity() - actor.Forward() * 2.0f + Self().Right() * 0.7f;
        // In radians per second: speeds up to 10 give 6, a speed of 15 gives 9, and from about
        // 18.3 it stays at 11.
        const Vec3 spin = Cross(up, Normalized(way)) * std::clamp(Length(actor.Velocity()) * 0.6f, 6.0f, 11.0f);
        for (const Part& part : m_parts) {
            const Vec3 centre = part.body->Self().ToWorld(part.limb.reach / 2.0f);
            // The velocity of a rigid figure turning about the trunk's middle, so that all parts
            // start out moving together and the joints are not wrenched.
            part.body->SetVelocity(actor.Velocity() + Cross(spin, centre - middle));
            part.body->SetAngularVelocity(spin);
        }
    }

    Vec3 gap = actor.Position() + up * kFollowHeight - middle;
    if (Length(gap) > kLostDistance) {
        // Too far behind to be pulled, as after a sudden change of place: all parts shift by the
        // same gap, which keeps their pose.
        for (const Part& part : m_parts) part.body->Self().SetPosition(part.body->Position() + gap);
        gap = Vec3(0);
    }
    // The change that gives the trunk the actor's full velocity plus 14 per second for each unit
    // of gap; lagging by 0.1 adds 1.4.
    Vec3 tug = actor.Velocity() + actor.GroundVelocity() + gap * kFollowSharpness - trunk.Velocity();
    // On the ground its own weight lays it down, unless it is slipping over a brink.
    if (actor.IsGrounded() && Dot(gap, up) < kFollowHeight) {
        if (actor.Velocity() == Vec3(0) && Length(ProjectOnPlane(gap, up)) < kRestingSlack) return;
        tug = ProjectOnPlane(tug, up);
    }
    for (const Part& part : m_parts) {
        part.body->AddForce(part.body == &trunk ? tug : tug * kLimbShare, Push::VelocityChange);
    }
}

void Ragdoll::OnLateFrame() {
    if (m_stage == Stage::Rising) {
        // The share of what is left, which makes the blend even: with 0.2 s to go and frames of
        // 0.05 s it is 1/4, 1/3, 1/2 and then 1.
        const float share = Clamp01(Time::Delta() / m_riseLeft);
        for (const Part& part : m_parts) {
            Object& bone = *part.limb.bone;
            bone.SetLocalPosition(Lerp(bone.LocalPosition(), part.rest.position, share));
            bone.SetLocalRotation(Slerp(bone.LocalRotation(), part.rest.rotation, share));
        }
        m_riseLeft -= Time::Delta();
        if (m_riseLeft <= 0) SetEnabled(false);
        return;
    }
    // Joints give a little under a hard blow; hanging the bones from their sockets hides that.
    const Object& trunk = m_parts.front().body->Self();
    for (const Part& part : m_parts) {
        const Object& body = part.body->Self();
        part.limb.bone->SetPose(m_stage == Stage::Apart ? body.Position() : trunk.ToWorld(part.socket),
                                body.Rotation());
    }
}

}  // namespace kv
