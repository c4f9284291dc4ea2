/*
 * Adds to the course pilot what the towers need: finding the route again after a fall, freezing
 * near a watching zone, and timing switch plates and a rope. The plates and the axle are looked up
 * once, when the pilot is made for its scene; without an axle the rope check is skipped.
 */
#include "pilots/tower_pilot.h"

#include "engine/core/scenes.h"
#include "game/courses/course_manager.h"
#include "game/modes/tower/red_light.h"
#include "game/modes/tower/switches.h"

namespace kv {

TowerPilot::TowerPilot(Hands& hands)
    : CoursePilot(hands),
      m_switches(Scenes::Root().FindAll<SwitchTrigger>()),
      m_ropeAxle(Scenes::Root().FindChild("Rope Axle")) {}

Outcome TowerPilot::Act() {
    if (!m_course->m_player->Self().IsActive()) return Outcome::Running;
    // Comes before the course pilot's turn, so that a new checkpoint or a fresh placement
    // overrides the waypoint chosen here.
    RejoinAfterFall(*m_course->m_checkpointList.front()->m_wp);
    return CoursePilot::Act();
}

bool TowerPilot::MustFreeze() {
    const Ref<RedLightGreenLight> zone = RedLightGreenLight::Instance;
    // The margin of 1.5 also stops a player who is about to enter the zone.
    return zone && zone->IsWatching() &&
           Distance(zone->Get<Collider>().ClosestPoint(Player().Center()), Player().Center()) < 1.5f;
}

bool TowerPilot::MayGo(WaypointScript& from, WaypointScript& to) {
    // A plate that somebody else has pressed leaves too little time.
    for (const Ref<SwitchTrigger>& plate : m_switches) {
        if (plate->isActive && Distance(plate->Position(), to.Position()) < 0.5f) return false;
    }
    if (m_ropeAxle) {
        const Vec3 here = m_ropeAxle->ToLocal(from.Position()), there = m_ropeAxle->ToLocal(to.Position());
        // Measured in the axle's own frame: both ends lie within 3 of its z axis and the leg runs
        // more than 8 along it. Turning about that axis does not change these figures.
        const bool underRope = Length(Vec2(here)) < 3 && Length(Vec2(there)) < 3 && here.z > -1 && there.z - here.z > 8;
        // Just after the rope has swept by.
        if (underRope && !(m_ropeAxle->Right().y > 0.2f && m_ropeAxle->Up().y > 0)) return false;
    }
    return CoursePilot::MayGo(from, to);
}

}  // namespace kv
