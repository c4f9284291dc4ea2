/*
 * Runs the pieces of a course that break, fade or turn. Breaking and fading each run as a routine
 * that a character's touch starts, and a flag turns further touches away until the piece is back.
 * Turning happens in the physics step.
 */
#include "game/courses/obstacles.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_view.h"
#include "game/characters/status_effects.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/particle_manager.h"
#include "game/foundation/tags.h"

namespace kv {
namespace {

bool IsCharacter(const Collider& collider) { return collider.HasTag(tags::kPlayer) || collider.HasTag(tags::kBot); }

}  // namespace

void CustomBreak::OnZoneEnter(Collider& other) {
    if (IsCharacter(other) && !m_isBreaking) Start(Break());
}

Routine CustomBreak::Break() {
    if (m_playParticle) PlayParticle(&ParticleManager::m_glassParticle, Position());
    SetWhole(false);
    // The flag stays set here, so a piece that never returns cannot break again either.
    if (m_restoreDuration < 0) co_return;
    co_await Seconds(m_restoreDuration);
    SetWhole(true);
}

void CustomBreak::SetWhole(bool whole) {
    m_isBreaking = !whole;
    Get<MeshView>().SetEnabled(whole);
    m_collider->SetEnabled(whole);
}

// Asks only what kind of ground it is, so a piece that is already broken or fading counts too.
bool GivesWay(const Object& ground) { return ground.Find<CustomBreak>() || ground.Find<CustomFade>(); }

void CustomFade::OnZoneEnter(Collider& other) {
    if (!IsCharacter(other) || m_isFading) return;
    if (m_fadeAudio && other.HasTag(tags::kPlayer)) AudioManager::Instance->PlayShot(m_fadeAudio);
    Start(Fade(Get<MeshView>()));
}

Routine CustomFade::Fade(Ref<MeshView> view) {
    Log::Info("Fading");
    m_isFading = true;
    const Color solid = view->m_material.color;
    if (m_fadeDuration >= 0.5f) {
        // The rate is measured from full opacity: with 1.5 seconds, a piece that starts at alpha
        // 0.5 is gone in 0.75. The collider stays solid until the fade is over.
        for (float alpha = solid.a; alpha > 0; alpha -= Time::Delta() / m_fadeDuration) {
            view->m_material.color.a = alpha;
            co_await NextFrame();
        }
    }
    view->m_material.color.a = 0;
    m_collider->SetEnabled(false);
    co_await Seconds(m_restoreDuration);
    view->m_material.color = solid;
    m_collider->SetEnabled(true);
    m_isFading = false;
}

void WallWalkerSetter::OnStart() {
    Get<StatusEffectManager>().AddStatusEffect(std::make_shared<WallWalk_SE>(1.0f, false));
}

void CustomDoRotate::OnPhysicsStep() {
    const float turn = m_rotateSpeed * Time::kStep;
    // Normalising keeps rounding errors from piling up over many small turns.
    Self().SetLocalRotation(glm::normalize(Self().LocalRotation() * Euler(m_rotateAround * turn)));
    // Counts the speed alone, without m_rotateAround: 350 degrees and a turn of 15 give 5.
    m_currentRotation = Wrap(m_currentRotation + turn, 360);
}

}  // namespace kv
