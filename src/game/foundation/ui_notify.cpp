/*
 * Puts a message into the next slot of the ring, moves the index on and hides the slot again after
 * its time. The two lists are read with one index, so they must run in parallel.
 */
#include "game/foundation/ui_notify.h"

#include "engine/ui/graphics.h"
#include "game/foundation/consts.h"

namespace kv {
namespace {

constexpr float kShownSeconds = 1.5f;
constexpr Color kWarningColor{1, 0, 0, 1};

std::string_view Wording(std::string_view text) {
    if (text == Consts::Notify_FullSlot) return "Your base is full!";
    if (text == Consts::Notify_NeedMoster) return "You need more brainrots!";
    if (text == Consts::Notify_Stolen) return "Someone is stealing your brainrot!";
    if (text == Consts::Notify_BaseLocked) return "Your base is already locked!";
    return text;
}

}  // namespace

void UINotify::Notify(std::string_view text, int colorIndex) {
    const Ref<Object> notice = notifies[_index];
    // The index stays put, so the next message tries this same slot, the one filled longest ago.
    if (notice->IsActiveSelf()) return;
    txtNotifies[_index]->SetText(Wording(text));
    txtNotifies[_index]->SetColor(colorIndex == kPlain ? kWhite : kWarningColor);
    notice->SetActive(true);
    _index = (_index + 1) % notifies.size();
    // The callback holds the notice itself, since _index already points to the next slot.
    AfterReal(kShownSeconds, [notice] { notice->SetActive(false); });
}

}  // namespace kv
