/*
 * Builds the home panel: logo and buttons on the left, a scrolling grid of modes on the right, and
 * a curtain over everything. The tiles are not made here; UIHome gets the list as their parent and
 * ModeTile as the function that builds one. ModeTile fills in the fixed looks from the mode table
 * and stores the changing parts in the tile's MiniGameButton. The curtain goes up whenever the
 * panel is enabled and fades once the home scene is current.
 */
#include "content/screens/home_screen.h"

#include "content/screens/kit.h"
#include "content/tables/mini_games.h"
#include "engine/core/scenes.h"
#include "engine/ui/scroll_view.h"
#include "game/home/mini_game_button.h"
#include "game/home/ui_home.h"
#include "game/startup/game_manager.h"

namespace kv {

using namespace ui;

namespace {

constexpr Vec2 kTileSize{268, 236};

/// The home panel comes back a moment before its scene does; this hides the mode that is still behind it.
class Curtain : public Component {
public:
    Ref<Group> m_sheet;

private:
    static bool IsHome() { return Scenes::CurrentName() == kHomeSceneName; }

    void OnEnabled() override {
        // Back to full cover each time, because the last fade left the sheet transparent and
        // inactive.
        m_sheet->SetAlpha(1);
        m_sheet->Self().SetActive(true);
    }
    void OnFrame() override {
        if (!IsHome()) return;
        // Fades over a quarter of a second of real time, whatever the game's time scale. At 60
        // frames a second each frame takes off about 0.067, so it is gone in 15.
        m_sheet->SetAlpha(m_sheet->Alpha() - Time::RealDelta() / 0.25f);
        m_sheet->Self().SetActive(m_sheet->Alpha() > 0);
    }
};

void AddBadges(MiniGameButton& tile, Node picture) {
    Object& badges = AddBox(picture, "Badges");
    Panel& hot = AddPanel(badges, "MostPlayed", At(kTopLeft, {-12, 10}, {96, 36}),
                          {.color = kit::kRed, .radius = 12, .gradient = 0.25f, .outline = 3});
    hot.Self().SetLocalRotation(Euler(0, 0, 7));
    AddIcon(hot, At(kMidLeft, {7, 1}, {26, 26}), "local_fire_department", kit::kGold);
    AddLabel(hot, "Caption", Stretch({32, 0, 8, 0}), "HOT", {.size = 22});
    tile.mostPlayer = hot.Self();
    // The count starts empty; the tile holds the label so that it can fill it in.
    tile.countOnlineText = kit::Chip(badges, "Online", At(kTopRight, {-6, -6}, {96, 30}), "person", "", kit::kGreen);
}

void AddProgress(MiniGameButton& tile) {
    Object& area = AddBox(tile, "Progress", Across(kBottom, 15, 28, 14));
    const kit::BarParts bar = kit::Bar(area, "Bar", Stretch());
    bar.text.m_style.size = 19;
    tile.miniGameBottomBar = area;
    tile.processBar = bar.root;
    tile.fillProgressImage = bar.fill;
    tile.progressRatioText = bar.text;

    // Covers the same area as the bar and is added after it, so the bar is hidden behind it while
    // it is active.
    Panel& done =
        AddPanel(area, "Completed", Stretch(), {.color = kit::kGold, .radius = kRound, .gradient = 0.3f, .outline = 3});
    AddIcon(done, At(kMidLeft, {22, 3}, {36, 36}), "emoji_events");
    AddLabel(done, "Caption", Stretch({.left = 20}), "COMPLETED", {.size = 19, .outline = 0.12f});
    tile.completed = done.Self();
}

void ModeTile(Object& root) {
    // The tile finds its mode by its place among its siblings. It must therefore already be in the
    // list, in the order of the table, with no other children before it and no more tiles than
    // there are entries.
    const ModeEntry& mode = ModeEntries()[root.SiblingIndex()];
    auto& tile = root.Add<MiniGameButton>();
    root.Add<Panel>(
        Sized(kTileSize),
        PanelStyle{.color = mode.color, .radius = 24, .gradient = 0.2f, .outline = 4, .lip = 6, .shadow = 6});
    tile.buttonMiniGame = root.Add<ButtonEffectLogic>();

    Picture& picture = AddPicture(root, "Picture", Across(kTop, -9, 146, 9));
    picture.m_fit = Fit::Cover;
    picture.m_radius = 17;
    tile.gameIconImage = picture;
    AddBadges(tile, picture);

    // Added after the badges, so it covers them as well as the picture wherever they overlap.
    Panel& cover =
        AddPanel(picture, "ComingSoon", Stretch(), {.color = mode.color.Darker(0.45f), .radius = 17, .gradient = 0.1f});
    AddIcon(cover, At(kCenter, {0, 16}, {84, 84}), mode.icon, mode.color.Lighter(0.35f)).m_outline = 0;
    AddIcon(cover, At(kTopRight, {-8, -8}, {34, 34}), "lock", kit::kGold);
    AddLabel(cover, "Caption", Across(kBottom, 8, 30), "COMING SOON", {.size = 21});
    tile.comingSoon = cover.Self();

    // The name moves up to make room for a bar. The picture ends 9 + 146 = 155 from the top of a
    // 236 high tile, which leaves 81; with a bar the name reaches 44 + 36 = 80, just below the
    // picture.
    const bool hasBar = mode.scene && mode.maxCheckPoint > 0;
    tile.gameNameText = AddLabel(root, "Name", Across(kBottom, hasBar ? 44 : 26, 36, 12), "",
                                 {.size = hasBar ? 27.0f : 31.0f, .outline = 0.11f});
    // Built even for a mode without a bar, so that the tile's progress fields are set in either
    // case.
    AddProgress(tile);
}

}  // namespace

UIHome& AddHomeScreen(Node canvas) {
    Object& root = AddBox(canvas, "HomePanel");
    root.Get<Widget>().m_blocksPointer = true;
    auto& home = root.Add<UIHome>();

    // Centred over the tagline: 390 / 2 + 6 = 201, the middle of a label that starts at 6 and is
    // 390 wide.
    kit::Logo(root, kTopLeft, {kHomeStageWidth / 2 + 6, -62}, 0.39f);
    AddLabel(root, "Tagline", At(kTopLeft, {6, -118}, {kHomeStageWidth, 32}), "Run, jump, slap and steal!",
             {.size = 25, .outline = 0.12f});
    // The list slides in behind this shelf, which is where the banner stands.
    AddPanel(root, "Shelf", Across(kBottom, -4, kit::kBannerSize.y + 10, -4),
             {.color = kit::kNight, .gradient = 0.12f, .outline = 4});
    home.buttonShop = kit::Button(root, "Shop", At(kBottomLeft, {26, 30}, {244, 92}),
                                  {.color = kit::kPink, .icon = "checkroom", .label = "SKINS"});
    // Ends at 284 + 92 = 376, inside the 390 of the left side, so neither button reaches the list.
    home.buttonSetting =
        kit::Button(root, "Settings", At(kBottomLeft, {284, 30}, {92, 92}), {.color = kit::kBlue, .icon = "settings"});

    // The bottom margin matches the top of the shelf: -4 + banner height + 10 is the banner height
    // + 6.
    Object& modes =
        AddBox(root, "ModeList", Stretch({.left = kHomeStageWidth, .right = 8, .bottom = kit::kBannerSize.y + 6}));
    ScrollView& list = AddScrollView(modes, "Modes", Stretch({.right = 12}),
                                     {.flow = Flow::Grid, .spacing = 14, .padding = 18, .align = kTop});
    // A sibling of the list rather than a child, so it doesn't scroll away with the tiles. The
    // anchors stretch it to the full height, less 40.
    modes.AddChild("ScrollBar").Add<ScrollBar>(Box{kBottomRight, kTopRight, {-8, 0}, {10, -40}}, list, kWhite);
    home.miniGameParent = list.Self();
    home.miniGameButton = ModeTile;

    // Added last so that it covers the whole panel. The group on it fades the sheet and its logo
    // together.
    Panel& sheet = AddPanel(root, "Curtain", Stretch(), {.color = kit::kWindow, .gradient = 0.3f});
    sheet.m_blocksPointer = true;
    kit::Logo(sheet, kCenter, {0, 60}, 0.8f);
    // The curtain sits on the panel, not on the sheet, so it keeps running when it switches the
    // sheet off.
    root.Add<Curtain>().m_sheet = sheet.Self().Add<Group>();
    return home;
}

}  // namespace kv
