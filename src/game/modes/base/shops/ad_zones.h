#pragma once

#include "engine/character/character_detector.h"
#include "game/foundation/ad_unlocks.h"

namespace kv {

namespace ui {
class WorldLabel;
}
class ArcRing;
class JointedMeshView;
class SkinZone;
class WingScript;

/// A ring that asks for one ad each time the player stands in it, and vanishes once its item has had enough.
class BaseAdZone : public CharacterDetector, public IAdAmount {
public:
    Ref<ArcRing> missionFill;
    Ref<ui::WorldLabel> m_adAmountText;
    float m_duration = 1;  ///< seconds that the ring takes

    void OnUpdateAdAmount(int amount, int maxAmount) override;

protected:
    virtual void Unlocked() { Self().SetActive(false); }

private:
    void ProcessEnterAction(CharacterActor& actor) override;
    void ProcessExitAction(CharacterActor& actor) override;
    void OfferAd();
    void TryUnlock() { OnIncrease(*this); }
    void CancelUnlock();
};

/// Gives the player a weapon, and puts it in their hand.
class WeaponAdZone : public BaseAdZone {
public:
    std::string m_weaponName;

    bool IsBought() const { return m_isBought; }
    std::string ItemName() const override { return m_weaponName; }
    void OnUpdateAdAmount(int amount, int maxAmount) override;

private:
    void OnCreate() override;
    void Unlocked() override;

    bool m_isBought = false;
};

/// Gives the player a character skin. It offers the skin it is given when the scene is made, and stays away once
/// the player owns that skin.
class SkinAdZone : public BaseAdZone {
public:
    Ref<JointedMeshView> m_skinnedMesh;
    Ref<WingScript> m_wings;
    int m_id = 0;

    int ItemId() const override { return m_id; }
    void AssignSkin(int id);

private:
    void OnCreate() override { AssignSkin(m_id); }
};

/// Puts a different skin that the player lacks on each pad, for as long as there are any.
class SkinAdZoneManager : public Component {
public:
    std::vector<Ref<SkinZone>> m_skinZones;

private:
    void OnStart() override;
};

/// Shows a few weapon zones at a time, and the next few every two to three minutes.
class WeaponAdCycler : public Component {
public:
    std::vector<Ref<Object>> m_slots;
    std::vector<Ref<WeaponAdZone>> m_others;    ///< the rotation
    std::vector<Ref<WeaponAdZone>> m_slappers;  ///< those of it of which only one shows at a time

    void SetDisplay();

private:
    void OnStart() override;
    Routine Cycle();
    /// Moves the cursor to the next zone that may be shown; null when there is none.
    WeaponAdZone* Advance(bool skipSlappers);
    bool IsSlapper(const Ref<WeaponAdZone>& zone) const;

    std::vector<Ref<WeaponAdZone>> m_onDisplays;
    size_t m_currentOthersId = 0;
};

}  // namespace kv
