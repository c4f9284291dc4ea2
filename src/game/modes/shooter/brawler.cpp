/*
 * Makes a brawler alternate between roaming and chasing. EnemySearch wakes every few seconds,
 * drops a target that has got away, looks for a new one and sets where to go next. SetPlayerTarget
 * keeps the target and its death listener in step, so changes of target should go through it.
 */
#include "game/modes/shooter/brawler.h"

#include "engine/core/random.h"
#include "engine/navigation/navigation.h"
#include "game/courses/course_manager.h"
#include "game/foundation/utils.h"
#include "game/weapons/overhead_blow.h"

namespace kv {
namespace {

constexpr float kMeshReach = 3;  // metres

}  // namespace

void G1_BotBehaviour::OnEnabled() {
    ClearPath();
    // Ends an earlier search, so that enabling again doesn't leave two of them running.
    StopRoutines();
    Start(EnemySearch());
}

void G1_BotBehaviour::Attack() { m_blow->Attack(); }

Routine G1_BotBehaviour::EnemySearch() {
    for (;;) {
        co_await Seconds(m_currentTarget ? 3 : 2);
        // Noticing at 10 metres and giving up beyond 20 keeps a runner near the edge from being
        // taken and dropped by turns.
        if (m_currentTarget && Distance(m_currentTarget->Position(), Position()) > 2 * m_minDistance) {
            SetPlayerTarget(nullptr);
        }
        if (!m_currentTarget) PickTarget();
        SetTarget(m_currentTarget ? m_currentTarget->Position() : Utils::RandomAround(Position(), m_randomAround));
    }
}

void G1_BotBehaviour::PickTarget() {
    const G3_AIManager& course = *G3_AIManager::m_instance;
    std::vector<Ref<BaseRespawn>> near{course.m_player};
    std::ranges::copy_if(course.m_aiList, std::back_inserter(near),
                         [](const Ref<AIRespawn>& bot) { return !bot->isDead && bot->Self().IsActive(); });
    std::erase_if(near, [this](const auto& one) { return Distance(one->Position(), Position()) > m_minDistance; });
    if (near.empty()) return;
    BaseRespawn& drawn = *Random().Pick(near);
    // A runner with no mesh within reach is not chased; the brawler roams this time and draws
    // again on the next pass.
    SetPlayerTarget(nav::NearestPoint(drawn.Position(), kMeshReach) ? &drawn : nullptr);
}

void G1_BotBehaviour::SetPlayerTarget(BaseRespawn* target) {
    if (m_currentTarget) m_currentTarget->m_characterDeathEvent.Remove(*this);
    m_currentTarget = target;
    if (target) target->m_characterDeathEvent.Listen(*this, &G1_BotBehaviour::OnTargetKilled);
}

// Without a target the present goal is kept, so a refresh doesn't pick a new place to roam.
void G1_BotBehaviour::RefreshPath() { SetTarget(m_currentTarget ? m_currentTarget->Position() : targetPos); }

Vec3 G1_BotBehaviour::StraightGoal(Vec3 wanted) {
    const std::optional<Vec3> onMesh = nav::NearestPoint(wanted, kMeshReach);
    // A target that has left the mesh is given up, and the brawler's own position becomes the
    // goal, so it stays put until the next search.
    if (!onMesh) SetPlayerTarget(nullptr);
    return onMesh.value_or(Position());
}

}  // namespace kv
