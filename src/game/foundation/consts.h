#pragma once

#include <array>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace kv {

/// Texts, colours and names that several parts of the game share. Patterns are for `Format`.
class Consts {
public:
    // Analytics parameter names
    static constexpr const char* game = "game";
    static constexpr const char* placement = "placement";
    static constexpr const char* errormsg = "errormsg";

    static constexpr const char* ComingSoon = "Coming Soon!";
    static constexpr const char* Sell = "SELL";
    static constexpr const char* Buy = "BUY";
    static constexpr const char* Steal = "STEAL";
    static constexpr const char* offlineCash = "(Offline Cash: <color=green>${0}</color>)";
    static constexpr const char* Bonus_Text = "CASH MULTI x{0}";
    static constexpr const char* reward_ads_failed = "Watch video failed! Try again!";
    static constexpr const char* no_ads = "No ads available!";
    static constexpr const char* Notify_Gear_Money = "You need more Money to buy item!";

    // The notice ring shows a sentence for each of these.
    static constexpr const char* Notify_FullSlot = "notify_fullslot";
    static constexpr const char* Notify_NeedMoster = "notify_needmoster";
    static constexpr const char* Notify_Stolen = "notify_stolen";
    static constexpr const char* Notify_BaseLocked = "notify_baselocked";

    static constexpr Color Gold_Text_Color{1, 0.6f, 0, 1};
    static constexpr Color RainBow_Text_Color{1, 0, 0.2f, 1};
    static constexpr Color RainBow_Outlinable_Color{0.45f, 0.25f, 0.45f, 0.5f};
    static constexpr Color Lengendary_Outlinable_Color{1, 1, 0, 1};
    static constexpr Vec2 sizeIconRebirth{90, 90};
    static constexpr std::array<IVec2, 4> m_dirs = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

    /// A name for a rival's base; none comes twice in a run until all thirty have been given out.
    static std::string BaseName();
    /// Tells the player that a rewarded ad did not work.
    static void NotiAdsFail();
    /// Tells the player that ads are switched off.
    static void NotiNoAds();
};

}  // namespace kv
