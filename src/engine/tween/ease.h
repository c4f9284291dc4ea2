#pragma once

namespace kv {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce
};

/// Maps a share of time to a share of the way. Exactly 0 at 0 and 1 at 1; some eases overshoot in between.
float Eased(Ease ease, float t);

}  // namespace kv
