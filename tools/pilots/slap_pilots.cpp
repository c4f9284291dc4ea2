/*
 * Plays the slapping modes: an arena without waypoints, and a course on which slapping is added to
 * the usual running. Both pick the nearest rival that can be slapped and strike only when it is
 * close and in front. The arena pilot chooses one activity a frame, in order: wait, fetch a glove,
 * jump off, fight. It never reports a win, so whoever runs it must decide when to stop.
 */
#include "pilots/slap_pilots.h"

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "game/courses/course_manager.h"
#include "game/modes/arena/arena_manager.h"
#include "game/slap/glove_shelf.h"
#include "game/slap/slap_action.h"

namespace kv {
namespace {

/// The nearest bot that is on its feet and about level with the player; or null.
template <class Bots>
Object* NearestRival(const CharacterActor& player, const Bots& bots) {
    Object* nearest = nullptr;
    const auto distance = [&](const Object& bot) { return Distance(bot.Position(), player.Position()); };
    for (const auto& respawn : bots) {
        Object* bot = &respawn->Self();
        if (!bot->IsActive() || std::abs(bot->Position().y - player.Position().y) > 1.5f) continue;
        if (nearest && distance(*bot) >= distance(*nearest)) continue;
        // Checked last, after height and distance, so a bot that cannot react never displaces a
        // farther one that can.
        if (const auto& reactor = bot->Get<SlapReactor>(); reactor.m_isReactable && !reactor.m_isRagdolled)
            nearest = bot;
    }
    return nearest;
}

bool IsInReach(const CharacterActor& player, const Object& rival) {
    const Vec3 way = Flat(rival.Position() - player.Position());
    return Length(way) < 2.3f && Angle(way, player.Forward()) < 45;
}

}  // namespace

ArenaPilot::ArenaPilot(Hands& hands)
    : Pilot(hands), m_arena(G5_AIManager::m_instance), m_tutorial(Scenes::Root().GetInChildren<TutorialManager>()) {}

// The order of the cases matters. Until slapping is possible it heads for the active glove plate
// of the awaited step, or for the teleporter if there is none. Only when the arena itself is the
// awaited step, and more than two slaps are counted, does it leave over the edge.
Outcome ArenaPilot::Act() {
    const TutorialStep* awaited = m_tutorial->Awaited();
    if (DismissPopups() || m_arena->m_player->isDead) {
        m_hands.Stick({});
    } else if (!PlayerSlapAction::m_instance->m_canUse) {
        const Component* plate = awaited ? awaited->Self().FindInChildren<GloveSelectorPlate>(Search::Active) : nullptr;
        RunTo((plate ? *plate : *m_arena->m_teleporter).Position());
    } else if (awaited == m_arena.Get() && m_arena->Slaps() > 2) {
        // The target is set from the player's own position each frame, so it stays 5 ahead and is
        // never reached.
        RunTo(Player().Position() + kForward * 5.0f);  // over the edge
    } else {
        Fight();
    }
    return Outcome::Running;
}

// Keeps running at the rival even within reach, which also keeps the player turned towards it. The
// ability is used only while an ordinary hit is not ready, and only if it has a cooldown.
void ArenaPilot::Fight() {
    const Object* rival = NearestRival(Player(), m_arena->m_aiList);
    if (!rival) return m_hands.Stick({});
    RunTo(rival->Position());
    if (!IsInReach(Player(), *rival)) return;
    const PlayerSlapAction& action = *PlayerSlapAction::m_instance;
    if (action.CanHit()) {
        m_hands.Tap("Attack");
    } else if (action.CanAbility() && action.GetAbilityCooldown() > 0) {
        m_hands.Tap("Ability");
    }
}

void ArenaPilot::RunTo(Vec3 target) {
    const Vec3 way = Flat(target - Player().Position());
    Steer(way);
    if (Length(way) > 3) TurnCamera(way);
    // Against a wall, jump is pressed on one frame in twenty and let go on the next, so every hop
    // is a new press.
    m_hands.Hold("Jump", Player().HasWallContact() && Time::Frame() % 20 == 0);
}

Outcome SlapCoursePilot::Act() {
    const Object* rival = NearestRival(Player(), m_course->m_aiList);
    // Only taps the button; the course pilot still does the steering, so slapping costs no time on
    // the route.
    if (rival && IsInReach(Player(), *rival) && PlayerSlapAction::m_instance->CanHit()) m_hands.Tap("Attack");
    return CoursePilot::Act();
}

}  // namespace kv
