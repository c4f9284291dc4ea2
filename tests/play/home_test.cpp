/*
 * Tests the home screen and what it lays over the modes: shop, settings, tiles, music, the offline
 * and update blocks, the developer panel, ad layout and camera sensitivity. HomeTest replaces
 * three entries of the mode list and builds two small scenes for them, so its results do not hang
 * on real content; the other fixtures enter real modes. The home controller is a single object
 * that lives on across scene changes, and tests reach it, the data and the audio through static
 * instances that exist only after a launch. Settings are therefore checked both through the screen
 * and through the saved keys.
 */
#include "content/screens/end_screen.h"
#include "content/screens/hub_popups.h"
#include "content/screens/play_controls.h"
#include "drive/hands.h"
#include "engine/camera/free_look_camera.h"
#include "engine/camera/orbit_camera.h"
#include "engine/core/format.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/slider.h"
#include "game/characters/camera_setters.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/timer.h"
#include "game/home/cheat_popup.h"
#include "game/home/home_ui_controller.h"
#include "game/home/language_popup.h"
#include "game/home/mini_game_button.h"
#include "game/home/setting_popup.h"
#include "game/home/ui_home.h"
#include "game/home/ui_loading.h"
#include "game/startup/game_manager.h"
#include "support/play_test.h"

