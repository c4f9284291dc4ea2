/*
 * Runs a round on rising lava, from building the map to the result. GetMapData and Prepare set the
 * round up, the end of the intro's director calls StartGame, and Warn counts down before it hands
 * over to Rise, which ends in a win. Results go through SetGameEndState, which halts both the
 * routines and the lava, so a loss cancels the win still pending in Rise. After a loss,
 * GrantRevive resets the lava and starts another Rise.
 */
#include "game/modes/lava/lava_manager.h"

#include "engine/render/mesh_view.h"
#include "engine/tween/tween.h"
#include "game/ads/ads_adapter.h"
#include "game/bots/follow_waypoints.h"
#include "game/courses/map_intro.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/pref_data.h"
#include "game/foundation/timer.h"
#include "game/modes/lava/lava_screen.h"
#include "game/slap/glove_shelf.h"
#include "game/slap/slap_action.h"
#include "game/slap/slap_roster.h"

namespace kv {
namespace {

// Used twice: as the height of the resting box, and as the share of `m_upOffset` that it reaches.
// With the default offset of 10, the box grows from 0.75 to 7.5 metres.
constexpr float kRestingScale = 0.75f;
constexpr float kSecondsAfterRevive = 3;

}  // namespace

void LavaScript::StartLavaScale(float seconds) {
    m_meshR->SetEnabled(true);
    tween::Scale(Self(), {1, m_upOffset * kRestingScale, 1}, seconds < 0 ? m_scaleTime : seconds).SetEase(Ease::Linear);
}

void LavaScript::StopLavaScale() { tween::Kill(Self()); }

void LavaScript::ResetLavaScale() {
    m_meshR->SetEnabled(false);
    Self().SetLocalScale({1, kRestingScale, 1});
}

void G4_AIManager::OnCreate() {
    if (!ClaimInstance(m_instance)) return;
    for (const Ref<AIRespawn>& bot : m_aiList) bot->m_deathEvent = {*this, &G4_AIManager::OnAIKilled};
    SlapRoster::listBots = {*this, [this](SlapRoster::List& list) {
                                for (const Ref<AIRespawn>& bot : m_aiList) list.emplace_back(bot->Self());
                            }};
    m_player->m_characterDeathEvent.Listen(*this, [this] { SetGameEndState(GameRunState::LOSE); });
}

void G4_AIManager::OnStart() {
    m_intro->m_director->stopped.Listen(*this, &G4_AIManager::StartGame);
    AudioManager::Instance->SetPlayer(m_player->Self());
}

// Has to run before Rise or SetGameEndState, since both use the `m_lava` found here.
void G4_AIManager::GetMapData(const IndvidualMapData& map) {
    m_prepareDuration = map.m_prepareTime;
    m_lavaDuration = float(map.m_gameTime);
    const Object& built = Spawn(map.m_map);

    auto& start = Ref(built.FindChild("Waypoint_ST"))->Get<WaypointScript>();
    for (const Ref<AIRespawn>& bot : m_aiList) {
        bot->m_followAI->ForceSetDes(&start);
        bot->m_followAI->ResetDes();
    }
    m_lava = Ref(built.FindChild("Lava"))->Get<LavaScript>();

    const Ref arrow = built.FindChild("ArrowParent");
    Object& camera = m_intro->m_targetVc->Self();
    m_intro->m_targetVc->m_lookAt = arrow;
    // Lifts the camera to at least 5 metres above the arrow and never lowers it: at height 8 with
    // the arrow at 6 it goes to 11, while at height 20 it stays.
    camera.SetPosition(Flat(camera.Position()) + kUp * std::max(camera.Position().y, arrow->Position().y + 5));
}

void G4_AIManager::Prepare() {
    for (const Ref<AIRespawn>& bot : m_aiList) GiveRandomGlove(bot->Get<SlapAction>(), m_shelves);
    m_intro->Prepare();
}

void G4_AIManager::StartGame() {
    m_intro->SetPlayableStates(true);
    Start(Warn());
}

Routine G4_AIManager::Warn() {
    uiManager->SetWaitTextState(true);
    // A prepare time of 3 shows 3, 2 and 1 for a second each; 0 goes straight to the rise.
    for (int left = m_prepareDuration; left > 0; --left) {
        uiManager->SetWaitText(left);
        co_await Seconds(1);
    }
    co_await Rise(0);
}

Routine G4_AIManager::Rise(float extraSeconds) {
    uiManager->SetPanelCDState(true);
    // The clock includes the grace period. After a revive with a lava time of 30 it starts at 33,
    // the lava moves after 3 seconds, and the win comes after 33.
    Timer::m_instance->StartUp(m_lavaDuration + extraSeconds);
    if (extraSeconds > 0) co_await Seconds(extraSeconds);
    m_lava->StartLavaScale(m_lavaDuration);
    co_await Seconds(m_lavaDuration);
    SetGameEndState(GameRunState::WIN);
}

void G4_AIManager::SetGameEndState(GameRunState state) {
    const int map = PrefData::LavaCurrentMap.Get();
    // Without this, a player who lost 10 seconds into the rise would still be declared the winner
    // when Rise ran out.
    StopRoutines();
    uiManager->SetGameEndState(state, map, 0);
    m_lava->StopLavaScale();
    if (state == GameRunState::WIN) CountMapWon(PrefData::LavaMapProgress, map, GameId());
}

void G4_AIManager::Revive() {
    AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_revive, {*this, &G4_AIManager::GrantRevive});
}

void G4_AIManager::GrantRevive() {
    // The reward arrives through a callback, so the state is checked now and not when the ad was
    // asked for.
    if (uiManager->State() != GameRunState::LOSE) return;
    m_player->RespawnCharacter();
    m_player->SetCharacterPosition(m_player->m_lastGroundPosition.value_or(m_player->Position()));
    m_lava->ResetLavaScale();
    // Must come before the new Rise is started, because SetGameEndState stops this object's
    // routines and would end it at once.
    SetGameEndState(GameRunState::RUNNING);
    Start(Rise(kSecondsAfterRevive));
}

}  // namespace kv
