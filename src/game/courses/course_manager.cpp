/*
 * Runs a course in which progress is an index into the list of checkpoints. Reaching or skipping
 * to a checkpoint updates that index first and then calls the virtual SetCurrentCheckpointData, to
 * which each level adds its part: the base stores progress and moves the respawn point, the next
 * adds the skin meter or an ad break, and the last detects the win. Deaths arrive as events and
 * put the player back at the current index, or a bot near it. The list must be filled before
 * LastIndex is used.
 */
#include "game/courses/course_manager.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "game/ads/ads_adapter.h"
#include "game/characters/camera_setters.h"
#include "game/characters/player_data_setter.h"
#include "game/courses/course_hud.h"
#include "game/courses/skin_zone.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/particle_manager.h"
#include "game/foundation/text_parsing.h"
#include "game/startup/game_manager.h"
#include "game/startup/rate_prompt.h"
#include "game/startup/tracking_event.h"

namespace kv {
namespace {

/// The world runs on behind the win menu, where the winner can still be knocked about or off.
bool IsWon() {
    const auto screen = BaseUIManager::Instance.As<GenericUIManager>();
    return screen && screen->State() == GameRunState::WIN;
}

}  // namespace

void Generic_AIManager::OnCreate() {
    m_mapId = GameManager::MiniGameIndex();
    AttempGetUserCP();
    // A stored finish starts the course over: with ten checkpoints, 8 resumes there and 9 becomes
    // 0. The qualified call keeps the derived overrides out, so no ad, skin popup or win comes up
    // during creation.
    if (m_currentCheckpointIndx < 0 || m_currentCheckpointIndx >= LastIndex()) {
        m_currentCheckpointIndx = 0;
        Generic_AIManager::SetCurrentCheckpointData(0);
    }
    WireCourse();
}

void Generic_AIManager::AttempGetUserCP() {
    m_currentCheckpointIndx = PrefData::UserGetCheckPoint(m_mapId);
    if (m_checkpointList.empty()) GetCheckpointsRuntime();
}

void Generic_AIManager::GetCheckpointsRuntime() {
    // An index is a place in this list, so the order in which FindAll returns the checkpoints
    // becomes the order of the course.
    std::ranges::copy(m_mapTransform->FindAll<CheckPoint>(), std::back_inserter(m_checkpointList));
}

void Generic_AIManager::WireCourse() {
    for (const Ref<CheckPoint>& checkpoint : m_checkpointList) {
        checkpoint->m_checkpointReachedEvent.Listen(*this, &Generic_AIManager::SetCurrentCheckpoint);
    }
    for (const Ref<AIRespawn>& bot : m_aiList) bot->m_deathEvent = {*this, &Generic_AIManager::OnAIKilled};
    m_player->m_characterDeathEvent.Listen(*this, &Generic_AIManager::OnPlayerDied);
    m_player->m_playerRespawnEvent.Listen(*this, &Generic_AIManager::OnPlayerRespawn);
}

void Generic_AIManager::OnStart() {
    SetArrowPosition();
    Start(SpawnBots());
    AudioManager::Instance->SetPlayer(m_player->Self());
}

void Generic_AIManager::OnFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    for (const Ref<SkinZone>& pad : m_skinPads.m_skinZones) pad->OnUpdate(camera->Self());
}

void Generic_AIManager::ReportStart() {
    const bool isReplay = PrefData::UserGetMapCompleted(m_mapId);
    if (isReplay) PrefData::UserSetMapCompleted(m_mapId, false);
    TrackingEvent::LogStartMiniGame(m_mapId, isReplay);
}

int Generic_AIManager::GetCheckpointIndex(const CheckPoint* checkpoint) const {
    const auto found = std::find(m_checkpointList.begin(), m_checkpointList.end(), checkpoint);
    return found == m_checkpointList.end() ? -1 : int(found - m_checkpointList.begin());
}

void Generic_AIManager::SetArrowPosition() {
    if (m_currentCheckpointIndx >= LastIndex()) return m_arrow->SetActive(false);
    const Object& next = m_checkpointList[m_currentCheckpointIndx + 1]->Self();
    m_arrow->SetPose(next.Position() + next.Forward() * 4.0f, next.Rotation());
}

void Generic_AIManager::ResetCamera() {
    if (m_inputSetter) m_inputSetter->ResetAngle();
}

void Generic_AIManager::InitSkinCP() { m_skinPads.InitSkinCP(m_checkpointList, m_currentCheckpointIndx); }

void Generic_AIManager::SetSkinCP(int index) {
    if (m_enableSkin) m_skinPads.SetSkinCP(m_checkpointList, index);
}

void Generic_AIManager::PlayCheckpointParticle(const CheckPoint& checkpoint) {
    ParticleManager& particles = *ParticleManager::Instance;
    const Object& place = m_playParticleAtPlayer ? m_player->Self() : checkpoint.Self();
    particles.PlayParticleAtPosition(place.Position(), particles.m_checkpointParticle,
                                     m_playParticleAtPlayer ? place.Up() : place.Forward());
}

