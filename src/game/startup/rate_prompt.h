#pragma once

#include "engine/core/component.h"

namespace kv {

/// Asks for a store rating, once an install at most, and only in a run whose remote configuration wants it.
class RERozu : public Component {
public:
    static inline Ref<RERozu> Instance;
    /// While it is, no banner, rectangle or interstitial is shown.
    static inline PerRun<bool> PopupShowing;

    Prefab ratePrefab;  ///< has a `RateManager` on its root; it is built as a child of this object

    void OnCreate() override;

    /// Opens the prompt if it is due, and says whether it did.
    static bool ShowRate();

private:
    void CallRatePopup();

    bool _rated = false;
};

}  // namespace kv
