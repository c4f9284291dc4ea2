/*
 * Edits one line of UTF-8 text by whole characters and mirrors it into a label and a placeholder.
 * Focus is a single reference kept by the stage's router, so at most one field has it. Changes of
 * text or focus end in ShowText, which reads both.
 */
#include "engine/ui/text_field.h"

#include "engine/ui/graphics.h"
#include "engine/ui/stage.h"

namespace kv::ui {
namespace {

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

Ref<TextField>& Focused() { return TheSystem<Stage>().router.focused; }

}  // namespace

void TextField::SetText(std::string_view text) {
    m_text.clear();
    Type(text);
}

void TextField::Focus() {
    if (Focused()) Focused()->Blur();
    Focused() = this;
    ShowText();
}

bool TextField::HasFocus() const { return Focused() == this; }

void TextField::Blur() {
    if (!HasFocus()) return;
    Focused() = nullptr;
    ShowText();
}

void TextField::Type(std::string_view utf8) {
    // Counts characters, not bytes, by leaving out continuation bytes: "é" takes two bytes but
    // adds one.
    auto length = std::ssize(m_text) - std::ranges::count_if(m_text, ContinuesCharacter);
    while (!utf8.empty() && length < m_maxLength) {
        const std::string_view before = utf8;
        const char32_t code = TakeCharacter(utf8);
        if (code < U' ' || code == 0x7F || code == kMalformed) continue;
        // TakeCharacter has shortened utf8, so the difference in length gives this character's
        // bytes.
        m_text += before.substr(0, before.size() - utf8.size());
        ++length;
    }
    ShowText();
}

void TextField::Backspace() {
    while (!m_text.empty() && ContinuesCharacter(m_text.back())) m_text.pop_back();
    if (!m_text.empty()) m_text.pop_back();
    ShowText();
}

void TextField::ShowText() {
    if (m_placeholder) m_placeholder->SetActive(m_text.empty() && !HasFocus());
    if (!m_label) return;
    m_label->m_style.literal = true;
    m_label->m_showsCaret = HasFocus();
    m_label->SetText(m_text);
}

}  // namespace kv::ui
