#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/foundation/enums.h"

// The shapes of the tables that `content/tables` fills. A record's position in its list is its id, which stored keys
// and analytics use: add records at the end only.
namespace kv {

struct MiniGameData {
    std::string name;
    std::string sceneName;
    Sprite gameIcon = {};
    int maxCheckPoint = 0;  ///< 0 for a mode without a progress bar
    bool isLocked = false;  ///< shown as coming soon
};

struct SO_MiniGameData {
    std::vector<MiniGameData> miniGameList;
};

/// What every shop knows of an item.
struct BaseShopData {
    std::string name;
    Sprite icon = {};
    ShopItemType itemType = ShopItemType::None;
    Sprite m_shopIcon = {};
    int m_adsAmount = 0;  ///< rewarded ads that unlock it; 0 or less leaves nothing to watch
};

struct SO_WingsData {
    MeshPtr m_mesh;
    std::optional<Material> m_materials = {};
    Prefab m_particle = {};
    Vec3 m_overrideScale{1};
};

/// A character skin.
struct ShopData : BaseShopData {
    Sprite m_raceIcon = {};
    MeshPtr m_mesh = {};
    std::optional<Material> m_materials = {};
    std::optional<SO_WingsData> m_wings = {};
};

struct SO_ShopData {
    std::vector<ShopData> shopItemData;  ///< at most 50
    std::vector<int> m_wingeds;          ///< skin ids for bots that fly
    std::vector<int> m_normal;           ///< skin ids for the other bots
};

struct WeaponShopData : BaseShopData {
    std::string m_displayName = {};
    std::string m_description = {};
    Prefab m_weaponPrefab = {};
    std::string m_weaponName = {};  ///< that of the weapon which the prefab builds; unique, as it keys the ad counter
    int m_price = 0;
};

struct SO_WeaponShopData {
    std::vector<WeaponShopData> m_weaponItemData;
};

/// A brainrot costume for the player.
struct BrainrotShopData : BaseShopData {
    Prefab m_brainrotSkin = {};  ///< empty for no costume
    Vec3 m_offset{0};
};

struct SO_BrainrotShopData {
    std::vector<BrainrotShopData> m_brainrotShopData;  ///< at most 50
};

/// A glove. Its name is unique, as it keys the ad counter.
struct GloveShopData : BaseShopData {
    Prefab m_gloveAbility = {};  ///< builds the glove with its ability component
};

struct SO_GloveShopData {
    std::vector<GloveShopData> gloveShopItemData;
};

struct Brainrot {
    std::string brainrotName;
    Brainrot_Rarity brainrotRarity = Brainrot_Rarity::Common;
    std::array<Sprite, kMutationCount> brainrotIcon = {};  ///< by mutation
    Prefab baseBrainrot = {};
};

struct SO_BrainrotData {
    std::vector<Brainrot> brainrots;
    std::array<IVec2, kRarityCount> rarityRange = {};  ///< by rarity, its ids from x up to but not including y
};

struct Rebirth {
    std::vector<int> brainRotRequired = {};
    std::vector<int> unlockShopItem = {};
    int64_t moneyRequired = 0;
    float multiMoneyBonus = 1;
    int startMoney = 0;
    int timeBaseLockBonus = 0;  ///< seconds
    int unlockSlot = 0;
};

struct SO_RebirthData {
    std::vector<Rebirth> rebirths;
};

/// The look of a hide-and-seek prop, which seekers and their decoys take on.
struct SO_G2_SkinMeshData {
    MeshPtr mesh;
    std::optional<Material> materials = {};
};

}  // namespace kv
