#pragma once

#include "engine/core/component.h"

namespace kv {

namespace ui {
class Button;
class Label;
class Panel;
}  // namespace ui

class LocalAds;
class LocalConsent;

/// What a phone's services would put over the game: the ad placeholders and the consent form. They are plain and grey
/// on purpose, so that nobody takes them for part of the game.
class LocalOverlay : public Component {
public:
    /// Builds it, hidden, in the running engine for the rest of the run.
    static LocalOverlay& Create(LocalAds& ads, LocalConsent& consent);

    LocalOverlay(LocalAds& ads, LocalConsent& consent) : m_ads(ads), m_consent(consent) {}

    /// Not a hook, since it must go on while the game is suspended.
    void Refresh();

private:
    void BuildBanners(Object& canvas);
    void BuildFullScreenAd(Object& canvas);
    void BuildConsentForm(Object& canvas);
    void RefreshFullScreenAd();

    LocalAds& m_ads;
    LocalConsent& m_consent;
    Ref<ui::Panel> m_banner, m_progress;
    Ref<Object> m_rectangle, m_fullScreen, m_consentForm;
    Ref<ui::Label> m_formatName, m_status;
    Ref<ui::Button> m_close;
};

}  // namespace kv
