/*
 * Checks that what a player pays for, with an ad or with game money, survives a kill at the end of
 * the frame that pays. Each row of kPaid pairs a pay step with a require step, and the single test
 * at the end runs them in that order on one fixture. Pay steps finish in PaysByAd or PaysByTap,
 * which call Crash to quit the game and put the store back as it stood before quitting. Require
 * steps then enter the game again and look for the reward, using m_id where the pay step had to
 * note which item it was.
 */
#include "engine/character/state_controller.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/ui/world_label.h"
#include "game/characters/player_data_setter.h"
#include "game/courses/course_manager.h"
#include "game/courses/skin_zone.h"
#include "game/modes/base/base_popups.h"
#include "game/modes/base/base_rewards.h"
#include "game/modes/base/shops/ad_zones.h"
#include "game/modes/base/shops/lucky_block.h"
#include "game/modes/tower/tower_manager.h"
#include "game/slap/glove_shelf.h"
#include "game/slap/slap_hud.h"
#include "support/base_test.h"

namespace kv {
namespace {

constexpr int kSkyCourse = 1, kKelvaro = 3, kClimb = 8, kSlapCourse = 9;
constexpr int kHopper = 0;  // costs 300

// Declared ahead because the two types need each other: Paid holds pointers to functions taking
// this class, and the class takes Paid as its test parameter.
class RewardsSaved;

/// Something a player pays for, by a rewarded ad or by the game's own money, that lasts beyond the moment.
struct Paid {
    const char* name;
    /// Gets there as a player would, and pays: `PaysByAd` or `PaysByTap` crashes at the end of the paying frame.
    void (*pay)(RewardsSaved&);
    /// After the relaunch: the reward is there.
    void (*require)(RewardsSaved&);
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of the bytes of the struct.
void PrintTo(const Paid& paid, std::ostream* out) { *out << paid.name; }

// The using-declarations make the base helpers public here, since the lambdas in kPaid call them
// from outside the class.
class RewardsSaved : public BaseTest, public testing::WithParamInterface<Paid> {
public:
    using BaseTest::Cash, BaseTest::EnterQuietly, BaseTest::Hero, BaseTest::Home, BaseTest::Offer, BaseTest::Put,
        BaseTest::Seat, BaseTest::Store, PlayTest::All, PlayTest::First, PlayTest::m_game, PlayTest::Play,
        PlayTest::WalkOnto;

    RewardsSaved() {
        Store("user_rate_showed", 1);
        Play("device remote inter_ad_on_off false");
    }

    /// Starts the ad and plays until it pays, then goes down as a kill does at the end of that frame.
    void PaysByAd(std::string_view script = {}) {
        // Throws away earlier log lines, so that an ad completed before this call is not taken for
        // the one being paid. The completion must therefore still be to come when a caller passes
        // no script and has already stepped onto a pad.
        m_game.device.log.Take();
        if (!script.empty()) Play(script);
        bool paid = false;
        ASSERT_TRUE(m_game.WaitUntil(15, [&] {
            // Take empties the log, so each poll sees just the lines added since the last one.
            for (const std::string& line : m_game.device.log.Take()) {
                paid = paid || line.starts_with("analytics ads_rewarded_completed");
            }
            return paid;
        }));
        // Nothing may run between the completion line and the crash: a save made in a later frame
        // would hide a reward that the paying frame had left unsaved.
        Crash();
    }
    /// Taps a control that spends the player's money, and goes down at the end of the frame of the tap.
    void PaysByTap(std::string_view control) {
        m_game.Tap(control);
        Crash();
    }

    /// What a kill leaves: the store as it was at the end of the last frame, without what quitting writes.
    void Crash() {
        // Has to be a copy taken before Quit, which may write to the same store.
        const StoredValues atCrash = m_game.saved.All();
        m_game.Quit();
        // The loop after this one can set old values back but cannot take a key away. A key that
        // quitting adds would thus survive into the relaunch and make an unsaved reward look
        // saved, so it fails the test here.
        for (const auto& [key, value] : m_game.saved.All()) {
            ASSERT_TRUE(atCrash.contains(key)) << "quitting wrote \"" << key << "\", which a kill would not have";
        }
        for (const auto& [key, value] : atCrash) m_game.saved.Set(key, value);
    }

