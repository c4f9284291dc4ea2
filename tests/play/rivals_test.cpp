/*
 * Checks how the rivals of the base mode decide and act, from single decisions up to a long
 * unattended game. The first tests run one behaviour tree node by hand on the first rival and read
 * what it wrote to a shared variable. The later ones let the rival's own brain and tree run in
 * simulated time and wait for the outcome. The last suite plays twenty minutes for several seeds,
 * during which a listener per rival counts its deeds and the state is audited every second.
 */
#include "engine/behaviour_tree/behaviour_tree.h"
#include "game/modes/base/brainrot_spawner_manager.h"
#include "game/modes/base/rivals/ai_puppet_behavior.h"
#include "game/modes/base/rivals/fight_nodes.h"
#include "game/modes/base/rivals/movement_nodes.h"
#include "game/modes/base/rivals/target_nodes.h"
#include "game/modes/base/rivals/trade_nodes.h"
#include "game/weapons/weapon_controller.h"
#include "support/base_test.h"

namespace kv {
namespace {

using bt::Status;

class RivalsTest : public BaseTest {
protected:
    void SetUp() override {
        Store("user_rate_showed", 1);
        EnterQuietly();
    }
    static bt::Tick Tick() { return {Rival().Self(), Time::kStep}; }
    static Ref<CharacterStatus> Self() { return Rival(); }
    /// The share of many tries in which the node succeeds.
    static double Odds(auto node) {
        // With 2000 tries the standard deviation of a share near 0.5 is about 0.011, so the
        // tolerance of 0.04 used by the callers is more than three deviations wide.
        constexpr int kTries = 2000;
        int successes = 0;
        // The same copy of the node runs for all tries, so any state it holds carries over.
        // Running counts as a miss, just like Failure.
        for (int i = 0; i < kTries; ++i) successes += node.Execute(Tick()) == Status::Success;
        return double(successes) / kTries;
    }
    // Until this is called the tests drive the nodes themselves. It has to come after the scene is
    // set up wherever the rival's first reaction matters.
    static void Wake() {
        Rival().Get<CharacterBrain>().SetAIBehaviour(Rival().Get<AIPuppetBehavior>());
        Rival().Get<BehaviourTree>().SetEnabled(true);
    }

