/*
 * Checks how watched ads add up until an item is unlocked. An Offer is registered with the
 * DataController, hears the current count at once, and reports a watched ad through OnIncrease;
 * the new count then comes back to the living offers of the same item. The tests read those
 * counts, the ownership flags and the log. The fixture puts its small tables in place before an
 * offer is added.
 */
#include "game/foundation/ad_unlocks.h"

#include "game/foundation/data_controller.h"
#include "support/play_test.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Plays a shop row or a zone on the map and records the counts it is told. Its id is fixed at 1,
// so the two kinds of skin differ by the table they are added to, while weapons and gloves go by
// name.
class Offer : public Component, public IAdAmount {
public:
    Offer(std::string name, bool isShopRow) : m_name(std::move(name)), m_isShopRow(isShopRow) {}

    std::string ItemName() const override { return m_name; }
    int ItemId() const override { return 1; }
    bool IsShopRow() const override { return m_isShopRow; }
    void OnUpdateAdAmount(int amount, int) override { counts.push_back(amount); }
    void Watch() { OnIncrease(*this); }

    std::vector<int> counts;

private:
    std::string m_name;
    bool m_isShopRow;
};

/// A booted game whose tables are replaced by one item of each kind, each for two ads.
class AdUnlocksTest : public PlayTest {
protected:
    AdUnlocksTest() {
        Play("home\nlog");
        Spawn([](Object& object) {
            auto& data = object.Add<DataController>();
            data.shopData = DataController::Instance->shopData;
            data.shopData.shopItemData[1].m_adsAmount = 2;
            // The empty first entry puts the two-ad one at index 1, the id an Offer gives.
            data.brainrotShopData.m_brainrotShopData = {{}, {{.m_adsAmount = 2}}};
            data.weaponShopData.m_weaponItemData.emplace_back(BaseShopData{.m_adsAmount = 2}).m_weaponName = "Bat";
            data.m_gloveShopData.gloveShopItemData = {{{.name = "Ice", .m_adsAmount = 2}}};
        });
    }

    static DataController& Data() { return *DataController::Instance; }
    static Offer& NewOffer(std::string name = {}, bool isShopRow = false) {
        return NewObject("Offer").Add<Offer>(std::move(name), isShopRow);
    }
};

TEST_F(AdUnlocksTest, AllLivingElementsOfASkinShareOneCount) {
    Offer &cell = NewOffer(), &zone = NewOffer(), &doomed = NewOffer();
    for (Offer* offer : {&doomed, &cell, &zone}) Data().AddSkin(*offer);
    doomed.Watch();
    doomed.Self().Destroy();
    // The count raised by the destroyed offer outlives it: one more ad from another offer
    // completes the pair.
    m_game.Frame();
    EXPECT_FALSE(DataController::IsSkinOwned(1));

    zone.Watch();
    EXPECT_THAT(cell.counts, ElementsAre(0, 1, 2));
    EXPECT_TRUE(DataController::IsSkinOwned(1));
    EXPECT_EQ(Play("get user_cur_skin"), "1\n");
    EXPECT_FALSE(DataController::IsBrainrotSkinOwned(1));

    Offer& costume = NewOffer();
    Data().AddBrainrotSkin(costume);
    costume.Watch();
    costume.Watch();
    EXPECT_TRUE(DataController::IsBrainrotSkinOwned(1));
}

TEST_F(AdUnlocksTest, AutoFillUnlocksWithoutAnEvent) {
    Offer& cell = NewOffer();
    Data().AddSkin(cell);
    Data().m_skinAds.AutoFillSkin(1);
    // The count jumps from 0 to 2, with no step at 1.
    EXPECT_THAT(cell.counts, ElementsAre(0, 2));
    EXPECT_EQ(DataController::UserCurSkin.Get(), 1);
    EXPECT_THAT(Play("log"), Not(HasSubstr("rw_buy")));
}

TEST_F(AdUnlocksTest, AWeaponIsReportedByWhereItWasCompletedAndCanBeEarnedAgain) {
    Offer &row = NewOffer("Bat", true), &zone = NewOffer("Bat");
    Data().AddWeapon(row);
    Data().AddWeapon(zone);
    int handedOver = 0;
    AdUnlocks::weaponUnlocked.Listen(row, [&] { ++handedOver; });
    row.Watch();
    zone.Watch();
    EXPECT_THAT(Play("log"), HasSubstr("rw_item_in_map_bat"));
    // A reset through one offer takes the shared count back to 0 for both, hence the second 0 in
    // zone.counts. The watching order is then turned round, so the row completes the weapon and a
    // different event is logged.
    row.OnReset(row);
    zone.Watch();
    row.Watch();
    EXPECT_THAT(Play("log"), HasSubstr("rw_brainrot_buy_weapon_bat"));
    EXPECT_THAT(zone.counts, ElementsAre(0, 1, 2, 0, 1, 2));
    EXPECT_EQ(handedOver, 2);
}

TEST_F(AdUnlocksTest, AShelfsOwnAdsCountForAGloveWithoutCompletingIt) {
    Offer &old = NewOffer("Ice", true), &row = NewOffer("Ice", true);
    Data().AddSlap(old);
    Data().ClearUIRefs();
    Data().AddSlap(row);
    std::vector<std::string> bought;
    AdUnlocks::gloveUnlocked.Listen(row, [&](const std::string& name) { bought.push_back(name); });
    // Two shelf ads reach the required two, yet the unlock event waits for an ad watched through
    // an offer.
    Data().UpdateSlapAmount("Ice");
    Data().UpdateSlapAmount("Ice");
    EXPECT_THAT(bought, ElementsAre());
    row.Watch();
    EXPECT_THAT(bought, ElementsAre("Ice"));
    EXPECT_THAT(Play("log"), HasSubstr("rw_buy_in_shop_weapon_ice"));
    EXPECT_THAT(old.counts, ElementsAre(0));
}

}  // namespace
}  // namespace kv
