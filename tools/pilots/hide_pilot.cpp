/*
 * Plays both sides of hide-and-seek. Each frame lets go of the stick, clears popups, deals with
 * the end screen, and then either hides or hunts. Hunting picks the bot with the shortest way and
 * attacks it by hammer or gun, depending on the player's type; hiding scores places near the map's
 * props against every hunter. Decisions are spread over frames by the frame counter, and the prey,
 * refuge and next corner are kept in between.
 */
#include "pilots/hide_pilot.h"

#include "engine/character/character_actor.h"
#include "engine/core/time.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/modes/hide_and_seek/gun_characters.h"
#include "game/modes/hide_and_seek/hide_bot_manager.h"
#include "game/modes/hide_and_seek/hide_manager.h"
#include "game/modes/hide_and_seek/hide_map.h"
#include "game/modes/hide_and_seek/hide_screen.h"

namespace kv {
namespace {

constexpr float kChestHeight = 0.8f;

// Tied to the global frame number, so intervals line up: a frame that passes Every(120) also
// passes Every(30) and Every(6).
bool Every(int frames) { return Time::Frame() % frames == 0; }

bool IsInSight(Vec3 fromFeet, Vec3 toFeet) {
    return !physics::CastLine(fromFeet + kUp * 1.3f, toFeet + kUp * kChestHeight);
}

float WayLength(Vec3 from, Vec3 to) {
    const std::vector<Vec3> corners = nav::FindPath(from, to);
    // Without a path the straight distance stands in. The first corner is taken as the start, so
    // no stretch from `from` to it is added.
    float length = corners.empty() ? Distance(from, to) : Distance(corners.back(), to);
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace

HideAndSeekPilot::HideAndSeekPilot(Hands& hands)
    : Pilot(hands), m_game(HunterSeeker_BaseGameManager::Current()), m_guns(m_game->m_player.As<G11_Player>()) {}

Outcome HideAndSeekPilot::Act() {
    m_hands.Stick({});
    if (DismissPopups()) return Outcome::Running;
    if (m_game->uiManager->uiEnd->IsActive()) return LeaveEndScreen();
    m_reported = false;
    // Mind the names: a player for whom IsSeeker() is true hides here, and the others hunt.
    if (m_game->uiManager->uiGamePlay->IsActive()) m_game->m_player->IsSeeker() ? Hide() : Hunt();
    return Outcome::Running;
}

Outcome HideAndSeekPilot::LeaveEndScreen() {
    const bool won = m_game->CheckGameState(GameState::Win);
    // The first frame of the end screen reports the result; later ones tap on to the next game.
    // Act resets the flag once the screen is gone.
    if (!std::exchange(m_reported, true)) return won ? Outcome::Won : Outcome::Lost;
    if (Every(30)) m_hands.Tap(won ? "NextMap" : "Restart");
    return Outcome::Running;
}

void HideAndSeekPilot::WalkTo(Vec3 goal) {
    const Vec3 here = Player().Position();
    if (Every(6) || Length(Flat(m_nextCorner - here)) < 0.3f) {
        const std::vector<Vec3> corners = nav::FindPath(here, goal);
        // The first corner is skipped as the starting point, as are those closer than 0.3, which
        // would give hardly any direction to steer in.
        const auto next = std::find_if(corners.begin() + !corners.empty(), corners.end(),
                                       [&](Vec3 corner) { return Length(Flat(corner - here)) >= 0.3f; });
        m_nextCorner = next == corners.end() ? goal : *next;
    }
    Steer(Normalized(Flat(m_nextCorner - here)));
    // Hardly moving although it is steering suggests an obstacle, so it tries a jump.
    if (Every(30) && Length(Player().PlanarVelocity()) < 1) m_hands.Tap("Jump");
}

void HideAndSeekPilot::Hunt() {
    if (!m_game->CheckGameState(GameState::Playing)) return;
    const auto isFree = [](const Ref<HunterSeeker_Bot>& bot) {
        return bot && !bot->CheckState(HunterSeeker_CharacterState::Stun);
    };
    if (!isFree(m_prey) || Every(30)) {
        constexpr float kLoyalty = 4;  // metres by which another must be nearer
        float nearest = 1e6f;
        const Ref<HunterSeeker_Bot> old = m_prey;
        for (const auto& bot : m_game->m_bots->botPlayers_Seeker) {
            if (!isFree(bot)) continue;
            // The old prey at 10 metres counts as 6, so one at 7 does not replace it but one at 5
            // does. This stops the pilot from wavering between two that are about equally far.
            const float way = WayLength(Player().Position(), bot->Position()) - (bot == old ? kLoyalty : 0);
            if (way >= nearest) continue;
            nearest = way;
            m_prey = bot;
        }
    }
    m_guns ? Shoot(*m_prey) : Hammer(*m_prey);
}

void HideAndSeekPilot::Hammer(const HunterSeeker_Bot& prey) {
    const Vec3 toPrey = Flat(prey.Position() - Player().Position());
    // Aims at where the prey will be in half a second: one 5 metres away that runs closer at 2
    // metres a second counts as 4 away, which is within reach.
    const Vec3 whenItLands = toPrey + prey.actor->PlanarVelocity() * 0.5f;
    if (Length(toPrey) > 0.7f) WalkTo(prey.Position());
    TurnCamera(toPrey);
    if (Length(whenItLands) < 4.2f && Every(4)) m_hands.Tap("Attack");
}

void HideAndSeekPilot::Shoot(const HunterSeeker_Bot& prey) {
    constexpr float kPixelsADegree = 1 / 0.24f;
    const float distance = Distance(Player().Position(), prey.Position());
    const bool inSight = IsInSight(Player().Position(), prey.Position());
    if (!inSight || distance > 6) WalkTo(prey.Position());

    const Object& view = Camera::Main()->Self();
    // The lead grows with distance: at 10 metres it is 0.25 seconds of the prey's movement.
    const Vec3 lead = prey.actor->Velocity() * (distance / 50 + 0.05f);
    const Vec3 aim = Normalized(prey.Position() + kUp * kChestHeight + lead - view.Position());
    const Vec2 turn{DeltaAngle(Heading(view.Forward()), Heading(aim)),
                    Degrees(std::asin(aim.y) - std::asin(view.Forward().y))};
    // The end of a camera drag lets go of the trigger, so the two take turns.
    if (Every(20) && inSight && Radians(Length(turn)) * distance < 0.7f) {
        // The angle is turned into a miss in metres at the prey's distance: 4 degrees at 10 metres
        // is just under 0.7 and fires, 5 degrees does not. Frames divisible by 20 are even and the
        // camera turns on odd ones, so the two never share a frame.
        m_hands.Tap("Attack");
    } else if (Time::Frame() % 2 == 1) {
        m_hands.Look(glm::clamp(turn, -20.f, 20.f) * kPixelsADegree);
    }
}

void HideAndSeekPilot::Hide() {
    if (Every(30)) m_refuge = BestRefuge();
    const Vec3 way = Flat(m_refuge - Player().Position());
    if (Length(way) > 0.8f) {
        WalkTo(m_refuge);
        TurnCamera(way);
    } else if (Every(120)) {
        m_hands.Tap(m_game->m_player->Candidate() ? "Disguise" : "Decoy");
    }
}

/// Far from the hunters and out of their sight, and reached well before them. Staying put is worth a good deal, since
/// whoever moves is noticed.
Vec3 HideAndSeekPilot::BestRefuge() {
    const Vec3 here = Player().Position();
    const auto worth = [&](Vec3 place) {
        const float mine = Distance(here, place);
        float worst = 1e6f;
        for (const auto& hunter : m_game->m_bots->botPlayers_Hunter) {
            const Vec3 there = hunter->Position();
            // The point on the straight way to the place that comes nearest to the hunter; for a
            // hunter behind, that is the start.
            const Vec3 passing =
                here + ClampLength(place - here, std::max(0.f, Dot(there - here, Normalized(place - here))));
            float safety = std::min(Distance(there, place), 22.f) - 0.3f * mine;
            // Costs only if the way leads closer to the hunter than now and within 6 metres.
            // Passing at 2 metres one who is now 10 away costs 4 * (6 - 2) = 16.
            safety -= 4 * std::max(0.f, std::min(Distance(there, here), 6.f) - Distance(there, passing));
            if (m_guns && IsInSight(there, place)) safety -= 20;
            // The most dangerous hunter alone decides; safety from the others cannot make up for
            // it.
            worst = std::min(worst, safety);
        }
        return worst;
    };
    Vec3 best = here;
    // If staying is worth 10, a new place needs more than 14, while the refuge already chosen
    // needs more than 11, so the pilot rarely changes its mind halfway.
    float most = worth(here) + 4;
    for (const auto& prop : m_game->CurrentMap().listChangeObject) {
        // A prop with no walkable point nearby falls back to `here`, which cannot beat the bonus
        // for staying.
        const Vec3 place = nav::NearestPoint(prop->Position(), 3).value_or(here);
        const float value = worth(place) + (place == m_refuge ? 3 : 0);
        if (value <= most) continue;
        most = value;
        best = place;
    }
    return best;
}

}  // namespace kv
