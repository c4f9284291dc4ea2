/*
 * Shows a skin on a pad and hands it to the player who stands there. Entering starts a half-second
 * ring, and leaving or deactivating the pad cancels it. A full ring puts on an owned skin, or
 * offers an ad that leads to Unlock. When the ad icon setting is off, the display is hidden and
 * entering acts at once.
 */
#include "game/courses/skin_zone.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/render/flat_views.h"
#include "game/ads/ads_adapter.h"
#include "game/characters/player_data_setter.h"
#include "game/foundation/ad_unlocks.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/tags.h"
#include "game/startup/tracking_event.h"

namespace kv {

void SkinZone::OnCreate() {
    m_hasAdIcon = AdsAdapter::Instance->onOffIconAdsCheckpointSkin;
    if (!m_hasAdIcon) m_container->SetActive(false);
}

void SkinZone::OnDeactivated() {
    CharacterDetector::OnDeactivated();
    // A pad switched off with its ring half full must not go on to OnFilled.
    m_tween.Kill();
}

void SkinZone::AssignSkin(int skinId) {
    m_skinData = skinId;
    const ShopData& skin = DataController::Instance->shopData.shopItemData.at(skinId);
    if (m_hasAdIcon) m_adIcon->SetActive(!DataController::IsSkinOwned(skinId));
    PlayerDataSetter::AssignModel(m_skinnedMesh, skin);
    PlayerDataSetter::AssignWings(m_wings, skin);
    SetWingsParticle(skin.m_wings.has_value());
}

void SkinZone::SetWingsParticle(bool hasWings) {
    // Nothing changes while the kind of skin stays the same, so the effect picked earlier keeps
    // playing. The flag begins as false, so a first skin without wings leaves the effects as they
    // were set up.
    if (std::exchange(m_hasWings, hasWings) == hasWings) return;
    for (const auto* effects : {&m_normalParticle, &m_wingParticle}) {
        for (const Ref<Object>& effect : *effects) effect->SetActive(false);
    }
    auto& wanted = hasWings ? m_wingParticle : m_normalParticle;
    if (!wanted.empty()) Random().Pick(wanted)->SetActive(true);
}

// It stays upright on its pad, even on a wall.
void SkinZone::OnUpdate(const Object& camera) {
    if (!m_container->IsActive()) return;
    const Vec3 up = Self().Up();
    // Flattening the direction to the camera onto the pad's plane leaves only a turn about the
    // pad's own up axis.
    m_container->SetRotation(LookRotation(ProjectOnPlane(camera.Position() - m_container->Position(), up), up));
}

void SkinZone::FillProcess(float share) {
    // The gap is in degrees: a share of 0.25 leaves 270 open.
    if (m_hasAdIcon) missionFill->m_gap = 360 - share * 360;
}

void SkinZone::ProcessEnterAction(CharacterActor& actor) {
    CharacterDetector::ProcessEnterAction(actor);
    // The flag is shared by all pads, so a second pad entered while it is set does nothing. The
    // tag is tested first, so that a bot never sets it.
    if (!actor.HasTag(tags::kPlayer) || std::exchange(PlayerDataSetter::Instance->m_isStandingOnSkin, true)) return;
    if (!m_hasAdIcon) return OnFilled();
    m_tween = tween::Value(*this, 0, 1, 0.5f, [this](float share) { FillProcess(share); });
    m_tween.OnComplete(*this, &SkinZone::OnFilled);
}

void SkinZone::ProcessExitAction(CharacterActor& actor) {
    CharacterDetector::ProcessExitAction(actor);
    if (!actor.HasTag(tags::kPlayer)) return;
    PlayerDataSetter::Instance->m_isStandingOnSkin = false;
    FillProcess(0);
    // Without this, the ring would complete after the player had left.
    m_tween.Kill();
}

void SkinZone::OnFilled() {
    FillProcess(0);
    if (DataController::IsSkinOwned(m_skinData)) {
        DataController::UserCurSkin.Set(m_skinData);
        PlayerDataSetter::Instance->AssignPlayerSkin(m_skinData);
        return;
    }
    // The pad may show another skin by the time the ad is over.
    AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_buy_skin_in_map,
                                            {*this, [this, skinId = m_skinData] { Unlock(skinId); }});
}

void SkinZone::Unlock(int skinId) {
    TrackingEvent::LogAnalytics(Format("rw_buy_in_map_skin_{0}", skinId));
    onSkinPadUnlocked();
    DataController::Instance->m_skinAds.AutoFillSkin(skinId);
    // The icon belongs to whatever the pad shows now, which may be a different skin that is still
    // locked.
    if (skinId == m_skinData) m_adIcon->SetActive(false);
}

}  // namespace kv
