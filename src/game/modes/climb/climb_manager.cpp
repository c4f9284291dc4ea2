/*
 * Brings the plain tower's bots in one by one around the player's height, and supplies the rules
 * and saved values that the shared tower code asks for through overrides. A bot that turns up is
 * put on the navigation mesh where possible and sent to the lowest target above it; a killed one
 * starts over from the first checkpoint.
 */
#include "game/modes/climb/climb_manager.h"

#include "engine/core/random.h"
#include "engine/navigation/navigation.h"
#include "game/bots/follow_waypoints.h"
#include "game/foundation/pref_data.h"

namespace kv {

void G7_AIManager::OnStart() {
    WatchSkins();
    PlacePlayer();
    InitSkinCP();
    Start(RandomAISpawn());
}

Routine G7_AIManager::RandomAISpawn() {
    // Read once for all bots, so later ones still turn up around the height at which the player
    // began.
    const float height = m_player->Position().y;
    // At height 10 the bots appear between 10 and 40; at height 50, between 10 and 70.
    const Vec2 band = height + (height < 20 ? Vec2{0, 30} : Vec2{-40, 20});
    for (size_t i = 0; i < m_aiList.size(); ++i) {
        const float y = Random().Float(band.x, band.y);
        const Vec2 inDisc = Random().InsideUnitCircle();
        const Vec2 across = inDisc * Random().Float(-10, 10);
        const Vec3 drawn{across.x, y, across.y};
        // With no navigable point within 20 metres, the drawn point is used as it is.
        const Vec3 point = nav::NearestPoint(drawn, 20).value_or(drawn);

        AIRespawn& bot = *m_aiList[i];
        bot.SetCharacterPosition(point + kUp * 0.2f);
        bot.Self().SetActive(true);
        if (WaypointScript* target = TargetAbove(point.y)) {
            bot.m_followAI->ForceSetDes(target);
            bot.m_followAI->ResetDes();
        }
        co_await Seconds(float(Random().Int(1, 4)));
    }
}

// Null when nothing is higher, and the bot then keeps its route. With targets at 5, 12 and 30, a
// bot at 10 gets 12.
WaypointScript* G7_AIManager::TargetAbove(float height) const {
    WaypointScript* lowest = nullptr;
    for (const Ref<WaypointScript>& target : m_targetWps) {
        const float y = target->Position().y;
        if (y > height && (!lowest || y < lowest->Position().y)) lowest = target.Get();
    }
    return lowest;
}

// Its route starts again at the bottom too, or it would head for a waypoint far overhead.
void G7_AIManager::OnAIKilled(AIRespawn& bot) {
    bot.ForceSetCP(nullptr);
    SendBotTo(bot, *m_checkpointList.front());
    bot.Respawn();
}

// After a fall from 40, a checkpoint at 36 counts and one at 34 does not. Those above the fall
// count too.
bool G7_AIManager::Counts(const CheckPoint& checkpoint) const { return m_lastFallY - checkpoint.Position().y <= 5; }

TowerSave G7_AIManager::Load() const {
    return {.fell = PrefData::UserTowerFell.Get(),
            .spot = PrefData::UserLastTowerPos.Get(),
            .unreported = PrefData::UserTowerFallUnreported.Get()};
}

void G7_AIManager::Store(const TowerSave& save) {
    PrefData::UserTowerFell.Set(save.fell);
    PrefData::UserLastTowerPos.Set(save.spot);
    PrefData::UserTowerFallUnreported.Set(save.unreported);
}

}  // namespace kv
