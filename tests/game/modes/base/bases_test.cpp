/*
 * Plays the base mode through scripted input and checks money, seats and what the store holds.
 * Buying, selling, locking, rebirth, the belt and the collection are covered, but the largest part
 * concerns time away: a relaunch, a trip to the background and a kill must pay the same. For a
 * kill, tests copy the store, quit, and write the copy back before entering again. Audit() is
 * expected to return an empty text after changes to the base.
 */
#include "engine/ui/world_label.h"
#include "game/modes/base/base_popups.h"
#include "game/modes/base/base_rewards.h"
#include "game/modes/base/brainrot_spawner_manager.h"
#include "game/modes/base/shops/lucky_block.h"
#include "support/base_test.h"

namespace kv {
namespace {

using enum Brainrot_Mutation;
using testing::HasSubstr;
using testing::Not;

constexpr int kHopper = 0;  // costs 300 and earns 5 a second

struct Bases : BaseTest {
    /// Steps on a slot's plate from the middle of the yard, and returns what it paid beyond its running earnings.
    int64_t CollectOfflineCash(int slot) {
        // Leaves whatever plate the hero is on, so that the later Put is a fresh step.
        Put(Hero(), Home().Position());
        const BaseSlot& plate = *Home().BaseSlots()[slot];
        const int64_t stale = plate.MoneyEarned();
        // Waits for the next tick of the earnings. Reading them just after it leaves nearly a
        // second before they grow again, so running earnings do not slip into the result as
        // offline cash.
        m_game.WaitUntil(2, [&] { return plate.MoneyEarned() > stale; });
        const int64_t expected = Cash() + plate.MoneyEarned();
        Put(Hero(), plate.Position());
        return Cash() - expected;
    }
};

TEST_F(Bases, BuysAtTheMutatedPriceSeatsAndSellsForTheSame) {
    EnterQuietly();
    // Gold costs the same as Default but earns more. Fractions of profit are dropped: half as much
    // again on 5 is 7.5, so Gold earns 7.
    const struct {
        Brainrot_Mutation mutation;
        int price, profit;
    } kCases[] = {{Gold, 300, 7}, {Default, 300, 5}, {Diamond, 450, 15}, {RainBow, 750, 20}, {Blood, 600, 17}};
    for (const auto& [mutation, price, profit] : kCases) {
        SCOPED_TRACE(NameOf(mutation));
        // Exactly the price, so the purchase must leave zero and the sale must bring back the same
        // amount.
        DataController::UserMoney.Set(price);
        BaseBrainrot& brainrot = Offer(kHopper, mutation);
        Put(Hero(), brainrot.Position());
        EXPECT_THAT(Play("ui"), HasSubstr(Format("BUY ${}", price)));
        Play("tap Interact\n wait 0.1");
        EXPECT_EQ(Cash(), 0);
        EXPECT_FALSE(Hands::CanReach("Interact"));

        Play("wait 4");
        EXPECT_EQ(Home().BaseSlots()[0]->Profit(), profit);
        EXPECT_TRUE(DataController::Instance->User_HadBrainRotMutation(kHopper, mutation));
        EXPECT_EQ(Audit(), "");
        Put(Hero(), brainrot.Position());
        Play("tap SELL\n wait 0.1");
        EXPECT_EQ(Cash(), price);
        EXPECT_TRUE(Home().IsEmpty());
        EXPECT_EQ(Audit(), "");
    }
}

TEST_F(Bases, ARefusedPurchaseOffersFreeMoneyOrSaysTheBaseIsFull) {
    StoreSlot(0, 21, Diamond);  // 500,000 when plain
    Store("user_money", "299");
    EnterQuietly();
    Put(Hero(), Offer(kHopper).Position());
    Play("tap Interact\n wait 1\n tap GetCash");
    ASSERT_TRUE(Home().MovingBrainrots().empty());
    m_game.WaitUntil(10, [] { return Cash() != 299; });
    // The 25,000 equals a twentieth of the seated brainrot's plain price; taken from its Diamond
    // price of 750,000 it would be 37,500.
    EXPECT_EQ(Cash(), 299 + 5000 + 25'000);

    // Those still walking home hold their seats.
    for (int i = 0; i < 7; ++i) Offer(1).ForceBuy(Home());
    EXPECT_EQ(Offer(1).Interact(Home(), false), InteractResult::FullSlot);
    EXPECT_EQ(Cash(), 30'299);
}

TEST_F(Bases, ARivalTakesOverAWalkingPurchaseWithoutARefund) {
    EnterQuietly();
    BaseBrainrot& brainrot = Offer(kHopper);
    brainrot.Interact(Home(), false);
    // The first purchase has taken 300 of the starting 1000. The rival's takeover gives nothing
    // back, hence 700 below.
    EXPECT_EQ(brainrot.Interact(Rival().Base(), false), InteractResult::BuyDone);
    Play("wait 15");
    EXPECT_EQ(Cash(), 700);
    EXPECT_TRUE(Home().IsEmpty());
    EXPECT_TRUE(Rival().Base().CheckBrainRotID(kHopper));
    EXPECT_EQ(Audit(), "");

    // Anyone's plate pays the player.
    const int64_t earned = Rival().Base().BaseSlots()[0]->MoneyEarned();
    Put(Hero(), Rival().Base().BaseSlots()[0]->Position());
    EXPECT_GT(earned, 0);
    // At least, not exactly, since another tick may land between the reading and the step.
    EXPECT_GE(Cash(), 700 + earned);
}

TEST_F(Bases, OfflineCashPaysEachMinuteAwayOnceAndOnlyForWhatSatThere) {
    StoreSlot(0, kHopper, RainBow);
    StoreSlot(1, kHopper);
    Store("user_bonus_money", 1.5f);
    EnterQuietly();
    Play("restart\n device clock 30");
    EnterQuietly();
    // RainBow earns 20 a second, times the bonus of 1.5 makes 30, paid once for each of the 30
    // minutes.
    EXPECT_EQ(CollectOfflineCash(0), 30 * 30);
    Seat(Home(), 9);

    Play("home");
    EnterQuietly();
    // This seat was paid on the previous visit, and seat 2 was filled only after the time away, so
    // neither gets anything. Seat 1 had not been collected and still holds its pay: 5 times 1.5 is
    // 7.5, cut to 7.
    EXPECT_EQ(CollectOfflineCash(0), 0);
    EXPECT_EQ(CollectOfflineCash(2), 0);
    EXPECT_EQ(CollectOfflineCash(1), 30 * 7);
    EXPECT_EQ(CollectOfflineCash(1), 0);
}

// The base was left with the app still open, which then spent two hours elsewhere. Coming back to the base pays what
// a launch after the same two hours pays, the app having been killed as the base was left.
TEST_F(Bases, TimeAwayWithTheAppOpenPaysWhatARelaunchAfterItWouldPay) {
    StoreSlot(0, kHopper);
    for (const char* away :
         {"device background\n device clock 120\n device foreground", "enter 1\n device clock 120\n home"}) {
        SCOPED_TRACE(away);
        EnterQuietly();
        Play("home");
        const StoredValues atLeaving = m_game.saved.All();
        Play(away);
        EnterQuietly();
        EXPECT_EQ(CollectOfflineCash(0), 120 * 5);

        m_game.Quit();
        // Writes the earlier values over what Quit has saved, as if the app had been killed on
        // leaving the base. The clock stays moved, so the launch sees the same two hours.
        for (const auto& [key, value] : atLeaving) m_game.saved.Set(key, value);
        EnterQuietly();
        EXPECT_EQ(CollectOfflineCash(0), 120 * 5);
        Play("home");
    }
}

// A minute away pays what a second of play earns.
TEST_F(Bases, TimeInTheBackgroundPaysWhatARelaunchAfterItWouldPay) {
    StoreSlot(0, kHopper);
    EnterQuietly();
    // Minutes on the clock and minutes paid: 1800 stop at a day, half a minute pays nothing, and
    // neither does a clock set back.
    for (const auto& [away, minutes] : {std::pair{"120", 120}, {"1800", 1440}, {"0.5", 0}, {"-10", 0}}) {
        SCOPED_TRACE(away);
        Play(Format("device background\n device clock {}\n device foreground", away));
        EXPECT_EQ(CollectOfflineCash(0), minutes * 5);
        EXPECT_EQ(CollectOfflineCash(0), 0);

        Play(Format("restart\n device clock {}", away));
        EnterQuietly();
        EXPECT_EQ(CollectOfflineCash(0), minutes * 5);
    }
}

// A relaunch finds what was walking home seated and pays its time away; the background must not pay less.
TEST_F(Bases, WhatWalksHomeDuringTimeInTheBackgroundHasArrivedWhenTheTimeIsPaid) {
    EnterQuietly();
    const auto buyAHopper = [&] {
        Put(Hero(), Offer(kHopper).Position());
        Play("tap Interact\n wait 0.2");
        ASSERT_EQ(Home().MovingBrainrots().size(), 1u);
    };
    // An ASSERT inside the lambda returns from the lambda alone; this wrapper makes its failure
    // end the test as well.
    ASSERT_NO_FATAL_FAILURE(buyAHopper());
    Play("device background\n device clock 120\n device foreground");
    EXPECT_EQ(Home().BrainrotCount(), 1);
    EXPECT_TRUE(Home().MovingBrainrots().empty());
    EXPECT_EQ(Audit(), "");
    EXPECT_EQ(CollectOfflineCash(0), 120 * 5);
    // Its walk does not go on to seat it again.
    Play("wait 15");
    EXPECT_EQ(Home().BrainrotCount(), 1);
    EXPECT_EQ(CollectOfflineCash(0), 0);
    EXPECT_EQ(Audit(), "");

    ASSERT_NO_FATAL_FAILURE(buyAHopper());
    Play("restart\n device clock 120");
    EnterQuietly();
    // Seat 0 is still taken by the first purchase, so the second one is found in seat 1.
    EXPECT_EQ(CollectOfflineCash(1), 120 * 5);
    EXPECT_EQ(Audit(), "");
}

// A lucky block's prize is still on show when the app goes to the background. A relaunch after that time finds the
// prize seated, or gone when the base has filled up meanwhile, and pays the time away; coming back must do the same.
struct BackgroundDuringAShow : Bases, testing::WithParamInterface<std::tuple<const char*, int, bool>> {
    /// The offline cash of every seat.
    int64_t CollectAllOfflineCash() {
        int64_t paid = 0;
        for (int slot = 0; slot < std::ssize(Home().BaseSlots()); ++slot) {
            // An empty seat earns nothing, so collecting there would just wait out the two seconds
            // for a tick.
            if (!Home().BaseSlots()[slot]->IsEmpty()) paid += CollectOfflineCash(slot);
        }
        return paid;
    }
    static std::vector<SlotRecord> Seats() {
        std::vector<SlotRecord> seats;
        for (const Ref<BaseSlot>& slot : Home().BaseSlots()) {
            const BaseBrainrot* seated = slot->GetBrainrot();
            // Empty seats get an empty record, which keeps the positions aligned when two results
            // are compared.
            seats.push_back(seated ? SlotRecord{seated->id, seated->GetBrainrotMutation()} : SlotRecord{});
        }
        return seats;
    }
    /// Prize or decoy, still standing at the block.
    static bool AnythingOnShow() {
        return std::ranges::any_of(All<BaseBrainrot>(), [](const Ref<BaseBrainrot>& brainrot) {
            return brainrot->Self().IsActive() && brainrot->CheckBrainrotState(Brainrot_State::None);
        });
    }
};

TEST_P(BackgroundDuringAShow, EndsTheShowAsARelaunchAfterThatTimeFindsIt) {
    const auto& [away, minutes, fillTheBase] = GetParam();
    EnterQuietly();
    // Every seat in the store, so that putting back the store of a moment also empties the seats taken since.
    for (int slot = 0; slot < std::ssize(Home().BaseSlots()); ++slot) PrefData::UserSetBrainrotBase(slot, -1);
    // Kept as a pointer so that later checks can tell whether this very object was seated, not
    // just one with the same id.
    BaseBrainrot* const shown = OpenTheLuckyBlock();
    ASSERT_NE(shown, nullptr);
    BaseBrainrot& prize = *shown;
    // Fills the base while the prize is still on show, so that no seat is free when the time away
    // ends.
    if (fillTheBase) {
        while (!Home().CheckBaseFull()) Seat(Home(), kHopper);
    }
    const int seated = Home().BrainrotCount();
    EXPECT_EQ(Audit(), "");
    Play("device background");
    // What a kill in the background leaves.
    const StoredValues inTheBackground = m_game.saved.All();
    Play(Format("device clock {}\n device foreground", away));
    if (minutes == 0) {
        // Too short to pay: the show goes on.
        EXPECT_EQ(PrizeOnShow(), &prize);
        EXPECT_EQ(Home().PromisedBrainrots().size(), 1u);
        EXPECT_EQ(Audit(), "");
        ASSERT_TRUE(m_game.WaitUntil(20, [&] { return prize.CheckBrainrotState(Brainrot_State::InBase); }));
        EXPECT_FALSE(AnythingOnShow());
    } else {
        EXPECT_FALSE(AnythingOnShow());
        EXPECT_FALSE(First<Reward_LuckyBlock>().Self().IsActive());
    }
    const std::vector<SlotRecord> seats = Seats();
    if (fillTheBase) {
        EXPECT_EQ(Home().BrainrotCount(), seated);
        // With no seat free the prize goes back to the belt, and the number seated does not
        // change.
        EXPECT_EQ(prize.BrainrotState(), Brainrot_State::MovingInConveyor);
    } else if (minutes > 0) {
        EXPECT_EQ(Home().BrainrotCount(), seated + 1);
        EXPECT_EQ(Home().BaseSlots()[0]->GetBrainrot(), &prize);
    }
    EXPECT_TRUE(Home().MovingBrainrots().empty());
    EXPECT_TRUE(Home().PromisedBrainrots().empty());
    EXPECT_TRUE(DataController::Instance->SavedBrainrotsOnTheWay().empty());
    EXPECT_TRUE(DataController::Instance->SavedPrizesOnShow().empty());
    EXPECT_EQ(Audit(), "");
    const int64_t paid = CollectAllOfflineCash();

    // The show does not go on afterwards to move, seat or hand back the prize again.
    Play("wait 10");
    // The seats are compared by position, so a prize that was moved or seated twice would show
    // here.
    EXPECT_EQ(Seats(), seats);
    EXPECT_FALSE(AnythingOnShow());
    if (!fillTheBase) {
        EXPECT_EQ(Home().BaseSlots()[0]->GetBrainrot(), &prize);
        EXPECT_EQ(prize.BrainrotState(), Brainrot_State::InBase);
    }
    EXPECT_EQ(CollectAllOfflineCash(), 0);
    EXPECT_EQ(Audit(), "");

    if (minutes == 0) return;

    // A launch after the same time away, the app having been killed in the background; the clock has moved already,
    // and what has been played since is less than a minute.
    m_game.Quit();
    for (const auto& [key, value] : inTheBackground) m_game.saved.Set(key, value);
    EnterQuietly();
    EXPECT_EQ(Seats(), seats);
    EXPECT_EQ(CollectAllOfflineCash(), paid);
    // Rules out that the two amounts agree merely because both are zero.
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Audit(), "");
}

// Three outcomes: a free seat for the prize, a full base, and an absence too short to end the
// show.
INSTANTIATE_TEST_SUITE_P(Bases, BackgroundDuringAShow,
                         testing::Values(std::tuple{"120", 120, false}, std::tuple{"120", 120, true},
                                         std::tuple{"0.5", 0, false}));

TEST_F(Bases, ACrashCountsAtMostAMinuteOfPlayAsTimeAway) {
    StoreSlot(0, kHopper);
    EnterQuietly();
    Play("home");
    EnterQuietly();
    Play("wait 200");

    // What a kill leaves: the store as it was, without what quitting writes.
    const StoredValues atCrash = m_game.saved.All();
    m_game.Quit();
    for (const auto& [key, value] : atCrash) m_game.saved.Set(key, value);
    EnterQuietly();
    // If the time were noted only on entering, 200 seconds of play would pay three minutes, or 15.
    // At most 5 means that it is renewed at least once a minute during play.
    EXPECT_LE(CollectOfflineCash(0), 1 * 5);
}

TEST_F(Bases, ThePadLocksForAMinuteAgainstEveryoneButTheOwner) {
    EnterQuietly();
    Put(Hero(), Home().GetBaseLock().Position());
    const double lockedAt = Time::Now();
    Put(Hero(), Home().Position());
    // The hero walks straight out through the locked door, which lets its owner pass.
    Play("wait 2\n stick 0 1\n wait 2\n stick 0 0");
    EXPECT_GT(Distance(Hero().Position(), Home().Position()), 11);
    Put(Hero(), Home().GetBaseLock().Position());
    EXPECT_THAT(Play("ui"), HasSubstr("Your base is already locked!"));
    ASSERT_TRUE(m_game.WaitUntil(60, [] { return !Home().IsLocked(); }));
    // The door opens about 58 seconds after the step on the pad, slightly ahead of its timer,
    // which must read zero 1.1 seconds later.
    EXPECT_NEAR(Time::Now() - lockedAt, 58, 0.2);
    Play("wait 1.1");
    EXPECT_EQ(Home().RemainingTimer(), 0);

    // The base opposite.
    BaseManager& other = Rival().Base();
    other.TurnOnDoor();
    Put(Hero(), other.GetBaseCollectPos() + other.Self().Forward() * 6.0f);
    // The same walk that the owner made through a locked door now ends outside, until UnlockDoor
    // is tapped.
    Play("stick 0 1\n wait 2");
    EXPECT_EQ(Hero().ForeignBase(), nullptr);
    Play("tap UnlockDoor\n wait 6");
    EXPECT_EQ(Hero().ForeignBase(), &other);
    EXPECT_FALSE(Hands::CanReach("UnlockDoor"));
}

TEST_F(Bases, RingsAskForAnAdOnlyOnceFullAndTheirRewardsLast) {
    EnterQuietly();
    const Vec3 secondSlot = Home().rewardSlot[1]->Position();
    Put(Hero(), secondSlot);
    Play("wait 0.6\n log");
    Put(Hero(), Home().Position());
    // The first stay of 0.6 seconds was too short to fill the ring, and leaving it must not let an
    // ad follow.
    EXPECT_THAT(Play("wait 2\n log"), Not(HasSubstr("ad rewarded")));

    Put(Hero(), secondSlot);
    EXPECT_THAT(Play("wait 7\n log"), HasSubstr("ad rewarded"));
    ASSERT_EQ(Home().BaseSlots().size(), 9u);
    for (int id = 0; id < 9; ++id) Seat(Home(), id);

    Home().TurnOnDoor(60, false);
    Put(Hero(), First<Reward_LockedBase>().Position());
    Play("wait 7");
    // The door had 60 seconds, and about 7 pass on the ring. A result near 655 fits a reward of
    // 600 seconds added to the time left, not put in its place.
    EXPECT_NEAR(Home().RemainingTimer(), 655, 5);

    Play("restart");
    EnterQuietly();
    // The rewarded slot is the ninth, and id 8 was seated last, so both the slot and its occupant
    // have survived the restart.
    EXPECT_EQ(Home().rewardSlot[1]->GetBrainRotID(), 8);
    EXPECT_EQ(Audit(), "");
}

TEST_F(Bases, TheSecondFloorOpensOneSlotARebirthAndNoMoreThanItHas) {
    // The count is seven plus the rebirths, up to 14: eight rebirths would give 15 but stop there.
    // The way to the back is open from the second rebirth on.
    for (const auto& [rebirths, slots] : {std::pair{1, 8u}, {2, 9u}, {4, 11u}, {8, 14u}}) {
        Store("user_rebirth", rebirths);
        EnterQuietly();
        EXPECT_EQ(Home().BaseSlots().size(), slots) << rebirths;
        Put(Hero(), Home().Self().ToWorld({0, 0, -6}));
        Play("stick 0 -1\n wait 2\n stick 0 0");
        EXPECT_EQ(Home().Self().ToLocal(Hero().Position()).z<-15, rebirths> 1) << rebirths;
        Play("restart");
    }
}

TEST_F(Bases, RebirthNeedsMoreThanItsCashAndChecksAgainAtTheTap) {
    Store("user_rebirth", 1);
    EnterQuietly();
    const Rebirth& row = *RebirthPopup::NextRebirth();
    for (const int id : row.brainRotRequired) Seat(Home(), id);
    // Having exactly the required sum is not enough; one more is needed, as the second attempt
    // shows.
    DataController::UserMoney.Set(row.moneyRequired);
    Play("tap Rebirth\n wait 1\n tap Reborn\n wait 1\n tap Close\n wait 1");
    EXPECT_EQ(DataController::UserRebirth.Get(), 1);

    DataController::UserMoney.Set(row.moneyRequired + 1);
    Play("tap Rebirth\n wait 1");
    // Sold with the popup already open. The sale adds money, so only the missing brainrot can be
    // the reason for the refusal.
    Seated(0).Sell();
    Play("tap Reborn\n wait 1");
    EXPECT_EQ(DataController::UserRebirth.Get(), 1);

    Seat(Home(), row.brainRotRequired[0]);
    Play("tap Reborn\n wait 1");
    EXPECT_EQ(DataController::UserRebirth.Get(), 2);
    EXPECT_EQ(Cash(), row.startMoney);
    EXPECT_EQ(DataController::UserLockTime.Get(), 60 + row.timeBaseLockBonus);
    EXPECT_EQ(DataController::UserBonusMoney.Get(), 1 + row.multiMoneyBonus);
    EXPECT_TRUE(Home().IsEmpty());
    EXPECT_EQ(Home().BaseSlots().size(), 9u);
    EXPECT_EQ(Audit(), "");

    DataController::UserRebirth.Set(8);
    EXPECT_THAT(Play("tap Rebirth\n wait 1\n tap Reborn\n ui"), HasSubstr("last rebirth"));
    EXPECT_EQ(DataController::UserRebirth.Get(), 8);
}

TEST_F(Bases, TheBeltSendsItsMutationsParadesAndPromisesOnTime) {
    EnterQuietly();
    const BrainrotSpawnerManager& belt = *BrainrotSpawnerManager::Instance;
    // Indexed by the count sent since the first fill.
    std::vector<SlotRecord> sent(belt.GetSpawnedBrainrot().size() - belt.maxSpawned + 1);
    const BaseBrainrot* newest = belt.GetSpawnedBrainrot().back().Get();
    m_game.everyFrame = [&] {
        // Sees a new arrival by the change of the last pointer, at most one per frame.
        if (belt.GetSpawnedBrainrot().back() == newest) return;
        newest = belt.GetSpawnedBrainrot().back().Get();
        sent.push_back({newest->id, newest->GetBrainrotMutation()});
    };
    ASSERT_TRUE(m_game.WaitUntil(185, [&] { return belt.textLegendary->Text() == "00:01"; }));
    ASSERT_TRUE(m_game.WaitUntil(1.1f, [&] { return belt.textLegendary->Text() == "03:00"; }));
    // Waits for the first brainrot sent after the countdown has started over; that one has to be
    // the Legendary.
    m_game.WaitUntil(2.1f, [&, count = sent.size()] { return sent.size() > count; });
    EXPECT_EQ(newest->brainrotRarity, Brainrot_Rarity::Legendary);
    // The callback refers to local variables of this test, so it is taken off before they end.
    m_game.everyFrame = nullptr;

    for (const auto& [count, mutation] :
         {std::pair{6, Default}, {7, Gold}, {13, Diamond}, {19, RainBow}, {38, RainBow}}) {
        EXPECT_EQ(sent.at(count).mutation, mutation) << count;
    }
    const IVec2 divine = DataController::Instance->brainrotData.rarityRange[int(Brainrot_Rarity::Divine)];
    for (int count = 51; count <= 60; ++count)
        EXPECT_TRUE(sent[count].id >= divine.x && sent[count].id < divine.y) << count;
    EXPECT_EQ(std::ranges::count(sent, BrainrotSpawnerManager::kIgnoredId, &SlotRecord::id), 0);
    EXPECT_LT(belt.GetSpawnedBrainrot().size(), 20u);
}

TEST_F(Bases, TheNameIsStoredAsTypedAndShownLiterally) {
    Play("enter 0\n wait 1\n tap BaseName\n type <shake>zoë\n tap Submit\n wait 1");
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(PrefData::User_Name.Get(), "<shake>zoë");
        // Upper case reaches the ë as well, and the literal style keeps the typed tag from being
        // treated as markup.
        EXPECT_EQ(Home().baseNameText->Text(), "<SHAKE>ZOË's BASE");
        EXPECT_TRUE(Home().baseNameText->m_style.literal);
        Play("enter 0\n wait 1");
        EXPECT_FALSE(Hands::CanReach("Submit"));
    }
}

TEST_F(Bases, TheCollectionLightsWhatWasEverSeatedOnItsOwnTab) {
    EnterQuietly();
    const auto lit = [] {
        std::vector<int> ids;
        for (int id = 0; const auto& item : All<Collection_BrainrotItem>()) {
            // An item counts as lit when its image is plain white; ids follow the order in which
            // the items are found.
            if (item->itemImage->GetColor() == kWhite) ids.push_back(id);
            ++id;
        }
        return ids;
    };
    // Sold at once, yet still expected to be lit: the collection remembers what was seated before.
    Seat(Home(), 3).Sell();
    Home().AttachBrainrot(Offer(5, Gold));
    Play("tap Collection\n wait 1");
    // Seated while the collection is open, so the open view has to update. The Gold 5 must not
    // appear on this first tab.
    Seat(Home(), 29);
    EXPECT_THAT(lit(), testing::ElementsAre(3, 29));
    Play("tap Gold\n wait 0.1");
    EXPECT_THAT(lit(), testing::ElementsAre(5));
}

TEST_F(Bases, ThePoolIsReadyOnlyWhileItsSceneLasts) {
    EnterQuietly();
    EXPECT_TRUE(GamePool::poolInit());
    Play("home");
    // Must turn false once the base has been left, so code that uses the pool has to ask again
    // after a change of scene.
    EXPECT_FALSE(GamePool::poolInit());
}

}  // namespace
}  // namespace kv
