#pragma once

#include "engine/ui/widget.h"

namespace kv::ui {

/// A widget that stays over an object of the world, and waits at the screen's edge while that is out of view. It may
/// carry anything, buttons too. Its parent should cover the screen.
class WaypointMarker : public Widget {
public:
    explicit WaypointMarker(Vec2 size) : Widget(Sized(size)) {}

    Ref<Object> m_target;  ///< nothing shows while it is absent or inactive
    Vec3 m_worldOffset{0};
    bool m_hidden = false;
    Margins m_margins{
        .left = 40, .top = 40, .right = 40, .bottom = 120};  ///< canvas units that it keeps from the edges
    Ref<Object> m_arrow;  ///< a child drawn pointing down, which is turned towards a target out of view

    Frame Place(const Frame& parent) const override;
};

}  // namespace kv::ui
