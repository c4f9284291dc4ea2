/*
 * Sets up a slap arena that stays quiet until a test acts. SetUp enters the mode, stops its
 * routines and switches off the bots; a test then stands up the bots it needs, picks gloves and
 * presses buttons through the driver's hands. The static helpers read the scene's singletons, so
 * they work only after SetUp has entered the arena.
 */
#pragma once

#include "game/modes/arena/arena_manager.h"
#include "game/slap/glove_shelf.h"
#include "game/slap/slap_action.h"
#include "support/play_test.h"

namespace kv {

inline constexpr int kSlapArena = 2;
inline constexpr int kSlapCourse = 9;

/// The slap arena with the player in the middle, facing +Z, and no bots but those that a test stands there.
class ArenaTest : public PlayTest {
public:
    static G5_AIManager& Arena() { return *G5_AIManager::m_instance; }
    static PlayerSlapAction& Action() { return *PlayerSlapAction::m_instance; }
    static CharacterActor& Player() { return Action().Get<CharacterActor>(); }
    static SlapAIRespawn& Bot(int number = 0) { return *Arena().m_aiList[number]; }
    static CharacterActor& Body(int number = 0) { return *Bot(number).character; }
    static bool IsDown(int number = 0) { return Bot(number).Get<SlapReactor>().m_isRagdolled; }

    static void Wear(std::string_view glove, SlapAction& wearer = Action()) {
        for (const Ref<GloveShelf>& shelf : ShelfManager::Instance->m_shelves) {
            // Ends the search at the first match. An unknown glove is reported as a failure and
            // leaves the wearer unchanged.
            if (shelf->m_ability->m_abilityName == glove) return shelf->AssignDataToPlayer(wearer);
        }
        ADD_FAILURE() << "no shelf has " << glove;
    }

    /// A bot that stands there and does nothing.
    void Stand(Vec3 where, int number = 0) {
        // Wakes the bot, then clears what an earlier use may have left: a ragdoll, a behaviour,
        // held actions, another glove and its speed.
        Bot(number).Self().SetActive(true);
        Bot(number).Get<SlapReactor>().ForceReturnToNormal();
        Bot(number).brain->SetAIBehaviour(nullptr);
        Bot(number).brain->Actions().Reset();
        Wear("Classic", Bot(number).Get<SlapAction>());
        Body(number).Teleport(where, kNoRotation);
        Body(number).SetVelocity({});
        Wait(0.1f);
    }

    void Wait(float seconds) { m_game.Wait(seconds); }
    bool Within(float seconds, const std::function<bool()>& condition) { return m_game.WaitUntil(seconds, condition); }
    void Slap() { Press("Attack"); }
    void UsePower() { Press("Ability"); }
    void Press(std::string_view button) {
        EXPECT_TRUE(m_game.hands.Tap(button)) << button;
        Wait(0.05f);
    }
    void Run(Vec2 stick) { m_game.hands.Stick(stick); }

protected:
    void SetUp() override {
        m_game.Enter(kSlapArena);
        // The routines stop before the bots are switched off, so that they cannot bring one back.
        Arena().StopRoutines();
        for (const auto& bot : Arena().m_aiList) bot->Self().SetActive(false);
        Player().Teleport({}, kNoRotation);
        Action().m_canUse = true;
        Wait(1);
    }
};

}  // namespace kv