void Generic_AIManager::SetCurrentCheckpoint(CheckPoint& checkpoint) {
    const int index = GetCheckpointIndex(&checkpoint);
    // Stepping off the current one and back on is no progress, and earns nothing.
    if (IsWon() || index == m_currentCheckpointIndx) return;
    SetSkinCP(index);
    AudioManager::Instance->PlayCheckpoint();
    if (index < LastIndex()) TrackingEvent::LogCheckPoint(m_mapId, -1, index);
    PlayCheckpointParticle(checkpoint);
    // SetArrowPosition and Progress read this member and not the argument, so it has to change
    // before the call below.
    m_currentCheckpointIndx = index;
    SetCurrentCheckpointData(index);
}

void Generic_AIManager::SetCurrentCheckpointData(int index) {
    PrefData::UserSetCheckPoint(m_mapId, index);
    m_player->SetCheckPoint(*m_checkpointList[index]);
    SetArrowPosition();
}

void Generic_AIManager::TeleportPlayerToCheckpoint(int index) {
    const CheckPoint& checkpoint = *m_checkpointList[index];
    const Object& place = checkpoint.Self();
    m_player->BaseRespawn::SetCheckPoint(checkpoint);
    // The forward axis lifts the player 0.3 off the ground, and since the up axis points back
    // along the course, its negative faces the player onward.
    m_player->SetCharacterPosition(place.Position() + place.Forward() * 0.3f, -place.Up());
    ResetCamera();
}

void Generic_AIManager::OnPlayerDied(BaseRespawn&) {
    if (!IsWon()) TrackingEvent::LogFailMiniGame(m_mapId, 0, m_currentCheckpointIndx);
    m_player->RespawnCharacter();
}

void Generic_AIManager::OnPlayerRespawn() {
    PlayerRespawn();
    if (!IsWon()) AdsAdapter::Instance->ShowInterstitialAdsBreak(AdPlacement::inter_respawn_player);
}

void Generic_AIManager::SkipCheckpoint() {
    if (m_currentCheckpointIndx >= LastIndex()) return;
    AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_buy_skip_cp, {*this, &Generic_AIManager::GrantSkip});
}

void Generic_AIManager::GrantSkip() {
    // The player may have run over the finish in the moment before the ad began.
    if (m_currentCheckpointIndx >= LastIndex()) return;
    TrackingEvent::LogAnalytics(Format("rw_game_{0}_skip_cp_{1}", m_mapId, m_currentCheckpointIndx));
    const int index = ++m_currentCheckpointIndx;
    if (index < LastIndex()) TrackingEvent::LogCheckPoint(m_mapId, -1, index);
    SetCurrentCheckpointData(index);
    SetSkinCP(index);
    // The index is already current, so touching this checkpoint's trigger on arrival is ignored by
    // SetCurrentCheckpoint.
    TeleportPlayerToCheckpoint(index);
}

void Generic_AIManager::SCP(std::string_view number) {
    const std::optional<int> wanted = ParseInt(number);
    if (!wanted) return;
    // With ten checkpoints, 42 ends at 9 and -3 at 0. Only the base step follows, so even the last
    // one brings no win.
    m_currentCheckpointIndx = std::clamp(*wanted, 0, LastIndex());
    Generic_AIManager::SetCurrentCheckpointData(m_currentCheckpointIndx);
    m_player->character->Teleport(m_player->latestCheckPoint + kUp * 3.0f);
}

void Generic_AIManager::TeleportCheat(int index) {
    if (index < 0 || index >= LastIndex()) return;
    m_currentCheckpointIndx = index;
    SetCurrentCheckpointData(index);
    SetSkinCP(index);
    TeleportPlayerToCheckpoint(index);
}

Routine Generic_AIManager::SpawnBots() {
    for (size_t i = 0; i < m_aiList.size(); ++i) {
        AIRespawn& bot = *m_aiList[i];
        PlaceBot(bot);
        const Object& place = bot.m_currentCheckpoint->Self();
        bot.SetCharacterPosition(place.Position() + place.Forward() * 0.2f, -place.Up());
        bot.Self().SetActive(true);
        // The upper bound is exclusive, so bots follow one another after 1 or 2 seconds, each
        // placed by the player's progress at that time.
        co_await Seconds(float(Random().Int(1, 3)));
    }
}

void Generic_AIManager::OnAIKilled(AIRespawn& bot) {
    PlaceBot(bot);
    bot.Respawn();
}