    // Courses and towers
    void EnterCourse(int gameId) {
        m_game.Enter(gameId);
        // A reachable Jump button is the sign that the course has loaded and the player has
        // control.
        ASSERT_TRUE(m_game.WaitUntil(12, [] { return Hands::CanReach("Jump"); }));
        Play("wait 0.5");
    }
    /// Standing on that checkpoint, with no fall to settle and no spot kept, as a clean leave saves it.
    void EnterTower(int gameId, int checkpoint) {
        Play(Format("set user_map_{0}_checkpoint int {1}\n set user_map_{0}_tower_fell int 0\n set tower_fell int 0",
                    gameId, checkpoint));
        const Vec3 none = PrefData::kNoTowerPosition;
        // The position is cleared under two sets of keys: for game 3, "user_map_3_last_tower_x"
        // and plain "last_tower_x", and likewise for y and z. A spot left in either could compete
        // with the checkpoint set above.
        for (const std::string& prefix : {Format("user_map_{}_", gameId), std::string()}) {
            Play(Format("set {0}last_tower_x float {1}\n set {0}last_tower_y float {2}\n set {0}last_tower_z float {3}",
                        prefix, none.x, none.y, none.z));
        }
        EnterCourse(gameId);
        // With the manager's routines stopped and the bots switched off, the row's own fall, death
        // or tap decides what happens to the player.
        Tower().StopRoutines();
        for (const auto& bot : Tower().m_aiList) bot->Self().SetActive(false);
    }
    static Tower_AIManager& Tower() { return First<Tower_AIManager>(); }
    static float HeightOf(int checkpoint) { return Tower().m_checkpointList[checkpoint]->Position().y; }
    /// Walks off the checkpoint, away from the keep, and waits for the popup that offers the way back.
    void FallOffTheTower() {
        const auto& controller = Tower().m_player->Get<StateController>();
        // The flat position, used as a direction, points from the world's origin out through the
        // player: standing at x 3, z 4, the stick leads further along +x and +z.
        m_game.hands.Stick(controller.StickToward(Flat(controller.Position())));
        ASSERT_TRUE(m_game.WaitUntil(10, [] { return Tower().m_hcUI->State() == GameRunState::LOSE; }));
        Play("stick 0 0\n wait 0.5");
    }
    void DieInTheTower() {
        Tower().m_player->KillCharacter();
        ASSERT_TRUE(m_game.WaitUntil(3, [] { return Hands::CanReach("Return"); }));
    }
    void RequireBackOnTheTower(int gameId, int checkpoint) {
        EnterCourse(gameId);
        // Index and height are checked apart, because the right checkpoint could be stored while
        // the player stands at the foot of the tower.
        EXPECT_EQ(Tower().CurrentIndex(), checkpoint);
        EXPECT_NEAR(Tower().m_player->Position().y, HeightOf(checkpoint), 1);
    }

    // The base
    void StandIn(const Component& zone, float seconds = 6) {
        // Going back to the base afterwards makes the next call a fresh entry into the zone, which
        // lets a row collect several ads one after another.
        Put(Hero(), zone.Position());
        m_game.Wait(seconds);
        Put(Hero(), Home().Position());
    }
    static SkinAdZone& SkinZone() { return *All<SkinAdZone>().front(); }

