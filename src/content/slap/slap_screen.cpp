/*
 * Builds the slap HUD's widgets and stores references to them in a `SlapHud` and its popups.
 * `AddSlapHud` has to run first, since `AddGloveMenus` takes the `SlapHud` it returns and fills in
 * further members of it. The inventory and shop popups start with empty lists. Each keeps a parent
 * object and a function that builds one entry, so that entries can be made later. Labels created
 * with an empty text are placeholders for the glove's name or description.
 */
#include "content/slap/slap_screen.h"

#include "content/screens/play_controls.h"
#include "engine/ui/scroll_view.h"
#include "game/slap/glove_popups.h"
#include "game/slap/slap_action.h"

namespace kv::kit {

using namespace ui;

namespace {

BuyPopup& AddBuyPopup(Object& popups) {
    auto [popup, body] = Popup<BuyPopup>(popups, "BuyPopup", {.title = "NEW GLOVE", .size = {540, 420}});
    Rays(body, At(kTop, {0, 50}, {250, 250}));
    popup.m_gloveIcon = AddPicture(body, "Picture", At(kTop, {0, 5}, {160, 160}));
    popup.m_gloveName = AddLabel(body, "Glove", Across(kTop, -150, 44), "", {.size = 38, .color = kGold});
    AddLabel(body, "Offer", Across(kTop, -200, 36), "Keep this glove for good!", {.size = 30});
    popup.buttonBuy = Button(body, "BuyGlove", At(kBottom, {}, {280, 84}),
                             {.color = kOrange, .icon = "back_hand", .label = "GET IT", .ad = true});
    return popup;
}

// Serves as `m_itemPrefab`, so it gets a bare object and has to add everything itself, including
// the widget that gives the cell its size.
void InventoryCell(Object& root) {
    root.Add<Widget>(Sized({124, 146}));
    auto& row = root.Add<InventoryItemUI>();
    Panel& card = Card(root, "Item", Stretch(), kBlue);
    row.m_button = card.Self().Add<ButtonEffectLogic>();
    row.m_image = AddPicture(card, "Picture", At(kTop, {0, -6}, {100, 100}));
    row.m_weaponName = AddLabel(card, "Name", Across(kBottom, 10, 28, 6), "", {.size = 22});
    Panel& frame =
        AddPanel(card, "Selected", Stretch(-3), {.color = kClear, .radius = 24, .outline = 6, .outlineColor = kGold});
    AddIcon(frame, At(kTopRight, {-4, -4}, {38, 38}), "check_circle", kGreen);
    // The tick is a child of the frame, so switching this one object shows or hides both.
    row.m_selectHighlight = frame.Self();
    // Comes after `m_selectHighlight` is set, so that a new cell starts unselected with its
    // highlight already in place.
    row.SetSelected(false);
}

InventoryPopupGlove& AddInventory(Object& popups) {
    auto [popup, body] = Popup<InventoryPopupGlove>(popups, "GloveInventory",
                                                    {.title = "MY GLOVES", .size = {640, 500}, .accent = kPurple});
    popup.m_contentParent = List(body, "Items", Stretch(), Flow::Grid).Self();
    popup.m_itemPrefab = InventoryCell;
    return popup;
}

void ShopRow(Object& root) {
    root.Add<Widget>(Sized({760, 108}));
    auto& row = root.Add<SlapItemPanel>();
    Panel& card = Card(root, "Card", Stretch(), kBlue);
    row.m_icon = AddPicture(card, "Picture", At(kMidLeft, {12, 2}, {92, 92}));
    row.m_name = AddLabel(card, "Name", At(kTopLeft, {118, -12}, {440, 42}), "",
                          {.size = 34, .color = kGold, .align = Align::Left});
    row.m_description =
        AddLabel(card, "Description", At(kBottomLeft, {118, 18}, {440, 32}), "", {.size = 24, .align = Align::Left});

    // The "Get" button and the "Owned" face share this box and cover each other, so a row is
    // readable only with one of them shown.
    const Box action = At(kMidRight, {-22, 0}, {160, 70});
    row.m_adBuyButton = Button(card, "Get", action, {.color = kOrange, .label = "0 / 0", .ad = true});
    // The counter is the button's own label, found by its child name "Label"; the button must
    // therefore exist first and keep a child of that name.
    row.m_adText = row.m_adBuyButton->Self().FindChild("Label")->Get<Label>();
    row.m_boughtButton = ButtonFace(card, "Owned", action, {.icon = "check", .label = "OWNED"}).Self();
}

SlapShopPopup& AddGloveShop(Object& popups) {
    auto [popup, body] = Popup<SlapShopPopup>(popups, "GloveShop", {.title = "GLOVE SHOP", .size = {880, 540}});
    popup._scrollRect = List(body, "Gloves List", Stretch());
    // The rows go into the same object that scrolls, so `_scrollRect` has to be assigned before
    // this line.
    popup.m_panelParent = popup._scrollRect->Self();
    popup.m_shopItemPanel = ShopRow;
    return popup;
}

}  // namespace

SlapHud& AddSlapHud(Object& screen, Object& controls, Object& popups, AttackStyle style) {
    auto& hud = screen.Add<SlapHud>();
    hud.m_style = style;
    hud.m_attackButton = ActionButton(controls, "Attack", Slot::Attack, {.icon = "back_hand", .label = "SLAP"});
    hud.fillAttackImage = Cooldown(*hud.m_attackButton);
    // For any other style the ability members are not set here, so code that uses them must allow
    // for their absence.
    if (style == AttackStyle::Slap) {
        hud.m_abilityButton = ActionButton(controls, "Ability", Slot::Ability, {.icon = "bolt", .label = "POWER"});
        hud.m_abilityImage = Cooldown(*hud.m_abilityButton);
    }
    hud.m_buyPopup = AddBuyPopup(popups);
    return hud;
}

void AddGloveMenus(SlapHud& slapHud, Object& hud, Object& popups, SlapAction& player) {
    // The width is two 84-wide buttons and the gap of 16 between them: 84 + 16 + 84 = 184. A third
    // button needs a wider row.
    Object& row = AddRow(hud, "Glove Menus", At(kTopRight, {-20, -138}, {184, 84}), 16, kMidRight);
    slapHud.m_inventoryBtn =
        Button(row, "Gloves", Sized({84, 84}), {.color = kPink, .icon = "back_hand", .label = "GLOVES"});
    slapHud.storeBtn = Button(row, "Store", Sized({84, 84}), {.color = kGreen, .icon = "storefront", .label = "SHOP"});
    slapHud.inventoryPopup = AddInventory(popups);
    slapHud.inventoryPopup->m_action = player;
    slapHud.slapShopPopup = AddGloveShop(popups);
}

}  // namespace kv::kit
