/*
 * Builds the end screen: a dimmed root with a win menu and a lose menu, of which one is to be
 * shown, and a picture of the player shared by both. AddMenu lays out either outcome with an empty
 * row that callers fill through EndButton or HomeButton. Confetti belongs to the win menu and is
 * computed afresh for each frame, with no stored state.
 */
#include "content/screens/end_screen.h"

#include "engine/core/random.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/flourishes.h"
#include "game/home/end_ui.h"
#include "game/home/home_ui_controller.h"

namespace kv::kit {

using namespace ui;

namespace {

/// Paper that flutters down for ever. Each scrap's place follows from the time alone.
class Confetti : public Widget {
public:
    void Draw(DrawList& list, const Frame& frame) const override {
        constexpr Color kColors[] = {kGold, kGreen, kBlue, kPink, kOrange, kWhite};
        const float time = float(Time::RealNow());
        // A new stream for each draw repeats the same numbers, which is what keeps a scrap on its
        // path between frames. Every scrap takes four numbers in a fixed order; one more or one
        // fewer would shift all the scraps after it.
        RandomStream scraps;
        for (int i = 0; i < 70; ++i) {
            const float phase = scraps.Float(0, 100);
            const float x = scraps.Float(-0.5f, 0.5f) + 0.015f * std::sin(time * 2 + phase);
            // Runs from 0.55 down to -0.55, a little past both edges, so the jump back to the top
            // is out of sight. At a speed of 0.2 one fall takes 1.1 / 0.2 = 5.5 seconds.
            const float y = 0.55f - Wrap(phase + time * scraps.Float(0.14f, 0.3f), 1.1f);
            const float turn = phase + time * scraps.Float(-4, 4);
            Frame scrap = frame;
            scrap.origin = frame.ToScreen(Vec2(x, y) * frame.size);
            scrap.right = frame.right * std::cos(turn) + frame.up * std::sin(turn);
            // Scaling the up axis by a sine squeezes the scrap flat and flips it over, which looks
            // like tumbling.
            scrap.up = Vec2(-scrap.right.y, scrap.right.x) * std::sin(time * 5 + phase);
            const Color color = kColors[i % std::size(kColors)];
            list.Place(scrap);
            list.Add({.rect = Rect::Around({0, 0}, {20, 13}), .radius = 3, .top = color, .bottom = color});
        }
    }
};

EndMenu AddMenu(Object& root, std::string name, std::string title, Color color) {
    Object& menu = AddBox(root, std::move(name));
    Rays(menu, At(kCenter, {0, 40}, {600, 600}), color.Lighter(0.3f).WithAlpha(0.7f));
    Object& heading = AddBox(menu, "Heading", At(kCenter, {0, 262}, {520, 112}));
    heading.Add<PopIn>(0.2f, 0.5f);
    // The row holds three end buttons: 3 * 270 + 2 * 28 = 866 of 960.
    return {.root = menu,
            .title = Ribbon(heading, Sized({520, 112}), std::move(title), color),
            .detail = AddLabel(menu, "Detail", At(kCenter, {0, -130}, {760, 46}), "", {.size = 36}),
            .buttons = AddRow(menu, "Buttons", At(kCenter, {0, -218}, {960, 100}), 28)};
}

}  // namespace

EndScreen AddEndScreen(Node canvas, std::string winTitle, std::string loseTitle) {
    Object& root = AddBox(canvas, "EndScreen");
    Dimmer(root);
    const EndScreen screen{.root = root,
                           .win = AddMenu(root, "Win", std::move(winTitle), kGold),
                           .lose = AddMenu(root, "Lose", std::move(loseTitle), kRed)};
    Object& confetti = screen.win.root.AddChild("Confetti");
    confetti.Add<Confetti>();
    // Index 1 is just after the rays, so the confetti falls in front of them but behind the
    // heading, the text and the buttons.
    confetti.SetSiblingIndex(1);
    root.Add<EndUI>().m_playerImage = AddPicture(root, "Player", At(kCenter, {0, 46}, {300, 300}));
    // The win menu stays active inside the hidden root, so showing a loss means hiding win as well
    // as showing lose.
    screen.lose.root.SetActive(false);
    root.SetActive(false);
    return screen;
}

ButtonEffectLogic& EndButton(Node row, std::string name, const ButtonLook& look) {
    return Button(row, std::move(name), Sized({270, 92}), look);
}

ButtonEffectLogic& HomeButton(Node row) {
    ButtonEffectLogic& button = EndButton(row, "Home", {.color = kBlue, .icon = "home", .label = "HOME"});
    button.Self().Add<BackHomeButton>();
    return button;
}

}  // namespace kv::kit
