#include "game/courses/tower.h"

#include "engine/character/character_actor.h"
#include "engine/physics/queries.h"
#include "game/ads/ads_adapter.h"
#include "game/courses/obstacles.h"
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
// A start stands on ground within a step of its spot, and looks this far across, this finely, for such ground.
constexpr float kStep = 1;
constexpr float kFurthestStart = 8;
constexpr float kStartGrain = 0.5f;
// How far the ground under the middle of a start may lie from where its feet are.
constexpr float kLevel = 0.05f;
// Room kept round a start from what kills or throws.
constexpr float kClearance = 0.2f;

bool Kills(const Object& what) { return what.HasTag(tags::kDeadZone) || what.HasTag(tags::kKillBlock); }
// Ground that keeps a player who stands on it: it kills nobody, and it does not break or fade away underfoot.
bool Holds(const Object& ground) { return !Kills(ground) && !GivesWay(ground); }
// What a player set down must keep clear of: what kills, and a trap that would go off under it and throw it.
bool Harms(const Object& what) { return Kills(what) || what.HasTag(tags::kTrap); }

}  // namespace

// The save is worked out, never written ahead and undone: the record, or while a drop counts, that drop.
void Tower_AIManager::Save() {
    const TowerSave now =
        m_drop ? TowerSave{.fell = true, .spot = m_drop->ground, .unreported = IsUnreported()} : m_settled;
    if (now != m_saved) Store(m_saved = now);
}

// An open popup has reported what opened it, and takes in a drop under it.
bool Tower_AIManager::IsUnreported() const { return m_drop && m_hcUI->State() == GameRunState::RUNNING; }

void Tower_AIManager::Settle(bool fell, Vec3 spot) {
    m_settled = {.fell = fell, .spot = spot};
    Save();
}

bool Tower_AIManager::IsFall(float height) const {
    return m_lastY - height > m_maxYDiff && m_currentCheckpointIndx > 0 &&
           height < m_checkpointList[m_currentCheckpointIndx]->Position().y;
}

void Tower_AIManager::OnFrame() {
    HC_AIManager::OnFrame();
    if (!m_isPlaced) return;
    FollowDrop();
    Save();
}

// From high up the drop lasts seconds, and a player who leaves before it lands must come back below, not on the
// checkpoint. A landing or a death ends it.
void Tower_AIManager::FollowDrop() {
    const kv::PlayerRespawn& player = *m_player;
    if (player.isDead || player.m_isRespawning || player.character->IsGrounded()) return;
    if (!IsFall(player.Position().y)) return m_drop.reset();
    const Vec3 across = Flat(player.Position());
    if (!m_drop) {
        m_drop = Drop{.from = m_currentCheckpointIndx, .ground = Bottom()};
    } else if (Distance(across, m_drop->lookedAt) < kSpotSlack) {
        // What is below changes only as the player moves across.
        return;
    }
    // Passing over what kills, it keeps the ground before; a drop that begins over it would lead to the bottom.
    if (const std::optional<Vec3> below = GroundBelow()) m_drop->ground = *below;
    m_drop->lookedAt = across;
}

// Where a player who leaves in the air comes back: the ground straight below it, found with the player's width, so
// that the edge of a ledge holds it as it would. Where the player will land is not known before it does: it steers,
// and the air brakes it; so this never puts it higher than it was. None where what is below kills.
std::optional<Vec3> Tower_AIManager::GroundBelow() const {
    const CharacterActor& body = *m_player->character;
    const auto ground =
        physics::CastSphere(body.BottomCenter(), body.Width() / 2, -kUp, kFurthestSpot, {.ignore = &m_player->Self()});
    if (!ground) return Bottom();
    if (Kills(ground->collider->Self())) return std::nullopt;
    return body.Position() - kUp * ground->distance;
}

Vec3 Tower_AIManager::Bottom() const { return m_checkpointList.front()->Position(); }

