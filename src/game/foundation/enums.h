#pragma once

// The numbers of these enumerations are in save files: add values at the end only.
namespace kv {

enum class Brainrot_Rarity { Common, Rare, Elite, Legendary, Ancient, Divine, Secret };
inline constexpr int kRarityCount = 7;

/// A brainrot's variant, which picks its icon and scales its price and income.
enum class Brainrot_Mutation { Default, Gold, Diamond, RainBow, Blood };
inline constexpr int kMutationCount = 5;

const char* NameOf(Brainrot_Rarity rarity);
const char* NameOf(Brainrot_Mutation mutation);

enum class InteractResult { None, Done, BuyDone, Fail, FullSlot, NoMoney };
enum class InteractType { Touch, Hold };
enum class ButtonInteractType { Default, Buy, Sell, Ads, Steal };
enum class TypeTextDisplayBrainRot { Price, Profit };

/// STEALING while a character carries a stolen brainrot.
enum class PlayerState { NORMAL, STEALING };

/// How a shop item is obtained: with no condition, or after its number of rewarded ads.
enum class ShopItemType { None, Ads };

/// Indices for `AudioManager::ChangeBackgroundMusic`.
struct MusicType {
    enum : int { Silence = -1, Home = 0, Gameplay = 1, Race = 2, Survival = 3, HideAndSeek = 6 };
};

/// Values for `Object::layer`.
struct LayerDefine {
    enum : int { MapObject = 8, Ground = 10, Triggers = 11, Enemy = 15 };
};

}  // namespace kv
