/*
 * Builds the screen on which a map is picked, the countdown variant of a mode's screen, and the
 * buttons of its end menus. AddMapList makes no cards itself: it gives the choice a row and a
 * factory, and each card is dressed when that factory is called. Replay and Next pass through
 * Reloads, which attaches the restart logic, while Revive is a bare button for the caller to wire.
 */
#include "content/screens/map_screens.h"

#include "engine/core/format.h"
#include "game/home/home_ui_controller.h"

namespace kv::kit {

using namespace ui;

namespace {

void MapCard(Object& root, Color color, int wonMaps) {
    // The card's number is its place among its siblings, so the object must already be in the row,
    // and the row must hold nothing but cards.
    const int index = root.SiblingIndex();
    root.name = Format("Map {}", index + 1);
    root.Add<Panel>(Sized({370, 340}),
                    PanelStyle{.color = color, .radius = 28, .gradient = 0.2f, .outline = 4, .lip = 8, .shadow = 8});
    root.Add<ButtonEffectLogic>();
    auto& card = root.Add<MapSelectButton>();
    card.icon = AddPicture(root, "Picture", Across(kTop, -12, 246, 12));
    card.icon->m_fit = Fit::Cover;
    card.icon->m_radius = 20;
    card.m_disployText = AddLabel(root, "Name", Across(kBottom, 22, 50, 16), "", {.size = 40});
    // Each bit of `wonMaps` stands for one map, the lowest for the first. A value of 5, binary
    // 101, puts cups on Map 1 and Map 3.
    if (wonMaps >> index & 1) AddIcon(root, At(kTopRight, {14, 18}, {84, 84}), "emoji_events", kGold);
}

ButtonEffectLogic& Reloads(ButtonEffectLogic& button, bool afterWin) {
    auto& restart = button.Self().Add<RestartMenu>();
    restart.m_replayButton = button;
    restart.m_logNextEnd = afterWin;
    return button;
}

}  // namespace

void AddMapList(MapChoiceScreen& choice, std::string title, Color color, const IntKey& progress) {
    Object& canvas = AddCanvas(choice, "MapList", kHudOrder + 1);
    Panel& sheet = AddPanel(canvas, "Sheet", Stretch(), {.color = kWindow, .gradient = 0.3f});
    sheet.m_blocksPointer = true;
    Rays(sheet, At(kCenter, {0, 220}, {520, 520}));
    Ribbon(sheet, At(kCenter, {0, 262}, {560, 96}), std::move(title), color);
    AddLabel(sheet, "Hint", At(kCenter, {0, 172}, {600, 44}), "Pick a map!", {.size = 36});
    // Three cards fit: 3 * 370 + 2 * 32 = 1174 of the 1220. A fourth would need 1576.
    choice.m_mapSelectParent = AddRow(sheet, "Maps", At(kCenter, {0, -66}, {1220, 340}), 32);
    // The key is captured by reference and must outlive the choice. It is read as each card is
    // made, so the cups show the progress of that moment.
    choice.m_mapSelectButton = [color, &progress](Object& root) { MapCard(root, color, progress.Get()); };
    Button(sheet, "Home", At(kTopRight, {-20, -18}, {76, 76}),
           {.color = kBlue, .icon = "home", .key = input::Key::Escape})
        .Self()
        .Add<BackHomeButton>();
}

ModeScreen AddCountdownScreen(CountdownUIManager& screen, const Box& waitText, float textSize, const Box& panel,
                              Color panelColor) {
    const ModeScreen parts = AddModeScreen(screen);
    screen.m_cameraController = parts.controls.look.Self();
    screen.m_waitText =
        AddLabel(parts.hud, "WaitText", waitText, "", {.size = textSize, .color = kGold, .outline = 0.12f});
    screen.m_panelCD = Card(parts.hud, "Countdown", panel, panelColor).Self();
    screen.SetPanelCDState(false);
    // Home goes into both menus here, ahead of whatever the caller adds, since the caller gets the
    // menus only from the returned parts.
    HomeButton(parts.end.win.buttons);
    HomeButton(parts.end.lose.buttons);
    return parts;
}

ButtonEffectLogic& ReplayButton(const EndMenu& menu, bool afterWin) {
    return Reloads(EndButton(menu.buttons, "Replay", {.color = kPurple, .icon = "replay", .label = "REPLAY"}),
                   afterWin);
}

ButtonEffectLogic& NextButton(const EndMenu& menu) {
    // Differs from Replay in its look and in always counting as after a win.
    return Reloads(EndButton(menu.buttons, "Next", {.icon = "map", .label = "NEXT"}), true);
}

ButtonEffectLogic& ReviveButton(const EndMenu& menu) {
    return EndButton(menu.buttons, "Revive", {.color = kOrange, .icon = "favorite", .label = "REVIVE", .ad = true});
}

}  // namespace kv::kit
