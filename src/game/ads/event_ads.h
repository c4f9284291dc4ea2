#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/ads/ad_placement.h"

namespace kv {

/// The load and show state of one full-screen format.
enum class ads_status { loading, loaded, load_failed, showing, show_fail, hide, not_ready };

/// What the ad-network wrapper tells the ads policy, always on the main loop. A callback is the requester's own.
struct EventAds {
    static inline Event<> OnShowSuccessAppopen;

    static inline Event<> OnShowSuccessMrec;  ///< it opened full-screen content
    static inline Event<> OnShowFailMrec;     ///< it failed to load
    static inline Event<> OnHideMrec;

    static inline Event<> OnLoadSuccessInter;
    static inline Event<std::string> OnLoadFailInter;
    static inline Event<AdPlacement, Callback<>> OnShowSuccessInter;  ///< it is about to show
    static inline Event<AdPlacement, Callback<>> OnShowFailInter;
    static inline Event<> OnClickInter;
    static inline Event<> OnResetTimeInter;  ///< raised by the policy when it restarts the capping

    static inline Event<> OnLoadSuccessReward;
    static inline Event<> OnLoadFailReward;
    static inline Event<Callback<>> OnNotiFailReward;      ///< none was ready
    static inline Event<AdPlacement> OnShowSuccessReward;  ///< it is about to show
    static inline Event<AdPlacement> OnShowFailReward;     ///< it failed while showing
    static inline Event<> OnClickReward;
    static inline Event<AdPlacement, Callback<>> OnCompleteReward;
};

}  // namespace kv
