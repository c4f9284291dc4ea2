/*
 * Checks what the game keeps between runs. Tests write raw values into a key-value store, launch a
 * DataController on it, then read them back through its static values, its methods and PrefData.
 * Stored values outlive a launch, so a test can shape the store first and compare the complete
 * store afterwards. One test opens a store on disk twice; the others work on the fixture's
 * m_saved.
 */
#include "game/foundation/data_controller.h"
#include "support/services_test.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

using namespace std::chrono_literals;
using enum Brainrot_Mutation;

class UserDataTest : public ServicesTest {
protected:
    UserDataTest() : ServicesTest("ja_JP") {}

    /// A new run with six of everything, each item but the first for an ad.
    DataController& Launch() {
        // Values cached by the run before must be gone once Launch returns: the tests change the
        // store directly, launch, and expect the new contents to be read.
        Relaunch();
        return Spawn([](Object& object) {
                   auto& data = object.Add<DataController>();
                   // Six is also a bound: ids 0 to 5 exist, so a stored skin 6 or a slot record
                   // "6_1" is out of range in the tests below.
                   data.shopData.shopItemData.resize(6, {{.m_adsAmount = 1}});
                   data.brainrotShopData.m_brainrotShopData.resize(6, {{.m_adsAmount = 1}});
                   data.m_gloveShopData.gloveShopItemData.resize(6, {{.m_adsAmount = 1}});
                   // Leaves the first skin, brainrot skin and glove needing no ad. The first skin
                   // is then not among the random offers, even when unowned.
                   data.shopData.shopItemData[0].m_adsAmount = data.brainrotShopData.m_brainrotShopData[0].m_adsAmount =
                       data.m_gloveShopData.gloveShopItemData[0].m_adsAmount = 0;
                   data.brainrotData.brainrots.resize(6);
               })
            .Get<DataController>();
    }
};

// Builds an ownership list as stored: 50 characters, with a 1 at position i when item i is owned.
// Owning("10001") owns items 0 and 4, followed by 45 zeros. The start must not be longer than 50,
// since the unsigned subtraction would wrap to a huge count.
std::string Owning(std::string start) { return start + std::string(50 - start.size(), '0'); }

TEST_F(UserDataTest, AFreshInstallHasItsDefaultsAndTheDevicesLanguage) {
    Launch();
    EXPECT_EQ(DataController::UserMoney.Get(), 1000);
    EXPECT_EQ(DataController::UserBonusMoney.Get(), 1);
    EXPECT_EQ(DataController::UserLockTime.Get(), 60);
    EXPECT_EQ(DataController::Setting_Sensitivity.Get(), 360);
    EXPECT_TRUE(DataController::Setting_Music.Get() && PrefData::FirstTimeOpen.Get());
    EXPECT_TRUE(PrefData::UserGetGlove(0));
    EXPECT_FALSE(PrefData::UserGetGlove(1));
    EXPECT_EQ(PrefData::GetUserLastTowerPos(3), Vec3(-1, -20, -1));
    // Comparing the whole store shows that reading a default does not write it: UserMoney has just
    // returned 1000, yet user_money is absent.
    EXPECT_EQ(m_saved.All(), (StoredValues{{"language_index", 1},
                                           {"lava_current_map", -1},
                                           {"race_current_map", -1},
                                           {"user_brainrot_skin_list", Owning("")},
                                           {"user_skin_list", Owning("1")}}));
}