namespace kv {
namespace {

using testing::HasSubstr;
using testing::Not;

// These index the mode list and also form the save keys, as in user_map_1_checkpoint.
constexpr int kCourse = 1, kOtherCourse = 2, kLocked = 12;

/// The least that a mode has: controls, a pause button and an end screen.
void BareMode(Object& scene) {
    Object& hud = ui::AddCanvas(scene, "Hud");
    // The top layer is a group on the HUD itself, so hiding it takes the pause button along with
    // everything else.
    AddLayerToggler(hud).m_topUI = hud.Add<ui::Group>();
    kit::AddPlayControls(hud);
    kit::PauseButton(hud).onClick.Listen(hud, [] { HomeUIController::Instance->OpenSetting(true); });
    hud.Add<Timer>().m_txt = kit::Chip(hud, "Clock", ui::At(ui::kTop, {}, {200, 50}), "timer", "");
    kit::HomeButton(kit::AddEndScreen(hud).win.buttons);
}

class HomeTest : public PlayTest {
protected:
    /// Launches with a list of modes that does not depend on the real ones.
    void Launch() {
        // The data instance is dereferenced below, so the launch and one frame have to come first,
        // and the list must be replaced before the home command shows its tiles.
        m_game.Launch();
        m_game.Frame();
        auto& modes = DataController::Instance->miniGameData.miniGameList;
        modes[kCourse] = {.name = "Course", .sceneName = "TestCourse", .maxCheckPoint = 5};
        modes[kOtherCourse] = {.name = "Other", .sceneName = "OtherCourse"};
        modes[kLocked] = {.name = "Later", .sceneName = "Later", .isLocked = true};
        for (const char* scene : {"TestCourse", "OtherCourse"}) Scenes::Register(scene, BareMode);
    }
    void GoHome() {
        Launch();
        Play("home\nwait 3\nlog");
    }
    static HomeUIController& Hub() { return *HomeUIController::Instance; }
    static MiniGameButton& Tile(int id) { return *Hub().uiHome->miniGameButtons[id]; }
    static const ShopData& Skin(int id) { return DataController::Instance->shopData.shopItemData[id]; }
    // Finds the first skin at that price in ads. If there is none the result equals the list's
    // size, which is not a valid id for Skin.
    static int SkinCosting(int ads) {
        const auto& skins = DataController::Instance->shopData.shopItemData;
        return int(std::ranges::find(skins, ads, &ShopData::m_adsAmount) - skins.begin());
    }
    // Reads the label that is active on the Action button, such as "1 / 2" or "SELECT". The shop
    // has to be open, as a missing button is not checked for.
    std::string ActionFace() {
        return ui::FindControl("Action")->Self().FindInChildren<ui::Label>(Search::Active)->Text();
    }
};

TEST_F(HomeTest, ANewPlayerChangesEverySettingUnlocksASkinAndFindsItAllKept) {
    GoHome();
    Play("tap Settings\nwait 1\ntap Music\ntap Sound\ntap Vibration");
    // Settings opened from the home screen offer no way home; that button belongs to a mode.
    EXPECT_EQ(ui::FindControl("Home"), nullptr);
    const ui::Rect slider = ui::FindControl("Sensitivity")->GetWidget().OnScreen().Bounds();
    // Swiping 50 past the far corner pushes the slider against its end, which is the 480 read back
    // below.
    m_game.hands.Swipe(slider.Center(), slider.max + 50.0f);
    Play("wait 0.1\ntap Language\nwait 1\ntap Polish");
    EXPECT_EQ(DataController::LanguageIndex.Get(), 4);
    EXPECT_FALSE(Hub().languagePopup->list_button_language[0]->tick->IsActive());
    Play("tap OK\nwait 2\ntap Close\nwait 1\ntap Shop\nwait 1");

    // At a price of two ads the first must leave "1 / 2" and grant nothing; the second both
    // unlocks the skin and selects it.
    const int skin = SkinCosting(2);
    m_game.Tap(Skin(skin).name);
    Play("tap Action\nwait 8");
    EXPECT_EQ(ActionFace(), "1 / 2");
    EXPECT_THAT(Play("tap Action\nwait 8\nlog"), HasSubstr("rw_buy_in_shop_skin_" + std::to_string(skin)));
    EXPECT_EQ(ActionFace(), "SELECTED");
    // Going back to skin 0 lets the restart tell owning from wearing: the bought skin must then
    // read "SELECT", not "SELECTED".
    m_game.Tap(Skin(0).name);
    Play("tap Action");
    EXPECT_EQ(DataController::UserCurSkin.Get(), 0);

    Play("restart\nhome\ntap Shop\nwait 1");
    m_game.Tap(Skin(skin).name);
    EXPECT_EQ(ActionFace(), "SELECT");
    Play("tap Action\nrestart\nhome");
    EXPECT_EQ(DataController::UserCurSkin.Get(), skin);
    EXPECT_EQ(Play("get setting_music\nget setting_sfx\nget setting_vibrate\nget setting_sensitivity"),
              "0\n0\n0\n480\n");
    EXPECT_EQ(DataController::LanguageIndex.Get(), 0) << "the language lasts one run";
}

TEST_F(HomeTest, AnAdThatIsClosedEarlyFailsOrNeverLoadsGrantsNothing) {
    // Three ways to miss the reward: the ad is left early, breaks off, or there is none to show.
    for (const std::string ads : {"close", "fail", "none"}) {
        Play("restart\ndevice ads " + ads + "\nhome\ntap Shop\nwait 1");
        m_game.Tap(Skin(SkinCosting(1)).name);
        const std::string screen = Play("tap Action\nwait 0.3\nui");
        if (ads == "none") {
            EXPECT_THAT(screen, HasSubstr("Watch video failed! Try again!"));
        }
        Play("wait 8");
        // The count on the button must not move, or a failed ad would pay part of the price.
        EXPECT_EQ(ActionFace(), "0 / 1") << ads;
        EXPECT_FALSE(DataController::IsSkinOwned(SkinCosting(1))) << ads;
    }
}

TEST_F(HomeTest, TheShopShowsASkinThatWasWonWhileItWasClosed) {
    GoHome();
    // Opening the shop once builds its entries while the skin is still locked, so the second
    // opening has to refresh them.
    Play("tap Shop\nwait 3\ntap Close\nwait 1");
    DataController::Instance->SetSkinUnlock(3, true);
    Play("tap Shop\nwait 1");
    m_game.Tap(Skin(3).name);
    EXPECT_EQ(ActionFace(), "SELECT");
}

TEST_F(HomeTest, ALockedTileOnlySaysSoAndOfTwoQuickTapsTheFirstWins) {
    GoHome();
    EXPECT_THAT(Play("tap Later\nwait 0.3\nui"), HasSubstr("Coming Soon!"));
    EXPECT_THAT(Play("log"), Not(HasSubstr("mrec")));

    // The hands can tap only what is on the screen, so the tile is scrolled there first.
    ui::ScrollIntoView(Tile(kCourse).Get<ui::Widget>());
    // No frame runs between the taps and both have to land, so the second is accepted as a touch
    // and must still lose to the first.
    ASSERT_TRUE(m_game.hands.Tap("TestCourse") && m_game.hands.Tap("OtherCourse"));
    Play("wait 6");
    EXPECT_EQ(Scenes::CurrentName(), "TestCourse");
    EXPECT_EQ(GameManager::MiniGameIndex(), kCourse);
    EXPECT_TRUE(Hands::CanReach("Jump"));
}

TEST_F(HomeTest, ComingHomeRefreshesTheTileWithinItsRangeAndKeepsOneHub) {
    GoHome();
    const Ref<HomeUIController> hub = Hub();
    // The course has 5 checkpoints, the last with index 4, so 2 / 4 gives 50%. Values beyond
    // either end are held to 100% and 0%.
    const std::pair<const char*, const char*> cases[] = {{"2", "50.00%"}, {"99", "100.00%"}, {"-3", "0.00%"}};
    for (const auto& [stored, shown] : cases) {
        Play(std::string("enter 1\nset user_map_1_checkpoint int ") + stored + "\nhome");
        EXPECT_EQ(Tile(kCourse).progressRatioText->Text(), shown);
    }
    Play("enter 1\nset user_map_1_completed int 1");
    // Goes home by the end screen's own button this time, not just by the command.
    Scenes::Root().FindChild("EndScreen")->SetActive(true);
    Play("wait 1\ntap Home\nhome");
    EXPECT_TRUE(Tile(kCourse).completed->IsActive());
    EXPECT_FALSE(Tile(kCourse).processBar->IsActive());
    EXPECT_FALSE(Tile(kOtherCourse).miniGameBottomBar->IsActive());
    // After four trips into a mode and back, the kept root must hold the very controller seen at
    // the start and no second one.
    EXPECT_EQ(Scenes::KeptRoot().FindAll<HomeUIController>(), std::vector{hub});
}

TEST_F(HomeTest, ATuneThatAModeStartsInItsLastSecondDoesNotFollowThePlayerHome) {
    GoHome();
    Play("enter 1");
    Hub().LeaveMode();
    Play("wait 3.5");
    // The check means something only while the mode is still loaded. Had the scene changed
    // already, the tune would be starting at home.
    ASSERT_EQ(Scenes::CurrentName(), "TestCourse");
    AudioManager& audio = *AudioManager::Instance;
    audio.ChangeBackgroundMusic(MusicType::HideAndSeek);
    Play("wait 3");
    EXPECT_EQ(audio.MusicSource().LoopingClip(), audio.clips.musicSound[MusicType::Home]);
}

TEST_F(HomeTest, PlayerCountsDoubleAtThePeakHours) {
    using namespace std::chrono;
    for (const auto& [hour, least] : {std::pair(10h, 3000), std::pair(21h, 6000)}) {
        // The clock has to be set while the game is not running, so that the new launch reads the
        // hour.
        m_game.Quit();
        m_game.device.device.SetClock(local_days(2026y / 1 / 5) + hour);
        GoHome();
        const int players = std::stoi(Tile(kCourse).countOnlineText->Text());
        EXPECT_GE(players, least);
        // The upper limits are 3000 * 5 / 3 = 5000 and 6000 * 5 / 3 = 10000. As 5000 lies below
        // 6000, the two ranges cannot overlap.
        EXPECT_LT(players, least * 5 / 3);
    }
}

TEST_F(HomeTest, TheFadeRunsItsActionOnceWhileOpaque) {
    GoHome();
    std::vector<float> alphas;
    ui::Graphic& sheet = *Hub().uiLoading->loadingFadeImage;
    // The second request arrives while the first fade is under way and must not run its action; a
    // single alpha of 1 shows one run, at full cover.
    for (int i = 0; i < 2; ++i)
        Hub().CallLoadingFadePanel({Hub(), [&] { alphas.push_back(sheet.Alpha()); }}, true, true);
    Play("wait 2");
    EXPECT_EQ(alphas, std::vector{1.0f});
    EXPECT_FALSE(sheet.Self().IsActive());
}

TEST_F(HomeTest, GoingOfflineFreezesAModeUntilTheConnectionIsBack) {
    GoHome();
    Play("enter 1");
    Timer& timer = *Timer::m_instance;
    timer.SetWrap("in ", "s");
    timer.StartUp(3);
    Play("wait 0.25\ndevice offline\nwait 5\ntap Wifi");
    // About 0.3 of the 3 seconds had passed when the connection went. The 5 seconds offline must
    // not count, although the script's own waits go on while the game is frozen.
    EXPECT_EQ(timer.m_txt->Text(), "in 2.7s");
    EXPECT_FALSE(Hands::CanReach("Jump"));
    EXPECT_THAT(Play("log"), HasSubstr("wifi_settings"));

    // The connection returns just long enough to start unfreezing the game and is then lost again,
    // which must leave it frozen.
    Play("device online\nwait 0.3\ndevice offline\nwait 2");
    EXPECT_EQ(Time::Scale(), 0) << "lost again during the fade-out";
    Play("device online\nwait 4");
    EXPECT_EQ(timer.m_txt->Text(), "in 0.0s");
    EXPECT_FALSE(timer.m_isTimerOn);
    EXPECT_TRUE(Hands::CanReach("Jump"));
}

TEST_F(HomeTest, TheRemoteSwitchLetsTheGameGoOnOffline) {
    Play("device remote on_off_no_internet false\nhome\ndevice offline\nwait 2");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HomeTest, OnlyAVersionBelowTheMinimumIsBlockedAndStaysSo) {
    struct Case {
        const char *version, *minimum;
        bool blocked;
    };
    // The rows read versions as decimal numbers: 1.2 is above 1.10, and text that is no such
    // number, like 1.0.3 or new, blocks nobody. The blocking row has to stay last, because the
    // checks after the loop go on from its launch.
    for (const Case& c :
         {Case{"1.2", "1.10", false}, {"1.0.3", "2", false}, {"1.2", "new", false}, {"1.2", "1.3", true}}) {
        m_game.device.device.app.version = c.version;
        Play(std::string("restart\ndevice remote app_update_min_version ") + c.minimum + "\nwait 25");
        EXPECT_EQ(Hands::CanReach("Update"), c.blocked) << c.version << " " << c.minimum;
    }
    EXPECT_THAT(Play("tap Update\nlog"), HasSubstr("/store/apps/details?id="));
    // Coming back online lifts the offline freeze, but must not lift this one with it.
    Play("device offline\nwait 2\ndevice online\nwait 2");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Hands::CanReach("Settings"));
}

TEST_F(HomeTest, OnlyADevelopmentBuildCanHideAScenesLayers) {
    GoHome();
    EXPECT_EQ(ui::FindControl("SecretCheat"), nullptr);
    // The build kind is changed between two runs, so the second launch starts with it.
    m_game.Quit();
    m_game.device.device.app.developmentBuild = true;
    GoHome();
    Play("enter 1\ntap SecretCheat\nwait 1\ntap Top");
    EXPECT_EQ(First<ui::Group>().Alpha(), 0);
    Play("tap SecretCheat\nwait 1");
    Hub().LeaveMode();  // the pause button is hidden with its layer
    Play("home\nenter 1\ntap SecretCheat\nwait 1\ntap Deep");
    // The bare mode has no deep layer, so Deep is tapped with nothing behind it. Top was hidden on
    // the last visit, and in the new scene its mark must show it as visible again.
    EXPECT_TRUE(CheatPopup::m_instance->btnUITop->Self().Children()[0]->IsActive());
    // An even number of taps has to bring the layer back to where it was.
    Play("tap Top\ntap Top");
    EXPECT_EQ(First<ui::Group>().Alpha(), 1);
}

/// The real modes, in a development build.
class DeveloperPanelTest : public PlayTest {
protected:
    // Set in the constructor, before any test body can launch the game.
    DeveloperPanelTest() { m_game.device.device.app.developmentBuild = true; }

