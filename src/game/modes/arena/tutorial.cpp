/*
 * Leads the player through a list of steps. BeginStep stores the index, runs the step's action and
 * waits for its object; that object's StepDone calls Advance, which begins the next one. Beside
 * this stand a step for the teleporter and two guides, a line and an arrow, that work without the
 * manager.
 */
#include "game/modes/arena/tutorial.h"

#include "engine/core/time.h"
#include "engine/render/flat_views.h"
#include "game/characters/respawn.h"
#include "game/foundation/pref_data.h"
#include "game/foundation/tags.h"

namespace kv {

void TutorialManager::OnCreate() {
    m_currentStep = PrefData::SlapCurrentStep.Get();
    // With 5 steps, a stored 0 to 3 is resumed and 4 counts as done. The cast keeps an empty list
    // from wrapping to a huge unsigned number.
    if (m_currentStep < 0 || m_currentStep >= int(m_tutorStepInfos.size()) - 1) SetEnabled(false);
}

void TutorialManager::BeginStep() {
    // Stored as the step begins, so closing the app in the middle of a step before the last
    // repeats that step.
    PrefData::SlapCurrentStep.Set(m_currentStep);
    if (m_currentStep == int(m_tutorStepInfos.size())) return SetEnabled(false);
    const TutorStepInfo& step = m_tutorStepInfos[m_currentStep];
    step.m_stepAction();
    m_awaited = step.m_stepObject;
    if (!m_awaited) return;
    // Heard first, since a step may find at its setup that there is nothing left to wait for.
    m_awaited->StepDone.Listen(*this, &TutorialManager::Advance);
    // Must stay last: the setup may raise StepDone at once, and Advance then begins the next step
    // before this call returns.
    m_awaited->TutorSetup();
}

void TutorialManager::Advance() {
    // Listening ends before TutorDone runs, so a StepDone raised from there cannot advance twice.
    m_awaited->StepDone.Remove(*this);
    std::exchange(m_awaited, nullptr)->TutorDone();
    ++m_currentStep;
    BeginStep();
}

void TeleporterTutorialAddon::TutorSetup() {
    Get<PlayerTeleporter>().m_teleportEvent.Listen(*this, &TeleporterTutorialAddon::CheckPlayer);
}

void TeleporterTutorialAddon::TutorDone() {
    Get<PlayerTeleporter>().m_teleportEvent.Remove(*this);
    SetEnabled(false);
}

void TeleporterTutorialAddon::CheckPlayer(CharacterActor& actor) {
    if (actor.HasTag(tags::kPlayer)) StepDone();
}

void TutorialLineModifier::OnEnabled() {
    m_teleporter->m_teleportEvent.Listen(*this, &TutorialLineModifier::SetTeleport);
    m_player->m_playerRespawnEvent.Listen(*this, [this] { SetLineState(true); });
}

void TutorialLineModifier::OnDeactivated() {
    m_teleporter->m_teleportEvent.Remove(*this);
    m_player->m_playerRespawnEvent.Remove(*this);
}

void TutorialLineModifier::SetTeleport(CharacterActor& actor) {
    if (actor.HasTag(tags::kPlayer)) SetLineState(false);
}

void TutorialLineModifier::SetLineState(bool shown) { Get<LineView>().SetEnabled(shown); }

void HellLine::OnStart() {
    _yInit = Position().y;
    After(20, [this] { arrow->SetActive(true); });
}

void HellLine::OnLateFrame() {
    if (!arrow->IsActive()) return;
    const Vec3 feet = player->DrawPose().position;
    // Keeps the starting height, so the arrow does not rise with a jump.
    Self().SetPosition({feet.x, _yInit, feet.z});
    // Turns by a share of the remaining angle: at speed 20 and 0.01 seconds a frame, a fifth of
    // it, so the turn slows as it closes in.
    Self().SetRotation(Slerp(Self().Rotation(), LookRotation(target->Position() - Position()), Time::Delta() * speed));
}

}  // namespace kv
