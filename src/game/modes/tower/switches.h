#pragma once

#include "engine/tween/tween.h"

#include "engine/core/component.h"

namespace kv {

class CustomDoRotateTransform;
namespace ui {
class WorldLabel;
}

/// A plate in the floor that shows or hides a piece of the course for a few seconds.
class SwitchTrigger : public Component {
public:
    Ref<Object> targetObject;  ///< optional
    Ref<Object> switchObject;  ///< the plate, which sinks along its local Z
    float activeTime = 4;      ///< seconds
    bool switchOn = true;      ///< whether the target shows while the switch is pressed
    bool isActive = false;

    void OnStart() override;
    void OnZoneEnter(Collider& other) override;
    void OnDeactivated() override { switchTween.Kill(); }

protected:
    static bool IsCharacter(const Collider& collider);
    void PlayTweenSwitch(bool pressed);

private:
    Routine Activate();

    float initPosZ = 0;
    Tween switchTween;
};

/// The speed setting that a pair of switches share, from 1 to 10, and its sign.
class SwitchRotateManager : public Component {
public:
    int switchValue = 1;
    Ref<ui::WorldLabel> switchValueText;

    void ChangeRotateSpeed(bool isPlus);
};

/// A plate that makes a turning obstacle one step faster or slower each time someone steps on it.
class SwitchRotateSpeed : public SwitchTrigger {
public:
    Ref<SwitchRotateManager> m_Manager;
    Ref<CustomDoRotateTransform> objRotate;
    bool isPlus = true;

    void ChangeRotateSpeed();

private:
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

    int colliderOnSwitch = 0;
};

/// Starts a section's looping sound when the player passes at its checkpoint, and ends it at the next.
class SectionSoundTrigger : public Component {
protected:
    explicit SectionSoundTrigger(int checkpoint) : m_checkpoint(checkpoint) {}

private:
    virtual void SetPlaying(bool playing) = 0;
    void OnZoneEnter(Collider& other) override;
    void OnDeactivated() override { SetPlaying(false); }

    int m_checkpoint;
};

class JumpRopeSoundTrigger : public SectionSoundTrigger {
public:
    JumpRopeSoundTrigger() : SectionSoundTrigger(2) {}

private:
    void SetPlaying(bool playing) override;
};

class MingleSoundTrigger : public SectionSoundTrigger {
public:
    MingleSoundTrigger() : SectionSoundTrigger(5) {}

private:
    void SetPlaying(bool playing) override;
};

}  // namespace kv
