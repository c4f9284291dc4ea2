#pragma once

#include "engine/core/component.h"

namespace kv {

/// Brings up the analytics and remote-configuration service once the internet is reachable.
class AnalyticsRemote : public Component {
public:
    /// Until this is set nothing is fetched and analytics events are dropped.
    static inline PerRun<bool> initialized;

    void OnCreate() override { Start(IEWaitInternet()); }

private:
    Routine IEWaitInternet();
    void InitService();
};

}  // namespace kv
