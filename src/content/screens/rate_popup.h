#pragma once

namespace kv {

class Object;

/// The rate-us popup, with a `RateManager` on `root`.
void BuildRatePopup(Object& root);

}  // namespace kv