    /// It is unmarked, so it must not lie over another control.
    static void ExpectSecretButtonCoversNothing() {
        const ui::Rect secret = ui::FindControl("SecretCheat")->GetWidget().OnScreen().Bounds();
        for (const ui::Element& element : ui::VisibleElements()) {
            // Labels and pictures may lie beneath it, as only elements with a control count. The
            // button itself and Look are left out.
            const bool other = element.control && element.name != "SecretCheat" && element.name != "Look";
            EXPECT_FALSE(other && element.rect.Overlaps(secret)) << element.name;
        }
    }
};

TEST_F(DeveloperPanelTest, EveryKindOfModeScreenHidesAndShowsItsLayers) {
    // Lists the visible names in order, so two equal lists mean that the same elements are back in
    // the same order.
    const auto seen = [] {
        std::vector<std::string> names;
        for (const ui::Element& element : ui::VisibleElements()) names.push_back(element.name);
        return names;
    };
    Play("home\nwait 3");
    ExpectSecretButtonCoversNothing();
    for (int mode = 0; mode < int(DataController::Instance->miniGameData.miniGameList.size()); ++mode) {
        Play(Format("enter {}\nwait 1", mode));
        const std::vector<Ref<CheatToggler>> togglers = All<CheatToggler>();
        // One toggler per mode is required, since the panel would otherwise not have a single set
        // of layers to act on.
        ASSERT_EQ(togglers.size(), 1) << mode;
        EXPECT_TRUE(togglers[0]->m_topUI && togglers[0]->m_deepUI && togglers[0]->m_cheatUI) << mode;
        Play("home\nwait 3");
    }
    // A course, the arena, the base, hide-and-seek once the sides are drawn, and a mode with a countdown
    for (const auto& [mode, wait] : {std::pair{1, 2}, {2, 2}, {0, 2}, {4, 10}, {7, 2}}) {
        SCOPED_TRACE(mode);
        Play(Format("enter {}\nwait {}", mode, wait));
        ExpectSecretButtonCoversNothing();
        Play("tap SecretCheat\nwait 1");
        const CheatToggler& layers = First<CheatToggler>();
        EXPECT_TRUE(layers.m_topUI && layers.m_deepUI && layers.m_cheatUI);
        EXPECT_EQ(bool(layers.m_progressUI), mode == 1);
        const std::vector<std::string> all = seen();
        for (const char* layer : {"Top", "Deep", "Cheat", "Progress"}) {
            Play(std::string("tap ") + layer);
            const std::vector<std::string> hidden = seen();
            // Hiding a layer must shorten the list. Progress is the exception: it exists in the
            // course alone, so elsewhere tapping it may change nothing.
            EXPECT_EQ(hidden.size() < all.size(), layer != std::string("Progress") || mode == 1) << layer;
            // Hide-and-seek keeps its controls inside its gameplay layer.
            const bool hidesStick = layer == std::string("Deep") || (mode == 4 && layer == std::string("Top"));
            EXPECT_EQ(std::ranges::count(hidden, "Stick"), hidesStick ? 0 : 1) << layer;
            Play(std::string("tap ") + layer);
            EXPECT_EQ(seen(), all) << layer;
        }
        // The cheat layer contains the secret button itself, so it has to be brought back from the
        // panel, which is still open, before the button can be used again.
        Play("tap Cheat");
        EXPECT_FALSE(Hands::CanReach("SecretCheat"));
        Play("tap Cheat\ntap SecretCheat\nwait 1\nhome\nwait 3");
    }
}

TEST_F(HomeTest, NoUsableControlIsSmallOrLiesUnderAnAd) {
    const auto check = [this](const char* screen, bool showsRectangle) {
        // Three screen shapes: 16:9, 4:3 and 20:9. The last size stays set afterwards, so the
        // steps between checks run at 1600 by 720.
        for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1600, 720)}) {
            Screen::SetSize(size);
            // The smaller ratio sets the scale, so the layout fits both ways: 1024 by 768 gives
            // min(0.8, 1.07) = 0.8.
            const float unit = std::min(size.x / 1280, size.y / 720);
            const Vec2 banner = kit::kBannerSize * unit, rectangle = kit::kRectangleSize * unit;
            for (const ui::Element& element : ui::VisibleElements()) {
                if (!element.control || element.name == "Look" || element.name.starts_with("Ad")) continue;
                const ui::Widget* top = ui::WidgetAt(element.rect.Center());
                // A control beneath another panel cannot be used and is skipped. One covered by an
                // ad stays in, as that is the very case to catch.
                if (element.covered && (!top || !top->Self().name.starts_with("Ad"))) continue;
                SCOPED_TRACE(std::string(screen) + " " + element.name + " " + std::to_string(size.x));
                // The banner is centred on the edge where y is 0; the rectangle fills the corner
                // at x = 0 on the opposite edge.
                EXPECT_FALSE(element.rect.Overlaps(ui::Rect::Around({size.x / 2, banner.y / 2}, banner)));
                EXPECT_FALSE(showsRectangle &&
                             element.rect.Overlaps({{0, size.y - rectangle.y}, {rectangle.x, size.y}}));
                // Measured in the widget's own units, not in screen pixels, so the least size of
                // 64 means the same on each screen.
                const Vec2 own = element.control->GetWidget().Size();
                EXPECT_GE(std::min(own.x, own.y), 64);
            }
        }
    };
    GoHome();
    check("home", false);
    Play("tap Shop\nwait 3");
    check("shop", false);
    Play("home\nenter 1");
    check("mode", false);
    Play("tap Pause\nwait 3");
    check("settings", true);
    Play("tap Language\nwait 1");
    check("languages", true);
    Play("tap OK\nwait 1\ntap Close\nwait 1");
    Scenes::Root().FindChild("EndScreen")->SetActive(true);
    Play("wait 1");
    check("end", true);
    Play("device offline\nwait 1");
    check("offline", true);
}

