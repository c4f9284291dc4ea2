/*
 * Builds the touch controls that modes share and ties each action button to a fixed slot. A slot
 * picks a row of kSlots, which supplies place, size, colour, key and the key's printed name;
 * ActionFace draws from it, and the ActionButton template adds the logic and takes the key through
 * KeyOf. AddPlayControls puts the drag area, stick and jump button together.
 */
#include "content/screens/play_controls.h"

namespace kv::kit {

using namespace ui;
using input::Key;

namespace {

struct SlotLook {
    Vec2 center;  ///< from the bottom right corner
    float size;
    Color color;
    Key key;
    const char* keyName;
};

// Indexed by the value of Slot, so the rows must keep the order of that enum. All circles stay
// within the 440 by 440 corner: the leftmost reaches 386 + 44 = 430.
constexpr SlotLook kSlots[] = {
    {.center = {-130, 125}, .size = 150, .color = kBlue, .key = Key::Space, .keyName = "SPACE"},
    {.center = {-300, 110}, .size = 130, .color = kRed, .key = Key::F, .keyName = "F"},
    {.center = {-262, 258}, .size = 108, .color = kPurple, .key = Key::G, .keyName = "G"},
    {.center = {-110, 295}, .size = 124, .color = kGreen, .key = Key::E, .keyName = "E"},
    {.center = {-386, 232}, .size = 88, .color = kOrange, .key = Key::Q, .keyName = "Q"},
};

Joystick& AddStick(Node hud) {
    // The joystick's own area, 390 by 360, is much larger than the visible base of 196.
    auto& stick = AddBox(hud, "Stick", At(kBottomLeft, {}, {390, 360})).Add<Joystick>();
    Panel& base = AddPanel(
        stick, "Base", Sized({196, 196}),
        {.color = kInk.WithAlpha(0.28f), .radius = kRound, .outline = 4, .outlineColor = kWhite.WithAlpha(0.6f)});
    const std::pair<Vec2, const char*> arrows[] = {
        {kTop, "arrow_drop_up"}, {kBottom, "arrow_drop_down"}, {kMidLeft, "arrow_left"}, {kMidRight, "arrow_right"}};
    // The arrows, the hint and the handle are children of the base, so they go wherever it goes.
    for (const auto& [side, icon] : arrows)
        AddIcon(base, At(side, {}, {52, 52}), icon, kWhite.WithAlpha(0.7f)).m_outline = 0;
    AddKeyHint(base, "W A S D");
    stick.m_base = base.Self();
    stick.m_handle = ButtonFace(base, "Handle", Sized({92, 92}), {.color = Color::Hex(0xE6EEFF), .round = true}).Self();
    return stick;
}

}  // namespace

void AddKeyHint(Node parent, std::string keyName) {
    // Grows with the text: "F" gives 29, "SPACE" gives 73. The length is read before the string is
    // moved into the label.
    const float width = 18 + 11 * float(keyName.size());
    Panel& cap =
        AddPanel(parent, "KeyHint", At(kBottom, {0, -13}, {width, 24}), {.color = kInk.WithAlpha(0.8f), .radius = 8});
    AddLabel(cap, "Key", Stretch(2), std::move(keyName), {.size = 16, .outline = 0});
}

Panel& ActionFace(Node hud, std::string name, Slot slot, ButtonLook look) {
    const SlotLook& place = kSlots[int(slot)];
    // Colour and shape passed in by the caller are overwritten; only the icon, the label and the
    // ad mark of the look count.
    look.color = place.color;
    look.round = true;
    // The box is written out because the slot's position is that of the button's centre, not of
    // its corner.
    Panel& face = ButtonFace(hud, std::move(name), {kBottomRight, kBottomRight, place.center, Vec2(place.size)}, look);
    AddKeyHint(face, place.keyName);
    return face;
}

Key KeyOf(Slot slot) { return kSlots[int(slot)].key; }

ButtonEffectLogic& HoldActionButton(Node hud, std::string action, Slot slot, ButtonLook look) {
    // The name is copied here because it is needed again below: one string names both the object
    // and the action to hold.
    ButtonEffectLogic& button = ActionButton(hud, action, slot, std::move(look));
    button.Self().Add<HoldButton>(std::move(action));
    return button;
}

ButtonEffectLogic& PauseButton(Node hud) {
    return Button(hud, "Pause", At(kTopRight, {-20, -18}, {76, 76}),
                  {.color = kBlue, .icon = "pause", .key = Key::Escape});
}

PlayControls AddPlayControls(Node hud) {
    // Members of a braced list are evaluated in order, so the drag area is created first and lies
    // beneath the stick and the jump button. Were it created last, it would cover them.
    return {.look = AddBox(hud, "Look").Add<DragArea>(),
            .stick = AddStick(hud),
            .jump = HoldActionButton(hud, "Jump", Slot::Jump, {.icon = "keyboard_double_arrow_up", .label = "JUMP"})};
}

}  // namespace kv::kit
