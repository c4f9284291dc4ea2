#include "game/courses/tower.h"

#include "engine/character/character_actor.h"
#include "engine/physics/queries.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/tags.h"
#include "game/startup/tracking_event.h"

namespace kv {
namespace {

constexpr int kPopupSeconds = 10;
// A saved spot this low stands for none, and one this far from the checkpoint is damaged.
constexpr float kLowestSpot = -10;
constexpr float kFurthestSpot = 300;
// How far a falling player may steer across before the spot saved below it follows.
constexpr float kSpotSlack = 1;

}  // namespace

void Tower_AIManager::PlacePlayer() {
    const Object& checkpoint = m_checkpointList[m_currentCheckpointIndx]->Self();
    Vec3 spot = checkpoint.Position();
    if (m_currentCheckpointIndx == 0) {
        spot = m_ogSpawnPos;
    } else if (HasFallen()) {
        // The fall stands until the player is back at the checkpoint: a start of its own would hand out the way back.
        const bool isSaved = SavedSpot().y > kLowestSpot && Distance(SavedSpot(), spot) < kFurthestSpot;
        spot = isSaved ? SavedSpot() : m_player->Position();
    }
    m_player->SetCharacterPosition(spot, -checkpoint.Up());
    ResetCamera();
    SetArrowPosition();
    m_hcUI->SetProgress(Progress());
    m_lastY = m_player->Position().y;
    m_player->m_fallEvent.Listen(*this, &Tower_AIManager::ResetHeight);
}

bool Tower_AIManager::IsFall(float height) const {
    return m_lastY - height > m_maxYDiff && m_currentCheckpointIndx > 0 &&
           height < m_checkpointList[m_currentCheckpointIndx]->Position().y;
}

void Tower_AIManager::ResetHeight() {
    const float y = m_player->Position().y;
    const bool fell = IsFall(y);
    m_lastY = y;
    // Lifted out of the drop, by the jetpack, a rope or a slap, the player has not fallen after all.
    if (!fell) return UndoDrop();
    m_beforeDrop.reset();
    m_lastFallY = y;
    SetFallen(true);
    // Where it landed. Until the next physics step the last ground is still the ledge it fell from, which would hand
    // a player who leaves in this frame the way back for nothing.
    m_player->m_lastGroundPosition = m_player->Position();
    // Landed on what kills, under the shield, it would come back there without it, and die.
    SaveSpot(GroundBelow() ? m_player->Position() : m_checkpointList.front()->Position());
    if (std::exchange(m_dropReported, false)) return m_hcUI->Get<Tower_UIManager>().ShowReportedLoss();
    ShowPopup();
}

void Tower_AIManager::OnFrame() {
    HC_AIManager::OnFrame();
    WatchDrop();
}

// From high up the drop lasts seconds, and a player who leaves before it lands would otherwise come back on the
// checkpoint. So the fall counts as soon as it is sure, and is reported then; the landing shows the popup.
void Tower_AIManager::WatchDrop() {
    const kv::PlayerRespawn& player = *m_player;
    if (player.isDead || player.m_isRespawning || player.character->IsGrounded()) return;
    // Flown back up, by the jetpack, the player may yet land where it counts for nothing.
    if (!IsFall(player.Position().y)) return UndoDrop();
    const Vec3 across = Flat(player.Position());
    if (!m_beforeDrop) {
        m_beforeDrop = SavedFall{.fallen = HasFallen(), .spot = SavedSpot()};
        SetFallen(true);
        // Landing on what kills leads to the bottom.
        SaveSpot(GroundBelow().value_or(m_checkpointList.front()->Position()));
        m_lookedBelowAt = across;
    } else if (Distance(across, m_lookedBelowAt) >= kSpotSlack) {
        // What is below changes only as the player moves across. Passing over what kills, it keeps the ground before.
        if (const std::optional<Vec3> below = GroundBelow()) SaveSpot(*below);
        m_lookedBelowAt = across;
    }
    // An open popup has reported what opened it; a drop begun under it is reported once it closes.
    if (!m_dropReported && m_hcUI->State() == GameRunState::RUNNING) {
        m_dropReported = true;
        TrackingEvent::LogFailMiniGame(m_mapId, 0, m_currentCheckpointIndx);
    }
}

// Where a player who leaves in the air comes back: the ground straight below it, found with the player's width, so
// that the edge of a ledge holds it as it would. Where the player will land is not known before it does: it steers,
// and the air brakes it; so this never puts it higher than it was. None where what is below kills.
std::optional<Vec3> Tower_AIManager::GroundBelow() const {
    const CharacterActor& body = *m_player->character;
    const auto ground =
        physics::CastSphere(body.BottomCenter(), body.Width() / 2, -kUp, kFurthestSpot, {.ignore = &m_player->Self()});
    if (!ground) return m_checkpointList.front()->Position();
    const Object& what = ground->collider->Self();
    if (what.HasTag(tags::kDeadZone) || what.HasTag(tags::kKillBlock)) return std::nullopt;
    return body.Position() - kUp * ground->distance;
}

void Tower_AIManager::UndoDrop() {
    m_dropReported = false;
    if (!m_beforeDrop) return;
    SetFallen(m_beforeDrop->fallen);
    SaveSpot(m_beforeDrop->spot);
    m_beforeDrop.reset();
}

void Tower_AIManager::SaveLastGround() {
    // The last ground of a player who has not yet come back is where it died, which the death has cost it. That of a
    // player in a drop that is sure to count is the ledge, and the ground below it is saved already.
    if (m_player->isDead || m_player->m_isRespawning || m_beforeDrop) return;
    if (m_player->m_lastGroundPosition) SaveSpot(*m_player->m_lastGroundPosition);
}

void Tower_AIManager::ShowPopup() { m_hcUI->SetGameEndState(GameRunState::LOSE, 0, m_currentCheckpointIndx); }

void Tower_AIManager::TeleportPlayerToCheckpoint(int index) {
    UndoDrop();
    HC_AIManager::TeleportPlayerToCheckpoint(index);
    m_lastY = m_player->Position().y;
    // The ground it stood on is behind it now, even if it has not yet landed here: after a death, the ground of the
    // death would hand a player who quits before landing the way back for nothing.
    m_player->m_lastGroundPosition.reset();
    // Put back where the progress is, by the way back or a skip: a kill before it lands must not take that away.
    if (index != m_currentCheckpointIndx) return;
    Settle();
    // Bought while it lies dead, the way back is where it comes back to.
    if (m_player->isDead) m_wayBackBought = true;
}

void Tower_AIManager::Settle() {
    SetFallen(false);
    SaveSpot(m_checkpointList[m_currentCheckpointIndx]->Position());
}

// A death costs the way back as a fall does: the player comes back at the bottom, which is also where whoever leaves
// now comes back next time, unless the way back is bought. It is reported at once, as the player may leave before
// the popup opens.
void Tower_AIManager::OnPlayerDied(BaseRespawn& player) {
    m_wayBackBought = false;
    m_beforeDrop.reset();
    SendToBottom();
    // A death that ends a drop already reported is the same loss.
    if (std::exchange(m_dropReported, false)) return m_player->RespawnCharacter();
    HC_AIManager::OnPlayerDied(player);
}

// Back at the bottom, with the popup that offers the way back, unless the player bought it while it lay dead: from the
// popup of an earlier fall, still open, or by a skip.
void Tower_AIManager::PlayerRespawn() {
    if (std::exchange(m_wayBackBought, false)) return TeleportPlayerToCheckpoint(m_currentCheckpointIndx);
    TeleportPlayerToCheckpoint(0);
    if (m_currentCheckpointIndx > 0) SendToBottom();
    m_hcUI->Get<Tower_UIManager>().ShowReportedLoss();
}

void Tower_AIManager::SendToBottom() {
    SetFallen(true);
    SaveSpot(m_checkpointList.front()->Position());
}

// Only being back at the progress kept settles a fall or a death. The bottom, or a checkpoint that does not count,
// leaves the fall standing, so that whoever leaves there comes back there and not on the checkpoint.
void Tower_AIManager::SetCurrentCheckpoint(CheckPoint& checkpoint) {
    const int index = GetCheckpointIndex(&checkpoint);
    const bool isNew = index != m_currentCheckpointIndx;
    // A winner who is slapped off the top stays a winner.
    if (isNew && (m_hcUI->State() == GameRunState::WIN || !Counts(checkpoint))) return;
    // A drop that ends on a checkpoint that counts is no fall.
    UndoDrop();
    SetFallen(false);
    if (!isNew) return;
    TrackingEvent::LogCheckPoint(m_mapId, -1, index);
    AudioManager::Instance->PlayCheckpoint();
    SetSkinCP(index);
    m_currentCheckpointIndx = index;
    PlayCheckpointParticle(checkpoint);
    SetCurrentCheckpointData(index);
}

void Tower_AIManager::SetCurrentCheckpointData(int index) {
    HC_AIManager::SetCurrentCheckpointData(index);
    m_hcUI->SetProgress(Progress());
    if (index < LastIndex()) return;
    // A skip may be granted after a fall has opened the popup, which would refuse the only win there is to be had.
    if (m_hcUI->State() == GameRunState::LOSE) m_hcUI->SetGameEndState(GameRunState::RUNNING, -1, -1);
    m_hcUI->SetGameEndState(GameRunState::WIN, -1, -1);
}

void Tower_UIManager::OnStart() {
    HC_UIManager::OnStart();
    m_returnBtn->onClick.Listen(*this, &Tower_UIManager::ReturnToCP);
    m_closeBtn->onClick.Listen(*this, &Tower_UIManager::ClosePopup);
    if (m_btnSkip) m_btnSkip->onClick.Listen(*m_hcAI, &HC_AIManager::SkipCheckpoint);
}

void Tower_UIManager::SetGameEndState(GameRunState state, int level, int cp) {
    HC_UIManager::SetGameEndState(state, level, cp);
    RestartCountDown();
}

// A popup that is open already stays open, and counts down again.
void Tower_UIManager::ShowReportedLoss() {
    ShowEndState(GameRunState::LOSE);
    RestartCountDown();
}

void Tower_UIManager::RestartCountDown() {
    m_timerCoroutine.Stop();
    m_timerTween.Kill();
    if (State() != GameRunState::LOSE) return;
    m_fillImageTimer->SetFill(1);
    m_timerTween = tween::FillTo(*m_fillImageTimer, 0, kPopupSeconds).SetEase(Ease::Linear);
    m_timerCoroutine = Start(CountDown());
}

Routine Tower_UIManager::CountDown() {
    for (int left = kPopupSeconds; left > 0; --left) {
        m_timerText->SetText(std::to_string(left));
        co_await Seconds(1);
    }
    ClosePopup();
}

void Tower_UIManager::ClosePopup() {
    AdsAdapter::Instance->ShowInterstitial(AdPlacement::inter_no_thank);
    SetGameEndState(GameRunState::RUNNING, -1, -1);
}

void Tower_UIManager::ReturnToCP() {
    AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_return_cp, {*this, &Tower_UIManager::GrantReturn});
}

void Tower_UIManager::GrantReturn() {
    m_hcAI->Get<Tower_AIManager>().ReturnPlayerToLastestCP();
    SetGameEndState(GameRunState::RUNNING, -1, -1);
}

}  // namespace kv
