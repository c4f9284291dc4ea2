#pragma once

#include "engine/core/component.h"
#include "game/foundation/skin_setter.h"

namespace kv {

class JointedMeshView;
class WingScript;

/// A scene's skin applier: dresses the player and the bots, unlocks skins, and picks the locked skin to offer.
class PlayerDataSetter : public Component, public ISkinSetter {
public:
    static inline Ref<PlayerDataSetter> Instance;

    Ref<JointedMeshView> m_playerMesh;  ///< found at start when left unset
    bool m_assignAtStart = true;
    bool m_isStandingOnSkin = false;  ///< the player stands on a skin pad
    int m_currentPlayerSkin = 0;      ///< the skin last put on the player
    Event<int> m_onLockedSkinFound;
    Event<int> m_onSkinUnlocked;

    /// Picks the next skin to offer and returns it; negative when none is left.
    int FindLockedSkin();
    int CurrentPopupSkin() const { return m_currentPopupSkin; }
    bool OutOfSkin() const { return m_currentPopupSkin < 0; }

    /// Stores the skin as owned and as current, and puts it on. An id outside the table changes nothing.
    void UnlockSkin(int skinId);
    void UnlockPopupSkin() { UnlockSkin(m_currentPopupSkin); }
    /// Stores the offered skin as owned without putting it on.
    void SetCurrentPopupSkinUnlocked();
    static bool IsSkinUnlocked(int skinId);

    /// Tries the offered skin on, if there is one.
    void AssignPlayerSkin();
    virtual void AssignPlayerSkin(int skinId);
    void AssignSkin(const ShopData& shopData) override;

    // These dress any model, and do nothing for a null one. Its wings are looked for below the renderer's parent.
    static void AssignSkin(Ref<JointedMeshView> renderer, int skinId);
    static void AssignSkin(Ref<JointedMeshView> renderer, const ShopData& shopData, bool assignWings = true);
    static void AssignModel(Ref<JointedMeshView> renderer, int skinId);
    static void AssignModel(Ref<JointedMeshView> renderer, const ShopData& shopData);
    static void AssignWings(Ref<WingScript> wings, int skinId);
    static void AssignWings(Ref<WingScript> wings, const ShopData& shopData);
    /// Removes the effect that the present wings brought.
    static void AssignWingsParticle(Ref<WingScript> wings);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    int m_currentPopupSkin = 0;
};

}  // namespace kv