    // Nodes write their choice here. Even a node that Odds has copied reaches this same variable,
    // which is why a test can read the pick afterwards.
    BaseBrainrotVariable m_picked;
};

TEST_F(RivalsTest, TheDearerABrainrotTheLessItIsNoticed) {
    BaseBrainrot& brainrot = Offer(0);
    BrainrotSpawnerManager::Instance->AddBrainrot(brainrot);
    brainrot.Self().SetPosition(Rival().Position() + kRight * 4.0f);
    // The prices sit on both sides of each limit and show that the limit belongs to the cheaper
    // band: 500'000 is still certain, while 500'001 drops to 0.4.
    for (const auto& [price, odds] : {std::pair{500'000, 1.0}, {500'001, 0.4}, {1'000'000, 0.4}, {1'000'001, 0.1}}) {
        brainrot.price = price;
        EXPECT_NEAR(Odds(FindBrainrotTask{m_picked}), odds, 0.04) << price;
    }
    // The last price still gives a chance of 0.1, so no success at all in 2000 tries can't be
    // luck: with 3 as its last argument the node ignores a brainrot lying 4 away.
    EXPECT_EQ(Odds(FindBrainrotTask{m_picked, 3}), 0);
}

TEST_F(RivalsTest, OnlyOpenBasesOfOthersAreRaidedAndABeginnersRarely) {
    const FindOpenedBaseTask far{m_picked, Self(), 1.0f};
    // Both brainrots on offer are ruled out, one because it is in the rival's own base and the
    // other because its base is locked for 60 seconds.
    Seat(Rival().Base(), 0);
    Seat(Rival(1).Base(), 0);
    Rival(1).Base().TurnOnDoor(60, false);
    EXPECT_EQ(Odds(far), 0);

    const Ref prize = Seat(Home(), 1);
    EXPECT_NEAR(Odds(far), 0.25, 0.04);
    EXPECT_EQ(m_picked.Value(), prize);
}

TEST_F(RivalsTest, TheFullerItsBaseTheLikelierItSellsItsWorstEarner) {
    const FindBrainrotToSell sell{Self(), m_picked};
    // A single brainrot is never sold. The four seated below bring the base to five, where the
    // chance is one half.
    Seat(Rival().Base(), 5);
    EXPECT_EQ(Odds(sell), 0);
    // Another brainrot with id 1 follows, so two earn equally little. The one seated first is
    // expected to be picked.
    const Ref worst = Seat(Rival().Base(), 1);
    for (const int id : {1, 3, 9}) Seat(Rival().Base(), id);
    EXPECT_NEAR(Odds(sell), 0.5, 0.04);
    EXPECT_EQ(m_picked.Value(), worst);
}

TEST_F(RivalsTest, TheDearestLootSetsTheChanceOfAChase) {
    bt::Variable<float> chance;
    EvaluateStolenValue evaluate{Self(), m_picked, chance};
    // Nothing has been stolen yet, so the node fails and there is nobody to chase.
    EXPECT_EQ(evaluate.Execute(Tick()), Status::Failure);
    // Two different rivals each take one piece. The node must compare the loot of all thieves and
    // settle on the second, whose value gives the chance of 0.95.
    Seat(Rival().Base(), 17).Interact(Rival(1).Base(), false);
    BaseBrainrot& dearest = Seat(Rival().Base(), 22);
    dearest.Interact(Rival(2).Base(), false);
    EXPECT_EQ(evaluate.Execute(Tick()), Status::Success);
    EXPECT_EQ(m_picked.Value(), &dearest);
    EXPECT_EQ(chance.Value(), 0.95f);
}

TEST_F(RivalsTest, AHitCanWaitForItsCooldown) {
    CCPSwapWeapon{Self(), "Swatter"}.Execute(Tick());
    CCPHit hit{Rival().m_weaponController, true};
    EXPECT_EQ(hit.Execute(Tick()), Status::Success);
    // The node was built with true, so during the cooldown it stays Running. One node object is
    // ticked throughout.
    EXPECT_EQ(hit.Execute(Tick()), Status::Running);
    m_game.Wait(1);
    EXPECT_EQ(hit.Execute(Tick()), Status::Success);
}

TEST_F(RivalsTest, ItSitsOutAShortLockAndEscapesALongOneWithoutTheLoot) {
    TeleportToBaseService escape{Self()};
    // The rival has to be inside and holding the loot before the door shuts, or there would be no
    // foreign base to be locked into.
    Put(Rival(), Home().Position());
    Seat(Home(), 0).Interact(Rival().Base(), false);
    Home().TurnOnDoor(5, false);
    // With true the time is added to what is left of the lock. The 5 seconds are thus topped up to
    // exactly 10, at which the rival still stays; one more second makes 11 and sends it home.
    Home().TurnOnDoor(10 - Home().RemainingTimer(), true);
    escape.Run(Tick());
    EXPECT_EQ(Rival().ForeignBase(), &Home());

    Home().TurnOnDoor(1, true);
    escape.Run(Tick());
    EXPECT_LT(Distance(Rival().Position(), Rival().Base().Position()), 0.1f);
    EXPECT_TRUE(Seated(0).CheckBrainrotState(Brainrot_State::InBase));
}

TEST_F(RivalsTest, ItNoticesAWallThatItsPathDoesNotKnowOf) {
    bt::Variable<bool> stuck;
    const Ref<Object> goal = Home().GetBaseLock();
    const Ref puppet = Rival().Get<AIPuppetBehavior>();
    Wake();
    // This replaces the rival's whole tree with a plain walk to the lock, watched by the service
    // that sets the stuck flag, so no other decision can interfere.
    Rival().Get<BehaviourTree>().m_root =
        bt::With(CCPValidDistanceService{goal, Rival().Actor(), Rival().Get<SlapHittable>(), 2, 3, stuck},
                 CCPMoveTowards{goal, 1.0f, puppet});
    Home().TurnOnDoor(12, false);
    // The door stays shut for 12 seconds, so a limit of 11 demands that the wall is noticed while
    // it still stands. The second wait may outlast the lock.
    EXPECT_TRUE(m_game.WaitUntil(11, [&] { return stuck.Value(); }));
    EXPECT_TRUE(m_game.WaitUntil(11, [&] { return Distance(Rival().Position(), goal->Position()) < 1; }));
}

TEST_F(RivalsTest, ItRunsDownAPlayerWhoTakesItsTreasure) {
    BaseBrainrot& treasure = Seat(Rival().Base(), 29);
    Put(Hero(), Rival().Base().GetBaseLock().Position());
    treasure.Interact(Home(), false);
    Wake();
    EXPECT_TRUE(m_game.WaitUntil(6, [] { return Hero().Actor().IsLimp(); }));
    EXPECT_TRUE(treasure.CheckBrainrotState(Brainrot_State::InBase));
}

TEST_F(RivalsTest, SoonerOrLaterItHitsBack) {
    Wake();
    bool avenged = false;
    // Hitting back is left to chance, so up to eight blows are dealt. Each round puts both back 5
    // apart, whatever the last one did to them.
    for (int blow = 0; blow < 8 && !avenged; ++blow) {
        Put(Hero(), {6, 0, 0});
        Put(Rival(), {6, 0, 5});
        Rival().Get<IHittable>().OnHit({.m_owningActor = Hero().Actor(), .m_stunTime = 1});
        avenged = m_game.WaitUntil(5, [] { return Hero().Actor().IsLimp(); });
    }
    EXPECT_TRUE(avenged);
}

/// Keeps count of what one rival does.
struct Diary : Tracked {
    int bought = 0, sold = 0, locked = 0, thefts = 0, delivered = 0, stoppedByHit = 0, raidsOnPlayer = 0;
    float stillFor = 0, longestStill = 0;
    Vec3 stoodAt{0};

