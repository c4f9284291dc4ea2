#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace kv {

namespace ui {
class Label;
}

/// A ring of short messages shown over every screen. Nothing queues: a message whose slot is still showing is lost.
class UINotify : public Component {
public:
    static constexpr int kPlain = 0;    ///< white
    static constexpr int kWarning = 1;  ///< red, as is any other colour index

    static inline Ref<UINotify> Instance;

    std::vector<Ref<Object>> notifies;
    std::vector<Ref<ui::Label>> txtNotifies;  ///< one for each notice

    /// The four `Consts::Notify_` keys are shown as sentences.
    void Notify(std::string_view text, int colorIndex = kPlain);

private:
    void OnCreate() override { Instance = this; }

    std::size_t _index = 0;
};

}  // namespace kv
