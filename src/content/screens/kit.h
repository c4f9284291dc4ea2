#pragma once

#include <string>

#include "engine/ui/graphics.h"
#include "game/foundation/base_popup.h"

namespace kv::ui {
class ScrollView;
class Slider;
class TextField;
class WaypointMarker;
}  // namespace kv::ui

/// The one look of every screen. Lengths are canvas units: the screen is at least 1280 by 720 of them.
///
///     auto [popup, body] = kit::Popup<RenamePopup>(canvas, "Rename", {.title = "Name your base"});
///     popup.buttonSubmit = kit::Button(body, "Submit", ui::At(ui::kBottom, {}, {240, 84}), {.label = "OK"});
namespace kv::kit {

inline constexpr Color kGreen = Color::Hex(0x4CD137);   ///< go on, confirm
inline constexpr Color kBlue = Color::Hex(0x2D9CFF);    ///< plain actions
inline constexpr Color kOrange = Color::Hex(0xFF9A1F);  ///< offers, mostly for an ad
inline constexpr Color kGold = Color::Hex(0xFFCE26);    ///< rewards
inline constexpr Color kRed = Color::Hex(0xFF4D5E);     ///< close, attack, lose
inline constexpr Color kPurple = Color::Hex(0x9B5CFF);
inline constexpr Color kPink = Color::Hex(0xFF6FB5);
inline constexpr Color kSlate = Color::Hex(0x8792B8);  ///< decline, switched off
inline constexpr Color kWindow = Color::Hex(0x3F5BD8);
inline constexpr Color kNight = Color::Hex(0x232B72);  ///< wells and tracks

/// Canvas orders, from the bottom up.
enum Order {
    kHudOrder = 0,
    kHomeOrder = 10,
    kPopupOrder = 20,
    kLoadingOrder = 40,
    kRateOrder = 45,
    kBlockingOrder = 50,
    kNoticeOrder = 60,
    kBootOrder = 70
};

/// What ads may cover: the bottom centre always, the top left corner behind popups, overlays and end screens.
inline constexpr Vec2 kBannerSize{480, 64};
inline constexpr Vec2 kRectangleSize{300, 250};

struct ButtonLook {
    Color color = kGreen;
    std::string icon;   ///< a Material icon's name
    std::string label;  ///< beside the icon on a wide button, below it on any other; its object is named "Label"
    bool ad = false;    ///< carries the ad mark, an object named "AdMark"
    bool round = false;
    input::Key key = input::Key::None;
};

/// The look of a button without the button, for another kind of control. The box must have a size of its own.
ui::Panel& ButtonFace(ui::Node parent, std::string name, const ui::Box& box, const ButtonLook& look);

template <class T = ButtonEffectLogic>
T& Button(ui::Node parent, std::string name, const ui::Box& box, const ButtonLook& look) {
    T& button = ButtonFace(parent, std::move(name), box, look).Self().template Add<T>();
    button.m_key = look.key;
    return button;
}

/// The sign on whatever costs an ad, on the parent's top right corner.
Object& AdMark(ui::Node parent);

/// A raised panel.
ui::Panel& Card(ui::Node parent, std::string name, const ui::Box& box, Color color = kWindow);
/// A sunken panel, for lists and previews inside a card.
ui::Panel& Well(ui::Node parent, std::string name, const ui::Box& box);
/// A dark sheet over the whole parent that stops every finger.
ui::Panel& Dimmer(ui::Node parent);
/// Slowly turning rays of light, to put behind a prize.
ui::Picture& Rays(ui::Node parent, const ui::Box& box, Color color = kWhite.WithAlpha(0.35f));
/// A tilted band with a heading, as on top of a popup. Returns the heading.
ui::Label& Ribbon(ui::Node parent, const ui::Box& box, std::string title, Color color = kOrange);
/// The game's name on bobbing toy blocks, 950 wide at scale 1. `offset` is that of its centre from the anchor.
Object& Logo(ui::Node parent, Vec2 anchor, Vec2 offset, float scale = 1);
/// A dark pill with an icon and a value, for a HUD. Returns the value; the pill is its parent.
ui::Label& Chip(ui::Node parent, std::string name, const ui::Box& box, std::string icon, std::string text,
                Color iconColor = kGold);

struct BarParts {
    Object& root;
    ui::Panel& fill;  ///< starts empty
    ui::Label& text;
};
BarParts Bar(ui::Node parent, std::string name, const ui::Box& box, Color color = kGreen);

/// A dark sweep over a round button. Its fill, 0 at first, is the share of the wait that is left.
ui::Panel& Cooldown(ui::Node button);
ui::Slider& Slider(ui::Node parent, std::string name, const ui::Box& box, std::string icon);
ui::TextField& TextField(ui::Node parent, std::string name, const ui::Box& box, std::string placeholder);
/// A well with a scrolling list in it. Add the items as children of the result.
ui::ScrollView& List(ui::Node parent, std::string name, const ui::Box& box, ui::Flow flow = ui::Flow::Column);
/// A badge with an arrow that follows its `m_target`. Without an icon, put a button in it.
ui::WaypointMarker& Marker(ui::Node canvas, std::string name, std::string icon, Color color = kGold);

struct PopupLook {
    std::string title;
    Vec2 size{620, 480};  ///< at most 540 high; one that shows the rectangle ad is at most 640 wide
    Color accent = kOrange;
    bool closable = true;
};

/// Builds a dimmer, a window with a heading and a close button on the popup's object, wires them to the popup and
/// hides it. Returns the window's inside.
Object& DressPopup(BasePopup& popup, const PopupLook& look);

template <class T>
struct PopupParts {
    T& popup;
    Object& body;
};

template <class T>
PopupParts<T> Popup(ui::Node canvas, std::string name, const PopupLook& look) {
    T& popup = ui::AddBox(canvas, std::move(name)).template Add<T>();
    return {popup, DressPopup(popup, look)};
}

}  // namespace kv::kit