// A bot keeps its checkpoint when that is level with the player's or at most two ahead: with the
// player at 4, that is 4, 5 or 6, while 3, 7 or none draws a new one. The finish is not handed
// out: of ten checkpoints, a bot kept at 9 goes to 8.
void Generic_AIManager::PlaceBot(AIRespawn& bot) {
    const int own = GetCheckpointIndex(bot.m_currentCheckpoint.Get());
    const int lead = own - m_currentCheckpointIndx;
    const bool keeps = own >= 0 && lead >= 0 && lead <= 2;
    SendBotTo(bot, keeps ? *m_checkpointList[std::min(own, LastIndex() - 1)] : RandomCheckpointNearPlayer());
}

CheckPoint& Generic_AIManager::RandomCheckpointNearPlayer() const {
    // With the default bounds this draws -1, 0 or 1, so a player at 4 gives 3, 4 or 5. The clamp
    // keeps the result off the finish and above -1.
    const int drawn = m_currentCheckpointIndx + Random().Int(-m_minBehind, m_minAhead);
    return *m_checkpointList[std::clamp(drawn, 0, LastIndex() - 1)];
}

void Generic_AIManager::SendBotTo(AIRespawn& bot, CheckPoint& checkpoint) {
    bot.ForceSetCP(&checkpoint);
    // ForceSetCP returns early for a bot that already has this checkpoint, so the respawn point is
    // set here in either case.
    bot.SetCheckPoint(checkpoint);
}

void HC_AIManager::OnCreate() {
    Generic_AIManager::OnCreate();
    skin_popup_on_off = PrefData::on_off_checkpoint_popup.Get();
}

void HC_AIManager::OnStart() {
    Generic_AIManager::OnStart();
    WatchSkins();
}

void HC_AIManager::WatchSkins() {
    PlayerDataSetter& skins = *PlayerDataSetter::Instance;
    skins.m_onLockedSkinFound.Listen(*this, &HC_AIManager::OnSkinFound);
    skins.m_onSkinUnlocked.Listen(*this, [this](int skinId) { m_skinPads.Forget(skinId); });
    skins.FindLockedSkin();
}

void HC_AIManager::OnSkinFound(int skinId) {
    m_hcUI->SwapSkin(DataController::Instance->shopData.shopItemData[skinId].m_shopIcon);
}

void HC_AIManager::SetCurrentCheckpointData(int index) {
    Generic_AIManager::SetCurrentCheckpointData(index);
    if (index < LastIndex() && skin_popup_on_off && !PlayerDataSetter::Instance->OutOfSkin()) return AdvanceSkinMeter();
    AdsAdapter::Instance->ShowInterstitialAdsBreak(AdPlacement::inter_ad_break);
    RERozu::ShowRate();
}

// Each call adds 15, so the meter reads 15 to 90 over the first six and is capped at 100 on the
// seventh. The full meter stays until the next call, which empties it, looks for another skin and
// goes on to 15, or shows no popup when none is left. Only skin 1 is given for a full meter; for
// others the buttons stay as they are.
void HC_AIManager::AdvanceSkinMeter() {
    constexpr int kStep = 15;
    constexpr int kEarnableSkin = 1;
    PlayerDataSetter& skins = *PlayerDataSetter::Instance;
    if (m_percentage >= 100) {
        m_percentage = 0;
        m_hcUI->SetUnlockState(false);
        if (skins.FindLockedSkin() < 0) return;
    }
    m_percentage = std::min(m_percentage + kStep, 100);
    if (m_percentage == 100 && skins.CurrentPopupSkin() == kEarnableSkin) {
        skins.SetCurrentPopupSkinUnlocked();
        m_hcUI->SetUnlockState(true);
    }
    m_hcUI->ShowSkinPopup(float(m_percentage) * 0.01f);
}

void PlainCourse_AIManager::OnStart() {
    PlayerRespawn();
    HC_AIManager::OnStart();
    InitSkinCP();
    m_hcUI->SetProgress(Progress());
    m_player->Self().SetActive(true);
    ReportStart();
}

void PlainCourse_AIManager::SetCurrentCheckpointData(int index) {
    HC_AIManager::SetCurrentCheckpointData(index);
    m_failCount = 0;
    m_hcUI->SetProgress(Progress());
    if (index < LastIndex()) return;
    // Once the screen reports WIN, later deaths are not logged as failures and bring no ad break.
    // The stored index is now the last one, which OnCreate turns into 0 on the next visit.
    m_hcUI->SetGameEndState(GameRunState::WIN, 0, 0);
    PrefData::UserSetMapCompleted(m_mapId, true);
}

void PlainCourse_AIManager::OnPlayerRespawn() {
    // With a limit of 3, the first two failures at a checkpoint take the usual way with its ad
    // break; the third resets the count and shows the skip popup instead. After a win the count no
    // longer moves.
    if (IsWon() || ++m_failCount < m_failCountLimit) return HC_AIManager::OnPlayerRespawn();
    m_failCount = 0;
    PlayerRespawn();
    m_hcUI->Get<PlainCourse_UIManager>().ShowSkipPopup();
}

}  // namespace kv
