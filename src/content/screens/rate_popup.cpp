/*
 * Builds the popup's object tree in code and hands its parts to a `RateManager` on the root. The
 * manager is added first, because every later step stores a part in it or wires a click to it.
 * Stars, thanks and buttons share one window, and clicks end in the manager's `OnStarClick` or
 * `HidePopup`.
 */
#include "content/screens/rate_popup.h"

#include "content/screens/kit.h"
#include "engine/core/format.h"
#include "game/startup/rate_manager.h"

namespace kv {
namespace {

using namespace ui;

void AddStars(RateManager& rate, Node window) {
    rate.starRow = AddRow(window, "Stars", At(kCenter, {0, -14}, {560, 104}), 4);
    for (int star = 0; star < RateManager::kStarCount; ++star) {
        Object& slot = AddBox(*rate.starRow, Format("Star{}", star + 1), Sized({104, 104}));
        // The dark star stays beneath the gold one, so hiding an entry of `starsOn` leaves an
        // unlit star in the slot.
        AddIcon(slot, Stretch(), "star", kit::kNight);
        rate.starsOn[star] = AddIcon(slot, Stretch(), "star", kit::kGold).Self();
        // Names count from 1 but the index from 0: a tap on "Star3" passes 2, which is also where
        // its gold icon sits in `starsOn`.
        slot.Add<ButtonScale>().onClick.Listen(rate, [&rate, star] { rate.OnStarClick(star); });
    }
    rate.topPoint = window.object.AddChild("TopPoint", {0, 128, 0});
}

void AddFeedback(RateManager& rate, Node window) {
    Panel& well = kit::Well(window, "Feedback", At(kCenter, {0, -12}, {530, 128}));
    AddLabel(well, "Thanks", Stretch(16), "Thanks for being honest!\nWe will try to do better.", {.size = 34});
    // It takes nearly the same spot as the star row, so it starts hidden.
    well.Self().SetActive(false);
    rate.feedbackObj = well.Self();
}

void AddButtons(RateManager& rate, Node window) {
    const Box box = At(kBottom, {0, 30}, {270, 84});
    rate.objSubmitGray = kit::ButtonFace(window, "SubmitOff", box, {.color = kit::kSlate, .label = "Submit"}).Self();
    // Shares its box with the grey face, to which no click is wired.
    auto& submit = kit::Button<ButtonScale>(window, "Submit", box, {.label = "Submit"});
    submit.onClick.Listen(rate, &RateManager::HidePopup);
    rate.objSubmitGreen = submit.Self();

    kit::Button<ButtonScale>(window, "Close", At(kTopRight, {22, 24}, {72, 72}),
                             {.color = kit::kRed, .icon = "close", .round = true, .key = input::Key::Escape})
        .onClick.Listen(rate, &RateManager::HidePopup);
}

}  // namespace

void BuildRatePopup(Object& root) {
    root.name = "RatePopup";
    auto& rate = root.Add<RateManager>();
    Object& canvas = AddCanvas(root, "Canvas", kit::kRateOrder);
    rate.canvas = canvas;
    rate.canvasGroup = canvas.Add<Group>();
    rate.btnBackdrop = kit::Dimmer(canvas).Self().Add<Button>();

    Panel& window = kit::Card(canvas, "Window", At(kCenter, {0, 14}, {620, 460}));
    window.m_blocksPointer = true;
    rate.container = window.Self();
    kit::Ribbon(window, At(kTop, {0, 38}, {380, 80}), "Rate us");
    rate.titleObject =
        AddLabel(window, "Question", Across(kTop, -74, 100, 40), "Do you like Kelvaro?\nTap a star!", {.size = 40})
            .Self();
    AddStars(rate, window);
    AddFeedback(rate, window);
    AddButtons(rate, window);
}

}  // namespace kv