void Tower_AIManager::OnLanded() {
    const float y = m_player->Position().y;
    const bool fell = IsFall(y);
    m_lastY = y;
    m_drop.reset();
    if (!fell) return Save();
    m_lastFallY = y;
    // Where it landed. Until the next physics step the last ground is still the ledge it fell from, which would hand
    // a player who leaves in this frame the way back for nothing.
    m_player->m_lastGroundPosition = m_player->Position();
    // Landed on what kills, under the shield, it would come back there without it, and die.
    Settle(true, GroundBelow() ? m_player->Position() : Bottom());
    // This reports the fall, unless the popup is open for a loss already.
    ShowPopup();
}

void Tower_AIManager::TeleportPlayerToCheckpoint(int index) {
    // A skip in the air ends the drop, not the loss.
    if (IsUnreported()) TrackingEvent::LogFailMiniGame(m_mapId, 0, m_drop->from);
    m_drop.reset();
    HC_AIManager::TeleportPlayerToCheckpoint(index);
    m_lastY = m_player->Position().y;
    // The ground it stood on is behind it now, even if it has not yet landed here: after a death, the ground of the
    // death would hand a player who quits before landing the way back for nothing.
    m_player->m_lastGroundPosition.reset();
    // Put back where the progress is, by the way back or a skip, also while it lies dead: it comes back there.
    if (index == m_currentCheckpointIndx) return Settle(false, m_checkpointList[index]->Position());
    Save();
}

// A death costs the way back as a fall does: the player comes back at the bottom, which is also where whoever leaves
// now comes back next time, unless the way back is bought before it does. It is reported at once, as the player may
// leave before the popup opens.
void Tower_AIManager::OnPlayerDied(BaseRespawn& player) {
    m_drop.reset();
    Settle(true, Bottom());
    HC_AIManager::OnPlayerDied(player);
}

// Back at the bottom, with the popup that offers the way back, unless the way back was bought while the player lay
// dead: from the popup of an earlier fall, still open, or by a skip.
void Tower_AIManager::PlayerRespawn() {
    if (!m_settled.fell) return TeleportPlayerToCheckpoint(m_currentCheckpointIndx);
    TeleportPlayerToCheckpoint(0);
    m_hcUI->Get<Tower_UIManager>().ShowReportedLoss();
}

// Only being back at the progress kept settles a fall or a death. The bottom, or a checkpoint that does not count,
// leaves it standing, so that whoever leaves there comes back there and not on the checkpoint.
void Tower_AIManager::SetCurrentCheckpoint(CheckPoint& checkpoint) {
    const int index = GetCheckpointIndex(&checkpoint);
    const bool isNew = index != m_currentCheckpointIndx;
    // A winner who is slapped off the top stays a winner.
    if (isNew && (m_hcUI->State() == GameRunState::WIN || !Counts(checkpoint))) return;
    // A drop that ends on a checkpoint that counts is no fall.
    m_drop.reset();
    Settle(false, m_settled.spot);
    if (!isNew) return;
    TrackingEvent::LogCheckPoint(m_mapId, -1, index);
    AudioManager::Instance->PlayCheckpoint();
    SetSkinCP(index);
    m_currentCheckpointIndx = index;
    PlayCheckpointParticle(checkpoint);
    SetCurrentCheckpointData(index);
}

// A fallen player comes back where it stands. The last ground of one that lies dead or is coming back is where it
// died, which the death has cost it; that of one in a drop that counts is the ledge.
void Tower_AIManager::OnDeactivated() {
    const kv::PlayerRespawn& player = *m_player;
    if (!m_isPlaced || !m_settled.fell || m_drop || player.isDead || player.m_isRespawning) return;
    if (player.m_lastGroundPosition) Settle(true, *player.m_lastGroundPosition);
}

