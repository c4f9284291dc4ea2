#pragma once

#include "engine/core/component.h"

namespace kv {

class MeshView;

/// Reports when a mesh comes into the main camera's view and when it leaves it.
class OnVisibleCallBack : public Component {
public:
    Ref<MeshView> m_view;  ///< the first one on or below this object when left unset
    Event<> onBecameVisible;
    Event<> onBecameInvisible;
    bool isInvisible = false;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    bool m_seen = false;
};

/// Keeps its object's forward axis pointed at the main camera.
class LookAtCamera : public Component {
public:
    Ref<OnVisibleCallBack> onVisibleCallBack;  ///< optional: nothing turns while it reports invisible
    bool _lockY = true;                        ///< turns about the vertical axis only

private:
    void OnFrame() override;
};

}  // namespace kv
