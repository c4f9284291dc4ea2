/*
 * Builds the hub, the object that outlives scene changes and holds the home panel, the loading
 * screen, the notices and the popups. Each of the first three gets a canvas with its own order and
 * is stored in the HomeUIController. The loading screen picks its words and pictures when its
 * event names the next game, while the notices are made ahead as a fixed, hidden set.
 */
#include "content/screens/hub.h"

#include "content/screens/home_screen.h"
#include "content/screens/hub_popups.h"
#include "content/screens/kit.h"
#include "content/tables/mini_games.h"
#include "engine/ui/flourishes.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/ui_notify.h"
#include "game/home/home_ui_controller.h"
#include "game/home/ui_home.h"
#include "game/home/ui_loading.h"

namespace kv {

using namespace ui;

namespace {

constexpr int kNoticeCount = 3;

UILoading& AddLoading(Object& canvas) {
    auto& loading = canvas.Add<UILoading>();
    Panel& sheet = AddPanel(canvas, "PlayLoading", Stretch(), {.color = kit::kWindow, .gradient = 0.3f});
    sheet.m_blocksPointer = true;
    kit::Rays(sheet, At(kCenter, {0, 70}, {560, 560}));
    Panel& card = kit::Card(sheet, "Card", At(kCenter, {0, 60}, {440, 270}), kWhite);
    card.Self().Add<Hover>();
    Picture& picture = AddPicture(card, "Picture", Stretch(10));
    picture.m_fit = Fit::Cover;
    picture.m_radius = 18;
    Picture& player = AddPicture(sheet, "Player", At(kCenter, {0, 50}, {300, 300}));
    player.Self().Add<Hover>();
    Label& title = kit::Ribbon(sheet, At(kCenter, {0, 250}, {520, 84}), "");
    Label& hint = AddLabel(sheet, "Hint", At(kCenter, {0, -132}, {1000, 44}), "", {.size = 32});
    const kit::BarParts bar = kit::Bar(sheet, "Bar", At(kCenter, {0, -206}, {720, 50}), kit::kGold);
    bar.text.SetText("Loading...");

    // Runs long after AddLoading has returned. That works because everything captured is itself a
    // reference to a widget in the tree; a local value such as bar would be gone by then.
    loading.onPlayLoading.Listen(sheet, [&](int gameId) {
        // A negative id means the way home; any other id indexes both the mode table and the list
        // of mini games, which must keep the same order.
        const bool isMode = gameId >= 0;
        const DataController& data = *DataController::Instance;
        title.SetText(isMode ? ModeEntries()[gameId].name : "Heading home");
        hint.SetText(isMode ? ModeEntries()[gameId].hint : "Which game is next?");
        picture.m_sprite = isMode ? data.miniGameData.miniGameList[gameId].gameIcon : nullptr;
        card.Self().SetActive(picture.m_sprite != nullptr);
        // Card and player take turns: going home, or a mode without an icon, hides the card and
        // shows the player's current skin instead.
        player.m_sprite =
            picture.m_sprite ? nullptr : data.shopData.shopItemData[DataController::UserCurSkin.Get()].icon;
    });
    loading.bgPlay = sheet.Self();
    loading.process = bar.fill;
    sheet.Self().SetActive(false);

    // Added after the sheet, so it can darken the loading screen too.
    Panel& fade = AddPanel(canvas, "Fade", Stretch(), {.color = kInk});
    fade.m_blocksPointer = true;
    fade.Self().SetActive(false);
    loading.loadingFadeImage = fade;
    return loading;
}

UINotify& AddNotices(Object& canvas) {
    auto& ring = canvas.Add<UINotify>();
    // Three notices fit the column: 3 * 62 + 2 * 8 = 202 of 220. Raising kNoticeCount to 4 would
    // need 272.
    Object& column = AddColumn(canvas, "Notices", At(kTop, {0, -130}, {640, 220}), 8, kTop);
    for (int i = 0; i < kNoticeCount; ++i) {
        Panel& notice =
            AddPanel(column, "Notice", Sized({640, 62}),
                     {.color = kInk.WithAlpha(0.9f), .radius = kRound, .outline = 3, .outlineColor = kWhite});
        notice.Self().Add<PopIn>(0.6f, 0.22f);
        notice.Self().SetActive(false);
        // The two lists run in parallel: the text at an index belongs to the notice at the same
        // index, so both must grow together.
        ring.notifies.push_back(notice.Self());
        ring.txtNotifies.push_back(AddLabel(notice, "Text", Stretch({28, 0, 28, 0}), "", {.size = 32, .outline = 0}));
    }
    return ring;
}

}  // namespace

void Hub(Object& root) {
    root.name = "Hub";
    // Without this the hub would go with the old scene, and the loading screen could not cover the
    // change to the next.
    root.KeepAcrossScenes();
    auto& hub = root.Add<HomeUIController>();
    hub.uiHome = AddHomeScreen(AddCanvas(root, "Home", kit::kHomeOrder));
    hub.uiLoading = AddLoading(AddCanvas(root, "Loading", kit::kLoadingOrder));
    hub.uiNotify = AddNotices(AddCanvas(root, "Notices", kit::kNoticeOrder));
    // Comes last, so the popups are given a hub whose home, loading and notice fields are already
    // set.
    AddHubPopups(hub);
}

}  // namespace kv
