#pragma once

#include "game/modes/hide_and_seek/hide_character.h"

namespace kv {

namespace ui {
class Joystick;
class WaypointMarker;
}  // namespace ui

/// The player's role in either variant: the prop marker, decoys, the stick lock, and what a scan makes of it.
class HunterSeeker_Player : public HunterSeeker_BaseCharacter {
public:
    Ref<ui::Joystick> movementAxes;
    Ref<ui::WaypointMarker> wayPoint;  ///< points out the candidate prop, and carries the disguise button

    void Init(Side type) override;
    void SoundLeak() override;
    void AddChangeObject(Prop& prop) override;
    void RemoveChangeObject(Prop& prop) override;

    /// Whether a hunter's scan notices it: it steers, or was heard in the last five seconds.
    bool CheckMovement();
    /// Drops a decoy.
    void Duplicate();
    virtual void ToggleMovement(bool active);
    /// A locked stick reads zero.
    void LockedObject(bool locked);
    bool GetPlayerLookStatus() const { return isLocked; }

protected:
    void OnCaught() override;

private:
    bool isLocked = false;
    bool isSound = false;
    Task m_quietAgain;
};

}  // namespace kv
