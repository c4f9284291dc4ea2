/*
 * Assembles the in-game screen of a mode and the extra parts of a course, and stores each part in
 * the manager that will drive it. AddModeScreen comes first: it makes the canvases, the controls
 * and the end screen, and returns them as a ModeScreen. The other functions take that struct and
 * hang their widgets on its parts. Those that are for later, such as the fuel gauge, are built at
 * once and left hidden.
 */
#include "content/screens/course_screen.h"

#include "content/screens/hub_popups.h"
#include "game/characters/jetpack.h"
#include "game/home/cheat_popup.h"

namespace kv::kit {

using namespace ui;

namespace {

void AddProgress(Parkour_UIManager& screen, Object& hud) {
    const BarParts bar = Bar(hud, "Progress", At(kTop, {-30, -30}, {400, 44}));
    AddIcon(bar.root, At(kMidRight, {30, 6}, {58, 58}), "sports_score", kGold);
    auto& progress = bar.root.Add<ProgressBar>();
    progress.m_fill = bar.fill;
    progress.m_text = bar.text;
    screen.m_progressBar = progress;
    // The toggler sits on the canvas, the parent of the hud, where AddModeScreen put it. Handing
    // in a hud with another parent would break this lookup.
    hud.Parent()->Get<CheatToggler>().m_progressUI = bar.root.Add<Group>();
}

ButtonEffectLogic& Perk(Object& row, const char* name, Color color, const char* icon, const char* label) {
    return Button(row, name, Sized({84, 84}), {.color = color, .icon = icon, .label = label, .ad = true});
}

// Hangs a thin bar below the button's bottom edge and returns just its fill, the part that has to
// change as time runs out.
Panel& TimeLeft(ButtonEffectLogic& perk) { return Bar(perk, "TimeLeft", At(kBottom, {0, -22}, {84, 16}), kGold).fill; }

void AddPerks(Parkour_UIManager& screen, const ModeScreen& parts, const Character& player) {
    // Three buttons fit this row: 3 * 84 + 2 * 16 = 284 of 290. A fourth needs a wider one.
    Object& row = AddRow(parts.hud, "Perks", At(kTopRight, {-112, -18}, {290, 84}), 16, kMidRight);
    screen.m_btnSkip = Perk(row, "Skip", kOrange, "skip_next", "SKIP");
    screen.m_btnSummonJetpack = Perk(row, "Jetpack", kPurple, "rocket_launch", "FLY");
    // Found by name, so it depends on the child that marks an ad button being called AdMark.
    screen.m_jetpackAdIcon = screen.m_btnSummonJetpack->Self().FindChild("AdMark");
    screen.m_jetpackFill = TimeLeft(*screen.m_btnSummonJetpack);
    screen.btnShield = Perk(row, "Shield", kBlue, "shield", "SHIELD");
    screen.shieldFiller = TimeLeft(*screen.btnShield);

    screen.m_btnJump = parts.controls.jump.Self();
    // This takes the same slot as the jump button, so the two must not be shown together; it
    // starts hidden and jump starts visible.
    screen.m_btnJetpack =
        HoldActionButton(parts.controlsPanel, "Jet Pack", Slot::Jump, {.icon = "rocket_launch", .label = "FLY"}).Self();
    screen.m_btnJetpack->SetActive(false);

    const BarParts gauge = Bar(parts.controlsPanel, "Fuel", At(kBottomRight, {-55, 208}, {150, 26}), kOrange);
    gauge.text.SetText("FUEL");
    auto& fuel = gauge.root.Add<FuelGraphic>();
    // The player must already carry a JetpackFuel when the hud is built, since the gauge is tied
    // to it here.
    fuel.m_fuel = player.object.Get<JetpackFuel>();
    fuel.m_fuelImage = gauge.fill;
    gauge.root.SetActive(false);
    screen.m_jetpackGraphic = gauge.root;
}

void AddSkinPopup(HC_UIManager& screen, const ModeScreen& parts) {
    // With no close button, NO THANKS is what lets the player leave without taking the skin.
    auto [popup, body] = Popup<SkinUnlockPopup>(
        parts.popups, "SkinPopup", {.title = "NEW SKIN", .size = {600, 500}, .accent = kPurple, .closable = false});
    const Box portrait = At(kTop, {0, 0}, {250, 250});
    Rays(body, At(kTop, {0, 45}, {340, 340}));
    popup.m_characterImage = AddPicture(body, "Skin", portrait);
    // The shadow has the same box as the skin and is added after it, so it lies exactly on top.
    // Its vertical fill sets how much of the skin stays dark.
    popup.m_fillImage = AddPicture(body, "Shadow", portrait);
    popup.m_fillImage->SetColor(kInk.WithAlpha(0.85f));
    popup.m_fillImage->m_fillMode = FillMode::Vertical;
    popup.m_percentFill = AddLabel(body, "Percent", At(kTop, {0, -248}, {200, 54}), "", {.size = 50, .color = kGold});
    popup.m_joystick = parts.controls.stick.Self();

    // There is room for NO THANKS and one of the two skin buttons: 230 + 18 + 270 = 518 of 600.
    // All three would need 806, so GetSkin and WearSkin should not be visible at once.
    Object& buttons = AddRow(body, "Buttons", Across(kBottom, 0, 84), 18);
    popup.m_clickableArea = buttons;
    popup.btnNoThank = Button(buttons, "NoThanks", Sized({230, 80}), {.color = kSlate, .label = "NO THANKS"});
    popup.btnNoThank->onClick.Listen(popup, &SkinUnlockPopup::Hide);
    screen.m_unlockSkin = Button(buttons, "GetSkin", Sized({270, 80}),
                                 {.color = kOrange, .icon = "checkroom", .label = "GET IT NOW", .ad = true});
    screen.m_changeSkin = Button(buttons, "WearSkin", Sized({270, 80}), {.icon = "checkroom", .label = "WEAR IT"});
    screen.m_skinPopup = popup;
    // Comes last, when both skin buttons and the popup have been stored in the screen.
    screen.SetUnlockState(false);
}

}  // namespace

ModeScreen AddModeScreen(GenericUIManager& screen) {
    Object& canvas = AddCanvas(screen, "Hud", kHudOrder);
    Object& controlsPanel = AddBox(canvas, "Controls");
    const PlayControls controls = AddPlayControls(controlsPanel);
    // Sibling order sets what covers what: the hud lies over the controls, and the end screen,
    // added next, dims both. Popups get a canvas of their own with a separate order.
    Object& hud = AddBox(canvas, "Gameplay");
    const EndScreen end = AddEndScreen(canvas);

    CheatToggler& layers = AddLayerToggler(canvas);
    layers.m_topUI = hud.Add<Group>();
    layers.m_deepUI = controlsPanel.Add<Group>();

    screen.buttonPause = PauseButton(hud);
    screen.uiDeep = controlsPanel;
    screen.uiGamePlay = hud;
    screen.uiEnd = end.root;
    screen.m_winMenu = end.win.root;
    screen.m_loseMenu = end.lose.root;
    return {controlsPanel, hud, AddCanvas(screen, "Popups", kPopupOrder), controls, end};
}

void AddCourseHud(HC_UIManager& screen, const ModeScreen& parts, const Character& player) {
    AddProgress(screen, parts.hud);
    AddPerks(screen, parts, player);
    AddSkinPopup(screen, parts);
    parts.end.win.detail.SetText("Course complete!");
    // A plain EndButton, not a HomeButton, so it carries no BackHomeButton and the screen that
    // holds it has to handle the press.
    screen.m_finishBtn = EndButton(parts.end.win.buttons, "Home", {.icon = "home", .label = "HOME"});
}

void AddSkipPopup(PlainCourse_UIManager& screen, const ModeScreen& parts) {
    // Unlike the skin popup this one doesn't turn closing off, so it keeps the default of Popup.
    auto [popup, body] = Popup<SkipPopup>(parts.popups, "SkipPopup", {.title = "TOO HARD?", .size = {540, 420}});
    Rays(body, At(kTop, {0, 50}, {250, 250}));
    AddIcon(body, At(kTop, {0, -5}, {140, 140}), "flag", kGreen);
    AddLabel(body, "Offer", Across(kTop, -160, 44), "Fly to the next checkpoint!", {.size = 34});
    screen.m_skipPopupButton = Button(body, "SkipStage", At(kBottom, {}, {280, 84}),
                                      {.color = kOrange, .icon = "skip_next", .label = "SKIP IT", .ad = true});
    screen.m_skipPopup = popup;
}

}  // namespace kv::kit
