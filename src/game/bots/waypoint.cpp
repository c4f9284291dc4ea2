/*
 * Supplies the graph that bots walk, with its links, its gates and some random and ray helpers. A
 * waypoint passes its successors to its gate, which answers whether a bot may go on. A bot that
 * touches a reset volume is sent to that volume's first successor.
 */
#include "game/bots/waypoint.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "game/bots/follow_waypoints.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/enums.h"
#include "game/foundation/tags.h"

namespace kv {

bool WaypointScript::CanMove() { return !m_addOn || m_addOn->CanMove(m_nextWaypoints); }

float WaypointScript::GetRandomRadius() const {
    // Negative means unset; 0 is a real override and leaves no spread.
    return m_overrideRandomOffset >= 0 ? m_overrideRandomOffset : WaypointUtils::m_randomOffset;
}

void WaypointScript::AddNextWaypoint(WaypointScript& next) {
    if (std::ranges::count(m_nextWaypoints, Ref(next)) == 0) m_nextWaypoints.emplace_back(next);
}

void WaypointReseter::OnZoneEnter(Collider& other) {
    if (!other.HasTag(tags::kBot) || m_nextWaypoints.empty()) return;
    if (auto* bot = other.Self().FindInChildren<AIFollowWaypointBehaviour>()) {
        bot->ForceSetDes(m_nextWaypoints.front().Get());
    }
}

bool DistanceWPCM_Addon::CanMove(const std::vector<Ref<WaypointScript>>& nextWaypoints) {
    return nextWaypoints.empty() || Distance(Position(), nextWaypoints.front()->Position()) <= m_maxDis;
}

void WaypointManager::OnCreate() {
    if (!ClaimInstance(m_instance)) return;
    if (AudioManager::Instance) AudioManager::Instance->ChangeBackgroundMusic(MusicType::Race);
}

void WaypointManager::GetAllWaypoints() { m_waypointScripts = Scenes::Root().FindAll<WaypointScript>(); }

Vec3 WaypointUtils::CenterToTargetDir() { return Yaw(Random().Float(0, 360)) * kForward; }

std::vector<int> WaypointUtils::RandomKfromN(int k, int n) {
    std::vector<int> numbers(n);
    std::iota(numbers.begin(), numbers.end(), 0);
    k = std::min(k, n);
    // Place i takes a number from the places not yet settled, so none comes twice; for k = 2 only
    // the first two places are drawn and kept.
    for (int i = 0; i < k; ++i) std::swap(numbers[i], numbers[Random().Int(i, n)]);
    numbers.resize(k);
    return numbers;
}

Vec3 WaypointUtils::RayPlaneIntersect(const Ray& ray, float y) {
    if (std::abs(ray.direction.y) <= 0.0001f) return {};
    const float distance = (y - ray.origin.y) / ray.direction.y;
    // From height 10 with a direction.y of -0.5, height 0 lies at distance 20, while height 12
    // gives -4, behind the origin, and so zero.
    return distance < 0 ? Vec3{} : ray.At(distance);
}

}  // namespace kv