void Tower_AIManager::PlacePlayer() {
    m_settled = m_saved = Load();
    // Left in the air, the fall is reported now.
    if (std::exchange(m_settled.unreported, false) && m_settled.fell) {
        TrackingEvent::LogFailMiniGame(m_mapId, 0, m_currentCheckpointIndx);
    }
    const Object& checkpoint = m_checkpointList[m_currentCheckpointIndx]->Self();
    Vec3 spot = checkpoint.Position();
    if (m_currentCheckpointIndx == 0) {
        spot = m_ogSpawnPos;
    } else if (m_settled.fell) {
        // The loss stands until the player is back at the checkpoint: a start of its own would hand out the way back.
        spot = m_settled.spot = StartNear(m_settled.spot);
    }
    m_player->SetCharacterPosition(spot, -checkpoint.Up());
    ResetCamera();
    SetArrowPosition();
    m_hcUI->SetProgress(Progress());
    m_lastY = m_player->Position().y;
    m_player->m_fallEvent.Listen(*this, &Tower_AIManager::OnLanded);
    m_isPlaced = true;
    Save();
}

// The world changes: a switch opens a gate that kills or shows a bridge for a few seconds, and the player may have
// left on either. The spot is taken as it stands now.
Vec3 Tower_AIManager::StartNear(Vec3 spot) const {
    const Vec3 checkpoint = m_checkpointList[m_currentCheckpointIndx]->Position();
    if (!(spot.y > kLowestSpot && Distance(spot, checkpoint) < kFurthestSpot)) return m_ogSpawnPos;
    for (float reach = 0; reach <= kFurthestStart; reach += kStartGrain) {
        const int ways = reach > 0 ? int(std::ceil(2 * glm::pi<float>() * reach / kStartGrain)) : 1;
        for (int way = 0; way < ways; ++way) {
            const float angle = 2 * glm::pi<float>() * float(way) / float(ways);
            const Vec3 near = spot + Vec3{std::cos(angle), 0, std::sin(angle)} * reach;
            if (const std::optional<Vec3> feet = StandingAt(near)) return *feet;
        }
    }
    return m_ogSpawnPos;
}

std::optional<Vec3> Tower_AIManager::StandingAt(Vec3 spot) const {
    const CharacterActor& body = *m_player->character;
    const float radius = body.Width() / 2;
    const Object* self = &m_player->Self();
    const auto ground = physics::CastSphere(spot + kUp * (kStep + radius), radius, -kUp, 2 * kStep, {.ignore = self});
    if (!ground || !Holds(ground->collider->Self())) return std::nullopt;
    const Vec3 feet = spot + kUp * (kStep - ground->distance);
    // The ground under the middle of the body, and not only under its rim: set down over an edge, it slides off.
    const auto under = physics::CastRay(spot + kUp * kStep, -kUp, 2 * kStep, {.ignore = self});
    if (!under || !Holds(under->collider->Self()) || std::abs(under->point.y - feet.y) > kLevel) return std::nullopt;
    // A little slimmer and higher than the body, so that the ground and a wall beside it leave room.
    const float slim = radius * 0.9f;
    const auto around = physics::OverlapCapsule(feet + kUp * (slim + 0.1f), feet + kUp * (body.Height() - slim), slim,
                                                {.layers = LayerSet::All(), .triggers = true, .ignore = self});
    for (const Ref<Collider>& what : around) {
        if (!what->IsTrigger() && !what->Character()) return std::nullopt;
    }
    // What kills or throws must be out of reach of the whole body, which sets a trap off with its full width, and of
    // a little more, as the body settles.
    const float wide = radius + kClearance;
    const auto near = physics::OverlapCapsule(feet + kUp * wide, feet + kUp * (body.Height() - wide), wide,
                                              {.layers = LayerSet::All(), .triggers = true, .ignore = self});
    if (std::ranges::any_of(near, [](const Ref<Collider>& what) { return Harms(what->Self()); })) return std::nullopt;
    return feet;
}

void Tower_AIManager::ShowPopup() { m_hcUI->SetGameEndState(GameRunState::LOSE, 0, m_currentCheckpointIndx); }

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
