#pragma once

#include "engine/core/component.h"

namespace kv {

class MeshView;

/// The wing object of a character model, which a winged skin shows.
class WingScript : public Component {
public:
    Ref<MeshView> m_wingRenderer;
    Ref<Object> m_particle;  ///< the effect that the present wings brought with them

    /// Adds a reason, numbered 0 to 30, to show the wings; the first one shows them.
    void SetWingLocks(int bit);

private:
    int m_wingLocks = 0;
};

}  // namespace kv