TEST_F(HomeTest, AMonkeyCannotBreakTheMenus) {
    GoHome();
    // There is no expectation here; the check is that the game survives the random input and can
    // still be brought home.
    Play("monkey 120\nhome");
}

using CameraSettings = PlayTest;

/// What the scene's cameras were told: the free-look camera's axis speeds, or the orbit camera's turn speed.
struct Applied {
    float horizontal, vertical, turn;
};

void ExpectApplied(const Applied& expected) {
    const CameraSensSetter& setter = *CameraSensSetter::m_instance;
    // A scene may have either camera. Without this check a scene with neither would pass, since
    // both blocks below would be skipped.
    ASSERT_TRUE(setter.m_freeLook || setter.m_cam3d);
    if (setter.m_freeLook) {
        EXPECT_FLOAT_EQ(setter.m_freeLook->m_horizontal.maxSpeed, expected.horizontal);
        EXPECT_FLOAT_EQ(setter.m_freeLook->m_vertical.maxSpeed, expected.vertical);
    }
    if (setter.m_cam3d) {
        EXPECT_EQ(setter.m_cam3d->TurnSpeed(), expected.turn);
    }
}

TEST_F(CameraSettings, AModesCamerasKeepToTheSliderAndHearItsChangeAtOnce) {
    constexpr int kFreeLook = 2, kOrbit = 4;
    // The horizontal speed is the setting / 30, the vertical one the setting / 4500, and the turn
    // speed the setting itself. For 360 that gives 12, 0.08 and 360; the slider's ends are 240 and
    // 480.
    const Applied least{8, 8.0f / 150, 240}, normal{12, 0.08f, 360}, most{16, 16.0f / 150, 480};
    const struct {
        int mode;
        const char* stored;
        Applied applied;
        float slider;
    } cases[] = {
        {kFreeLook, "360", normal, 0.5f},
        {kOrbit, "360", normal, 0.5f},
        // A damaged save is held to the slider's range.
        {kFreeLook, "100000", most, 1},
        {kOrbit, "100000", most, 1},
        {kFreeLook, "-20", least, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("mode {}, stored {}", c.mode, c.stored));
        // The value is stored after the restart and before entering, so the mode's cameras must
        // pick it up as they are set up.
        Play(Format("restart\nset setting_sensitivity float {}\nenter {}\nwait 1", c.stored, c.mode));
        ExpectApplied(c.applied);
        EXPECT_EQ(Play("get setting_sensitivity"), std::string(c.stored) + "\n") << "reading repairs nothing";

        Play("tap Pause\nwait 1");
        // The slider shows where the held value lies in its range: (360 - 240) / (480 - 240) =
        // 0.5.
        EXPECT_EQ(HomeUIController::Instance->settingPopup->sensitivitySliderBar->Value(), c.slider);
        // One drag from the middle to the far end: to the other end from where it stood.
        const bool toLeast = c.slider > 0;
        const ui::Rect slider = ui::FindControl("Sensitivity")->GetWidget().OnScreen().Bounds();
        // The drag goes 50 past the end, so it stops at the slider's limit and the result is
        // exact. A slider already at the least value is dragged to the most instead, so there is a
        // change to see.
        m_game.hands.Swipe(slider.Center(), {toLeast ? slider.min.x - 50 : slider.max.x + 50, slider.Center().y});
        m_game.Frame();
        m_game.Frame();
        ExpectApplied(toLeast ? least : most);
        EXPECT_EQ(Play("get setting_sensitivity"), toLeast ? "240\n" : "480\n");
        // Calling the setter directly must reach the cameras at once, with no drag and no frame in
        // between.
        CameraSensSetter::m_instance->SetSensitivity(360);
        ExpectApplied(normal);
    }
}

}  // namespace
}  // namespace kv
