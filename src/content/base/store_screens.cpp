/*
 * Builds the widgets of the shop popup, the inventory popup, the held-weapon picture and the bee
 * filter, and fills in the references that their scripts work with. WeaponCard and InventoryRow
 * are handed over as functions that dress an empty object, so that the popups' scripts can make
 * entries with them. Each tab follows its page through enable and disable events, so nothing else
 * has to tell it which page is open.
 */
#include "content/base/store_screens.h"

#include "content/screens/shop_screen.h"
#include "engine/core/random.h"
#include "engine/ui/flourishes.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/scene_components.h"
#include "game/modes/base/shops/brainrot_skins.h"
#include "game/modes/base/shops/inventory_popup.h"
#include "game/modes/base/shops/store_popup.h"
#include "game/modes/base/shops/weapon_shop.h"
#include "game/weapons/weapon_controller.h"

namespace kv {

using namespace ui;
using namespace kit;

namespace {

constexpr PanelStyle kTile{.color = Color::Hex(0x7C97F5), .radius = 18, .gradient = 0.3f, .outline = 3};

// Works for buttons whose caption is a child named Label.
Label& LabelOf(const Component& button) { return button.Self().FindChild("Label")->Get<Label>(); }

void WeaponCard(Object& root) {
    root.Add<Panel>(Sized({440, 146}), kTile);
    auto& card = root.Add<WeaponItemPanel>();
    Panel& plate =
        AddPanel(root, "Plate", At(kMidLeft, {10, 0}, {126, 126}), {.color = Color::Hex(0xCFE4FF), .radius = 14});
    card.m_icon = AddPicture(plate, "Icon", Stretch(4));
    card.m_name = AddLabel(root, "Name", At(kTopLeft, {148, -10}, {270, 36}), "",
                           {.size = 32, .color = kGold, .align = Align::Left});
    card.m_description = AddLabel(root, "Description", At(kBottomLeft, {148, 10}, {140, 88}), "",
                                  {.size = 19, .align = Align::Left, .wrap = true});

    // The three buttons share this corner and cover each other, so the card's script has to show
    // one at a time.
    const Box corner = At(kBottomRight, {-12, 12}, {136, 66});
    card.m_buyButton = kit::Button(root, "Buy", corner, {.color = kGreen, .label = "$0"});
    card.m_price = LabelOf(*card.m_buyButton);
    card.m_adBuyButton = kit::Button(root, "BuyForAds", corner, {.color = kOrange, .label = "0 / 0", .ad = true});
    card.m_adText = LabelOf(*card.m_adBuyButton);
    card.m_boughtButton = ButtonFace(root, "Owned", corner, {.color = kSlate, .label = "OWNED"}).Self();
}

void InventoryRow(Object& root) {
    root.Add<Panel>(Sized({126, 140}), kTile);
    auto& row = root.Add<InventoryItemUI>();
    row.m_button = root.Add<ButtonEffectLogic>();
    row.m_image = AddPicture(root, "Icon", At(kTop, {0, -6}, {102, 102}));
    row.m_weaponName = AddLabel(root, "Name", Across(kBottom, 8, 24, 6), "", {.size = 20});
    // The frame reaches 4 units beyond the tile, hence a radius of 22 against the tile's 18, which
    // keeps the curves parallel. Its fill is clear so that the icon and the name show through.
    row.m_selectHighlight =
        AddPanel(root, "Held", Stretch(-4), {.color = kClear, .radius = 22, .outline = 6, .outlineColor = kGold})
            .Self();
}

Object& AddCostumePage(Object& pages) {
    auto& page = AddBox(pages, "CostumePage").Add<BrainrotShopPopup>();
    page.shopItemButton = ShopCell<BrainrotShopItemButton>;
    Label& caption = DressShop(page, page);
    page.onPreview.Listen(caption, [&caption](int id) {
        caption.SetText(DataController::Instance->brainrotShopData.m_brainrotShopData[id].name);
    });
    return page.Self();
}

Object& AddToolsPage(Object& pages) {
    auto& page = AddBox(pages, "ToolsPage").Add<WeaponShopPopup>();
    page._scrollRect = List(page, "Weapons", Stretch(), Flow::Grid);
    // The cards go into the list itself, so that its grid lays them out.
    page.m_panelParent = page._scrollRect->Self();
    page.m_shopItemPanel = WeaponCard;
    return page.Self();
}

/// Hides the page, and makes the button that is lit while it shows.
ButtonEffectLogic& AddTab(Object& tabs, const char* name, Object& page, const ButtonLook& look) {
    ButtonEffectLogic& tab = kit::Button(tabs, name, Sized({136, 130}), look);
    Panel& face = tab.Get<Panel>();
    face.SetColor(kSlate);
    auto& life = page.Add<CallBackEvent>();
    // The colour is copied, as the look may be a temporary of the caller that is gone when the
    // page opens.
    life.onEnable.Listen(face, [&face, color = look.color] { face.SetColor(color); });
    life.onDisable.Listen(face, [&face] { face.SetColor(kSlate); });
    // Leaves the page closed and its tab in slate until the page is shown.
    page.SetActive(false);
    return tab;
}

}  // namespace

StorePopup& AddStorePopup(Object& canvas) {
    auto [store, body] = Popup<StorePopup>(canvas, "StorePopup", {.title = "SHOP", .size = {1160, 540}});
    // The left margin of 152 holds the tabs, 136 wide, and a gap of 16.
    Object& pages = AddBox(body, "Pages", Stretch({.left = 152}));
    store.brainrotShopPopup = AddCostumePage(pages);
    store.weaponPopup = AddToolsPage(pages);
    Object& tabs = AddColumn(body, "Tabs", At(kTopLeft, {}, {136, 280}), 16, kTop);
    store.buttonBrainrotSkin =
        AddTab(tabs, "Costumes", *store.brainrotShopPopup, {.color = kPink, .icon = "checkroom", .label = "COSTUMES"});
    store.buttonTools =
        AddTab(tabs, "Tools", *store.weaponPopup, {.color = kOrange, .icon = "hardware", .label = "TOOLS"});
    return store;
}

InventoryPopup& AddInventoryPopup(Object& canvas) {
    auto [inventory, body] =
        Popup<InventoryPopup>(canvas, "InventoryPopup", {.title = "YOUR TOOLS", .size = {640, 500}, .accent = kBlue});
    inventory.m_contentParent = List(body, "Carried", Stretch({.bottom = 42}), Flow::Grid).Self();
    inventory.m_itemPrefab = InventoryRow;
    AddLabel(body, "Hint", Across(kBottom, 0, 32), "Tap a tool to hold it", {.size = 26});
    return inventory;
}

void ShowHeldWeapon(Object& button, WeaponController& hand) {
    Object& icon = button.GetInChildren<Icon>().Self();
    Picture& picture = AddPicture(button, "Held weapon", At(kCenter, {0, 16}, {92, 92}));
    // Puts the picture at the icon's place among the siblings, so whatever was drawn over the icon
    // is drawn over the picture too.
    picture.Self().SetSiblingIndex(icon.SiblingIndex());
    hand.handChanged.Listen(picture, [&icon, &picture, &hand] {
        // An empty hand brings the button's own icon back. This runs when the hand changes, so the
        // icon also shows until the first change.
        const BaseWeapon* held = hand.CurrentWeapon();
        icon.SetActive(!held);
        picture.m_sprite = held ? WeaponEntry(held->m_weaponName).m_shopIcon : nullptr;
    });
}

Object& AddBeeFilter(Object& canvas) {
    Object& haze = AddPanel(canvas, "BeeFilter", Stretch(), {.color = kGold.WithAlpha(0.3f)}).Self();
    // The fixed seed gives the same swarm each time.
    RandomStream scatter(7);
    for (int i = 0; i < 14; ++i) {
        // Steps of 0.45 radians bring the 14 icons round to 5.85, just short of the full circle at
        // 6.28. The anchors lie 0.25 to 0.45 of the canvas from its centre, which leaves the
        // middle free.
        const Vec2 place = kCenter + Vec2{std::sin(i * 0.45f), std::cos(i * 0.45f)} * scatter.Float(0.25f, 0.45f);
        AddIcon(haze, At(place, {}, Vec2(scatter.Float(60, 120))), "emoji_nature", kGold).Self().Add<Hover>();
    }
    // As the first sibling it is drawn beneath the rest of the canvas, so the tint does not cover
    // the controls.
    haze.SetSiblingIndex(0);
    haze.SetActive(false);
    return haze;
}

}  // namespace kv