    // The listeners keep the address of this diary and of the rival, so neither may move or go
    // away while events can still fire.
    void Follow(CharacterStatus& rival) {
        BaseManager& base = rival.Base();
        // The event fires for a purchase and for stolen loot brought home alike. IsStealing is
        // tested first because Carried dereferences the stolen brainrot.
        base.onBrainrotBuy.Listen(*this,
                                  [this, &rival] { ++(rival.IsStealing() && Carried(rival) ? delivered : bought); });
        base.onBrainrotSold.Listen(*this, [this] { ++sold; });
        base.OnBaseClosed.Listen(*this, [this](BaseManager&, bool closed) { locked += closed; });
        base.OnStealingBrainrot.Listen(*this, [this](BaseBrainrot& loot) {
            ++thefts;
            raidsOnPlayer += loot.GetOwnedBase()->IsPlayer();
        });
        // A teleport ends the theft before its own tumble, so only a blow finds the thief limp here.
        rival.OnPlayerStateChanged.Listen(*this, [this, &rival](PlayerState state) {
            stoppedByHit += state == PlayerState::NORMAL && rival.Actor().IsLimp();
        });
    }
    // Expects one call per simulated second. Distance is measured from the last resting place and
    // not from the previous second, so pacing about within 3 still counts as standing still. The
    // call that resets the count also counts itself, giving 1.
    void NoteSecond(Vec3 position) {
        if (Distance(position, stoodAt) > 3) stoodAt = position, stillFor = 0;
        longestStill = std::max(longestStill, ++stillFor);
    }
    static bool Carried(CharacterStatus& rival) {
        return rival.stealComponent->StolenBrainrot()->CheckBrainrotState(Brainrot_State::InBase);
    }
};

class LongRivalry : public BaseTest, public testing::WithParamInterface<int> {
protected:
    LongRivalry() : BaseTest(GetParam()) {}
};

TEST_P(LongRivalry, InTwentyMinutesEveryRivalTradesLocksAndStealsAndNoneGetsStuck) {
    SkipTutorial();
    Store("user_rate_showed", 1);
    // The later seeds play against a veteran, whose rivals have second floors.
    Store("user_rebirth", GetParam() > 3 ? 4 : 0);
    for (int slot = 0; slot < 8; ++slot) StoreSlot(slot, slot);
    Play("device remote inter_ad_on_off false\n enter 0");
    std::array<Diary, kRivals> diaries;
    for (int i = 0; i < kRivals; ++i) diaries[i].Follow(Rival(i));

    for (int second = 0; second < 20 * 60; ++second) {
        m_game.Wait(1);
        for (int i = 0; i < kRivals; ++i) diaries[i].NoteSecond(Rival(i).Position());
        // An assertion ends the run at the first bad second, whose number is printed.
        ASSERT_EQ(Audit(), "") << second;
        if (second == 180 && Home().Rebirth() == 0) {
            EXPECT_GE(Home().BrainrotCount(), 4) << "a beginner who never locks is not ruined at once";
        }
    }

    // Deliveries, thefts stopped by a blow and raids on the player are too rare to demand of each
    // rival, so they are summed over all of them.
    int delivered = 0, stoppedByHit = 0, raidsOnPlayer = 0;
    for (const Diary& diary : diaries) {
        EXPECT_GT(diary.bought, 0);
        EXPECT_GT(diary.sold, 0);
        EXPECT_GT(diary.locked, 0);
        EXPECT_GT(diary.thefts, 0);
        delivered += diary.delivered;
        EXPECT_LT(diary.longestStill, 30);
        stoppedByHit += diary.stoppedByHit;
        raidsOnPlayer += diary.raidsOnPlayer;
    }
    EXPECT_GT(delivered, 0);
    EXPECT_GT(stoppedByHit, 0);
    EXPECT_GT(raidsOnPlayer, 0);
}

// The upper bound is exclusive, so the seeds are 1 to 5, and 4 and 5 are the veteran games.
INSTANTIATE_TEST_SUITE_P(LongSeeds, LongRivalry, testing::Range(1, 6));

}  // namespace
}  // namespace kv
