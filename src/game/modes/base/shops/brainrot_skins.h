#pragma once

#include "game/home/base_shop.h"

// The costumes that make the player look like a brainrot.
namespace kv {

struct BrainrotShopData;
class Animator;
class CharacterInfoHolder;

class BrainrotShopItemButton : public BaseShopItemButton {
public:
    void SetBuyState(int index) override;
};

/// The store's page of costumes.
class BrainrotShopPopup : public BaseShopPopup {
public:
    static inline Ref<BrainrotShopPopup> Instance;

    void OnCreate() override;
    void OnStart() override;

    void InitList() override;
    int GetCurrentSkin() const override;
    void AssignSkin(int itemID) override;

private:
    void Celebrate();
};

/// Wears a costume in place of the character's own body. It is enabled only while there is one.
class BrainrotSkinComponent : public Component {
public:
    Ref<Object> m_graphicsParent;  ///< at the feet
    Ref<Object> m_playerSkinnedMesh;
    Ref<Object> m_playerWingsScript;  ///< the object of the wings' mesh
    Ref<CharacterInfoHolder> m_infoHolder;

    void AssignBrainrotSkin(const BrainrotShopData& entry);

private:
    void OnFrame() override;

    Ref<Object> m_currentSkin;
    Ref<Animator> m_skinAnim;  ///< is told the "PlanarSpeed"
};

/// Dresses the player in the stored costume, and in each one that is chosen or unlocked.
class BrainrotSkinAssigner : public Component {
public:
    static inline Ref<BrainrotSkinAssigner> Instance;

    Ref<BrainrotSkinComponent> m_player;

    void AssignBrainrotSkin(int id);

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kv
