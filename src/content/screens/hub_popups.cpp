/*
 * Builds the hub's popups as object trees and keeps references to the parts that their logic needs
 * later. AddHubPopups makes one canvas for ordinary popups and a higher one for the blocking pair;
 * each Add function then dresses one popup through kit::Popup, fills the returned body and wires
 * the popup's fields. The developer panel is shared beyond the hub: AddLayerToggler finds it
 * through CheatPopup::m_instance, so the hub's popups must exist before a scene can get its own
 * corner button.
 */
#include "content/screens/hub_popups.h"

#include "content/screens/shop_screen.h"
#include "engine/ui/flourishes.h"
#include "engine/ui/slider.h"
#include "game/foundation/data_controller.h"
#include "game/home/blocking_popups.h"
#include "game/home/cheat_popup.h"
#include "game/home/home_ui_controller.h"
#include "game/home/language_popup.h"
#include "game/home/setting_popup.h"
#include "game/home/shop_popup.h"
#include "game/home/ui_home.h"
#include "services/device_service.h"
#include "services/services.h"

namespace kv {

using namespace ui;

namespace {

/// A button with a face for on and a face for off, its first two children.
ButtonEffectLogic& AddSwitch(Node row, const std::string& name, Vec2 size, std::string onIcon, std::string offIcon) {
    Object& root = AddBox(row, name, Sized(size));
    // The two faces have the same size and cover each other, so flipping the switch means
    // activating one and deactivating the other. A new switch shows "On". The name doubles as the
    // label on both faces.
    kit::ButtonFace(root, "On", Sized(size), {.color = kit::kGreen, .icon = std::move(onIcon), .label = name});
    kit::ButtonFace(root, "Off", Sized(size), {.color = kit::kSlate, .icon = std::move(offIcon), .label = name})
        .Self()
        .SetActive(false);
    // The logic sits on the root, not on a face, so the same button goes on working whichever face
    // is hidden.
    return root.Add<ButtonEffectLogic>();
}

SettingPopup& AddSettings(Object& canvas) {
    auto [popup, body] = kit::Popup<SettingPopup>(canvas, "SettingPopup", {.title = "SETTINGS", .size = {630, 500}});

    Object& switches = AddRow(body, "Switches", Across(kTop, -8, 130), 20);
    const Vec2 size{176, 130};
    popup.btnMusic = AddSwitch(switches, "Music", size, "music_note", "music_off");
    popup.btnSound = AddSwitch(switches, "Sound", size, "volume_up", "volume_off");
    popup.btnVibration = AddSwitch(switches, "Vibration", size, "vibration", "mobile_off");
    // The faces are looked up by the names that AddSwitch gives them, so a rename there must be
    // repeated here. The lookup also has to find the "Off" faces, which are already inactive.
    popup.musicOn = popup.btnMusic->Self().FindChild("On");
    popup.musicOff = popup.btnMusic->Self().FindChild("Off");
    popup.soundOn = popup.btnSound->Self().FindChild("On");
    popup.soundOff = popup.btnSound->Self().FindChild("Off");
    popup.vibrationOn = popup.btnVibration->Self().FindChild("On");
    popup.vibrationOff = popup.btnVibration->Self().FindChild("Off");

    // The three bands are placed by hand in a body 414 high (500 less the 86 that DressPopup keeps
    // for margins): switches from 8 to 138 below the top, this well from 160 to 308, links from
    // 332 down. Making one taller means moving the others.
    Panel& camera = kit::Well(body, "Camera", Across(kTop, -160, 148));
    AddLabel(camera, "Caption", Across(kTop, -12, 32), "Camera sensitivity", {.size = 27});
    popup.sensitivitySliderBar = kit::Slider(camera, "Sensitivity", Across(kBottom, 8, 68, 50), "videocam");

    Object& links = AddRow(body, "Links", Across(kBottom, 0, 82), 12);
    const Box link = Sized({184, 82});
    popup.btnLanguage =
        kit::Button(links, "Language", link, {.color = kit::kBlue, .icon = "language", .label = "Language"});
    popup.btnConsent =
        kit::Button(links, "Privacy", link, {.color = kit::kPurple, .icon = "privacy_tip", .label = "Privacy"});
    popup.btnHome = kit::Button(links, "Home", link, {.color = kit::kOrange, .icon = "home", .label = "Home"});
    return popup;
}

LanguagePopup& AddLanguages(Object& canvas) {
    auto [popup, body] = kit::Popup<LanguagePopup>(canvas, "LanguagePopup",
                                                   {.title = "LANGUAGE", .size = {630, 500}, .closable = false});
    Object& grid = AddGrid(body, "Languages", Across(kTop, -4, 310), 9, 4);
    // One button per language, in the order of kLanguages, so list_button_language has the same
    // order. The language string serves as both object name and visible text.
    for (const std::string_view language : DataController::kLanguages) {
        auto& button = kit::Button(grid, std::string(language), Sized({138, 70}), {.color = kit::kBlue});
        // The button's look has neither icon nor label, so its face is empty and this is its only
        // text. A label given in the look would be about 32 high on a button of 70; long names
        // need the 22 used here.
        AddLabel(button, "Label", Stretch({10, 0, 10, 4}), std::string(language), {.size = 22, .outline = 0.11f});
        auto& entry = button.Self().Add<LanguageButton>();
        entry.langButton = button;
        // The tick is a clear panel with a gold outline, and its margin of -2 makes it reach just
        // past the button. The check mark is its child, so one SetActive shows or hides both.
        // Every entry starts unticked.
        entry.tick = AddPanel(button, "Tick", Stretch(-2),
                              {.color = kClear, .radius = 21, .outline = 5, .outlineColor = kit::kGold})
                         .Self();
        kit::ButtonFace(*entry.tick, "Mark", At(kTopRight, {6, 12}, {36, 36}), {.icon = "check", .round = true});
        entry.tick->SetActive(false);
        popup.list_button_language.push_back(entry);
    }
    // The popup is built without a close button, so OK takes over the Escape key that the close
    // button would have had.
    popup.button_OK = kit::Button(body, "OK", At(kBottom, {}, {230, 82}), {.label = "OK", .key = input::Key::Escape});
    return popup;
}

ShopPopup& AddShop(Object& canvas) {
    auto [shop, body] =
        kit::Popup<ShopPopup>(canvas, "ShopPopup", {.title = "SKINS", .size = {950, 540}, .accent = kit::kPink});
    shop.shopItemButton = kit::ShopCell<ShopItemButton>;
    Label& caption = kit::DressShop(shop, body);
    // The id is used directly as an index, so preview ids must be positions in shopItemData. The
    // data is looked up when a preview happens, not while the popup is built.
    shop.onPreview.Listen(
        caption, [&caption](int id) { caption.SetText(DataController::Instance->shopData.shopItemData[id].name); });
    return shop;
}

/// A big icon, a sentence and the one thing that can be done about it.
ButtonEffectLogic& FillAlert(Object& body, std::string icon, std::string text, std::string action,
                             const kit::ButtonLook& look) {
    // The rays come first so that they lie behind the sign. Both are centred 80 below the top: 40
    // - 240 / 2 and -10 - 140 / 2 each give -80. Resizing one means changing its offset too, or
    // the rays turn around a point beside the icon.
    kit::Rays(body, At(kTop, {0, 40}, {240, 240}));
    Icon& sign = AddIcon(body, At(kTop, {0, -10}, {140, 140}), std::move(icon), kit::kGold);
    sign.m_outline = 0.02f;
    sign.Self().Add<Pulse>();
    AddLabel(body, "Message", Across(kTop, -164, 84, 16), std::move(text), {.size = 32, .wrap = true});
    // `action` only names the object; the text on the button comes from `look.label`.
    return kit::Button(body, std::move(action), At(kBottom, {}, {340, 88}), look);
}

NoInternetPopup& AddNoInternet(Object& canvas) {
    auto [popup, body] = kit::Popup<NoInternetPopup>(
        canvas, "NoInternetPopup",
        {.title = "NO INTERNET", .size = {600, 440}, .accent = kit::kRed, .closable = false});
    // With closable off there is neither a close button nor an Escape key, which leaves this
    // button as the popup's one control.
    popup.btnWifi = FillAlert(body, "wifi_off", "The game goes on as soon as you are back online.", "Wifi",
                              {.color = kit::kBlue, .icon = "wifi", .label = "OPEN WI-FI"});
    return popup;
}

ForceUpdatePopup& AddForceUpdate(Object& canvas) {
    auto [popup, body] = kit::Popup<ForceUpdatePopup>(canvas, "ForceUpdatePopup",
                                                      {.title = "NEW VERSION", .size = {600, 440}, .closable = false});
    popup.buttonForce = FillAlert(body, "system_update", "Please update Kelvaro to keep playing.", "Update",
                                  {.icon = "download", .label = "UPDATE"});
    return popup;
}

CheatPopup& AddDeveloperPanel(Object& canvas) {
    auto [popup, body] = kit::Popup<CheatPopup>(canvas, "CheatPopup",
                                                {.title = "DEVELOPER", .size = {630, 240}, .accent = kit::kPurple});
    Object& row = AddRow(body, "Layers", Stretch());
    // The return type must be spelled out as a reference. A plain lambda would deduce a value, and
    // the popup's fields would then be bound to a copy instead of the button in the row.
    const auto addLayer = [&](const char* name) -> auto& {
        return AddSwitch(row, name, {132, 120}, "visibility", "visibility_off");
    };
    popup.btnUITop = addLayer("Top");
    popup.btnUIDeep = addLayer("Deep");
    popup.btnUICheat = addLayer("Cheat");
    popup.btnUIProgress = addLayer("Progress");
    // DressPopup has just deactivated the popup. This one is switched on again, unlike the others
    // built here.
    popup.Self().SetActive(true);
    return popup;
}

// Decides only whether the corner button is made; AddHubPopups builds the panel itself either way.
// The services must be available by the time the popups are built.
bool IsDevelopmentBuild() { return Services::Get().device.App().developmentBuild; }

/// An unmarked patch by the left edge, just above the stick's reach, where no screen has a control. It has a canvas of
/// its own, above the panel, so that it closes the panel too.
Object& AddSecretCheatButton(Node parent, CheatPopup& panel) {
    // Order 26, against 25 for the canvas that holds the panel, and still below the loading
    // screen's 40.
    Object& canvas = AddCanvas(parent, "DeveloperCorner", kit::kPopupOrder + 6);
    Object& corner = AddBox(canvas, "SecretCheat", At(kMidLeft, {0, 64}, {64, 64}));
    auto& secret = corner.Add<SecretCheatButton>();
    secret.m_cheatTurner = corner.Add<ButtonEffectLogic>();
    secret.m_cheatMenu = panel;
    // Returns the canvas rather than the corner, so that AddLayerToggler can put a Group on the
    // whole layer.
    return canvas;
}

}  // namespace

// In a development build `hub.uiHome` must be set before this call, since the corner button is
// attached to it. The panel must also be built before that button, which keeps a reference to it.
// Languages come after settings and so lie on top of them should both be open.
void AddHubPopups(HomeUIController& hub) {
    // Above the popups of a mode, since its pause button may be pressed while one of those fades.
    Object& popups = AddCanvas(hub, "Popups", kit::kPopupOrder + 5);
    hub.shopPopup = AddShop(popups);
    hub.settingPopup = AddSettings(popups);
    hub.languagePopup = AddLanguages(popups);
    hub.cheatPopup = AddDeveloperPanel(popups);
    if (IsDevelopmentBuild()) AddSecretCheatButton(hub.uiHome->Self(), *hub.cheatPopup);

    // Order 50 puts these above the loading and rating layers (40 and 45) but below notices (60).
    // The connection popup is added last, so it covers the update popup if both are shown.
    Object& blocking = AddCanvas(hub, "BlockingPopups", kit::kBlockingOrder);
    hub.forceUpdatePopup = AddForceUpdate(blocking);
    hub.noInternetPopup = AddNoInternet(blocking);
}

CheatToggler& AddLayerToggler(Object& canvas) {
    auto& toggler = canvas.Add<CheatToggler>();
    // The instance is empty when no panel has been built, and then the toggler is returned without
    // a cheat layer, just as it is outside development builds. Code that uses m_cheatUI has to
    // allow for that.
    if (CheatPopup* panel = CheatPopup::m_instance.Get(); panel && IsDevelopmentBuild()) {
        toggler.m_cheatUI = AddSecretCheatButton(canvas, *panel).Add<Group>();
    }
    return toggler;
}

}  // namespace kv
