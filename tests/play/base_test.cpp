/*
 * Plays the base mode through scripts and checks what the player sees, owns and gets back after a
 * relaunch. Most tests write save values with Store, enter the mode, act through Play or by
 * placing the hero, and then compare seats, cash and the text that Play returns. Save values go in
 * before the mode is entered, because entering is what reads them. The tests about ownership also
 * call Audit, which returns an empty text when it has nothing to report. The long tests at the end
 * let the autopilot or a seeded random stream choose the moves and check the same things along the
 * way.
 */
#include "support/base_test.h"

#include <functional>
#include <set>

#include "engine/render/flat_views.h"
#include "game/foundation/utils.h"
#include "game/modes/base/base_popups.h"
#include "game/modes/base/base_rewards.h"
#include "game/modes/base/brainrot_tutorial.h"
#include "game/modes/base/shops/ad_zones.h"
#include "game/modes/base/shops/lucky_block.h"

namespace kv {
namespace {

using testing::HasSubstr;
using testing::Not;

// Shared steps of the rebirth tests: the first helper sets up a player who can just afford the
// second rebirth, the second goes through with it by way of the popup.
struct BrainrotBase : BaseTest {
    /// In the base with what the second rebirth asks for, and `spare` cash more.
    Rebirth ReadyForTheSecondRebirth(int64_t spare) {
        // The count is saved before entering, so the mode starts with one rebirth done and
        // NextRebirth gives the row of the second.
        Store("user_rebirth", 1);
        EnterQuietly();
        // The row is copied, because callers still compare cash with its startMoney after the
        // rebirth has moved on to another row.
        const Rebirth row = *RebirthPopup::NextRebirth();
        for (const int id : row.brainRotRequired) Seat(Home(), id);
        // Cash is set last, to the price plus `spare`. With a spare of 1000 the tests still expect
        // exactly startMoney afterwards, so what is left over does not carry across.
        DataController::UserMoney.Set(row.moneyRequired + spare);
        return row;
    }
    void BeReborn() {
        // The closing wait is only 0.1 seconds, so a prize that was on show before the taps is
        // still on show when this returns.
        Play("tap Rebirth\n wait 1\n tap Reborn\n wait 0.1");
        // A failed ASSERT leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(DataController::UserRebirth.Get(), 2);
    }
};

TEST_F(BrainrotBase, TheHintsFollowTheControlsAndTheLineLeadsToEachTask) {
    Play("device remote inter_ad_on_off false\n enter 0\n wait 1\n tap Submit\n wait 1");
    // Each hint goes away only for its own control. Looking and swapping leave the stick hint up,
    // and a swap after the stick has moved leaves the look hint up.
    EXPECT_THAT(Play("look 30 0\n tap Swap\n wait 0.2\n ui"), HasSubstr("Use the stick"));
    EXPECT_THAT(Play("stick 0 1\n wait 0.2\n stick 0 0\n tap Swap\n ui"), HasSubstr("Drag to look"));
    EXPECT_THAT(Play("look 30 0\n wait 0.2\n ui"), HasSubstr("Tap to swap"));
    EXPECT_THAT(Play("tap Swap\n wait 3\n ui"), HasSubstr("Buy a brainrot"));

    const LineView& line = *BrainrotTutorialManager::Instance->tutorialLine;
    // The line leads to a target when it is shown and its last point ends less than 0.5 from it,
    // measured on what Flat keeps of the offset.
    const auto leadsTo = [&](const Object& target) {
        return line.IsEnabled() && Length(Flat(line.m_points.back() - target.Position())) < 0.5f;
    };
    const auto riders = All<BaseBrainrot>();
    // Inactive brainrots are skipped, since only one that is out in the scene can be what the line
    // points at. The one found must also be within the player's cash.
    const auto pointedAt = std::ranges::find_if(
        riders, [&](const auto& each) { return each->Self().IsActive() && leadsTo(each->Self()); });
    ASSERT_NE(pointedAt, riders.end());
    EXPECT_LE((*pointedAt)->GetBrainRotMutationPrice(), Cash());

    // From here each finished task moves the end of the line: buying turns it to the base lock,
    // standing on the lock turns it to the collection plate, and standing there switches it off.
    Put(Hero(), Offer(0).Position());
    Play("tap BUY\n wait 5");
    EXPECT_TRUE(leadsTo(Home().GetBaseLock()));
    Put(Hero(), Home().GetBaseLock().Position());
    Play("wait 2");
    EXPECT_TRUE(leadsTo(*Home().GetSlotCollection()));
    Put(Hero(), Home().GetSlotCollection()->Position());
    Play("wait 2");
    EXPECT_FALSE(line.IsEnabled());

    // The relaunch shows that finished tasks are remembered: the list goes on with stealing and
    // does not ask for a purchase again.
    const std::string later = Play("restart\n enter 0\n wait 3\n ui");
    EXPECT_THAT(later, HasSubstr("Steal a brainrot"));
    EXPECT_THAT(later, Not(HasSubstr("Buy a brainrot")));
    BrainrotTutorialManager::CheckTutorialList(TutorialTask::Steal);
    EXPECT_THAT(Play("wait 20\n ui"), Not(HasSubstr("TO DO")));
    // The manager is reached through Instance again, because `line` refers to the one from before
    // the restart.
    EXPECT_FALSE(BrainrotTutorialManager::Instance->tutorialLine->IsEnabled());
}

TEST_F(BrainrotBase, TheCollectTaskSaysWhenNothingIsSeatedAndLeadsToThePlateOnceSomethingIs) {
    Store("first_time_open", 0);
    // Tasks 0, 1 and 3 are saved as done, which leaves task 2, the collecting one, open.
    for (const int task : {0, 1, 3}) Store(Format("user_tutorial_brainrot_{}", task), 1);
    Play("device remote inter_ad_on_off false\n enter 0");
    EXPECT_THAT(Play("wait 0.5\n ui"), HasSubstr("You need more brainrots!"));
    const LineView& line = *BrainrotTutorialManager::Instance->tutorialLine;
    Play("wait 3");
    // Three seconds pass without a line, so it is missing because nothing is seated and not
    // because it is slow to appear. Half a second is enough once something is.
    EXPECT_FALSE(line.IsEnabled());

    Seat(Home(), 0);
    Play("wait 0.5");
    EXPECT_TRUE(line.IsEnabled());
    EXPECT_LT(Length(Flat(line.m_points.back() - Home().GetSlotCollection()->Position())), 0.5f);
}

TEST_F(BrainrotBase, ReportsItsStartAndBreaksForAdsUnlessThatIsSwitchedOff) {
    SkipTutorial();
    Play("device remote afk_inter_capping_time 1000\n device remote no_inter_duration_1st_open 5");
    EXPECT_THAT(Play("enter 0\n log"), HasSubstr("start_game_0"));
    EXPECT_THAT(Play("wait 70\n log"), HasSubstr("inter_ad_break"));
    EXPECT_THAT(Play("restart\n device remote on_off_ads_break false\n enter 0\n log\n wait 1"),
                HasSubstr("start_game_0"));
    // The wait is the same 70 seconds that brought a break above, so a break would have had time
    // to come.
    EXPECT_THAT(Play("wait 70\n log"), Not(HasSubstr("inter_ad_break")));
}

// Every ring, pad and button of the mode that pays for an ad, reached as a player reaches it.
TEST_F(BrainrotBase, EachRingAndButtonAsksForTheAdNamedAfterIt) {
    // Marks the rating prompt as already shown, so that it does not come up over the buttons
    // during the cases.
    Store("user_rate_showed", 1);
    EnterQuietly();
    BaseManager& rival = Rival().Base();
    // The inner lambda holds a reference to the ring and reads its position only when the case
    // runs. The table is therefore built after entering, when the rings exist, and is used within
    // the same scene.
    const auto standOn = [this](const Component& ring) { return [this, &ring] { Put(Hero(), ring.Position()); }; };
    const struct {
        const char* placement;
        std::function<void()> reach;
    } kCases[] = {
        {"rw_brainrot_unlock_base_slot", standOn(*Home().rewardSlot[0])},
        {"rw_brainrot_lock_base", standOn(First<Reward_LockedBase>())},
        {"rw_brainrot_lucky_block", standOn(First<Reward_LuckyBlock>())},
        {"rw_brainrot_item_in_map", standOn(Scenes::Root().FindChild("Carpet zone")->Get<WeaponAdZone>())},
        {"rw_brainrot_steal_brainrot",
         [&] {
             // Seat puts a brainrot into the rival's base and gives it back, so the hero can stand
             // right at it and have something to steal.
             Put(Hero(), Seat(rival, 16).Position());
             Play("tap STEAL");
         }},
        {"rw_brainrot_teleport_home",
         [&] {
             // The hero is sent home before the rival's door is turned on and is put inside only
             // afterwards, so he ends up behind a door that is on.
             Put(Hero(), Home().GetBaseCollectPos());
             rival.TurnOnDoor(60, false);
             Put(Hero(), rival.GetBaseCollectPos());
             Play("wait 0.5\n tap TeleportHome");
         }},
        {"rw_brainrot_unlock_base_enemy",
         [&] {
             // The hero starts 6 units in front of the rival's collecting place and walks with the
             // stick for 2 seconds, so he comes to the door on foot.
             Put(Hero(), rival.GetBaseCollectPos() + rival.Self().Forward() * 6.0f);
             Play("stick 0 1\n wait 2\n stick 0 0\n tap UnlockDoor");
         }},
        {"rw_brainrot_free_money",
         [&] {
             // With no cash the offer cannot be bought, and Interact leads to the popup with
             // GetCash instead.
             DataController::UserMoney.Set(0);
             Put(Hero(), Offer(0).Position());
             Play("tap Interact\n wait 1\n tap GetCash");
         }},
        {"rw_brainrot_weapon_shop_item", [&] { Play("tap Shop\n wait 0.6\n tap Tools\n wait 0.1\n tap BuyCarpet"); }},
        {"rw_brainrot_skin_shop_item",
         [&] { Play("tap Shop\n wait 0.6\n tap Costumes\n wait 0.1\n tap \"Sir Turnipton\"\n tap Action"); }},
    };
    for (const auto& [placement, reach] : kCases) {
        SCOPED_TRACE(placement);
        // Reading the log here drops what earlier cases wrote, so the placement found below comes
        // from this case.
        Play("log");
        reach();
        // Rings need the hero to stay on them for a while, so the wait comes before the log is
        // read.
        EXPECT_THAT(Play("wait 5\n log"), HasSubstr(Format("placement={}", placement)));
        // Some cases leave a popup open. It is closed and the hero is taken home, so that the next
        // case starts with free buttons and away from the ring.
        if (Hands::CanReach("Close")) Play("tap Close\n wait 1");
        Put(Hero(), Home().Position());
    }
}

TEST_F(BrainrotBase, EachInterstitialOfTheModeIsAskedForUnderItsOwnName) {
    SkipTutorial();
    Store("user_rate_showed", 1);
    // With both times at 0 no interstitial is held back for coming too early or too soon after
    // another, so every case can show its own.
    Play("device remote no_inter_duration_1st_open 0\n device remote inter_capping_time 0\n device ads close");
    const struct {
        const char* placement;
        std::function<void()> reach;
    } kCases[] = {
        {"inter_play_game", [&] { Play("enter 0"); }},
        {"inter_brainrot_shop_popup", [&] { Play("tap Shop\n wait 2\n tap Close"); }},
        {"inter_bonus_attack", [&] { Play("tap Attack"); }},
        {"inter_brainrot_buy",
         [&] {
             Put(Hero(), Offer(0).Position());
             Play("tap Interact");
         }},
    };
    for (const auto& [placement, reach] : kCases) {
        SCOPED_TRACE(placement);
        Play("log");
        reach();
        // Looks for the event of an ad that was displayed, which is more than a request for one.
        EXPECT_THAT(Play("wait 3\n log"), HasSubstr(Format("ads_inters_displayed placement={}", placement)));
    }
}

TEST_F(BrainrotBase, TheRatingPromptComesAMinuteIntoTheFirstRunHalfAMinuteIntoLaterOnesAndOnlyOnce) {
    SkipTutorial();
    // True only if the prompt is missing after the given seconds and there 3 seconds later. It is
    // false both when the prompt comes too early and when it does not come at all.
    const auto promptsAfter = [this](const char* seconds) {
        Play(Format("device remote on_off_rate 1\n device remote inter_ad_on_off false\n enter 0\n wait {}", seconds));
        const bool early = Play("ui").find("Rate us") != std::string::npos;
        const bool onTime = Play("wait 3\n ui").find("Rate us") != std::string::npos;
        Play("restart");
        return !early && onTime;
    };
    // Waiting 58 and then 3 more seconds puts the minute between the two looks.
    EXPECT_TRUE(promptsAfter("58"));
    EXPECT_FALSE(promptsAfter("40"));
    // Clears the mark that the prompt was shown, but the game has been launched before, so this
    // counts as a later run. The looks at 28 and 31 seconds then enclose the half minute.
    Play("set user_rate_showed int 0");
    EXPECT_TRUE(promptsAfter("28"));
}

// What a relaunch from the save as it stands would give the player, in cash, for the Crumb Hoppers it holds.
int64_t SavedWorth() {
    // Ids run from 0 to below kKinds, and id 0 is the one kind whose worth is counted.
    constexpr int kHopper = 0, kKinds = 30;
    int64_t worth = PrefData::UserMoney.Get();
    std::vector<SlotRecord> owned = PrefData::UserGetBrainrotsOnTheWay(kKinds);
    // Walking and seated records are added up together, because a brainrot passes from the first
    // list to the second when it arrives. Counting only one of them would make the worth jump at
    // that moment.
    for (int slot = 0; slot < 8; ++slot) owned.push_back(PrefData::UserGetBrainrotBase(slot, kKinds));
    for (const SlotRecord& record : owned) {
        if (record.id == kHopper) worth += Utils::BrainRotPrice(300, record.mutation);
    }
    return worth;
}

TEST_F(BrainrotBase, WhatWasBoughtOrWonIsTheBasesEvenIfTheGameIsLeftWhileItWalksHome) {
    using enum Brainrot_Mutation;
    EnterQuietly();
    // The seats 0, 1 and 2 are filled and seat 1 is emptied again. The gap in the middle tells a
    // brainrot that returns to its own seat from one that is merely put behind the others.
    for (const int id : {1, 2, 3}) Seat(Home(), id);
    Seated(1).Sell();
    const int64_t cash = Cash();

    // Whichever frame the game is killed after, the save has the price either as cash or as the brainrot.
    const int64_t worth = SavedWorth();
    std::vector<int64_t> worthEachFrame;
    // The hook writes into a local vector, so it has to be cleared before the test ends. Clearing
    // it once the brainrot is seated also keeps later frames out of the comparison.
    m_game.everyFrame = [&] { worthEachFrame.push_back(SavedWorth()); };
    Put(Hero(), Offer(0, Gold).Position());
    Play("tap Interact");
    ASSERT_TRUE(m_game.WaitUntil(10, [] { return Home().BrainrotCount() == 3; }));
    m_game.everyFrame = nullptr;
    EXPECT_EQ(Cash(), cash - 300);
    // Every recorded frame must equal the worth from before the purchase. The cash drops by 300,
    // so the record of the gold one has to add 300 in the same frame; saving either of them a
    // frame later would show up here.
    EXPECT_EQ(std::ranges::count(worthEachFrame, worth), std::ssize(worthEachFrame));
    EXPECT_EQ(Audit(), "");
    Seated(1).Sell();

    // A purchase and a prize on their way are seated at the next launch, in the slots that they were heading for.
    Put(Hero(), Offer(0, Diamond).Position());
    // One second is too short for the walk home, and the size check below makes sure that it is
    // still under way when the game restarts.
    Play("tap Interact\n wait 1");
    ASSERT_EQ(Home().MovingBrainrots().size(), 1u);
    EXPECT_EQ(Audit(), "");
    Play("restart");
    EnterQuietly();
    // Of the 750, 300 went on the gold one. The other 450 is what its sale and the diamond
    // purchase come to together.
    EXPECT_EQ(Cash(), cash - 750);
    EXPECT_EQ(Seated(1).id, 0);
    EXPECT_EQ(Seated(1).GetBrainrotMutation(), Diamond);
    // The collection must know the diamond one too, although it was seated by the launch and not
    // by arriving.
    EXPECT_TRUE(DataController::Instance->User_HadBrainRotMutation(0, Diamond));
    EXPECT_EQ(Audit(), "");

    Put(Hero(), First<Reward_LuckyBlock>().Position());
    // The ad and the reveal come first, so the wait ends only when the prize has set out.
    ASSERT_TRUE(m_game.WaitUntil(20, [] { return !Home().MovingBrainrots().empty(); }));
    const int prize = Home().MovingBrainrots().front()->id;
    EXPECT_EQ(Audit(), "");
    Play("restart");
    EnterQuietly();
    // The seats 0 to 2 are taken, so the prize was heading for seat 3. Its cash check below shows
    // that it cost nothing.
    EXPECT_EQ(Home().BaseSlots()[3]->GetBrainRotID(), prize);
    EXPECT_EQ(Home().BaseSlots()[3]->GetBrainrot()->GetBrainrotMutation(), Default);
    EXPECT_EQ(Cash(), cash - 750);
    EXPECT_EQ(Audit(), "");

    // One that finds no seat can only come from a damaged save, and is dropped, unpaid.
    const int64_t before = Cash();
    // Every seat is filled in the save, so the walking entry, id 0 with mutation 2, has nowhere to
    // go.
    for (int slot = 0; slot < std::ssize(Home().BaseSlots()); ++slot) StoreSlot(slot, 1);
    Store("user_base_brainrot_walking", "0_2;");
    Play("restart");
    EnterQuietly();
    EXPECT_EQ(Cash(), before);
    EXPECT_TRUE(DataController::Instance->SavedBrainrotsOnTheWay().empty());
    EXPECT_EQ(Audit(), "");
}

// No play leaves the cash below nothing, so a save that holds less is damaged. It reads as none, and what the pilot
// earns and sells from there outlives a relaunch.
TEST_F(BrainrotBase, CashSavedBelowNothingReadsAsNoneAndWhatIsEarnedAndSoldFromThereIsKept) {
    Store("user_money", "-1000000");
    Play("device ads close\n enter 0");
    EXPECT_EQ(Cash(), 0);
    int sales = 0;
    Home().onBrainrotSold.Listen(Hero(), [&] { ++sales; });
    m_game.Autoplay(120);
    const int64_t cash = Cash();
    // Without a sale the comparison after the relaunch would say nothing about selling.
    EXPECT_GT(sales, 0);
    // The save must already match the live cash, before a restart or any leaving could write it.
    EXPECT_EQ(m_game.saved.GetText("user_money"), Format("{}", cash));
    Play("restart\n enter 0");
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(Audit(), "");
}

// A live game holds a seat for every brainrot that walks home, so a saved list that names more than there are free
// seats, or what does not exist, is damage. Read on a fresh device it fills the free seats at most, in the order it
// names them, and pays nothing.
struct DamagedWalkingList : BaseTest, testing::WithParamInterface<std::pair<std::string, std::vector<SlotRecord>>> {
    static std::vector<SlotRecord> SeatedRecords() {
        std::vector<SlotRecord> seated;
        // Empty seats are left out. The expected list has one record for each seat, so equality
        // means that all are filled and in the right order.
        for (const Ref<BaseSlot>& slot : Home().BaseSlots()) {
            if (const BaseBrainrot* brainrot = slot->GetBrainrot()) {
                seated.push_back({brainrot->id, brainrot->GetBrainrotMutation()});
            }
        }
        return seated;
    }
};

TEST_P(DamagedWalkingList, FillsTheFreeSeatsAtMostAndMintsNoCash) {
    const auto& [text, named] = GetParam();
    Play(Format("set user_base_brainrot_walking text \"{}\"\n enter 0\n wait 3", text));
    // The list has to be longer than the base, or cutting it down to the number of seats below
    // would read past its end.
    ASSERT_GT(named.size(), Home().BaseSlots().size());
    const std::vector<SlotRecord> expected(named.begin(), named.begin() + std::ssize(Home().BaseSlots()));
    // A new player's 1000 is unchanged, so the entries without a seat were not paid for.
    EXPECT_EQ(Cash(), 1000);
    EXPECT_EQ(SeatedRecords(), expected);
    EXPECT_TRUE(DataController::Instance->SavedBrainrotsOnTheWay().empty());
    EXPECT_EQ(Audit(), "");

    // The second launch shows that the cleaned state was saved: the dropped entries do not come
    // back, and the seats stay as they are.
    Play("restart\n enter 0\n wait 1");
    EXPECT_EQ(Cash(), 1000);
    EXPECT_EQ(SeatedRecords(), expected);
    EXPECT_EQ(Audit(), "");
}

std::string Repeated(std::string_view entry, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += entry;
    return text;
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedWalkingList,
                         testing::Values(
                             // Twenty of the dearest there is, in a mutation that no belt gives.
                             std::pair{Repeated("29_4;", 20),
                                       std::vector<SlotRecord>(20, {29, Brainrot_Mutation::Blood})},
                             // Unknown ids and junk are skipped, and a mutation that does not parse is none.
                             std::pair{"99_0;-4_1;30_2;abc;;_;3_1_2;3_9;3_x;3_Gold;" + Repeated("1_0;", 12), [] {
                                           // The entries up to 3_1_2 give nothing. 3_9 and 3_x
                                           // become id 3 without a mutation, and 3_Gold is read by
                                           // name. With twelve times id 1 that makes 3 + 12 = 15
                                           // records, the size that resize fills up to.
                                           std::vector<SlotRecord> named = {{3}, {3}, {3, Brainrot_Mutation::Gold}};
                                           named.resize(15, {1});
                                           return named;
                                       }()}));

// The ad has won the prize before the block has finished showing it off; a quit meanwhile must not lose it.
TEST_F(BrainrotBase, ALuckyPrizeIsTheBasesFromTheAdOnEvenWhileTheBlockStillRevealsIt) {
    EnterQuietly();
    // Two seats are taken, so a prize belongs in seat 2.
    for (const int id : {1, 2}) Seat(Home(), id);
    const int64_t cash = Cash();
    // Cash is compared with the value from the start of the test, so neither a prize that was
    // dropped nor one left on the belt may pay anything.
    const auto relaunchedFullAtTheSameCash = [&] {
        Play("restart");
        EnterQuietly();
        EXPECT_EQ(Cash(), cash);
        EXPECT_EQ(Home().BrainrotCount(), std::ssize(Home().BaseSlots()));
        EXPECT_EQ(Audit(), "");
    };

    BaseBrainrot* const shown = OpenTheLuckyBlock();
    ASSERT_NE(shown, nullptr);
    // The id is kept by value, because `shown` belongs to the scene that the restart ends.
    const int prize = shown->id;
    Play("wait 1");
    ASSERT_NE(PrizeOnShow(), nullptr);
    EXPECT_EQ(Audit(), "");
    Play("restart");
    EnterQuietly();
    EXPECT_EQ(Home().BaseSlots()[2]->GetBrainRotID(), prize);
    ASSERT_FALSE(Home().BaseSlots()[2]->IsEmpty());
    EXPECT_EQ(Seated(2).GetBrainrotMutation(), Brainrot_Mutation::Default);
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(Audit(), "");

    // When the base fills up during the reveal, the prize stays on the belt for anyone to buy, and is no longer saved.
    BaseBrainrot* const left = OpenTheLuckyBlock();
    ASSERT_NE(left, nullptr);
    for (int slot = 0; slot < std::ssize(Home().BaseSlots()); ++slot) {
        // Filling the last free seats during the reveal takes away the one the prize would have
        // walked to.
        if (Home().BaseSlots()[slot]->IsEmpty()) Seat(Home(), 1);
    }
    EXPECT_EQ(Audit(), "");
    // A prize on show is in the state None, so leaving that state marks the end of the reveal.
    ASSERT_TRUE(m_game.WaitUntil(10, [&] { return !left->CheckBrainrotState(Brainrot_State::None); }));
    Play("wait 0.5");
    EXPECT_EQ(left->BrainrotState(), Brainrot_State::MovingInConveyor);
    EXPECT_TRUE(DataController::Instance->SavedBrainrotsOnTheWay().empty());
    EXPECT_TRUE(DataController::Instance->SavedPrizesOnShow().empty());
    EXPECT_EQ(Audit(), "");
    relaunchedFullAtTheSameCash();

    // The same, left during the reveal: the show would have ended with the prize on the belt, so it is not the base's,
    // and its price is not paid either.
    Seated(0).Sell();
    ASSERT_NE(OpenTheLuckyBlock(), nullptr);
    // The sale opened one seat, and this takes it again while the prize is still being shown.
    Seat(Home(), 1);
    EXPECT_EQ(Audit(), "");
    relaunchedFullAtTheSameCash();
}

TEST_F(BrainrotBase, ARebirthTradesWhatIsStillWalkingHomeToo) {
    const Rebirth row = ReadyForTheSecondRebirth(1000);
    BaseBrainrot& bought = Offer(0);
    Put(Hero(), bought.Position());
    // The spare cash pays for this purchase, so the price of the rebirth remains. After 0.2
    // seconds the brainrot is still on its way.
    Play("tap Interact\n wait 0.2");
    BaseBrainrot& won = Offer(1);
    won.ForceBuy(Home());
    ASSERT_EQ(Home().MovingBrainrots().size(), 2u);

    ASSERT_NO_FATAL_FAILURE(BeReborn());
    EXPECT_TRUE(Home().MovingBrainrots().empty());
    EXPECT_EQ(bought.BrainrotState(), Brainrot_State::ReturnPool);
    EXPECT_EQ(won.BrainrotState(), Brainrot_State::ReturnPool);
    EXPECT_EQ(Audit(), "");
    // Ten seconds give anything that still walked time to arrive, and the base has to stay empty.
    Play("wait 10");
    EXPECT_TRUE(Home().IsEmpty());
    EXPECT_EQ(Cash(), row.startMoney);

    Play("restart");
    EnterQuietly();
    EXPECT_TRUE(Home().IsEmpty());
    EXPECT_EQ(Home().BaseSlots().size(), 9u);
    EXPECT_EQ(Cash(), row.startMoney);
    EXPECT_EQ(Audit(), "");
}

// The prize goes back to the pool when its show ends, whether the show runs its course or time in the background ends
// it at once.
TEST_F(BrainrotBase, ARebirthTradesAPrizeStillOnShowToo) {
    for (const bool inTheBackground : {false, true}) {
        SCOPED_TRACE(inTheBackground ? "the background ends the show" : "the show runs its course");
        const Rebirth row = ReadyForTheSecondRebirth(1);
        BaseBrainrot* const shown = OpenTheLuckyBlock();
        ASSERT_NE(shown, nullptr);
        BaseBrainrot& prize = *shown;

        ASSERT_NO_FATAL_FAILURE(BeReborn());
        // The rebirth must fall within the reveal, or the test would only repeat the case of a
        // prize that has left the block.
        ASSERT_TRUE(prize.CheckBrainrotState(Brainrot_State::None)) << "the show should still be on";
        EXPECT_TRUE(DataController::Instance->SavedPrizesOnShow().empty());
        EXPECT_EQ(Audit(), "");
        if (inTheBackground) {
            // The clock moves on by 120 while the game is in the background, far more than the
            // show lasts.
            Play("device background\n device clock 120\n device foreground");
            EXPECT_EQ(PrizeOnShow(), nullptr);
        } else {
            ASSERT_TRUE(m_game.WaitUntil(10, [&] { return !prize.CheckBrainrotState(Brainrot_State::None); }));
        }
        EXPECT_EQ(prize.BrainrotState(), Brainrot_State::ReturnPool);
        Play("wait 10");
        EXPECT_TRUE(Home().IsEmpty());
        EXPECT_TRUE(Home().MovingBrainrots().empty());
        EXPECT_EQ(Cash(), row.startMoney);
        EXPECT_EQ(Audit(), "");
        // The next pass needs a new launch: its setup stores the rebirth count again, taking it
        // from 2 back to 1 before entering.
        Play("restart");
    }
}

// The parameter is handed to BaseTest and also seeds the random streams below, so a failure can be
// repeated with the same number.
struct LongBrainrotBase : BaseTest, testing::WithParamInterface<int> {
    LongBrainrotBase() : BaseTest(GetParam()) {}
};

TEST_P(LongBrainrotBase, ThePilotFinishesTheTutorialAndIsRebornInTenToTwentyMinutes) {
    Play("device ads close\n enter 0");  // so that no ad ever pays
    int sales = 0, thefts = 0;
    Home().onBrainrotSold.Listen(Hero(), [&] { ++sales; });
    Home().OnStealingBrainrot.Listen(Hero(), [&] { ++thefts; });
    const double start = Time::Now();
    // The pilot may take 1500 seconds, but only 600 to 1200 are accepted. A win after 22 minutes
    // therefore fails on its time and not as a run that never finished.
    ASSERT_EQ(m_game.Autoplay(25 * 60), Outcome::Won);
    EXPECT_GE(Time::Now() - start, 10 * 60);
    EXPECT_LE(Time::Now() - start, 20 * 60);

    EXPECT_EQ(PrefData::User_Name.Get(), "Pilot");
    for (int task = 0; task < kTutorialTaskCount; ++task) EXPECT_TRUE(PrefData::User_GetTutorialBrainRot(task)) << task;
    EXPECT_GT(sales, 0);
    EXPECT_GT(thefts, 0);
    Play("home");
}

TEST_P(LongBrainrotBase, ARelaunchAtAnyMomentBringsBackTheSeatsCashAndCollection) {
    // Those walking home count as seated where they are heading, and then the prizes on show, as they will arrive.
    const auto snapshot = [] {
        std::vector<SlotRecord> seats;
        for (const Ref<BaseSlot>& slot : Home().BaseSlots()) {
            const BaseBrainrot* seated = slot->GetBrainrot();
            seats.push_back(seated ? SlotRecord{seated->id, seated->GetBrainrotMutation()} : SlotRecord{});
        }
        const auto seat = [&](SlotRecord arriving) {
            const auto free = std::ranges::find(seats, -1, &SlotRecord::id);
            // An arrival takes the first empty seat and is dropped when there is none, as at a
            // launch. Those walking go before the prizes, since the order decides who gets which
            // seat.
            if (free != seats.end()) *free = arriving;
        };
        for (const Ref<BaseBrainrot>& walking : Home().MovingBrainrots()) {
            seat({walking->id, walking->GetBrainrotMutation()});
        }
        for (const Ref<BaseBrainrot>& prize : Home().PromisedBrainrots()) seat({prize->id, Brainrot_Mutation::Default});
        std::string text = Format("cash {}", Cash());
        for (const SlotRecord& seated : seats) {
            text += seated.id >= 0 ? Format(", {} {}", NameOf(seated.mutation), seated.id) : ", empty";
        }
        for (int pair = 0; pair < 30 * kMutationCount; ++pair) {
            // One number stands for an id and a mutation: the quotient is the id and the remainder
            // the mutation, so kMutationCount + 1 is id 1 with mutation 1.
            const SlotRecord owned{pair / kMutationCount, Brainrot_Mutation(pair % kMutationCount)};
            // What is still walking or on show may not be in the collection yet but will be after
            // the launch, so a place among the seats counts as well.
            const bool had = DataController::Instance->User_HadBrainRotMutation(owned.id, owned.mutation) ||
                             std::ranges::find(seats, owned) != seats.end();
            text += had ? '+' : '-';
        }
        return text;
    };
    RandomStream moments(GetParam());
    Play("enter 0");
    for (int launch = 0; launch < 10; ++launch) {
        m_game.Autoplay(moments.Float(20, 70));
        const std::string before = snapshot();
        // The picture is taken right before the restart and compared right after entering, so
        // hardly any play lies between the two.
        Play("restart\n device clock 1\n enter 0");
        ASSERT_EQ(snapshot(), before) << "launch " << launch;
        ASSERT_EQ(Audit(), "") << "launch " << launch;
    }
    // A base that stayed empty would make the comparisons above prove little.
    EXPECT_FALSE(Home().IsEmpty());
}

TEST_P(LongBrainrotBase, EveryBrainrotIsInExactlyOnePlaceWhateverAnyoneDoes) {
    SkipTutorial();
    // Enough cash that prices do not stop the hero. The number does not fit into 32 bits.
    Store("user_money", "9000000000");
    Play("enter 0");
    RandomStream random(GetParam());
    std::set<Brainrot_State> statesMet;
    for (int step = 0; step < 6000; ++step) {
        CharacterStatus& character = *random.Pick(CharactersManager::Instance->characters);
        // The list is built anew in each step, because the step before may have brought brainrots
        // out or sent them back to the pool.
        std::vector<Ref<BaseBrainrot>> brainrots = Scenes::Root().FindAll<BaseBrainrot>(Search::Active);
        const int roll = random.Int(0, 200);
        // The bounds set the shares: 130 rolls for using a brainrot, 45 for a jump to some base,
        // 15 for a slap, 9 for going home, and the few from 199 up for a rebirth.
        if (roll < 130) {
            BaseBrainrot& brainrot = *random.Pick(brainrots);
            statesMet.insert(brainrot.BrainrotState());
            brainrot.Interact(character.Base(), random.Chance(0.5f));
        } else if (roll < 175) {
            character.Actor().Teleport(random.Pick(CharactersManager::Instance->m_bases)->GetBaseCollectPos());
        } else if (roll < 190) {
            character.Get<SlapHittable>().OnHit({.m_hitDir = kUp, .m_hitForce = 3, .m_stunTime = 0.3f});
        } else if (roll < 199) {
            character.TeleportToBase();
        } else {
            // A count above 7 is brought back to 7 first, so there is another rebirth to make
            // however often this branch comes up.
            DataController::UserRebirth.Set(std::min(DataController::UserRebirth.Get(), 7));
            Hero().PlayerRebirth();
            // The rebirth replaces the cash with its start money, so it is filled up again for the
            // following steps.
            DataController::UserMoney.Set(9'000'000'000);
        }
        m_game.Wait(0.1f);
        // Checking after each step names the one that broke the rule, not just the run.
        ASSERT_EQ(Audit(), "") << "step " << step;
    }
    // Guards against a run that only ever used brainrots in one or two states.
    EXPECT_GE(statesMet.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(LongSeeds, LongBrainrotBase, testing::Values(1, 2));

}  // namespace
}  // namespace kv
