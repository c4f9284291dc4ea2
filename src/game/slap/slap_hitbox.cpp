/*
 * Turns contacts into pushes. Each hitbox picks its target and a direction, and `Shove` passes
 * them to the target's reactor; only a push that the reactor accepts raises `m_slapEvent`, which
 * for hitboxes that listen in `OnStart` and belong to the player also reaches
 * `SlapRoster::playerSlapped`.
 */
#include "game/slap/slap_hitbox.h"

#include "engine/core/time.h"
#include "game/foundation/tags.h"
#include "game/slap/slap_roster.h"

namespace kv {

void BaseSlapHitbox::OnStart() {
    if (Owner() && Owner()->HasTag(tags::kPlayer)) m_slapEvent.Listen(*this, [] { SlapRoster::playerSlapped(); });
}

SlapReactor* BaseSlapHitbox::TargetOf(const Object& character) const {
    SlapReactor* reactor = character.Find<SlapReactor>();
    if (!reactor || &reactor->Actor() == Owner() || (reactor->m_isRagdolled && !m_canHitRagdoll)) return nullptr;
    return reactor;
}

void BaseSlapHitbox::Shove(SlapReactor& target, Vec3 direction, bool isMine) {
    if (target.SetSlapReact(direction, m_slapForceInfo, isMine)) m_slapEvent(target);
}

void BaseSlapHitbox::ProcessEnterAction(CharacterActor& actor) {
    SlapReactor* target = TargetOf(actor.Self());
    if (!target) return;
    if (m_useRelativePos && Owner()) m_launchDir = actor.Position() - Owner()->Position();
    Shove(*target, m_launchDir);
}

void SlapHitbox::OnDeactivated() {
    BaseSlapHitbox::OnDeactivated();
    m_actors.clear();
}

SlapReactor* SlapHitbox::NewTarget(CharacterActor& actor) {
    SlapReactor* target = TargetOf(actor.Self());
    if (!target || std::ranges::count(m_actors, Ref(actor)) > 0) return nullptr;
    // Noted before the push, so a character whose reactor refuses it is still used up for this
    // swing and counts in `HasHitAnyone`.
    m_actors.emplace_back(actor);
    return target;
}

void SlapHitbox::ProcessEnterAction(CharacterActor& actor) {
    SlapReactor* target = NewTarget(actor);
    if (!target) return;
    if (Owner()) m_launchDir = Owner()->Forward();
    Shove(*target, launchDirZero ? Vec3{0} : m_launchDir);
}

void SlapHitBoxMine::ProcessEnterAction(CharacterActor& actor) {
    SlapReactor* target = NewTarget(actor);
    // Somebody already down is spared even with `m_canHitRagdoll` on.
    if (target && !target->m_isRagdolled) Shove(*target, actor.Position() - Position(), isMine);
}

void FlashSlapHitbox::ProcessEnterAction(CharacterActor& actor) {
    constexpr float kLeastSpeed = 10;
    // Speed is judged only at the moment of entry, so a character met at 9 metres a second is not
    // pushed until it enters again. A runner who has been knocked down bowls nobody over, however
    // fast it flies.
    if (!Owner() || Length(Owner()->Velocity()) < kLeastSpeed || Owner()->Get<SlapReactor>().m_isRagdolled) return;
    BaseSlapHitbox::ProcessEnterAction(actor);
}

void BrickHitbox::OnStart() {
    BaseSlapHitbox::OnStart();
    After(10, [this] { Self().Destroy(); });
}

void BrickHitbox::OnHitEnter(const Collision& collision) {
    if (SlapReactor* target = TargetOf(collision.other.Self())) Shove(*target, {});
}

void WallMove::OnStart() {
    // The speed goes in here and again at each step: 4 gives 16 metres a second, or 80 metres in 5
    // seconds.
    m_dir = Self().Forward() * m_moveSpeed;
    After(timeDespawn, [this] {
        Self().Destroy();
        if (wp) wp->SetActive(true);
    });
}

void WallMove::OnPhysicsStep() { Get<RigidBody>().MovePosition(Position() + m_dir * (m_moveSpeed * Time::kStep)); }

}  // namespace kv
