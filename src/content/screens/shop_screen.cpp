/*
 * Dresses a shop's logic objects with visible parts and stores those parts in their fields.
 * `DressShopCell` does so for one cell of the grid, `DressShop` for the stand, the action button
 * and the list that holds the cells. A preview event moves one gold frame from cell to cell.
 */
#include "content/screens/shop_screen.h"

#include "engine/ui/flourishes.h"
#include "engine/ui/scroll_view.h"

namespace kv::kit {

using namespace ui;

namespace {

constexpr Vec2 kActionSize{280, 84};
constexpr Color kCellColor = Color::Hex(0x6FB7FF);

}  // namespace

void DressShopCell(BaseShopItemButton& cell) {
    Object& root = cell.Self();
    root.Add<Panel>(Sized({124, 132}),
                    PanelStyle{.color = kCellColor, .radius = 20, .gradient = 0.45f, .outline = 3, .lip = 6});
    cell.buttonItem = root.Add<ButtonEffectLogic>();
    cell.iconImage = AddPicture(root, "Item", At(kCenter, {0, 3}, {114, 114}));
    // The shade and its padlock are one object, so a single switch shows or hides both.
    cell.locked = AddPanel(root, "Locked", Stretch(2), {.color = kNight.WithAlpha(0.3f), .radius = 18}).Self();
    AddIcon(*cell.locked, At(kBottomRight, {-3, 7}, {36, 36}), "lock", kGold);
}

Label& DressShop(BaseShopPopup& shop, Node body) {
    Panel& stand = Well(body, "Stand", {kBottomLeft, kTopLeft, {150, 50}, {300, -100}});
    Rays(stand, At(kCenter, {0, -16}, {300, 300}), kGold.Lighter(0.4f).WithAlpha(0.75f));
    shop.skinImage = AddPicture(stand, "Preview", At(kCenter, {0, -20}, {185, 185}));
    shop.skinImage->Self().Add<Hover>();
    Label& caption = AddLabel(stand, "ItemName", Across(kTop, -12, 40, 14), "", {.size = 34});

    Object& action = AddBox(body, "Action", At(kBottomLeft, {10, 0}, kActionSize));
    shop.buttonBuy = action.Add<ButtonEffectLogic>();
    // The faces lie on one button and start inactive, so nothing shows there until one is switched
    // on.
    const auto addFace = [&](std::string name, const ButtonLook& look) -> Object& {
        Object& face = ButtonFace(action, std::move(name), Sized(kActionSize), look).Self();
        face.SetActive(false);
        return face;
    };
    shop.select = addFace("Select", {.color = kGreen, .label = "SELECT"});
    shop.selected = addFace("Selected", {.color = kSlate, .icon = "check", .label = "SELECTED"});
    shop.ads = addFace("Ads", {.color = kOrange, .icon = "lock_open", .label = "0 / 0", .ad = true});
    // Found by name: the face's text must remain a child called "Label".
    shop.m_adAmount = shop.ads->FindChild("Label")->Get<Label>();

    // Clears the stand, which is 300 wide, by 16.
    shop._scrollRect = List(body, "Items", Stretch({.left = 316}), Flow::Grid);
    shop.parentShopItem = shop._scrollRect->Self();

    Panel& frame =
        AddPanel(stand, "Chosen", Stretch(-5), {.color = kClear, .radius = 24, .outline = 6, .outlineColor = kGold});
    frame.Self().SetActive(false);
    shop.onPreview.Listen(frame, [&shop, &frame](int id) {
        // Keeping the local pose makes the frame stretch to its new parent, 5 past each edge. `id`
        // is an index into `shopItemButtons`, so that cell must exist by then.
        frame.Self().SetParent(&shop.shopItemButtons[id]->Self(), Keep::LocalPose);
        frame.Self().SetActive(true);
    });
    return caption;
}

}  // namespace kv::kit
