/*
 * Plays through the shops of the base: weapons for money, weapons and skins for watched ads,
 * costumes and the lucky block. Most tests enter the base, make the hero stand in a zone or tap
 * through the store, and then compare the zone's counter, the hero's bag and the save. Several
 * leave for home and enter again, since some progress belongs to a visit and some outlives it.
 * Waits are generous because a rewarded ad has to run before it counts.
 */
#include <set>

#include "content/tables/weapon_table.h"
#include "engine/render/mesh_view.h"
#include "engine/ui/world_label.h"
#include "game/characters/wing_script.h"
#include "game/courses/skin_zone.h"
#include "game/foundation/audio_manager.h"
#include "game/modes/base/shops/ad_zones.h"
#include "game/modes/base/shops/brainrot_skins.h"
#include "game/modes/base/shops/lucky_block.h"
#include "game/modes/base/shops/weapon_shop.h"
#include "game/weapons/character_debuff.h"
#include "game/weapons/character_info_holder.h"
#include "game/weapons/weapon_controller.h"
#include "support/base_test.h"

namespace kv {
namespace {

using namespace weapons;
using testing::HasSubstr, testing::Not;

class BaseShopsTest : public BaseTest {
protected:
    // Marks the rating prompt as already shown, so it cannot open over the menu when a test goes
    // home.
    BaseShopsTest() { Store("user_rate_showed", 1); }

