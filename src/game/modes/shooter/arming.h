#pragma once

#include "engine/character/character_detector.h"

namespace kv {

class BossHealth;
class BossHealthGraphic;
class ButtonEffectLogic;
class FreeLookCamera;
class GunWeapon;
class OrbitCamera;
namespace ui {
class DragArea;
}

/// The player's gun, if it has one.
class G1_PlayerInfoHolder : public Component {
public:
    Ref<Object> m_weaponHolder;  ///< carries the gun's model
    Ref<GunWeapon> m_weapon;

    void Shoot();
};

/// The shoot button and the boss's health bar.
class G1_UIManager : public Component {
public:
    static inline Ref<G1_UIManager> m_instance;

    std::vector<Ref<Object>> m_shootUIs;  ///< shown only while armed
    Ref<ButtonEffectLogic> m_shootButtonEffectLogic;
    Ref<G1_PlayerInfoHolder> m_playerInfo;
    Ref<BossHealthGraphic> m_bossHealthGraphic;

    void SetShootUIState(bool armed);
    void SetBossHealth(BossHealth* boss);

private:
    void OnCreate() override;
};

/// Arms the player, once. `characterEntered` is raised for the player alone.
class WeaponPickup : public CharacterDetector {
public:
    Ref<Object> m_weaponModel;
    Ref<GunWeapon> m_weaponComponent;

private:
    void ProcessEnterAction(CharacterActor& actor) override;
};

/// Takes the gun away again, and switches between the armed and the unarmed camera. `characterEntered` is raised for
/// the player alone.
class WeaponDispell : public CharacterDetector {
public:
    Ref<OrbitCamera> m_camera;
    Ref<FreeLookCamera> m_freeLook;

    /// Does nothing to a character without a gun.
    void DispellWeapon(CharacterActor& character);
    void SetWeaponState(bool armed);

private:
    void ProcessEnterAction(CharacterActor& actor) override;
};

/// Turns the free-look camera on its object towards a target, while the player is not turning it.
class AutoAimExtension : public Component {
public:
    Ref<Object> m_autoAimTarget;
    Ref<ui::DragArea> m_camInput;
    float m_maxAutoAimDelta = 1;   ///< degrees a frame at most
    float m_yawSpeed = 6;          ///< share of the remaining turn made in a second, while under that
    float m_minAutoAimAngle = 45;  ///< degrees off the view, beyond which the target is let go
    float m_minAutoAimRange = 30;  ///< and metres

private:
    void OnCreate() override;
    void Aim(const Pose& view);

    Ref<FreeLookCamera> m_freeLookCam;
};

}  // namespace kv
