/*
 * Floor plates and sound zones for the tower. A plain switch runs a timed routine that flips its
 * target and then restores it. The speed switch reuses the plate and its tween but replaces the
 * zone handlers, counting who stands on it instead of timing. Its setting lives in a manager
 * shared with its partner, so either plate continues from the other's last value.
 */
#include "game/modes/tower/switches.h"

#include "engine/ui/world_label.h"
#include "game/courses/obstacles.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/tags.h"
#include "game/modes/tower/tower_manager.h"

namespace kv {

bool SwitchTrigger::IsCharacter(const Collider& collider) {
    return collider.HasTag(tags::kPlayer) || collider.HasTag(tags::kBot);
}

void SwitchTrigger::OnStart() {
    // The resting height has to be read before the first press, because releasing the plate
    // returns it to this value.
    initPosZ = switchObject->LocalPosition().z;
    if (targetObject) targetObject->SetActive(!switchOn);
}

void SwitchTrigger::OnZoneEnter(Collider& other) {
    if (IsCharacter(other) && !isActive) Start(Activate());
}

Routine SwitchTrigger::Activate() {
    constexpr float kEarshot = 10;
    // Set before the first wait, so characters who step on during the active time neither restart
    // nor extend it.
    isActive = true;
    if (targetObject) targetObject->SetActive(switchOn);
    if (const auto tower = Kelvaro_AIManager::m_instance;
        tower && Distance(tower->m_player->Position(), Position()) <= kEarshot) {
        AudioManager::Instance->PlayIncSpeedJR();
    }
    PlayTweenSwitch(true);
    co_await Seconds(activeTime);
    if (targetObject) targetObject->SetActive(!switchOn);
    isActive = false;
    PlayTweenSwitch(false);
}

void SwitchTrigger::PlayTweenSwitch(bool pressed) {
    const Vec3 plate = switchObject->LocalPosition();
    // A quick press and release would otherwise leave two tweens pulling the same plate.
    switchTween.Kill();
    switchTween = tween::MoveLocal(*switchObject, {plate.x, plate.y, pressed ? 0.1f : initPosZ}, 0.2f);
}

void SwitchRotateManager::ChangeRotateSpeed(bool isPlus) {
    isPlus ? AudioManager::Instance->PlayIncSpeedJR() : AudioManager::Instance->PlayDecSpeedJR();
    // At 10 a plus switch leaves the value at 10, and at 1 a minus switch leaves it at 1, though
    // the sound still plays.
    switchValue = std::clamp(switchValue + (isPlus ? 1 : -1), 1, 10);
    switchValueText->SetText(std::to_string(switchValue));
}

void SwitchRotateSpeed::ChangeRotateSpeed() {
    m_Manager->ChangeRotateSpeed(isPlus);
    // Setting 1 gives a speed of 90 and setting 10 gives 180, in steps of 10.
    objRotate->ChangeRotateSpeed(float(m_Manager->switchValue * 10 + 80));
}

void SwitchRotateSpeed::OnZoneEnter(Collider& other) {
    // The increment stands last so that only characters are counted. The first to arrive changes
    // the speed; a second raises the count from 1 to 2 and does nothing more.
    if (!IsCharacter(other) || !other.Character() || colliderOnSwitch++ > 0) return;
    PlayTweenSwitch(true);
    ChangeRotateSpeed();
}

void SwitchRotateSpeed::OnZoneExit(Collider& other) {
    // The plate rises when the last character leaves, and the check above zero keeps an unmatched
    // exit from making the count negative.
    if (IsCharacter(other) && other.Character() && colliderOnSwitch > 0 && --colliderOnSwitch == 0) {
        PlayTweenSwitch(false);
    }
}

void SectionSoundTrigger::OnZoneEnter(Collider& other) {
    // For checkpoint 2, the player passing with index 2 starts the sound and with index 3 stops
    // it; any other index leaves it as it is.
    const int past = Kelvaro_AIManager::m_instance->CurrentIndex() - m_checkpoint;
    if (other.HasTag(tags::kPlayer) && (past == 0 || past == 1)) SetPlaying(past == 0);
}

void JumpRopeSoundTrigger::SetPlaying(bool playing) { AudioManager::Instance->PlayJumpRopeSound(playing); }

void MingleSoundTrigger::SetPlaying(bool playing) { AudioManager::Instance->PlayMingleInGame(playing); }

}  // namespace kv