    static WeaponAdZone& Zone(const std::string& weapon) {
        return Scenes::Root().FindChild(weapon + " zone")->Get<WeaponAdZone>();
    }
    // Brings the hero back to the yard afterwards, so the next call enters the zone anew. One stay
    // counts as one ad at most, and the default six seconds are long enough for it.
    void StandIn(const Component& zone, float seconds = 6) {
        Put(Hero(), zone.Position());
        m_game.Wait(seconds);
        Put(Hero(), Home().Position());
    }
};

TEST_F(BaseShopsTest, AWeaponCostsExactlyItsPrice) {
    // Exactly the price of the trap and less than that of the coil, so one purchase is refused and
    // the other leaves 0.
    Store("user_money", std::string("1500"));
    EnterQuietly();
    EXPECT_THAT(Play("tap Shop\n wait 0.6\n tap Tools\n wait 0.1\n tap BuySpeedCoil\n wait 0.1\n ui"),
                HasSubstr("You need more Money to buy item!"));
    EXPECT_FALSE(Hero().HasWeapon(kSpeedCoil));
    Play("tap BuyTrap");
    EXPECT_TRUE(Hero().HasWeapon(kTrap));
    EXPECT_EQ(Cash(), 0);
}

TEST_F(BaseShopsTest, AZoneCountsAdsTogetherWithTheStoreAndStartsAgainOnTheNextVisit) {
    EnterQuietly();
    // Stepping off after 0.7 seconds is too early to start an ad, and the counter is still 0 after
    // the long wait that follows.
    StandIn(Zone(kCarpet), 0.7f);
    m_game.Wait(6);
    EXPECT_EQ(Zone(kCarpet).m_adAmountText->Text(), "0 / 3");
    // Twice the usual time in the zone still earns one ad, as the 1 / 3 at the end shows.
    StandIn(Zone(kMedusa), 12);
    StandIn(Zone(kCarpet));
    // The second ad for the carpet is watched in the store, and the zone's counter has to include
    // it.
    Play("tap Shop\n wait 0.6\n tap Tools\n wait 0.1\n tap BuyCarpet\n wait 7\n tap Close\n wait 1");
    EXPECT_EQ(Zone(kCarpet).m_adAmountText->Text(), "2 / 3");
    StandIn(Zone(kCarpet));
    EXPECT_THAT(Play("log"), HasSubstr("rw_item_in_map_carpet"));
    EXPECT_FALSE(Zone(kCarpet).Self().IsActive());
    EXPECT_EQ(Hero().m_weaponController->CurrentWeapon()->m_weaponName, kCarpet);

    Play("home\n enter 0\n wait 1");
    // The carpet, won with its full three ads, is gone on the next visit and starts from 0. The
    // unfinished count of the other zone is kept.
    EXPECT_FALSE(Hero().HasWeapon(kCarpet));
    EXPECT_TRUE(Zone(kCarpet).Self().IsActive());
    EXPECT_EQ(Zone(kCarpet).m_adAmountText->Text(), "0 / 3");
    EXPECT_EQ(Zone(kMedusa).m_adAmountText->Text(), "1 / 3");
}

TEST_F(BaseShopsTest, AWeaponThatLeavesTheBagIsOfferedAgainFromNoAds) {
    EnterQuietly();
    Play("tap Shop\n wait 0.6\n tap Tools\n wait 0.1\n tap BuyPan\n wait 5");
    ASSERT_TRUE(Hero().HasWeapon(kPan));
    WeaponItemPanel* panel = nullptr;
    for (const Ref<WeaponItemPanel>& row : All<WeaponItemPanel>()) {
        if (row->ItemName() == kPan) panel = row.Get();
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_adText->Text(), "1 / 1");
    EXPECT_TRUE(panel->m_boughtButton->IsActive());
    EXPECT_FALSE(Hands::CanReach("BuyPan"));

    WeaponController& hand = *Hero().m_weaponController;
    // Loops over a copy, because RemoveWeapon changes the inventory that is being walked.
    for (const Ref<BaseWeapon>& weapon : std::vector(hand.Inventory())) {
        if (weapon->m_weaponName == kPan) hand.RemoveWeapon(*weapon);
    }
    // Removal alone must reset the row, with the store still open and nothing tapped.
    EXPECT_EQ(panel->m_adText->Text(), "0 / 1");
    EXPECT_FALSE(panel->m_boughtButton->IsActive());
    ASSERT_TRUE(Hands::CanReach("BuyPan"));
    Play("tap BuyPan\n wait 5");
    EXPECT_TRUE(Hero().HasWeapon(kPan));
    EXPECT_EQ(panel->m_adText->Text(), "1 / 1");
}

TEST_F(BaseShopsTest, ASkinZoneGivesAndDressesItsSkinAndStaysAwayOnceItIsOwned) {
    EnterQuietly();
    const std::vector<Ref<SkinAdZone>> zones = All<SkinAdZone>();
    ASSERT_EQ(zones.size(), 2u);
    // Which of the two zones shows wings is looked up rather than taken from their order.
    SkinAdZone& winged = zones[0]->m_wings->Self().IsActive() ? *zones[0] : *zones[1];
    SkinAdZone& plain = &winged == zones[0].Get() ? *zones[1] : *zones[0];
    ASSERT_TRUE(winged.m_wings->Self().IsActive());
    EXPECT_FALSE(plain.m_wings->Self().IsActive());
    EXPECT_NE(winged.ItemId(), plain.ItemId());
    EXPECT_EQ(winged.m_adAmountText->Text(), "0 / 3");

    StandIn(winged);
    EXPECT_EQ(winged.m_adAmountText->Text(), "1 / 3");
    StandIn(winged);
    StandIn(winged);
    EXPECT_FALSE(winged.Self().IsActive());
    EXPECT_EQ(Play("get user_cur_skin"), std::to_string(winged.ItemId()) + "\n");

    // Read before going home, since the zone objects of this visit should not be used after the
    // scene has changed.
    const int plainId = plain.ItemId();
    Play("home\n enter 0\n wait 1");
    for (const Ref<SkinAdZone>& zone : All<SkinAdZone>()) {
        // Only the skin not yet owned is offered again. The one won by three ads stays away,
        // unlike a weapon, which comes back on the next visit.
        EXPECT_EQ(zone->Self().IsActive(), zone->ItemId() == plainId) << zone->ItemId();
        if (zone->ItemId() == plainId) {
            EXPECT_EQ(zone->m_adAmountText->Text(), "0 / 2");
        }
    }
}

TEST_F(BaseShopsTest, TheDisplayRotatesWithOneSlapperAtMostAndDropsWhatIsBought) {
    EnterQuietly();
    // The cloak is bought first, so it must not turn up in the rotation.
    Play("tap Shop\n wait 0.6\n tap Tools\n wait 0.1\n tap BuyCloak\n wait 5");
    auto& cycler = First<WeaponAdCycler>();
    std::set<std::string> seen;
    // Ten rounds are enough for each of the four remaining weapons to have its turn, while the pan
    // and the hammer may never be out together.
    for (int cycle = 0; cycle < 10; ++cycle) {
        cycler.SetDisplay();
        EXPECT_FALSE(Zone(kPan).IsRunning() && Zone(kHammer).IsRunning());
        // The unary plus turns each constant into a plain pointer, so the braced list has a single
        // element type.
        for (const char* weapon : {+kCloak, +kPan, +kWeb, +kHammer, +kSwapper}) {
            if (Zone(weapon).IsRunning()) seen.insert(weapon);
        }
    }
    EXPECT_THAT(seen, testing::UnorderedElementsAre(kPan, kWeb, kHammer, kSwapper));
}

TEST_F(BaseShopsTest, ACostumeWonByAdsIsWornStoredAndCanBeTakenOff) {
    const auto bodyShows = [] { return Hero().Get<CharacterInfoHolder>().m_graphicObject->IsRunning(); };
    EnterQuietly();
    Play("tap Shop\n wait 0.6\n tap \"Sir Turnipton\"\n tap Action\n wait 6");
    EXPECT_FALSE(bodyShows());
    // The debuff is over after 0.1 seconds. Its end must not bring back the body that the costume
    // hides.
    Hero().Get<IDebuffable>().OnDebuff(0.1f, DebuffType::MEDUSA);
    m_game.Wait(0.2f);
    EXPECT_FALSE(bodyShows());

    // Its full counter must not close the store again on the next visit.
    EXPECT_THAT(Play("home\n enter 0\n wait 2\n tap Shop\n wait 2\n ui"), HasSubstr("SELECTED"));
    // Read after a restart, so the costume has to come from the save and not from memory.
    EXPECT_EQ(Play("restart\n enter 0\n wait 2\n get user_cur_brainrot_skin"), "1\n");
    EXPECT_FALSE(bodyShows());
    Play("tap Shop\n wait 0.6\n tap \"No costume\"\n tap Action");
    EXPECT_TRUE(bodyShows());

    // The cloak must not reach for the costume that has gone.
    m_game.Wait(0.2f);
    EXPECT_NO_THROW(Hero().Get<CharacterInfoHolder>().SetGraphicState(false));
}

TEST_F(BaseShopsTest, TheStallsOpenTheirPagesAndThePadsOfferDifferentUnownedSkins) {
    EnterQuietly();
    std::set<int> skins;
    // The set drops duplicates, so two pads offering the same skin would leave fewer than four
    // entries.
    for (const Ref<SkinZone>& pad : All<SkinZone>()) skins.insert(pad->SkinId());
    EXPECT_EQ(skins.size(), 4u);
    EXPECT_FALSE(skins.contains(0));

    Put(Hero(), Scenes::Root().FindChild("Mat")->Position());
    EXPECT_THAT(Play("wait 1\n ui"), HasSubstr("No costume"));
}

TEST_F(BaseShopsTest, ALuckyPrizeWalksToTheBaseThatAskedEvenIfThePlayerStepsOff) {
    EnterQuietly();
    auto& block = First<Reward_LuckyBlock>();
    Put(Hero(), block.Position());
    // Reading the log empties it, so the search below can only find an ad started by this block.
    Play("log");
    ASSERT_TRUE(m_game.WaitUntil(2, [&] { return Play("log").find("ad rewarded") != std::string::npos; }));
    // Leaves as soon as the ad starts. The prize must still reach the base although nobody stands
    // at the block any more.
    Hero().Actor().Teleport(Home().Position());
    // The ad holds physics still, so the block is made to notice at once.
    block.SetEnabled(false);
    block.SetEnabled(true);

    ASSERT_TRUE(m_game.WaitUntil(40, [] { return Home().BrainrotCount() == 1; }));
    EXPECT_LT(Seated(0).id, 14);
    EXPECT_EQ(Seated(0).GetBrainrotMutation(), Brainrot_Mutation::Default);
    EXPECT_EQ(Seated(0).Self().LocalScale(), Vec3(1));
    EXPECT_EQ(Cash(), 1000);
    EXPECT_EQ(Audit(), "");
    EXPECT_FALSE(block.IsRunning());

    // The block is away after paying out and has to be back within 90 seconds.
    EXPECT_TRUE(m_game.WaitUntil(90, [&] { return block.IsRunning(); }));
    while (!Home().CheckBaseFull()) Seat(Home(), 0);
    // With the base now full, standing at the block must not start an ad, as there is no place
    // left for a prize.
    Play("log");
    StandIn(block, 2);
    EXPECT_THAT(Play("log"), Not(HasSubstr("ad rewarded")));
}

TEST_F(BaseShopsTest, WhatTheAdsPayForIsCelebratedWithASound) {
    EnterQuietly();
    const Clip& bought = AudioManager::Instance->clips.boughtSound;
    // Compared as a difference, so plays from before the ads do not matter.
    const int before = bought->TimesPlayed();
    for (int ad = 0; ad < 2; ++ad) StandIn(Zone(kCarpet));
    EXPECT_EQ(bought->TimesPlayed(), before) << "not yet paid for";
    StandIn(Zone(kCarpet));
    // Confirms that the third ad completed the purchase, so a sound count that is wrong below
    // cannot be blamed on an ad that did not run.
    ASSERT_FALSE(Zone(kCarpet).Self().IsActive());
    EXPECT_EQ(bought->TimesPlayed(), before + 1);
}

}  // namespace
}  // namespace kv