    // What the relaunch has to show
    int m_id = -1;
};

// Owning a skin and wearing it are separate values, so a kill could keep one and lose the other.
void RequireSkin(int id) {
    EXPECT_TRUE(DataController::IsSkinOwned(id)) << id;
    EXPECT_EQ(DataController::UserCurSkin.Get(), id);
}

/// The way back to checkpoint 4 of a tower, bought from the popup that `lose` opens.
template <int kGame, void (RewardsSaved::*lose)()>
Paid WayBack(const char* name) {
    // The game id and the way of losing are template arguments because a lambda can use those
    // without capturing them, and only a lambda without captures converts to the plain function
    // pointers in Paid.
    return {name,
            [](RewardsSaved& t) {
                t.EnterTower(kGame, 4);
                (t.*lose)();
                t.PaysByAd("tap Return");
            },
            [](RewardsSaved& t) { t.RequireBackOnTheTower(kGame, 4); }};
}

// A new row must end its pay step in PaysByAd or PaysByTap, since the crash happens there, and its
// require step must enter the game itself.
const Paid kPaid[] = {
    // Courses and towers
    {"CheckpointSkip",
     [](RewardsSaved& t) {
         // Starts at checkpoint 2, so one paid skip has to show as 3 after the relaunch.
         t.Play(Format("set user_map_{}_checkpoint int 2", kSkyCourse));
         t.EnterCourse(kSkyCourse);
         t.PaysByAd("tap Skip");
     },
     [](RewardsSaved& t) {
         t.EnterCourse(kSkyCourse);
         EXPECT_EQ(RewardsSaved::First<G3_AIManager>().CurrentIndex(), 3);
     }},
    {"CheckpointSkipInTheTower",
     [](RewardsSaved& t) {
         t.EnterTower(kKelvaro, 4);
         t.PaysByAd("tap Skip");
     },
     [](RewardsSaved& t) { t.RequireBackOnTheTower(kKelvaro, 5); }},
    WayBack<kKelvaro, &RewardsSaved::FallOffTheTower>("WayBackAfterAFallInTheTower"),
    WayBack<kKelvaro, &RewardsSaved::DieInTheTower>("WayBackAfterADeathInTheTower"),
    WayBack<kClimb, &RewardsSaved::DieInTheTower>("WayBackAfterADeathInTheTowerClimb"),
    {"SkinPadOfACourse",
     [](RewardsSaved& t) {
         t.EnterCourse(kSkyCourse);
         const SkinZone& pad = RewardsSaved::First<SkinZone>();
         // Copied out now because the pad belongs to the scene that the crash ends, while the
         // fixture lives on into the require step.
         t.m_id = pad.SkinId();
         t.m_game.device.log.Take();
         t.WalkOnto(pad.Self());
         t.PaysByAd();
     },
     [](RewardsSaved& t) {
         t.EnterCourse(kSkyCourse);
         RequireSkin(t.m_id);
     }},
    {"SkinMeterOfACourse",
     [](RewardsSaved& t) {
         t.Play("device remote on_off_checkpoint_popup true");
         t.EnterCourse(kSkyCourse);
         t.m_id = PlayerDataSetter::Instance->CurrentPopupSkin();
         // The autopilot is needed just to reach checkpoint 2; the wait that follows gives the
         // popup time to offer the skin.
         t.m_game.Autoplay(60, [] { return RewardsSaved::First<G3_AIManager>().CurrentIndex() == 2; });
         t.Play("wait 1");
         t.PaysByAd("tap GetSkin");
     },
     [](RewardsSaved& t) {
         t.EnterCourse(kSkyCourse);
         RequireSkin(t.m_id);
     }},

    // Home and gloves
    {"SkinFromTheShop",
     [](RewardsSaved& t) {
         t.Play("home\n tap Shop\n wait 1");
         const auto& all = DataController::Instance->shopData.shopItemData;
         // Picks the first item that costs a single ad, so that one payment completes it. The
         // item's place in the list is also its skin id.
         t.m_id = int(std::ranges::find(all, 1, &ShopData::m_adsAmount) - all.begin());
         // When nothing matches, find returns the end and m_id equals the size of the list, which
         // would index past it on the next line.
         ASSERT_LT(t.m_id, std::ssize(all));
         t.m_game.Tap(all[t.m_id].name);
         t.PaysByAd("tap Action");
     },
     [](RewardsSaved& t) {
         t.Play("home");
         RequireSkin(t.m_id);
     }},
    {"GloveFromAShelf",
     [](RewardsSaved& t) {
         t.EnterCourse(kSlapCourse);
         const GloveShelf& shelf = *ShelfManager::Instance->m_shelves[1];
         t.m_game.device.log.Take();
         // Set down a tenth of a unit above the plate, so the player lands on it instead of
         // starting inside it.
         t.m_game.Player()->Get<CharacterActor>().Teleport(shelf.Self().GetInChildren<GloveSelectorPlate>().Position() +
                                                           kUp * 0.1f);
         t.PaysByAd();
     },
     [](RewardsSaved& t) {
         t.EnterCourse(kSlapCourse);
         EXPECT_TRUE(ShelfManager::Instance->m_shelves[1]->IsUnlocked());
         EXPECT_EQ(DataController::UserCurGlove.Get(), 1);
     }},
    {"GloveFromTheBuyPopup",
     [](RewardsSaved& t) {
         t.EnterCourse(kSlapCourse);
         const GloveShelf& shelf = *ShelfManager::Instance->m_shelves[3];
         // Three units in front of the shelf, off its plate, because this row pays through the
         // popup and not by standing on the plate.
         t.m_game.Player()->Get<CharacterActor>().Teleport(shelf.Self().GetInChildren<GloveSelectorPlate>().Position() +
                                                           shelf.Self().Forward() * 3.0f);
         t.Play("wait 1");
         const Vec3 pixel = Camera::Main()->WorldToScreen(shelf.Position() + kUp * 1.4f);
         // A swipe that starts and ends on the same pixel acts as a tap on the glove in the world,
         // which has no named control to tap.
         t.m_game.hands.Swipe({pixel.x, pixel.y}, {pixel.x, pixel.y});
         t.Play("wait 1");
         ASSERT_TRUE(SlapHud::Instance->IsAdPopupOn());
         t.PaysByAd("tap BuyGlove");
     },
     [](RewardsSaved& t) {
         t.EnterCourse(kSlapCourse);
         EXPECT_TRUE(ShelfManager::Instance->m_shelves[3]->IsUnlocked());
         EXPECT_EQ(DataController::UserCurGlove.Get(), 3);
     }},
    {"GloveFromTheShop",
     [](RewardsSaved& t) {
         t.EnterCourse(kSlapCourse);
         // The button is tapped twice. The five seconds let the first ad run its course, and the
         // second tap, in PaysByAd, is the one the crash follows.
         t.Play("tap Store\n wait 1\n tap \"Get Anchor\"\n wait 5");
         t.PaysByAd("tap \"Get Anchor\"");
     },
     [](RewardsSaved& t) {
         t.EnterCourse(kSlapCourse);
         EXPECT_TRUE(ShelfManager::Instance->HasAbilityUnlocked(*ShelfManager::Instance->m_abilities[13]));
     }},

    // The base
    {"FreeMoney",
     [](RewardsSaved& t) {
         // One short of the 300 that the offer costs, so the purchase cannot go through and the
         // cash popup opens. The ad adds 5000, which makes 5299.
         t.Store("user_money", std::string("299"));
         t.EnterQuietly();
         t.Put(RewardsSaved::Hero(), RewardsSaved::Offer(kHopper).Position());
         t.Play("tap Interact\n wait 1");
         t.PaysByAd("tap GetCash");
     },
     [](RewardsSaved& t) {
         t.EnterQuietly();
         EXPECT_EQ(RewardsSaved::Cash(), 299 + 5000);
     }},
    {"RewardSlot",
     [](RewardsSaved& t) {
         t.EnterQuietly();
         t.Put(RewardsSaved::Hero(), RewardsSaved::Home().rewardSlot[1]->Position());
         t.PaysByAd();
     },
     [](RewardsSaved& t) {
         t.EnterQuietly();
         EXPECT_EQ(RewardsSaved::Home().BaseSlots().size(), 9u);
     }},
    {"LuckyBlock",
     [](RewardsSaved& t) {
         t.EnterQuietly();
         t.Put(RewardsSaved::Hero(), RewardsSaved::First<Reward_LuckyBlock>().Position());
         t.PaysByAd();
     },
     [](RewardsSaved& t) {
         t.EnterQuietly();
         // Waits for the block's reward to appear in the base instead of expecting it in the first
         // frame after entry.
         EXPECT_TRUE(t.m_game.WaitUntil(10, [] { return RewardsSaved::Home().BrainrotCount() == 1; }));
     }},
    {"SkinAdZone",
     [](RewardsSaved& t) {
         t.EnterQuietly();
         SkinAdZone& zone = RewardsSaved::SkinZone();
         t.m_id = zone.ItemId();
         // All but the last of the ads that it asks for ("0 / 3").
         const int needs = std::stoi(zone.m_adAmountText->Text().substr(4));
         // For "0 / 3" the text from its fifth character on is "3", so the loop stands in the zone
         // twice. The third visit is kept out of StandIn, whose long wait would let frames pass
         // after the payment.
         for (int watched = 1; watched < needs; ++watched) t.StandIn(zone);
         t.Put(RewardsSaved::Hero(), zone.Position());
         t.PaysByAd();
     },
     [](RewardsSaved& t) {
         t.EnterQuietly();
         RequireSkin(t.m_id);
     }},
    {"BrainrotSkinFromTheStore",
     [](RewardsSaved& t) {
         t.EnterQuietly();
         t.Play("tap Shop\n wait 0.6\n tap \"Sir Turnipton\"");
         t.PaysByAd("tap Action");
     },
     [](RewardsSaved& t) {
         t.EnterQuietly();
         EXPECT_TRUE(DataController::IsBrainrotSkinOwned(1));
         EXPECT_EQ(DataController::UserCurBrainrotSkin.Get(), 1);
     }},
    {"BrainrotBought",
     [](RewardsSaved& t) {
         t.EnterQuietly();
         t.Put(RewardsSaved::Hero(), RewardsSaved::Offer(kHopper).Position());
         t.PaysByTap("Interact");
     },
     [](RewardsSaved& t) {
         t.EnterQuietly();
         // Both halves of the trade are checked: the brainrot is there and 1000 has become 700. A
         // kill that saved one half alone would give something free or take money for nothing.
         EXPECT_EQ(RewardsSaved::Home().BrainrotCount(), 1);
         EXPECT_EQ(RewardsSaved::Cash(), 1000 - 300);
     }},
    {"Rebirth",
     [](RewardsSaved& t) {
         t.EnterQuietly();
         const Rebirth& row = *RebirthPopup::NextRebirth();
         // Meets the next rebirth's terms directly, seating every brainrot it asks for and setting
         // the money one above its price.
         for (const int id : row.brainRotRequired) RewardsSaved::Seat(RewardsSaved::Home(), id);
         DataController::UserMoney.Set(row.moneyRequired + 1);
         t.Play("tap Rebirth\n wait 1");
         t.PaysByTap("Reborn");
     },
     [](RewardsSaved& t) {
         t.EnterQuietly();
         EXPECT_EQ(DataController::UserRebirth.Get(), 1);
         // Rebirth trades the seated brainrots away, so an empty base has to be saved together
         // with the new rebirth count.
         EXPECT_EQ(RewardsSaved::Home().BrainrotCount(), 0);
     }},
    {"BaseName",
     [](RewardsSaved& t) {
         t.Play("enter 0\n wait 1\n tap BaseName\n type Zed");
         t.PaysByTap("Submit");
     },
     [](RewardsSaved& t) {
         t.Play("enter 0\n wait 1");
         EXPECT_EQ(PrefData::User_Name.Get(), "Zed");
         // The name form must not come back once a name has been kept.
         EXPECT_FALSE(Hands::CanReach("Submit"));
     }},
};

// Row names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, RewardsSaved, testing::ValuesIn(kPaid),
                         [](const testing::TestParamInfo<Paid>& row) { return std::string(row.param.name); });

TEST_P(RewardsSaved, AreKeptByAKillAtTheEndOfTheFrameThatPaysThem) {
    // A failed ASSERT in a pay step ends just that function; without this wrapper the require step
    // would go on to look for a reward that was never paid for.
    ASSERT_NO_FATAL_FAILURE(GetParam().pay(*this));
    GetParam().require(*this);
}

}  // namespace
}  // namespace kv
