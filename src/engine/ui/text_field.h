#pragma once

#include <string>

#include "engine/ui/control.h"

namespace kv::ui {

class Label;

/// One line that the player types. A tap gives it the keyboard, until Enter, Escape or a tap elsewhere.
class TextField : public Control {
public:
    Ref<Label> m_label;
    Ref<Object> m_placeholder;  ///< shown while it is empty and idle
    int m_maxLength = 16;       ///< characters
    Event<> onSubmit;           ///< Enter

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);
    void Focus();
    bool HasFocus() const;

    /// Appends what fits, without control characters and malformed bytes.
    void Type(std::string_view utf8);
    void Backspace();
    void Blur();

    void OnPointerDown(const Pointer&) override { Focus(); }

private:
    void OnCreate() override { ShowText(); }
    void OnDeactivated() override { Blur(); }
    void ShowText();

    std::string m_text;
};

}  // namespace kv::ui
