/*
 * Gives the player a gun, takes it away and steers the view while it is carried or not.
 * WeaponPickup puts the model in the character's hand holder and the working gun on the character
 * itself, then shows the shoot controls. DispellWeapon undoes this and hands the view back to the
 * free-look camera. `m_weapon` in G1_PlayerInfoHolder is the shared sign of being armed, and
 * AutoAimExtension works apart from it on its own target.
 */
#include "game/modes/shooter/arming.h"

#include "engine/camera/free_look_camera.h"
#include "engine/camera/orbit_camera.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/touch_controls.h"
#include "game/foundation/button_effect_logic.h"
#include "game/foundation/tags.h"
#include "game/modes/shooter/boss.h"
#include "game/modes/shooter/guns.h"

namespace kv {

void G1_PlayerInfoHolder::Shoot() {
    // The button stays bound while the player is unarmed, so a press without a gun has to do
    // nothing.
    if (m_weapon) m_weapon->Get<GunController>().Shoot();
}

void G1_UIManager::OnCreate() {
    if (ClaimInstance(m_instance)) m_shootButtonEffectLogic->onDown.Listen(*m_playerInfo, &G1_PlayerInfoHolder::Shoot);
}

void G1_UIManager::SetShootUIState(bool armed) {
    for (const Ref<Object>& part : m_shootUIs) part->SetActive(armed);
}

void G1_UIManager::SetBossHealth(BossHealth* boss) { m_bossHealthGraphic->AssignBossHealth(boss); }

void WeaponPickup::ProcessEnterAction(CharacterActor& actor) {
    if (!actor.HasTag(tags::kPlayer)) return;
    auto& holder = actor.Get<G1_PlayerInfoHolder>();
    m_weaponModel->SetParent(holder.m_weaponHolder.Get());
    m_weaponModel->SetLocalPosition({});
    m_weaponModel->SetLocalRotation(kNoRotation);
    m_weaponModel->SetLocalScale(1);

    Object& gun = m_weaponComponent->Self();
    gun.SetParent(&actor.Self());
    gun.SetPose(actor.Center(), actor.Self().Rotation());
    gun.SetActive(true);
    G1_UIManager::m_instance->SetShootUIState(true);
    holder.m_weapon = m_weaponComponent;
    CharacterDetector::ProcessEnterAction(actor);
    // Comes last, after the model and the gun have been given new parents; anything still beneath
    // the pickup goes inactive with it.
    Self().SetActive(false);
}

void WeaponDispell::ProcessEnterAction(CharacterActor& actor) {
    if (actor.HasTag(tags::kPlayer)) CharacterDetector::ProcessEnterAction(actor);
}

void WeaponDispell::DispellWeapon(CharacterActor& character) {
    auto& holder = character.Get<G1_PlayerInfoHolder>();
    if (!holder.m_weapon) return;
    // Takes the first child to be the gun's model, so nothing else may sit ahead of it in the
    // holder.
    holder.m_weaponHolder->Children().front()->Destroy();
    // Empties the field before the gun is destroyed, so that Shoot finds no gun from here on.
    std::exchange(holder.m_weapon, nullptr)->Self().Destroy();
    SetWeaponState(false);
    G1_UIManager::m_instance->SetShootUIState(false);
    SetEnabled(false);
}

void WeaponDispell::SetWeaponState(bool armed) {
    if (!armed) {
        m_camera->SetAutoAimTarget(nullptr);
        // Starts the free-look camera at the heading the main camera has now; otherwise the view
        // would swing to the heading it was left with.
        m_freeLook->m_horizontal.value = Heading(Camera::Main()->Self().Forward());
    }
    m_camera->SetEnabled(armed);
    m_freeLook->SetEnabled(!armed);
}

void AutoAimExtension::OnCreate() {
    m_freeLookCam = Find<FreeLookCamera>();
    if (!m_freeLookCam) return Log::Error("AutoAimExtension needs a FreeLookCamera on its object");
    m_freeLookCam->aimed.Listen(*this, &AutoAimExtension::Aim);
}

void AutoAimExtension::Aim(const Pose& view) {
    // The player's drag wins: while it lasts, the heading is left alone.
    if (!m_autoAimTarget || !m_camInput || m_camInput->IsDragging()) return;
    const Vec3 toTarget = m_autoAimTarget->Position() - m_freeLookCam->Pivot();
    if (Length(toTarget) > m_minAutoAimRange || Angle(view.rotation * kForward, toTarget) > m_minAutoAimAngle) return;
    // Eases in: far off it turns at the most it may, near the target by a share of what is left.
    float& heading = m_freeLookCam->m_horizontal.value;
    // At 60 frames a second the default speed makes 6 / 60 = 0.1 of the remaining turn. With 30
    // degrees left that is 3, cut to 1; with 5 left it is 0.5. DeltaAngle keeps the sign, so the
    // clamp needs both bounds.
    const float turn = m_yawSpeed * Time::Delta() * DeltaAngle(heading, Heading(toTarget));
    heading += std::clamp(turn, -m_maxAutoAimDelta, m_maxAutoAimDelta);
}

}  // namespace kv
