/*
 * Plays gloves in a small arena with a player and bots. A table pairs each glove with a function
 * that uses it and checks its effect, and two parameterized tests run over that table: one for the
 * effect itself, one for what remains after a swap in mid effect. The tests after them cover
 * slapping in general: cooldowns, the fallen, death, mines and a hunting bot. Slaps() is the
 * player's count, so hits by others must leave it alone.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/character/ragdoll.h"
#include "engine/core/format.h"
#include "game/characters/normal_movement.h"
#include "support/arena_test.h"

namespace kv {
namespace {

constexpr Vec3 kInReach{0, 0, 1.6f};

struct GloveCase {
    // Also names the test instance, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* glove;
    bool hasPower;
    void (*show)(ArenaTest&);  ///< uses the glove, and checks what that does
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of GloveCase;
// without it a row would be printed as raw bytes.
void PrintTo(const GloveCase& row, std::ostream* out) { *out << row.glove; }

/// Slaps a bot that stands there, and returns how fast it leaves.
Vec3 SlapAway(ArenaTest& t, Vec3 where = kInReach) {
    t.Stand(where);
    t.Slap();
    EXPECT_TRUE(t.IsDown());
    return t.Body().Velocity();
}

/// The power knocks down a bot that no swing could reach, but not its user.
void PowerHits(ArenaTest& t, Vec3 where, float seconds) {
    t.Stand(where);
    t.UsePower();
    EXPECT_TRUE(t.Within(seconds, [&] { return t.IsDown(); }));
    EXPECT_FALSE(t.Action().Get<SlapReactor>().m_isRagdolled);
}

// The lambdas capture nothing, since show is a plain function pointer. The row count must match
// the game's own table, which a test below compares.
const GloveCase kGloveCases[] = {
    {"Classic", false, [](ArenaTest& t) { EXPECT_NEAR(SlapAway(t).z, 11, 0.1); }},
    {"Bull", false,
     [](ArenaTest& t) {
         // Stronger than the 11 of Classic, paid for with a slower swing.
         EXPECT_GT(SlapAway(t).z, 16);
         EXPECT_LT(t.Player().m_animator->GetFloat("SlapSpeed", 1), 1);
     }},
    {"Dual", false,
     [](ArenaTest& t) {
         SlapAway(t);
         // One swing counts twice, once for each of the two hit boxes.
         EXPECT_EQ(t.Arena().Slaps(), 2);
         EXPECT_EQ(t.Action().m_hitBox.size(), 2u);
     }},
    {"Extended", false,
     [](ArenaTest& t) {
         SlapAway(t, {0, 0, 4.2f});
     }},
    {"Frost", false,
     [](ArenaTest& t) {
         SlapAway(t);
         EXPECT_FLOAT_EQ(t.Bot().Get<NormalMovement>().m_currentSpeedMultiplier, 0.1f);
     }},
    {"Boomerang", false,
     [](ArenaTest& t) {
         // The victim first flies off, then turns round and comes back.
         EXPECT_GT(SlapAway(t).z, 10);
         EXPECT_TRUE(t.Within(1.2f, [&] { return t.Body().Velocity().z < -5; }));
     }},
    {"Pan", false,
     [](ArenaTest& t) {
         EXPECT_GT(SlapAway(t).y, 12);
         EXPECT_FALSE(t.Action().Get<AbilityInfoContainer>().m_gloveRenderer->Self().IsActive());
     }},
    {"Brick", true,
     [](ArenaTest& t) {
         PowerHits(t, {0, 0, 5}, 1);
         EXPECT_GT(t.Body().Velocity().y, 10);
         EXPECT_EQ(t.Arena().Slaps(), 1);
     }},
    {"Magnet", true,
     [](ArenaTest& t) {
         t.Stand({14, 0, 0});
         t.UsePower();
         t.Wait(1.5f);
         EXPECT_LT(Distance(t.Player().Position(), t.Body().Position()), 4);
     }},
    {"Orbit", false,
     [](ArenaTest& t) {
         SlapAway(t);
         // Stands behind the player, where the swing does not reach, and must still go down
         // without a second slap.
         t.Stand({0, 0, -2.2f}, 1);
         EXPECT_TRUE(t.Within(2, [&] { return t.IsDown(1); }));
     }},
    {"Speedrun", false,
     [](ArenaTest& t) {
         t.Run({0, 1});
         EXPECT_TRUE(t.Within(0.4f, [&] { return Length(t.Player().Velocity()) > 20; }));
     }},
    {"Swapper", true,
     [](ArenaTest& t) {
         t.Stand({6, 0, 0}, 0);
         t.Stand({-5, 0, 0}, 1);
         t.UsePower();
         // The player lands at -5 and not at 6: the swap takes the nearer bot, which in turn
         // arrives where the player stood.
         EXPECT_NEAR(t.Player().Position().x, -5, 0.1);
         EXPECT_NEAR(t.Body(1).Position().x, 0, 0.1);
     }},
    {"Star", true,
     [](ArenaTest& t) {
         PowerHits(t, {-3.5f, 0, 7}, 0.6f);
     }},
    {"Anchor", true,
     [](ArenaTest& t) {
         t.Stand({0, 0, 6}, 1);
         // The bot behind the player is hit and thrown further back, while the one in front stays
         // on its feet.
         PowerHits(t, {0, 0, -4}, 0.5f);
         EXPECT_LT(t.Body().Velocity().z, -4);
         EXPECT_FALSE(t.IsDown(1));
         EXPECT_LT(SlapAway(t).z, 0) << "a slap sends its victim back towards the anchor";
     }},
    {"Diamond", true,
     [](ArenaTest& t) {
         t.UsePower();
         t.Run({0, 1});
         t.Wait(1);
         EXPECT_LT(Length(t.Player().Position()), 0.1f);
         // While the power holds, the player cannot walk, and a slap is refused with false. The
         // second press then leaves the player moving at a fifth of the usual speed.
         EXPECT_FALSE(t.Action().Get<SlapReactor>().SetSlapReact(kForward, {5, 5, 1}, false));
         t.UsePower();
         EXPECT_FLOAT_EQ(t.Action().Get<NormalMovement>().m_currentSpeedMultiplier, 0.2f);
     }},
    {"Slicer", true,
     [](ArenaTest& t) {
         PowerHits(t, {0, 0, 10}, 1.5f);
     }},
    {"Gravity", true,
     [](ArenaTest& t) {
         t.UsePower();
         t.Press("Jump");
         t.Wait(1.5f);
         EXPECT_GT(t.Player().Position().y, 10);
     }},
    {"Bounce", true,
     [](ArenaTest& t) {
         t.Stand({3, 0, 0});
         t.UsePower();
         t.Press("Jump");
         EXPECT_TRUE(t.Within(1, [&] { return t.Player().Position().y > 2.5f; }));
         EXPECT_TRUE(t.Within(2, [&] { return t.IsDown(); }));
     }},
    {"Flash", true,
     [](ArenaTest& t) {
         t.Stand({0, 0, -1}, 1);
         t.Stand({0, 0, 7});
         t.UsePower();
         t.Run({0, 1});
         EXPECT_TRUE(t.Within(1, [&] { return t.IsDown(); }));
         EXPECT_FALSE(t.IsDown(1)) << "it was touched at a standstill";
     }},
    {"Hammer", true,
     [](ArenaTest& t) {
         PowerHits(t, {1.9f, 0, 3.2f}, 0.1f);
     }},
    {"Wand", true,
     [](ArenaTest& t) {
         PowerHits(t, {3.5f, 0, 7}, 0.8f);
     }},
    {"Trident", true,
     [](ArenaTest& t) {
         PowerHits(t, {0, 0, 3}, 0.1f);
         // The victim drops almost on the spot, and is flung forward only later.
         EXPECT_LT(Length(Flat(t.Body().Velocity())), 0.1f);
         EXPECT_TRUE(t.Within(1.4f, [&] { return t.Body().Velocity().z > 25; }));
     }},
};

/// Everything about the player that a glove may change, and the size of the scene.
std::string Condition() {
    // One text makes two moments comparable with a single check, and a failure shows both in full.
    // The counts of meshes and hit boxes at the end reveal thrown objects that are still in the
    // scene.
    const SlapAction& action = ArenaTest::Action();
    const auto& info = action.Get<AbilityInfoContainer>();
    const NormalMovement& move = *info.m_movement;
    const SlapHitbox& hitbox = *action.m_hitBox.front();
    return Format(
        "speed {} {} {} gravity {} jump {} {} | boxes {} {} {} {} {} | hands {} {} {} {} | pose {} {} {} | {} | {} {}",
        move.m_currentSpeedMultiplier, move.m_accelerationMultiplier, move.lookingDirectionParameters.speed,
        move.m_gravityMul, move.m_jumpMultiplier, move.verticalMovementParameters.canJump, action.m_hitBox.size(),
        hitbox.Self().Parent() == &action.Self(), hitbox.Self().IsActive(), hitbox.launchDirZero,
        hitbox.m_canHitRagdoll, info.m_gloveRenderer->Self().IsActive(), info.m_gloveWPRenderer->Self().IsActive(),
        info.m_leftHandGlove->IsActive(), info.m_rightHandGlove->LocalPosition().y, info.m_animator->GetFloat("Slap"),
        info.m_animator->GetFloat("SlapSpeed", 1), info.m_animator->LayerWeight(1), info.m_reactor->m_isReactable,
        Scenes::Root().FindAll<MeshView>().size(), Scenes::Root().FindAll<BaseSlapHitbox>().size());
}

class EveryGlove : public ArenaTest, public testing::WithParamInterface<GloveCase> {};

TEST_P(EveryGlove, DoesWhatItSays) {
    Wear(GetParam().glove);
    Wait(0.1f);
    EXPECT_EQ(Action().GetAbilityCooldown() > 0, GetParam().hasPower);
    GetParam().show(*this);
}

TEST_P(EveryGlove, LeavesNothingBehindWhenSwappedInMidEffect) {
    Stand({0, 0, 9});
    // Taken before Wear, so the player's starting state has to match what Classic leaves at the
    // end.
    const std::string plain = Condition();
    Wear(GetParam().glove);
    Wait(0.1f);
    const std::string once = Condition();
    // Putting the same glove on twice must not add its changes a second time.
    Action().m_currentGA->PutOn();
    EXPECT_EQ(Condition(), once);

    if (GetParam().hasPower) UsePower();
    Wear("Classic");
    Wait(10.5f);  // timed effects and whatever was thrown run out by themselves
    EXPECT_EQ(Condition(), plain);

    // The power used above may have counted slaps already, so the check looks at the difference.
    const int before = Arena().Slaps();
    EXPECT_NEAR(SlapAway(*this, Player().Position() + kInReach).z, 11, 0.1);
    EXPECT_EQ(Arena().Slaps(), before + 1);
    EXPECT_EQ(Bot().Get<NormalMovement>().m_currentSpeedMultiplier, 1);
}

INSTANTIATE_TEST_SUITE_P(Gloves, EveryGlove, testing::ValuesIn(kGloveCases),
                         [](const auto& row) { return row.param.glove; });

using Slaps = ArenaTest;

TEST_F(Slaps, EveryGloveOfTheTableIsCoveredAndHasItsOwnWords) {
    std::set<std::string> names, descriptions;
    // Sets drop duplicates, so two gloves sharing a name or description would make a count fall
    // short of the table.
    for (const Ref<GloveAbility>& glove : ShelfManager::Instance->m_abilities) {
        names.insert(glove->m_abilityName);
        descriptions.insert(glove->m_abilityDescription);
    }
    EXPECT_EQ(names.size(), std::size(kGloveCases));
    EXPECT_EQ(descriptions.size(), std::size(kGloveCases));
}

TEST_F(Slaps, TheVictimFliesFlopsAndGetsUpWhileOneBehindIsSpared) {
    Stand({0, 0, -2}, 1);
    SlapAway(*this);
    EXPECT_TRUE(Bot().Get<Ragdoll>().IsFlopping());
    EXPECT_FALSE(IsDown(1));
    Wait(1.7f);
    EXPECT_FALSE(IsDown());
    EXPECT_GT(Body().Position().z, 8);
    EXPECT_EQ(Arena().Slaps(), 1);
}

TEST_F(Slaps, TheFallenAreSparedAndNothingIsHitWhereSlappingIsOff) {
    Stand(kInReach);
    Action().m_canUse = false;
    Slap();
    EXPECT_TRUE(Player().m_animator->IsPlaying("Slapping"));
    EXPECT_FALSE(IsDown());

    Action().m_canUse = true;
    // Knocks the bot over without the player's help; the slap that follows must find nobody to hit
    // and count nothing.
    Bot().Get<SlapReactor>().SetSlapReact({}, {0, 0, 2}, false);
    Slap();
    EXPECT_EQ(Arena().Slaps(), 0);
}

TEST_F(Slaps, APressDuringTheCooldownNeitherActsNorRestartsIt) {
    Wear("Swapper");
    Stand({5, 0, 0});
    UsePower();
    // The first press has put the player at x = 5. The press at 1.5 seconds is ignored, and the
    // one at 2 seconds swaps back to 0. Had the ignored press restarted the cooldown, the last one
    // would fail too.
    Wait(1.5f);
    UsePower();
    EXPECT_NEAR(Player().Position().x, 5, 0.1);
    Wait(0.5f);
    UsePower();
    EXPECT_NEAR(Player().Position().x, 0, 0.1);
}

TEST_F(Slaps, ABareHandSlapsWithItsOwnCooldownAndHasNoPower) {
    Action().m_currentGA->Self().Destroy();
    Action().m_cooldowm = 1;
    Wait(0.1f);
    EXPECT_FALSE(Action().CanAbility());
    SlapAway(*this);
    Wait(1);
    EXPECT_FALSE(Action().CanHit());
    Wait(0.5f);
    EXPECT_TRUE(Action().CanHit());
}

TEST_F(Slaps, DyingInADiamondBringsThePlayerBackWholeAndAbleToUseItAgain) {
    Wear("Diamond");
    Wait(0.1f);
    const std::string before = Condition();
    UsePower();
    Arena().m_player->KillCharacter();
    Wait(0.3f);
    EXPECT_TRUE(Action().Get<Ragdoll>().IsFlopping());
    // Fatal on failure, because the checks below mean nothing until the player is alive again.
    ASSERT_TRUE(Within(5, [] { return !Arena().m_player->isDead; }));
    Wait(0.5f);
    EXPECT_EQ(Condition(), before);
    EXPECT_FALSE(Action().Get<Ragdoll>().IsFlopping());
    EXPECT_FALSE(Action().m_canUse);
    EXPECT_TRUE(Action().m_currentGA->CanActivate());
}

TEST_F(Slaps, AMineThrowsAwayFromItsMiddleAndCountsForNobody) {
    Stand({4, 0, 0});
    Build([] {
        // The mine's trigger spans x from 3 to 7, so the bot at 4 stands left of its middle and
        // must fly towards negative x.
        Object& mine = NewObject("Mine", {5, 0, 0});
        mine.Add<SphereCollider>(2.0f).SetTrigger();
        mine.Add<SlapHitBoxMine>().m_slapForceInfo = {6, 6, 1};
    });
    Wait(0.1f);
    EXPECT_LT(Body().Velocity().x, -5);
    EXPECT_EQ(Arena().Slaps(), 0);
}

TEST_F(Slaps, ABotHuntsTheNearestLivingCharacterAndSlapsIt) {
    Stand({0, 0, 8}, 0);
    Stand({0, 0, 10}, 1);
    auto& hunt = Bot().Get<AISlapBehaviour>();
    // Bot 1 is 2 away from the hunter and the player 8. Once bot 1 counts as dead, the player is
    // the nearest one living.
    EXPECT_EQ(hunt.SelectEnemy(), &Bot(1));
    Bot(1).isDead = true;
    EXPECT_EQ(hunt.SelectEnemy(), Arena().m_player.Get());

    Bot().brain->SetAIBehaviour(hunt);
    EXPECT_TRUE(Within(6, [] { return Action().Get<SlapReactor>().m_isRagdolled; }));
    // The player was the victim here, so the player's own count stays at zero.
    EXPECT_EQ(Arena().Slaps(), 0);
}

}  // namespace

}  // namespace kv
