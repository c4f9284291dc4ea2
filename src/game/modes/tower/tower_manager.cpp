/*
 * Runs the tower: starting play, bringing in bots, following the player's progress and saving
 * falls, with a screen that sells dynamite. Creation claims the instance and enrols everyone for
 * slaps, but the game itself waits for StartGame. From then on the current checkpoint decides
 * where bots appear and how keenly they slap. Progress and fall data are stored by map id.
 */
#include "game/modes/tower/tower_manager.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/physics/queries.h"
#include "game/ads/ads_adapter.h"
#include "game/bots/follow_waypoints.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/pref_data.h"
#include "game/modes/tower/mine.h"
#include "game/slap/glove_shelf.h"
#include "game/slap/slap_action.h"
#include "game/slap/slap_roster.h"
#include "game/startup/tracking_event.h"

namespace kv {
namespace {

constexpr int kGameIdWithFanfare = 3;
/// Up to this checkpoint the bots start from the ground.
constexpr int kLastLowCheckpoint = 3;

}  // namespace

void Kelvaro_AIManager::OnCreate() {
    // A component that fails to claim the instance stops here, before it can enrol its bots and
    // player a second time.
    if (!ClaimInstance(m_instance)) return;
    Tower_AIManager::OnCreate();
    SlapRoster::Enrol(*this, m_aiList, m_player);
}

void Kelvaro_AIManager::OnStart() { AudioManager::Instance->SetPlayer(m_player->Self()); }

void Kelvaro_AIManager::StartGame() {
    ReportStart();
    if (m_mapId == kGameIdWithFanfare) AudioManager::Instance->PlayMingleStart();
    WatchSkins();
    InitSkinCP();
    m_player->Self().SetActive(true);
    Start(RandomSpawn());
    PlacePlayer();
    m_skinPads.DealToAllPads();
    RaiseSlapRates();
}

Routine Kelvaro_AIManager::RandomSpawn() {
    // Goes by index because the routine sleeps inside the loop: the size is checked afresh after
    // each wait, while an iterator would not survive a change to the list.
    for (size_t i = 0; i < m_aiList.size(); ++i) {
        AIRespawn& bot = *m_aiList[i];
        bot.Self().SetActive(true);
        if (m_currentCheckpointIndx > kLastLowCheckpoint) {
            // Starts at most one checkpoint from the player's and at least two short of the last.
            // With LastIndex() at 10 and the player on 10, the result is always 8.
            const int near = std::clamp(m_currentCheckpointIndx + Random().Int(-1, 1), 0, LastIndex() - 2);
            WaypointScript& start = *m_checkpointList[near]->m_wp;
            bot.TeleportTo(start.Position());
            bot.m_followAI->ForceSetDes(&start);
            bot.m_followAI->ResetDes();
        }
        GiveRandomGlove(bot.Get<SlapAction>(), m_shelves);
        // Bots come in one by one, with a pause of whole seconds between them, while the rest of
        // StartGame carries on.
        co_await Seconds(float(Random().Int(1, 4)));
    }
}

void Kelvaro_AIManager::OnAIKilled(AIRespawn& bot) {
    SendBotTo(bot, RandomCheckpointNearPlayer());
    bot.Respawn();
}

void Kelvaro_AIManager::SetCurrentCheckpointData(int index) {
    Tower_AIManager::SetCurrentCheckpointData(index);
    if (index == LastIndex()) PrefData::UserSetMapCompleted(m_mapId, true);
    // Reads m_currentCheckpointIndx rather than the parameter, so it has to follow the base call.
    RaiseSlapRates();
}

void Kelvaro_AIManager::RaiseSlapRates() {
    // Assigned rather than added, so repeated calls don't pile up: checkpoint 7 gives 0.07 however
    // often this runs.
    for (const Ref<AIRespawn>& bot : m_aiList) bot->m_followAI->ratePlus = float(m_currentCheckpointIndx) * 0.01f;
}

void Kelvaro_AIManager::SnapToGround(Object& object) {
    const Bounds bounds = object.Get<Collider>().WorldBounds();
    // Starts 100 above the collider's centre and reaches 100 below it, ignoring the object itself.
    // If nothing is hit, the object stays where it is.
    if (const auto ground = physics::CastRay(bounds.Center() + kUp * 100.0f, -kUp, 200, {.ignore = &object})) {
        // Raises the object by half its collider's height, which fits an object whose position is
        // the collider's centre: ground at 5 and a height of 2 put it at 6.
        object.SetPosition(ground->point + kUp * (bounds.Size().y / 2));
    }
}

void Kelvaro_AIManager::PlaySlapSound(const SlapReactor& reactor) const {
    AudioManager::Instance->PlaySlapSoundDistance(reactor);
}

void Kelvaro_AIManager::PlaySound(const Clip& clip, Vec3 position) const {
    AudioManager::Instance->PlaySoundDistance(clip, position);
}

TowerSave Kelvaro_AIManager::Load() const {
    return {.fell = PrefData::GetUserTowerFell(m_mapId),
            .spot = PrefData::GetUserLastTowerPos(m_mapId),
            .unreported = PrefData::GetUserTowerFallUnreported(m_mapId)};
}

// Writes the same three values that Load reads, under the same map id; a field added to TowerSave
// needs a line in both.
void Kelvaro_AIManager::Store(const TowerSave& save) {
    PrefData::SetUserTowerFell(m_mapId, save.fell);
    PrefData::SetUserLastTowerPos(m_mapId, save.spot);
    PrefData::SetUserTowerFallUnreported(m_mapId, save.unreported);
}

void Kelvaro_UIManager::OnCreate() {
    if (!ClaimInstance(m_instance)) return;
    Tower_UIManager::OnCreate();
    if (!dynamiteBtn) return;
    dynamiteBtn->onClick.Listen(*this, [this] {
        AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_buy_dynamite,
                                                {*this, &Kelvaro_UIManager::DropDynamite});
    });
}

void Kelvaro_UIManager::DropDynamite() {
    TrackingEvent::LogAnalytics(Format("rw_game_{0}_buy_dynamite", GameId()));
    const PlayerRespawn& player = *m_hcAI->m_player;
    // Lays the dynamite where the player last stood, so one bought in mid-jump lands on the
    // ground; the current position serves only when no such spot is recorded.
    MinePool::Instance->Spawn(player.m_lastGroundPosition.value_or(player.Position()), kNoRotation);
}

void Kelvaro_UIManager::GrantReturn() {
    // Logged before the base call, so the report carries the checkpoint index held when the return
    // was granted.
    TrackingEvent::LogAnalytics(Format("rw_game_{0}_return_cp_{1}", GameId(), m_hcAI->CurrentIndex()));
    Tower_UIManager::GrantReturn();
}

}  // namespace kv
