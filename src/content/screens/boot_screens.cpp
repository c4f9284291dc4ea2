/*
 * Builds the covers that the boot object shows over the game: loading, resuming and an ad break,
 * plus a folding ad panel. The loading and resume screens share one painted title scene and differ
 * in what they add on top. Each of the three covers is built hidden and stored in fields of the
 * boot object, which can then show it and move its fill. The ad panel sets no field there and is
 * worked by its own component.
 */
#include "content/screens/boot_screens.h"

#include "content/screens/kit.h"
#include "engine/render/image.h"
#include "engine/ui/control.h"
#include "engine/ui/flourishes.h"
#include "game/ads/collap_fake.h"
#include "game/startup/init_game.h"
#include "game/startup/size_bg_init.h"

namespace kv {
namespace {

using namespace ui;

constexpr Color kSky = Color::Hex(0x35A5FF);
constexpr Color kFarHill = Color::Hex(0x8FE08A);
constexpr Color kNearHill = Color::Hex(0x5CCB52);

Sprite SkyGradient() {
    // Painted once, on the first call, and shared by both title screens. Two pixels of width are
    // enough because the colour depends on height alone: at y = 0.9 it is plain kSky, and at y =
    // -0.7 it is lightened by 0.7.
    static const Sprite sprite = Image::Paint(
        {2, 128}, [](Vec2 fromCenter) { return kSky.Lighter(0.7f * InverseLerp(0.9f, -0.7f, fromCenter.y)); });
    return sprite;
}

void AddCloud(Node sky, Vec2 place, float size) {
    // Both anchors are the same point, a fraction of the sky, so the cloud keeps its place on any
    // screen shape. The parts hang on this box and move with it as it hovers.
    Object& cloud = AddBox(sky, "Cloud", {.anchorMin = place, .anchorMax = place});
    cloud.Add<Hover>(7.0f, 4.5f, place.x * 3);
    AddPanel(cloud, "Base", Sized(Vec2{2.4f, 0.7f} * size), {.radius = kRound});
    AddPanel(cloud, "Puff", At(kCenter, Vec2{-0.35f, 0.32f} * size, Vec2(size * 1.1f)), {.radius = kRound});
    AddPanel(cloud, "Puff", At(kCenter, Vec2{0.42f, 0.25f} * size, Vec2(size * 0.8f)), {.radius = kRound});
}

void AddHill(Node sky, float across, float width, float height, Color color) {
    const Vec2 place{across, 0};
    // A hill is the top of a big circle whose centre lies below the bottom edge. With a width of
    // 1000 and a height of 230 the centre is at 230 - 500 = -270, so the top comes out at 230.
    AddPanel(sky, "Hill", {place, place, {0, height - width / 2}, Vec2(width)}, {.color = color, .radius = kRound});
}

/// A hidden screen of sky, hills and the logo that covers everything.
Object& AddTitleScreen(InitGame& boot, std::string name) {
    Object& canvas = AddCanvas(boot, std::move(name), kit::kBootOrder);
    Picture& sky = AddPicture(canvas, "Sky", Stretch(), SkyGradient());
    sky.m_fit = Fit::Stretch;
    // The sky fills the canvas and takes the pointer, so nothing underneath can be pressed while
    // the screen is up.
    sky.m_blocksPointer = true;
    // Square, so it keeps its shape and still reaches every edge of a wide or a tall screen.
    kit::Rays(sky, At(kCenter, {0, 110}, {1280, 1280}), kWhite.WithAlpha(0.5f)).Self().Add<V1_SizeBgInit>();
    AddCloud(sky, {0.1f, 0.84f}, 78);
    AddCloud(sky, {0.87f, 0.88f}, 62);
    AddCloud(sky, {0.93f, 0.48f}, 50);
    AddCloud(sky, {0.06f, 0.45f}, 44);
    // Later siblings are drawn over earlier ones, so the far hills must come before the near one,
    // and the logo last.
    AddHill(sky, 0.14f, 1000, 230, kFarHill);
    AddHill(sky, 0.84f, 1200, 260, kFarHill);
    AddHill(sky, 0.5f, 4200, 180, kNearHill);
    kit::Logo(sky, kCenter, {0, 130});
    canvas.SetActive(false);
    return canvas;
}

void AddLoadingScreen(InitGame& boot) {
    // The parts below go on the canvas rather than on the sky, which puts them in front of the
    // whole title scene.
    Object& screen = AddTitleScreen(boot, "LoadingScreen");
    AddLabel(screen, "Motto", At(kCenter, {0, -28}, {800, 56}), "Run, jump, slap and steal!", {.size = 44});
    const kit::BarParts bar = kit::Bar(screen, "LoadingBar", At(kBottom, {0, 76}, {680, 50}), kit::kGold);
    bar.text.SetText("Loading...");
    boot.loadingCanvas = screen;
    boot.process = bar.fill;
}

void AddResumeOverlay(InitGame& boot) {
    Object& screen = AddTitleScreen(boot, "ResumeOverlay");
    AddLabel(screen, "Greeting", At(kCenter, {0, -36}, {800, 70}), "Welcome back!", {.size = 58});
    AddIcon(screen, At(kBottom, {0, 64}, {84, 84}), "autorenew").Self().Add<Spin>(240.0f);
    boot.loadingAoa = screen;
}

void AddAdBreakOverlay(InitGame& boot) {
    Object& canvas = AddCanvas(boot, "AdBreakOverlay", kit::kBootOrder);
    kit::Dimmer(canvas);
    Panel& card = kit::Card(canvas, "Card", Sized({420, 340}));
    card.Self().Add<PopIn>(0.7f, 0.2f);
    Panel& dial =
        AddPanel(card, "Dial", At(kTop, {0, -36}, {190, 190}), {.color = kit::kNight, .radius = kRound, .outline = 4});
    Panel& sweep = AddPanel(dial, "Sweep", Stretch(6), {.color = kit::kGold, .radius = kRound});
    sweep.m_fillMode = FillMode::Radial;
    // The cup covers the middle of the sweep, so the radial fill reads as a ring: the sweep is 190
    // - 2 * 6 = 178 wide and the cup 134, which leaves 22 on each side.
    kit::ButtonFace(dial, "Cup", Sized({134, 134}), {.color = kit::kPurple, .icon = "local_cafe", .round = true});
    AddLabel(card, "Title", Across(kBottom, 26, 70, 20), "Ad break", {.size = 54});
    canvas.SetActive(false);
    boot.adBreak = canvas;
    boot.fillAdBreakImage = sweep;
}

/// A folding panel for a native ad. Nothing opens it, since no ad that we request fills it.
void AddNativeAdPanel(InitGame& boot) {
    Object& canvas = AddCanvas(boot, "NativeAd", kit::kBootOrder);
    // Stands 12 above the height kept for the banner, so the two don't overlap.
    Object& panel = kit::Card(canvas, "Panel", At(kBottom, {0, kit::kBannerSize.y + 12}, {520, 200})).Self();
    auto& fold = panel.Add<CollapFake>();
    fold.m_display = AddBox(panel, "Display", Stretch(14));
    fold.m_hideButton = kit::Button(panel, "FoldAd", At(kTopRight, {18, 18}, {64, 64}),
                                    {.color = kit::kRed, .icon = "close", .round = true});
    // The display is hidden separately from the panel, so activating the panel alone would show an
    // empty card with its fold button.
    fold.m_display->SetActive(false);
    panel.SetActive(false);
}

}  // namespace

void AddBootScreens(InitGame& boot) {
    AddLoadingScreen(boot);
    AddAdBreakOverlay(boot);
    AddResumeOverlay(boot);
    AddNativeAdPanel(boot);
}

}  // namespace kv
