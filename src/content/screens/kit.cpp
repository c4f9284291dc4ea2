/*
 * Turns small look structs into panels, icons and labels, and returns the part a caller will want
 * to change, which for a chip or a ribbon is the inner label and not the root. ButtonFace is the
 * common base: buttons, slider knobs, marker badges and logo blocks all start from it. Many
 * proportions derive from the size of the given box, so such boxes need a real size and not just
 * stretch margins. Later children lie on top of earlier ones, which makes the order of the Add
 * calls part of the look.
 */
#include "content/screens/kit.h"

#include "engine/render/image.h"
#include "engine/ui/flourishes.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/waypoint_marker.h"
#include "game/foundation/slider_effect_logic.h"

namespace kv::kit {

using namespace ui;

namespace {

// The outline shared by button faces and text fields, and the least that a logo block gets.
constexpr float kLine = 3.5f;

// Chooses a layout from what the look holds and from the shape. A 340 by 88 button is wide (340 >
// 132): its icon runs from 17.6 to 68.6 and its text starts at 73.9. A 176 by 130 one is not (176
// < 195), so the icon goes above the text. With neither icon nor label the face stays empty, which
// callers use to add their own text.
void AddIconAndLabel(Node face, Vec2 size, const ButtonLook& look) {
    const bool isWide = size.x > size.y * 1.5f;
    const float side = std::min(size.x, size.y);
    if (look.label.empty()) {
        if (!look.icon.empty()) AddIcon(face, Sized(Vec2(side * 0.62f)), look.icon);
    } else if (look.icon.empty()) {
        AddLabel(face, "Label", Stretch({16, 4, 16, 4}), look.label, {.size = std::min(side * 0.46f, 44.0f)});
    } else if (isWide) {
        AddIcon(face, At(kMidLeft, {side * 0.2f, 0}, Vec2(side * 0.58f)), look.icon);
        AddLabel(face, "Label", Stretch({side * 0.84f, 4, side * 0.24f, 4}), look.label, {.size = side * 0.42f});
    } else {
        AddIcon(face, At(kCenter, {0, side * 0.11f}, Vec2(side * 0.5f)), look.icon);
        // A round face narrows towards its lower edge, hence the smaller width. The text never
        // goes below 18: at a side of 88 the formula alone would give 15.8.
        AddLabel(face, "Label", At(kCenter, {0, -side * 0.23f}, {size.x * (look.round ? 0.7f : 0.84f), side * 0.24f}),
                 look.label, {.size = std::max(side * 0.18f, 18.0f), .outline = 0.12f});
    }
}

Sprite RaysSprite() {
    // Painted once, on the first call, and shared by all rays. It is white, so that SetColor can
    // tint each picture differently.
    static const Sprite sprite = Image::Paint({192, 192}, [](Vec2 fromCenter) {
        const float distance = Length(fromCenter);
        // The sine makes twelve beams per turn. Beams widen with the distance, so multiplying by
        // it keeps their soft edges equally wide from the centre to the rim.
        const float beam = Clamp01(0.5f + std::sin(12 * std::atan2(fromCenter.y, fromCenter.x)) * distance * 7);
        // The beams fade in over the first third of the radius, which leaves an even glow in the
        // middle where they would be too thin to tell apart. The other factor brings the alpha to
        // zero at the rim.
        return kWhite.WithAlpha(Clamp01(1 - distance) * Lerp(1.0f, beam, Clamp01(distance * 3)));
    });
    return sprite;
}

}  // namespace

Panel& ButtonFace(Node parent, std::string name, const Box& box, const ButtonLook& look) {
    const float side = std::min(box.size.x, box.size.y);
    // The lip is 8% of the shorter side, held between 5 and 9: 7 for a side of 88, and 9 from
    // about 113 up.
    const float lip = std::clamp(side * 0.08f, 5.0f, 9.0f);
    Panel& face = AddPanel(parent, std::move(name), box,
                           {.color = look.color,
                            .radius = look.round ? kRound : std::min(side * 0.28f, 26.0f),
                            .gradient = 0.22f,
                            .outline = kLine,
                            .lip = lip,
                            .gloss = 0.3f,
                            .shadow = 5});
    // The content sits in a box that ends above most of the lip, so icon and label look centred on
    // the raised face and not on the whole panel. The layout still uses the full box size.
    AddIconAndLabel(AddBox(face, "Face", Stretch({.bottom = lip * 0.7f})), box.size, look);
    if (look.ad) AdMark(face);
    return face;
}

Object& AdMark(Node parent) {
    // The positive offset pushes the mark 10 to the right of the corner and 13 above it, so it
    // overhangs the button and covers less of the label.
    Panel& mark = AddPanel(parent, "AdMark", At(kTopRight, {10, 13}, {60, 32}),
                           {.color = kPurple, .radius = 10, .gradient = 0.25f, .outline = 3});
    mark.Self().SetLocalRotation(Euler(0, 0, -8));
    AddIcon(mark, At(kMidLeft, {2, 0}, {26, 26}), "play_arrow").m_outline = 0;
    AddLabel(mark, "Ad", Stretch({23, 0, 6, 0}), "AD", {.size = 19, .outline = 0});
    return mark.Self();
}

Panel& Card(Node parent, std::string name, const Box& box, Color color) {
    return AddPanel(parent, std::move(name), box,
                    {.color = color, .radius = 26, .gradient = 0.16f, .outline = 4, .shadow = 8});
}

Panel& Well(Node parent, std::string name, const Box& box) {
    return AddPanel(parent, std::move(name), box, {.color = kNight.WithAlpha(0.6f), .radius = 20});
}

Panel& Dimmer(Node parent) {
    Panel& dimmer = AddPanel(parent, "Dimmer", Stretch(), {.color = kInk.WithAlpha(0.72f)});
    dimmer.m_blocksPointer = true;
    return dimmer;
}

Picture& Rays(Node parent, const Box& box, Color color) {
    Picture& rays = AddPicture(parent, "Rays", box, RaysSprite());
    rays.SetColor(color);
    rays.Self().Add<Spin>(14.0f);
    return rays;
}

Label& Ribbon(Node parent, const Box& box, std::string title, Color color) {
    Panel& band =
        AddPanel(parent, "Ribbon", box,
                 {.color = color, .radius = 22, .gradient = 0.3f, .outline = 4, .lip = 7, .gloss = 0.25f, .shadow = 6});
    band.Self().SetLocalRotation(Euler(0, 0, 1.5f));
    // The text size follows the box height, 44.8 for a band of 80. The bottom margin lifts the
    // title off the lip.
    return AddLabel(band, "Title", Stretch({24, 0, 24, 5}), std::move(title), {.size = box.size.y * 0.56f});
}

Object& Logo(Node parent, Vec2 anchor, Vec2 offset, float scale) {
    constexpr std::string_view kName = "KELVARO";
    constexpr Color kColors[] = {kRed, kOrange, kGold, kGreen, kBlue, kPurple, kPink};
    Object& logo = AddBox(parent, "Logo", At(anchor, offset, {}));
    logo.SetLocalScale(scale);
    // The 3 is the index of the middle letter and kColors has one entry per letter, so a name of
    // another length needs both changed. The first block lands at x -408 and y -45, the middle one
    // at 0, 0, which makes an arch. The tilt leans outwards from the middle and alternates by 3
    // degrees either way.
    for (size_t i = 0; i < kName.size(); ++i) {
        const float fromMiddle = float(i) - 3;
        const Vec2 place{fromMiddle * 136, -fromMiddle * fromMiddle * 5};
        Panel& block = ButtonFace(logo, "Block", At(kCenter, place, {128, 140}), {.color = kColors[i]});
        // The logo's scale shrinks outlines too. Dividing by it keeps at least 2.5 units on
        // screen: at scale 0.5 the outline is set to 5.
        block.m_style.outline = std::max(kLine, 2.5f / scale);
        block.Self().SetLocalRotation(Euler(0, 0, -fromMiddle * 3.5f + (i % 2 ? 3 : -3)));
        block.Self().Add<Hover>(9.0f, 1.5f, -0.11f * float(i));
        AddLabel(block, "Letter", Stretch({.bottom = 8}), std::string(1, kName[i]), {.size = 112});
    }
    return logo;
}

Label& Chip(Node parent, std::string name, const Box& box, std::string icon, std::string text, Color iconColor) {
    const float height = box.size.y;
    Panel& pill = AddPanel(parent, std::move(name), box, {.color = kInk.WithAlpha(0.62f), .radius = kRound});
    // Worked out before the icon string is moved away below. At a height of 50 the icon spans 11
    // to 49 and the text starts at 52.5; without an icon the text starts at 17.5, the same as the
    // right margin.
    const float inset = icon.empty() ? height * 0.35f : height * 1.05f;
    if (!icon.empty())
        AddIcon(pill, At(kMidLeft, {height * 0.22f, 0}, Vec2(height * 0.76f)), std::move(icon), iconColor);
    return AddLabel(pill, "Value", Stretch({inset, 0, height * 0.35f, 0}), std::move(text), {.size = height * 0.62f});
}

BarParts Bar(Node parent, std::string name, const Box& box, Color color) {
    Panel& track = AddPanel(parent, std::move(name), box, {.color = kNight, .radius = kRound, .outline = 3});
    Panel& fill =
        AddPanel(track, "Fill", Stretch(4), {.color = color, .radius = kRound, .gradient = 0.3f, .gloss = 0.3f});
    fill.SetFill(0);
    // The text is added after the fill, so it stays visible however full the bar is.
    return {track.Self(), fill,
            AddLabel(track, "Text", Stretch({10, 0, 10, 0}), "", {.size = box.size.y * 0.64f, .outline = 0.12f})};
}

Panel& Cooldown(Node button) {
    Panel& sweep = AddPanel(button, "Cooldown", Stretch(2), {.color = kInk.WithAlpha(0.62f), .radius = kRound});
    // A radial fill uncovers the button by angle. At 0 nothing of the sweep is left, so the button
    // looks ready until someone sets a wait.
    sweep.m_fillMode = FillMode::Radial;
    sweep.SetFill(0);
    return sweep;
}

// Inside this namespace the plain name finds this function, so the type has to be written as
// ui::Slider. The same goes for TextField.
ui::Slider& Slider(Node parent, std::string name, const Box& box, std::string icon) {
    Object& root = AddBox(parent, std::move(name), box);
    const BarParts bar = Bar(root, "Track", Across(kCenter, 0, 30));
    Object& handle = AddBox(root, "Handle", Sized({60, 60}));
    // The knob is a child of the handle: the slider gets the handle, the effect gets the knob, so
    // each has an object of its own. The percent label hangs on the handle and follows it, but is
    // not touched by what happens to the knob.
    Panel& knob = ButtonFace(handle, "Knob", Sized({60, 60}), {.color = kGold, .icon = std::move(icon), .round = true});

    auto& slider = root.Add<ui::Slider>();
    slider.m_fill = bar.fill;
    slider.m_handle = handle.Get<Widget>();
    auto& effect = root.Add<SliderEffectLogic>();
    effect.slider = slider;
    effect.fillImageSlider = bar.fill;
    effect.icon = knob.Self();
    effect.sliderText = AddLabel(handle, "Percent", At(kTop, {0, 30}, {90, 30}), "", {.size = 26});
    // Starts invisible; showing it is left to the effect.
    effect.sliderText->SetAlpha(0);
    return slider;
}

ui::TextField& TextField(Node parent, std::string name, const Box& box, std::string placeholder) {
    Panel& paper = AddPanel(parent, std::move(name), box, {.color = kWhite, .radius = 18, .outline = kLine});
    const float size = box.size.y * 0.48f;
    auto& field = paper.Self().Add<ui::TextField>();
    // Text and placeholder share one box and one size, so typed text appears exactly where the
    // hint was.
    field.m_label = AddLabel(paper, "Text", Stretch({20, 0, 20, 0}), "", {.size = size, .color = kInk, .outline = 0});
    field.m_placeholder = AddLabel(paper, "Placeholder", Stretch({20, 0, 20, 0}), std::move(placeholder),
                                   {.size = size, .color = kSlate, .outline = 0})
                              .Self();
    return field;
}

ScrollView& List(Node parent, std::string name, const Box& box, Flow flow) {
    Panel& well = Well(parent, name + "Well", box);
    // Everything but a row, grids included, scrolls vertically: it is aligned to the top and gives
    // up 14 on the right for the scroll bar, which is 8 wide. A row gets no bar.
    const bool isUpright = flow != Flow::Row;
    ScrollView& view = AddScrollView(well, std::move(name), Stretch({0, 3, isUpright ? 14.0f : 0, 3}),
                                     {.flow = flow, .padding = 12, .align = isUpright ? kTop : kCenter});
    if (isUpright) {
        well.Self().AddChild("ScrollBar").Add<ScrollBar>(Box{kBottomRight, kTopRight, {-13, 0}, {8, -32}}, view, kGold);
    }
    return view;
}

WaypointMarker& Marker(Node canvas, std::string name, std::string icon, Color color) {
    auto& marker = canvas.object.AddChild(std::move(name)).Add<WaypointMarker>(Vec2(110, 110));
    marker.m_arrow = AddBox(marker, "Arrow");
    // The icon sits off the centre of its own box, so turning m_arrow swings the arrow around the
    // marker. It is further out when there is no badge, which leaves room for the caller's button.
    // The test must come before the icon string is moved into the badge.
    AddIcon(*marker.m_arrow, At(kCenter, {0, icon.empty() ? -62 : -44}, {84, 84}), "arrow_drop_down", color);
    if (!icon.empty()) {
        ButtonFace(marker, "Badge", Sized({64, 64}), {.color = color, .icon = std::move(icon), .round = true})
            .Self()
            .Add<Pulse>(0.06f, 0.8f);
    }
    return marker;
}

// Expects the popup component to be on its object already, as kit::Popup arranges. The dimmer goes
// in before the window so that it darkens what is behind and not the window. Without a close
// button, btnClose is left unset.
Object& DressPopup(BasePopup& popup, const PopupLook& look) {
    Object& root = popup.Self();
    popup.main = root.Add<Group>();
    Dimmer(root);
    Panel& window = Card(root, "Window", At(kCenter, {0, 14}, look.size));
    window.Self().Add<PopIn>();
    // Added before the ribbon and the close button, so that whatever a caller puts in it later
    // still lies beneath them. Its margins leave the look's size less 56 in width and 86 in
    // height.
    Object& body = AddBox(window, "Body", Stretch({28, 58, 28, 28}));
    // Leaves at least 100 on either side, clear of the close button, which reaches 50 into the
    // window. A window 630 wide gets a ribbon of 430, one of 950 the full 460.
    Ribbon(window, At(kTop, {0, 38}, {std::min(look.size.x - 200, 460.0f), 80}), look.title, look.accent);
    if (look.closable) {
        popup.btnClose = Button(window, "Close", At(kTopRight, {22, 24}, {72, 72}),
                                {.color = kRed, .icon = "close", .round = true, .key = input::Key::Escape});
    }
    // Callers fill the body after this, while the popup is already inactive.
    root.SetActive(false);
    return body;
}

}  // namespace kv::kit
