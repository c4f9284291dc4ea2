#pragma once

#include "services/remote_config_service.h"

namespace kv {

/// Copies all 32 remote values into their stored keys; one that the server left out is stored as 0 or empty.
void MirrorRemoteValues(const RemoteConfigService& remote);

/// Every remote key at its default: what a server that changes nothing would send.
RemoteValues DefaultRemoteValues();

}  // namespace kv