TEST_F(UserDataTest, ARelaunchOnTheSameFolderReadsBackEveryValue) {
    const TempFolder folder;
    {
        KeyValueStore disk(folder.path);
        const ServicesScope scope(m_local.Bundle(disk));
        DataController& data = Launch();
        // Too large for a signed 32-bit integer, which ends at 2,147,483,647; money is kept as
        // text in the store.
        DataController::UserMoney.Set(9'000'000'000);
        DataController::UserBonusMoney.Set(2.5f);
        DataController::UserRebirth.Set(3);
        DataController::UserLockTime.Set(90);
        // An item in use reads back as its number only when it is owned too, so skin 4, brainrot
        // skin 2 and glove 5 are unlocked further down. That may come later because the check
        // follows a relaunch.
        DataController::UserCurSkin.Set(4);
        DataController::UserCurBrainrotSkin.Set(2);
        DataController::UserCurGlove.Set(5);
        DataController::UserRateShowed.Set(true);
        DataController::Setting_Music.Set(false);
        DataController::Setting_SFX.Set(false);
        DataController::Setting_Vibrate.Set(false);
        DataController::Setting_Sensitivity.Set(420.5f);
        DataController::LanguageIndex.Set(7);
        data.SetSkinUnlock(4, true);
        data.SetBrainrotSkinUnlock(2, true);
        // Added as 3 Gold, 12 Diamond, 3 Default, but stored in order of id and then mutation:
        // "3:0_1_;12:2_;", with Default as 0, Gold as 1 and Diamond as 2.
        data.AddBrainRotOwned(3, Gold);
        data.AddBrainRotOwned(12, Diamond);
        data.AddBrainRotOwned(3, Default);
        PrefData::UserSetBrainrotBase(0, 5, RainBow);
        PrefData::UserSetBrainrotBase(1, -1);
        PrefData::User_SetUnlockSlot(1);
        PrefData::User_SetTutorialBrainRot(2);
        PrefData::UserSetGlove(5, true);
        PrefData::UserSetCheckPoint(3, 7);
        PrefData::UserSetMapCompleted(3, true);
        PrefData::SetUserTowerFell(3, true);
        PrefData::SetUserLastTowerPos(3, {1, 2, 3});
        PrefData::UserLastTowerPos.Set({4, 5, 6});
        // Does not survive the relaunch: the expected store below has lava_current_map back at -1.
        PrefData::LavaCurrentMap.Set(2);
    }
    KeyValueStore disk(folder.path);
    const ServicesScope scope(m_local.Bundle(disk));
    const DataController& data = Launch();

    EXPECT_EQ(disk.All(), (StoredValues{{"user_money", "9000000000"},
                                        {"user_bonus_money", 2.5f},
                                        {"user_rebirth", 3},
                                        {"user_look_time", 90},
                                        {"user_cur_skin", 4},
                                        {"user_cur_brainrot_skin", 2},
                                        {"user_cur_glove", 5},
                                        {"user_rate_showed", 1},
                                        {"setting_music", 0},
                                        {"setting_sfx", 0},
                                        {"setting_vibrate", 0},
                                        {"setting_sensitivity", 420.5f},
                                        {"language_index", 7},
                                        {"user_skin_list", Owning("10001")},
                                        {"user_brainrot_skin_list", Owning("001")},
                                        {"user_had_brainrot_collection", "3:0_1_;12:2_;"},
                                        {"user_base_brainrot_slot_0", "5_3"},
                                        {"user_base_brainrot_slot_1", "-1_-1"},
                                        {"user_locked_slot_1", 1},
                                        {"user_tutorial_brainrot_2", 1},
                                        {"user_glove_5", 1},
                                        {"user_map_3_checkpoint", 7},
                                        {"user_map_3_completed", 1},
                                        {"user_map_3_tower_fell", 1},
                                        {"user_map_3_last_tower_x", 1.0f},
                                        {"user_map_3_last_tower_y", 2.0f},
                                        {"user_map_3_last_tower_z", 3.0f},
                                        {"user_last_tower_x", 4.0f},
                                        {"user_last_tower_y", 5.0f},
                                        {"user_last_tower_z", 6.0f},
                                        {"lava_current_map", -1},
                                        {"race_current_map", -1}}));

    using D = DataController;
    EXPECT_EQ(std::tuple(D::UserMoney.Get(), D::UserBonusMoney.Get(), D::UserRebirth.Get(), D::UserLockTime.Get()),
              std::tuple(9'000'000'000, 2.5f, 3, 90));
    EXPECT_EQ(std::tuple(D::UserCurSkin.Get(), D::UserCurBrainrotSkin.Get(), D::UserCurGlove.Get()),
              std::tuple(4, 2, 5));
    EXPECT_EQ(std::tuple(D::Setting_Sensitivity.Get(), D::LanguageIndex.Get()), std::tuple(420.5f, 7));
    EXPECT_FALSE(D::Setting_Music.Get() || D::Setting_SFX.Get() || D::Setting_Vibrate.Get());
    EXPECT_TRUE(D::UserRateShowed.Get() && D::IsSkinOwned(4) && D::IsBrainrotSkinOwned(2));
    EXPECT_TRUE(data.User_HadBrainRotMutation(3, Gold) && data.User_HadBrainRotMutation(12, Diamond));
    EXPECT_FALSE(data.User_HadBrainRotMutation(12, Gold));
    EXPECT_EQ(data.SavedBaseSlot(0), (SlotRecord{5, RainBow}));
    EXPECT_TRUE(PrefData::User_GetUnlockSlot(1) && PrefData::User_GetTutorialBrainRot(2) && PrefData::UserGetGlove(5));
    EXPECT_TRUE(PrefData::UserGetMapCompleted(3) && PrefData::GetUserTowerFell(3));
    EXPECT_EQ(PrefData::UserGetCheckPoint(3), 7);
    EXPECT_EQ(PrefData::GetUserLastTowerPos(3), Vec3(1, 2, 3));
}

TEST_F(UserDataTest, ADamagedValueReadsAsItsDefaultAndNothingIsRewritten) {
    using D = DataController;
    // Money text that is no number, overflows or is negative reads as 0, but money stored as an
    // integer instead of text reads as the default 1000. A finite sensitivity is clamped to 240 to
    // 480, so 1e5 gives 480, while an infinite one falls back to 360. Skins and gloves that are
    // out of range or not owned read as 0.
    const struct {
        const char* key;
        StoredValue damaged;
        std::function<double()> read;
        double expected;
    } cases[] = {
        {"user_money", "abc", [] { return double(D::UserMoney.Get()); }, 0},
        {"user_money", "99999999999999999999", [] { return double(D::UserMoney.Get()); }, 0},
        {"user_money", " +25 ", [] { return double(D::UserMoney.Get()); }, 25},
        {"user_money", "-1000000", [] { return double(D::UserMoney.Get()); }, 0},
        {"user_money", 77, [] { return double(D::UserMoney.Get()); }, 1000},
        {"user_rebirth", -2, [] { return D::UserRebirth.Get(); }, 0},
        {"user_bonus_money", INFINITY, [] { return D::UserBonusMoney.Get(); }, 1},
        {"user_bonus_money", -3.0f, [] { return D::UserBonusMoney.Get(); }, 1},
        {"user_look_time", -100, [] { return D::UserLockTime.Get(); }, 60},
        {"setting_sensitivity", -INFINITY, [] { return D::Setting_Sensitivity.Get(); }, 360},
        {"setting_sensitivity", 1e5f, [] { return D::Setting_Sensitivity.Get(); }, 480},
        {"setting_sensitivity", 239.5f, [] { return D::Setting_Sensitivity.Get(); }, 240},
        {"setting_sensitivity", -3.0f, [] { return D::Setting_Sensitivity.Get(); }, 240},
        {"setting_music", 2, [] { return D::Setting_Music.Get(); }, false},
        {"user_cur_skin", 6, [] { return D::UserCurSkin.Get(); }, 0},
        {"user_cur_brainrot_skin", -1, [] { return D::UserCurBrainrotSkin.Get(); }, 0},
        {"user_cur_glove", INT32_MAX, [] { return D::UserCurGlove.Get(); }, 0},
        // In use but never owned: a fresh install owns only the first of each.
        {"user_cur_skin", 3, [] { return D::UserCurSkin.Get(); }, 0},
        {"user_cur_brainrot_skin", 2, [] { return D::UserCurBrainrotSkin.Get(); }, 0},
        {"user_cur_glove", 5, [] { return D::UserCurGlove.Get(); }, 0},
        {"language_index", 16, [] { return D::LanguageIndex.Get(); }, 1},
        {"user_brainrot_skin_list", "11", [] { return D::IsBrainrotSkinOwned(2); }, false},
        {"user_last_time", "yesterday", [] { return *D::userOfflineTime; }, 0},
        {"user_last_tower_y", INFINITY, [] { return PrefData::UserLastTowerPos.Get().y; }, -20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Fills in the keys that a launch writes by itself. Without it the second launch would add
        // them after the copy in before was taken, and the first row would fail. The store is not
        // emptied between rows.
        Launch();
        m_saved.Set(c.key, c.damaged);
        const StoredValues before = m_saved.All();
        Launch();
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(m_saved.All(), before);
    }
}

TEST_F(UserDataTest, SlotRecordsAndTheCollectionKeepWhatCanBeRead) {
    // "x:2_" has no numeric id and "1:2:3" has a colon too many, so both are dropped, while
    // "12:2_y_" loses just its y. Id 3 is listed twice and ends up with the values of its later
    // entry.
    m_saved.Set("user_had_brainrot_collection", "3:4_;;x:2_;1:2:3;12:2_y_;3:0_1_");
    EXPECT_EQ(PrefData::GetCollection(), (BrainrotCollection{{3, {0, 1}}, {12, {2}}}));

    const DataController& data = Launch();
    // An id that is out of range or no number, or a wrong count of parts, gives an empty record. A
    // bad mutation beside a good id costs just the mutation, so "5_9" becomes 5 with Default.
    // Mutations may be numbers or names.
    const std::pair<const char*, SlotRecord> cases[] = {
        {"5_3", {5, RainBow}},
        {"5_Blood", {5, Blood}},
        {"5_x", {5, Default}},
        {"5_9", {5, Default}},
        {"5_-1", {5, Default}},
        {"6_1", {}},
        {"-4_1", {}},
        {"x_3", {}},
        {"5_3_1", {}},
        {"5", {}},
        {"", {}},
    };
    for (const auto& [text, record] : cases) {
        m_saved.Set("user_base_brainrot_slot_2", text);
        EXPECT_EQ(data.SavedBaseSlot(2), record) << text;
    }

    // Those on their way home keep their order, and lose only the entries that cannot be read.
    m_saved.Set("user_base_brainrot_walking", "5_3;6_1;;x_2;2_Gold;5_0_1;5_0");
    // Of seven entries, 6_1 is out of range, one is empty, x_2 has no numeric id and 5_0_1 has a
    // part too many, which leaves three.
    EXPECT_EQ(data.SavedBrainrotsOnTheWay(), (std::vector<SlotRecord>{{5, RainBow}, {2, Gold}, {5, Default}}));
    PrefData::UserSetBrainrotsOnTheWay({{4, Diamond}, {0, Default}});
    EXPECT_EQ(m_saved.GetText("user_base_brainrot_walking"), "4_2;0_0;");
    m_saved.Set("user_base_brainrot_on_show", "3_0;;9_0;1_0");
    EXPECT_EQ(data.SavedPrizesOnShow(), (std::vector<SlotRecord>{{3, Default}, {1, Default}}));
}

TEST_F(UserDataTest, AShortOwnershipListIsPaddedAtItsNextRealChange) {
    m_saved.Set("user_brainrot_skin_list", "01");
    DataController& data = Launch();
    // These lie just outside the 50 positions. Such a request is ignored, and does not even pad
    // the short text.
    for (const int outside : {-1, 50}) data.SetBrainrotSkinUnlock(outside, true);
    EXPECT_EQ(m_saved.GetText("user_brainrot_skin_list"), "01");
    data.SetBrainrotSkinUnlock(4, true);
    EXPECT_EQ(m_saved.GetText("user_brainrot_skin_list"), Owning("01001"));
}

// Whatever a damaged value reads as, the next change that play makes from it is saved.
TEST_F(UserDataTest, TheNextChangeAfterADamagedValueIsSaved) {
    using D = DataController;
    // The change starts from the value as read, not as stored. Money of -1000000 reads as 0, so
    // adding 50 saves "50". A lock time of INT32_MAX reads as 1,000,000 and saves 1,000,005, so
    // that limit applies on reading and not on saving.
    const struct {
        const char* key;
        StoredValue damaged;
        std::function<void()> change;
        StoredValue saved;
    } cases[] = {
        {"user_money", "-1000000", [] { D::UserMoney.Set(D::UserMoney.Get() + 50); }, "50"},
        {"user_money", " -1 ", [] { D::UserMoney.Set(D::UserMoney.Get() + 50); }, "50"},
        {"user_money", "-9223372036854775808", [] { D::UserMoney.Set(D::UserMoney.Get() + 50); }, "50"},
        {"user_money", 77, [] { D::UserMoney.Set(D::UserMoney.Get() - 50); }, "950"},
        {"user_rebirth", -2, [] { D::UserRebirth.Set(D::UserRebirth.Get() + 1); }, 1},
        {"user_look_time", INT32_MAX, [] { D::UserLockTime.Set(D::UserLockTime.Get() + 5); }, 1'000'005},
        {"user_bonus_money", NAN, [] { D::UserBonusMoney.Set(D::UserBonusMoney.Get() + 0.5f); }, 1.5f},
        {"setting_sensitivity", 1e5f, [] { D::Setting_Sensitivity.Set(D::Setting_Sensitivity.Get() - 10); }, 470.0f},
        {"setting_music", 2, [] { D::Setting_Music.Set(!D::Setting_Music.Get()); }, 1},
        {"user_cur_glove", -1, [] { D::UserCurGlove.Set(3); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        m_saved.Set(c.key, c.damaged);
        Launch();
        c.change();
        // Looks in the store itself, since Get could return a cached value that was not saved.
        EXPECT_EQ(m_saved.All().at(c.key), c.saved);
    }
}

TEST_F(UserDataTest, NegativeMoneyIsCachedButNeverStored) {
    Launch();
    // Gives the store a known text, "0", for the refused -5 to leave unchanged.
    DataController::UserMoney.Set(0);
    DataController::UserMoney.Set(-5);
    EXPECT_EQ(DataController::UserMoney.Get(), -5);
    EXPECT_EQ(m_saved.GetText("user_money"), "0");
}

TEST_F(UserDataTest, OfflineTimeIsWholeMinutesUpToADay) {
    // 90 seconds are 1.5 minutes and count as 1. 30 hours would be 1800 minutes but stop at 1440.
    // A clock set back gives a negative time, cut towards zero: -630 seconds are -10.5 minutes and
    // read as -10, not -11.
    for (const auto& [away, minutes] : {std::pair<std::chrono::seconds, int>{90s, 1}, {30h, 1440}, {-630s, -10}}) {
        DataController::SaveLastTime();
        m_local.device.MoveClock(away);
        Launch();
        EXPECT_EQ(*DataController::userOfflineTime, minutes);
    }
}

TEST_F(UserDataTest, TheLeaveTimeMeansTheSameMomentAfterTheLocaleChanges) {
    // On 1 February, a reader that swaps day and month would get 2 January, so the mistake shows
    // as a wrong time away.
    const LocalTime left = std::chrono::local_days(2027y / 2 / 1) + 13h + 5min;
    m_local.device.SetClock(left);
    DataController::SaveLastTime();
    for (const char* locale : {"ja_JP", "en_US", "en_GB", "de_DE", "ko_KR", "tr_TR"}) {
        SCOPED_TRACE(locale);
        LocalServices elsewhere({.locale = locale, .scripted = true});
        elsewhere.device.SetClock(left + 90min);
        // The locale and the clock belong to the new device, but the store is still m_saved, with
        // the time noted once before the loop.
        const ServicesScope scope(elsewhere.Bundle(m_saved));
        Launch();
        EXPECT_EQ(*DataController::userOfflineTime, 90);
    }
}

TEST_F(UserDataTest, ALeaveTimeInTheDevicesOwnFormatIsReadInItsLocale) {
    const LocalTime left = std::chrono::local_days(2027y / 2 / 1) + 13h + 5min;
    for (const char* locale : {"en_US", "en_GB", "ja_JP", "de_DE", "id_ID"}) {
        SCOPED_TRACE(locale);
        LocalServices device({.locale = locale, .scripted = true});
        device.device.SetClock(left + 90min);
        const ServicesScope scope(device.Bundle(m_saved));
        m_saved.Set("user_last_time", Culture::OfLocale(locale).DateTime(left));
        Launch();
        EXPECT_EQ(*DataController::userOfflineTime, 90);
        // And the next note of it is written in the form that every locale reads alike.
        DataController::SaveLastTime();
        EXPECT_EQ(m_saved.GetText("user_last_time"), "2027-02-01T14:35:00");
    }
}

TEST_F(UserDataTest, EveryUnownedSkinIsOfferedOnceBeforeAnyIsOfferedAgain) {
    m_saved.Set("user_skin_list", Owning("010110"));
    DataController& data = Launch();
    for (int round = 0; round < 5; ++round) {
        // Items 1, 3 and 4 are owned and item 0 needs no ad, which leaves 2 and 5. A round draws
        // twice, so both must turn up in either order; a repeat within a round would shrink the
        // set to one.
        EXPECT_EQ((std::set{data.GetRandomSkinPopup(), data.GetRandomSkinPopup()}), (std::set{2, 5}));
    }
    data.SetSkinUnlock(5, true);
    EXPECT_EQ(data.GetRandomSkinPopup(), 2);
    EXPECT_EQ(data.GetRandomSkinPopup(), 2);
    data.SetSkinUnlock(2, true);
    // With nothing left to offer the result is -1.
    EXPECT_EQ(data.GetRandomSkinPopup(), -1);
}

}  // namespace
}  // namespace kv
