/*
 * Builds the placeholder ads and the consent form once, then shows, hides and updates them to
 * match LocalAds and LocalConsent. Refresh carries their state to the screen; taps go the other
 * way, through Click, Close and Answer, and what they change appears at the next Refresh. The
 * overlay keeps no ad or consent state of its own, only references to the parts it has to update.
 */
#include "services/local/local_overlay.h"

#include "engine/core/format.h"
#include "engine/ui/control.h"
#include "engine/ui/graphics.h"
#include "services/local/local_ads.h"
#include "services/local/local_consent.h"

namespace kv {
namespace {

using namespace ui;

constexpr int kAboveTheGame = 100;
constexpr Vec2 kAdaptiveBanner{480, 64}, kStandardBanner{320, 50}, kRectangle{300, 250};
constexpr const char* kTitle = "Ad placeholder";

constexpr Color kPaper = Color::Hex(0xF1F3F7), kEdge = Color::Hex(0xB4BBCB), kFaint = Color::Hex(0x6E778C);
constexpr Color kDark = Color::Hex(0x2A2F3D), kAccent = Color::Hex(0x3D6FE0);

Label& AddText(Node parent, std::string name, const Box& box, std::string text, float size, Color color = kDark) {
    return AddLabel(parent, std::move(name), box, std::move(text), {.size = size, .color = color, .outline = 0});
}

Panel& AddSheet(Node parent, std::string name, const Box& box, float radius) {
    Panel& sheet = AddPanel(parent, std::move(name), box,
                            {.color = kPaper, .radius = radius, .outline = 2, .outlineColor = kEdge});
    // Keeps a tap on the sheet from reaching the game beneath it.
    sheet.m_blocksPointer = true;
    return sheet;
}

Object& AddCover(Node parent, std::string name, Color color) {
    // Stretched over the whole canvas, so that while it shows the game gets no taps at all.
    Panel& cover = AddPanel(parent, std::move(name), Stretch(), {.color = color});
    cover.m_blocksPointer = true;
    return cover.Self();
}

void AddPlainIcon(Node parent, const Box& box, std::string icon, Color color) {
    AddIcon(parent, box, std::move(icon), color).m_outline = 0;
}

// The button sits on the same object as its coloured panel, which lets RefreshFullScreenAd
// recolour the Close button through Get<Panel>.
Button& AddButton(Node parent, std::string name, const Box& box, std::string label) {
    Panel& face = AddPanel(parent, std::move(name), box, {.color = kAccent, .radius = 14});
    AddText(face, "Label", Stretch(8), std::move(label), 30, kWhite);
    return face.Self().Add<Button>();
}

}  // namespace

LocalOverlay& LocalOverlay::Create(LocalAds& ads, LocalConsent& consent) {
    Object& root = Spawn([&](Object& self) {
        self.name = "LocalServices";
        auto& overlay = self.Add<LocalOverlay>(ads, consent);
        Object& canvas = AddCanvas(self, "Canvas", kAboveTheGame);
        overlay.BuildBanners(canvas);
        overlay.BuildConsentForm(canvas);
        overlay.BuildFullScreenAd(canvas);
        // Must come after the three build steps, since it touches parts from each of them. It also
        // hides whatever has nothing to show yet.
        overlay.Refresh();
    });
    // The ads and the consent service do not belong to a scene, so their screens have to outlast a
    // scene change as well.
    root.KeepAcrossScenes();
    return root.Get<LocalOverlay>();
}

void LocalOverlay::BuildBanners(Object& canvas) {
    // Kept as a panel rather than an object, because Refresh changes its box; the rectangle has
    // one size and is only switched on and off.
    m_banner = AddSheet(canvas, "AdBanner", At(kBottom, {}, kAdaptiveBanner), 8);
    AddText(*m_banner, "Title", Stretch(6), kTitle, 24, kFaint);
    m_banner->Self().Add<Button>().onClick.Listen(*this, [this] { m_ads.Click(AdFormat::Banner); });

    m_rectangle = AddSheet(canvas, "AdRectangle", At(kTopLeft, {}, kRectangle), 8).Self();
    m_rectangle->Add<Button>().onClick.Listen(*this, [this] { m_ads.Click(AdFormat::MediumRectangle); });
    AddPlainIcon(*m_rectangle, At(kCenter, {0, 28}, {96, 96}), "image", kEdge);
    AddText(*m_rectangle, "Title", Across(kCenter, -48, 40, 12), kTitle, 26, kFaint);
}

void LocalOverlay::BuildFullScreenAd(Object& canvas) {
    m_fullScreen = AddCover(canvas, "AdFullScreen", kDark);
    Panel& sheet = AddSheet(*m_fullScreen, "AdCard", Sized({720, 440}), 20);
    sheet.Self().Add<Button>().onClick.Listen(*this, [this] {
        // A tap may arrive after the ad has closed but before Refresh has hidden the card, so the
        // format is read only while there is an ad.
        if (m_ads.FullScreen()) m_ads.Click(m_ads.FullScreen()->format);
    });
    AddPlainIcon(sheet, At(kTop, {0, -30}, {140, 140}), "ondemand_video", kEdge);
    AddText(sheet, "Title", Across(kCenter, 10, 70, 30), kTitle, 56);
    // Starts empty, as do the status and the fill of the bar; RefreshFullScreenAd sets them for
    // the ad at hand.
    m_formatName = AddText(sheet, "Format", Across(kCenter, -48, 36, 30), "", 26, kFaint);
    m_status = AddText(sheet, "Status", Across(kBottom, 74, 40, 30), "", 30, kAccent);
    Panel& track = AddPanel(sheet, "Track", Across(kBottom, 44, 16, 80), {.color = kEdge, .radius = kRound});
    m_progress = AddPanel(track, "Progress", Stretch(), {.color = kAccent, .radius = kRound});

    m_close = AddButton(*m_fullScreen, "AdClose", At(kTopRight, {-24, -24}, {170, 72}), "Close");
    m_close->m_key = input::Key::Escape;
    // Needs no check of its own: LocalAds ignores a Close when no ad is open or its first second
    // is not over.
    m_close->onClick.Listen(*this, [this] { m_ads.Close(); });
}

void LocalOverlay::BuildConsentForm(Object& canvas) {
    m_consentForm = AddCover(canvas, "ConsentForm", kDark.WithAlpha(0.7f));
    Panel& sheet = AddSheet(*m_consentForm, "Card", Sized({660, 440}), 20);
    AddPlainIcon(sheet, At(kTop, {0, -24}, {72, 72}), "verified_user", kAccent);
    AddText(sheet, "Title", Across(kTop, -100, 56, 30), "Your privacy", 44);
    AddText(sheet, "Question", Across(kTop, -164, 76, 40),
            "May ads be chosen using data from this device?\nYou can change your answer in the settings.", 26);
    AddText(sheet, "Note", Across(kTop, -254, 56, 40),
            "This form is a stand-in: the desktop game\nshows no real ads and sends nothing anywhere.", 20, kFaint);
    // Both buttons end in Answer, which returns at once if no form is waiting, so a second tap
    // before the form disappears changes nothing.
    AddButton(sheet, "ConsentRefuse", At(kBottom, {-140, 30}, {250, 72}), "Don't allow").onClick.Listen(*this, [this] {
        m_consent.Answer(false);
    });
    AddButton(sheet, "ConsentGrant", At(kBottom, {140, 30}, {250, 72}), "Allow").onClick.Listen(*this, [this] {
        m_consent.Answer(true);
    });
}

void LocalOverlay::Refresh() {
    // Points into an ad that the game owns and may drop, so it is used within this call and not
    // stored.
    const AdRequest* banner = m_ads.Visible(AdFormat::Banner);
    m_banner->Self().SetActive(banner);
    if (banner) {
        // Set on each refresh, as the banner now visible may differ in size from the one before:
        // 480 by 64 if adaptive, otherwise 320 by 50.
        m_banner->m_box =
            At(kBottom, {}, banner->bannerSize == BannerSize::Adaptive ? kAdaptiveBanner : kStandardBanner);
    }
    m_rectangle->SetActive(m_ads.Visible(AdFormat::MediumRectangle));
    m_consentForm->SetActive(m_consent.IsFormShowing());
    RefreshFullScreenAd();
}

void LocalOverlay::RefreshFullScreenAd() {
    const std::optional<LocalAds::Showing>& ad = m_ads.FullScreen();
    m_fullScreen->SetActive(ad.has_value());
    // The hidden parts keep their old texts, which are replaced before they can be seen again.
    if (!ad) return;

    const bool rewarded = ad->format == AdFormat::Rewarded;
    // The bar measures the wait that matters to the player: 3 seconds to the reward, or 1 second
    // until the ad can be closed. A rewarded ad at 1.5 seconds has it half full.
    const float length = rewarded ? LocalAds::kRewardSeconds : LocalAds::kCloseSeconds;
    m_formatName->SetText(rewarded                          ? "Rewarded video"
                          : ad->format == AdFormat::AppOpen ? "App-open ad"
                                                            : "Interstitial");
    m_progress->SetFill(ad->seconds / length);
    // A rewarded ad can be closed from 1 second on, 2 seconds before it earns, so the button
    // appears while the bar is still filling.
    m_close->Self().SetActive(ad->CanClose());
    // Grey while closing would still cost the reward.
    m_close->Get<Panel>().SetColor(rewarded && !ad->HasEarned() ? kFaint : kAccent);
    if (!rewarded) {
        m_status->SetText(ad->CanClose() ? "Close to go on" : "One moment...");
    } else {
        // Rounded up, so the countdown does not reach 0: after 0.4 seconds 2.6 remain and count as
        // 3, after 2.1 the remaining 0.9 counts as 1, and at 3 the other text takes over.
        m_status->SetText(ad->HasEarned() ? "Reward earned!" : Format("Reward in {}", std::ceil(length - ad->seconds)));
    }
}

}  // namespace kv
