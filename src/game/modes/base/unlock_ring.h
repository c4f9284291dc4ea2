#pragma once

#include "engine/core/event.h"
#include "engine/render/flat_views.h"
#include "engine/tween/tween.h"

/// The ring on the ground that fills while the player stands in it, and then asks for an ad.
namespace kv::unlock_ring {

inline constexpr float kEmpty = 360;

/// Stops the ring without calling anything, and empties it.
inline void Reset(ArcRing& ring) {
    tween::Kill(ring);
    ring.m_gap = kEmpty;
}

/// Fills the ring from empty. It stays full until it is reset.
inline void Fill(ArcRing& ring, Callback<> onFull, float seconds = 1) {
    Reset(ring);
    tween::Value(ring, kEmpty, 0, seconds, [&ring](float gap) { ring.m_gap = gap; })
        .SetEase(Ease::Linear)
        .OnComplete(ring, [onFull = std::move(onFull)] { onFull(); });
}

}  // namespace kv::unlock_ring
