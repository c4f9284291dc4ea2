#pragma once

#include "engine/core/component.h"

namespace kv {

namespace ui {
class Button;
}

/// A panel for a native ad, which folds away by its button or after five seconds.
class CollapFake : public Component {
public:
    Ref<Object> m_display;
    Ref<ui::Button> m_hideButton;

    void OnCreate() override;

    void Show();
    void Hide();

private:
    Task m_autoHide;
    bool m_shown = false;
};

}  // namespace kv
