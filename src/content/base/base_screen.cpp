/*
 * Builds the base mode's screen in code: a HUD canvas with money, menu, action buttons and
 * markers, and a second canvas with the popups. The helpers create widgets and store them in the
 * fields of the components that drive them, so most texts start empty and are filled in during
 * play. AddBaseScreen ties it together and also writes into the player, whose two waypoint markers
 * live on the HUD. The player's weapon controller must already be set by then, because the
 * cooldown display takes it from there.
 */
#include "content/base/base_screen.h"

#include "content/screens/hub_popups.h"
#include "engine/ui/flourishes.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/waypoint_marker.h"
#include "game/home/cheat_popup.h"
#include "game/modes/base/base_popups.h"
#include "game/modes/base/player.h"
#include "game/modes/base/ui_controller.h"
#include "game/weapons/weapon_controller.h"

namespace kv {

using namespace ui;
using namespace kit;

namespace {

constexpr int kMoneyNotices = 4;
constexpr Vec2 kBesideTarget{160, 0};  // so that a marker's button does not hide what it is for
constexpr Color kCash = Color::Hex(0x9CF25C);

void AddCash(UIGamePlay& gamePlay) {
    gamePlay.moneyText = Chip(gamePlay, "Cash", At(kTopRight, {-112, -22}, {270, 68}), "payments", "", kCash);
    gamePlay.moneyText->SetColor(kCash);
    // Four notices of 46 come to 184 and just fit the column's 190, so a higher kMoneyNotices
    // needs a taller column.
    Object& notices = AddColumn(gamePlay, "Notices", At(kTopRight, {-122, -96}, {220, 190}), 0, kTop);
    for (int i = 0; i < kMoneyNotices; ++i) {
        Object& notice =
            gamePlay.txtNotifies
                .emplace_back(AddLabel(notices, "Notice", Sized({220, 46}), "", {.size = 42, .outline = 0.12f}))
                ->Self();
        notice.Add<PopIn>(0.3f);
        // All notices are made up front and hidden, so that showing one needs no new widget.
        notice.SetActive(false);
    }
}

void AddMenu(UIGamePlay& gamePlay) {
    // Two columns of 96 with a gap of 12 give the width of 204.
    Object& grid = AddGrid(gamePlay, "Menu", At(kTopLeft, {20, -18}, {204, 204}), 12, 2);
    const auto add = [&](const char* name, Color color, const char* icon, const char* label) -> ButtonEffectLogic& {
        return kit::Button(grid, name, Sized({96, 96}), {.color = color, .icon = icon, .label = label});
    };
    gamePlay.buttonShop = add("Shop", kOrange, "storefront", "SHOP");
    gamePlay.buttonRebirth = add("Rebirth", kPurple, "autorenew", "REBIRTH");
    gamePlay.buttonCollection = add("Collection", kPink, "auto_stories", "INDEX");
    gamePlay.buttonInventory = add("Inventory", kBlue, "work", "BAG");
    gamePlay.buttonTeleportHome = kit::Button(gamePlay, "TeleportHome", At(kBottom, {0, 84}, {300, 80}),
                                              {.color = kOrange, .icon = "home", .label = "ESCAPE!", .ad = true});
    // Hidden from the start, since it is an offer for certain moments and not part of the menu
    // grid.
    gamePlay.buttonTeleportHome->Self().SetActive(false);
}

WaypointMarker& AddButtonMarker(Object& hud, const char* name) {
    auto& marker = hud.AddChild(name).Add<WaypointMarker>(Vec2{170, 90});
    // Clear of the stick, the action buttons and the top row, which it would cover.
    marker.m_margins = {.left = 390 - kBesideTarget.x, .top = 200, .right = 440 + kBesideTarget.x, .bottom = 170};
    marker.m_hidden = true;
    return marker;
}

// Makes the one button that serves whatever the player is next to. It is a child of the marker and
// so moves and hides with it, while ButtonInteract holds its texts and tells by an event when its
// purpose changes.
void AddContextButton(UIController& controller, WaypointMarker& marker) {
    ButtonEffectLogic& button =
        kit::Button(marker, "Interact", At(kCenter, kBesideTarget, {170, 90}), {.key = KeyOf(Slot::Context)});
    auto& interact = button.Self().Add<ButtonInteract>();
    Object& lines = AddColumn(button, "Lines", Stretch({.bottom = 6}), 0);
    interact.buttonInteract = button;
    interact.titleText = AddLabel(lines, "Title", Sized({150, 38}), "", {.size = 38});
    interact.priceText = AddLabel(lines, "Price", Sized({150, 30}), "", {.size = 28, .color = kGold});
    interact.adsIcon = AdMark(button);
    // The hint is plain text and does not follow the key bound to Slot::Context above.
    AddKeyHint(button, "E");
    // The colour follows the purpose: green to buy, orange to sell. Every other type, including
    // one added later, turns red.
    interact.changed.Listen(button, [&button](ButtonInteractType type) {
        button.Get<Panel>().SetColor(type == ButtonInteractType::Buy    ? kGreen
                                     : type == ButtonInteractType::Sell ? kOrange
                                                                        : kRed);
    });
    controller._buttonInteract = interact;
}

RenamePopup& AddRenamePopup(Object& canvas) {
    // Not closable, so the submit button is the way out that the popup offers.
    auto [popup, body] = Popup<RenamePopup>(
        canvas, "Rename", {.title = "NAME YOUR BASE", .size = {660, 400}, .accent = kBlue, .closable = false});
    AddLabel(body, "Welcome", Across(kTop, -4, 84), "Buy brainrots, earn cash,\nand steal from your rivals!",
             {.size = 32});
    popup.tmpInputField = kit::TextField(body, "BaseName", At(kCenter, {0, 4}, {480, 76}), "Type your name");
    popup.buttonSubmit =
        kit::Button(body, "Submit", At(kBottom, {}, {260, 84}), {.icon = "check", .label = "LET'S GO"});
    return popup;
}

FreeMoneyPopup& AddFreeMoneyPopup(Object& canvas) {
    auto [popup, body] = Popup<FreeMoneyPopup>(canvas, "FreeMoney", {.title = "NEED MORE CASH?", .size = {600, 460}});
    Rays(body, At(kTop, {0, 60}, {280, 280}));
    AddIcon(body, At(kTop, {0, -5}, {150, 150}), "payments", kCash).Self().Add<Pulse>();
    // Left empty, as the amount is only known when the popup is shown.
    popup._textReward = AddLabel(body, "Reward", Across(kTop, -170, 80), "", {.size = 76, .color = kCash});
    popup.buttonReward = kit::Button(body, "GetCash", At(kBottom, {}, {300, 84}),
                                     {.color = kOrange, .icon = "redeem", .label = "GET IT", .ad = true});
    return popup;
}

void AddTile(Object& root, Vec2 size) {
    root.Add<Panel>(Sized(size),
                    PanelStyle{.color = Color::Hex(0x7C97F5), .radius = 16, .gradient = 0.3f, .outline = 3});
}

// Builds one entry of the collection below a root that it is given. The popup gets this function
// in place of a ready-made object and can call it once for each entry it needs; BuildRebirthItem
// works the same way.
void BuildCollectionItem(Object& root) {
    AddTile(root, {158, 172});
    auto& item = root.Add<Collection_BrainrotItem>();
    item.mutationText = AddLabel(root, "Mutation", Across(kTop, -7, 20, 6), "", {.size = 18});
    item.itemImage = AddPicture(AddBox(root, "Portrait", At(kTop, {0, -26}, {90, 90})), "Icon", Sized({90, 90}));
    item.nameItemText = AddLabel(root, "Name", Across(kBottom, 31, 24, 7), "", {.size = 21});
    item.rarityText = AddLabel(root, "Rarity", Across(kBottom, 8, 22, 6), "", {.size = 20});
}

CollectionPopup& AddCollectionPopup(Object& canvas) {
    auto [popup, body] = Popup<CollectionPopup>(canvas, "CollectionPopup",
                                                {.title = "COLLECTION", .size = {1130, 540}, .accent = kPink});
    Object& tabs = AddColumn(body, "Tabs", At(kMidLeft, {}, {170, 450}), 14);
    // One colour per mutation, in the order of the enum. Too many would not compile, but with too
    // few the remaining tabs silently get a default Color.
    constexpr Color kTabColors[kMutationCount] = {kSlate, kGold, kBlue, kPurple, kRed};
    for (int tab = 0; tab < kMutationCount; ++tab) {
        const char* name = NameOf(Brainrot_Mutation(tab));
        // The index is the mutation's enum value, so the popup can go from a tab to its mutation
        // without a table. Five tabs of 76 with four gaps of 14 take 436 of the column's 450.
        popup.mutationButton[tab] =
            kit::Button(tabs, name, Sized({164, 76}), {.color = kTabColors[tab], .label = name});
    }
    // Needs the first tab to exist, as it starts out as its child. The negative inset makes the
    // frame stand out 6 around the button, and the clear fill leaves the label visible.
    popup.m_tabMark = AddPanel(*popup.mutationButton[0], "Chosen", Stretch(-6),
                               {.color = kClear, .radius = 26, .outline = 5, .outlineColor = kWhite})
                          .Self();
    // The inset clears the tab column, which is 170 wide, and leaves 16 between them.
    popup.scrollRect = List(body, "Brainrots", Stretch({.left = 186}), Flow::Grid);
    popup.brainrotItem = BuildCollectionItem;
    return popup;
}

void BuildRebirthItem(Object& root) {
    AddTile(root, {150, 136});
    auto& item = root.Add<Rebirth_BrainrotItem>();
    item.itemImage = AddPicture(AddBox(root, "Portrait", At(kTop, {0, -8}, {90, 90})), "Icon", Sized({90, 90}));
    item.nameItemText = AddLabel(root, "Name", Across(kBottom, 9, 24, 7), "", {.size = 21});
    item.tick = AddIcon(root, At(kTopRight, {12, 12}, {52, 52}), "check_circle", kGreen).Self();
}

RebirthPopup& AddRebirthPopup(Object& canvas) {
    auto [popup, body] =
        Popup<RebirthPopup>(canvas, "RebirthPopup", {.title = "REBIRTH", .size = {940, 530}, .accent = kPurple});
    // What is needed and what is gained hang below one box, so that the whole offer can be swapped
    // for the message for the last rebirth. The 96 below is room for the button, which is 84 high.
    Object& offer = AddBox(body, "Offer", Stretch({.bottom = 96}));
    Panel& needs = Well(offer, "Needs", At(kTopLeft, {}, {520, 296}));
    AddLabel(needs, "Heading", Across(kTop, -10, 40), "YOU NEED", {.size = 32, .color = kGold});
    popup.brainrotItemParent = AddRow(needs, "Brainrots", Across(kTop, -62, 136), 16);
    popup.rebirthBrainrotItem = BuildRebirthItem;
    const BarParts bar = Bar(needs, "Cash", At(kBottom, {0, 22}, {470, 52}));
    popup.moneyBarFiller = bar.fill;
    popup.coinText = bar.text;

    Panel& gains = Well(offer, "Gains", At(kTopRight, {}, {348, 296}));
    AddLabel(gains, "Heading", Across(kTop, -10, 40), "YOU GET", {.size = 32, .color = kGold});
    // The order is shared with baseItemText, so a row moved here must move where the popup fills
    // in the values too.
    constexpr std::pair<const char*, const char*> kGains[] = {
        {"trending_up", "Income"}, {"payments", "Start cash"}, {"lock", "Lock time"}};
    for (int i = 0; i < 3; ++i) {
        // Rows are 64 high at steps of 74, so the third ends at 62 + 148 + 64 = 274, within the
        // panel's 296.
        Object& row = AddBox(gains, "Gain", Across(kTop, -62 - 74 * float(i), 64, 16));
        AddIcon(row, At(kMidLeft, {}, {48, 48}), kGains[i].first, kGold);
        AddLabel(row, "What", At(kMidLeft, {56, 0}, {140, 40}), kGains[i].second, {.size = 26, .align = Align::Left});
        popup.baseItemText[i] = AddLabel(row, "Value", At(kMidRight, {}, {116, 46}), "",
                                         {.size = 36, .color = kCash, .align = Align::Right});
    }
    AddLabel(offer, "Warning", Across(kBottom, 6, 32), "You start again: your cash and brainrots are gone!",
             {.size = 26});
    popup.m_offer = offer;
    // Takes the same area as the offer, so only one of the two should be visible at a time.
    popup.m_allDone = AddLabel(body, "AllDone", Stretch({.bottom = 96}), "You have reached the last rebirth!",
                               {.size = 44, .color = kGold})
                          .Self();

    popup.buttonReborn =
        kit::Button(body, "Reborn", At(kBottom, {}, {320, 84}), {.icon = "autorenew", .label = "REBIRTH"});
    // The button's own panel, kept so that the popup can switch it between the two colours below.
    popup.rebornButtonImage = popup.buttonReborn->Get<Panel>();
    popup.rebornColor = {kSlate, kGreen};
    return popup;
}

}  // namespace

BaseScreen AddBaseScreen(Object& scene, Player& player) {
    auto& controller = scene.AddChild("Screen").Add<UIController>();
    Object& hud = AddCanvas(controller, "Hud", kHudOrder);
    const PlayControls controls = AddPlayControls(hud);
    auto& attack = ActionButton(hud, "Attack", Slot::Attack, {.icon = "back_hand", .label = "HIT"});
    auto& swap = ActionButton(hud, "Swap", Slot::Swap, {.icon = "swap_horiz", .label = "SWAP"});
    // Sits on the HUD and needs the attack button, whose cooldown overlay it fills from the
    // player's weapon.
    auto& cooldown = hud.Add<UIDeep>();
    cooldown.m_fillImage = Cooldown(attack);
    cooldown.m_playerWeapon = player.m_weaponController;

    auto& gamePlay = AddBox(hud, "Gameplay").Add<UIGamePlay>();
    gamePlay.buttonAction = attack;
    AddCash(gamePlay);
    AddMenu(gamePlay);
    controller.uiGamePlay = gamePlay;
    controller.buttonPause = PauseButton(hud);
    CheatToggler& layers = AddLayerToggler(hud);
    // The gameplay box lies inside the HUD, so the group on the HUD covers everything there, while
    // this one covers only money, menu and the escape button.
    layers.m_topUI = gamePlay.Self().Add<Group>();
    layers.m_deepUI = hud.Add<Group>();

    // The player owns neither marker but steers both through these references; they stay hidden
    // until then.
    player.unlockDoorIndicator = AddButtonMarker(hud, "DoorMarker");
    ButtonEffectLogic& unlock =
        kit::Button(*player.unlockDoorIndicator, "UnlockDoor", At(kCenter, kBesideTarget, {190, 80}),
                    {.color = kOrange, .icon = "lock_open", .label = "OPEN", .ad = true});
    unlock.Self().Add<ButtonUnlockDoor>().buttonUnlockDoor = unlock;
    player.waypointIndicator = AddButtonMarker(hud, "TargetMarker");
    AddContextButton(controller, *player.waypointIndicator);

    // A canvas of its own, with its own place in the drawing order, keeps the popups apart from
    // the HUD and its groups.
    Object& popups = AddCanvas(controller, "Popups", kPopupOrder);
    controller.collectionPopup = AddCollectionPopup(popups);
    controller.rebirthPopup = AddRebirthPopup(popups);
    controller.freeMoneyPopup = AddFreeMoneyPopup(popups);
    controller.renamePopup = AddRenamePopup(popups);
    return {controller, hud, popups, controls, attack, swap};
}

}  // namespace kv
