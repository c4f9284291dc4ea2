/*
 * Follows the rating prompt from the return to the menu that triggers it to the store calls it
 * ends in. The prompt depends on a remote switch fetched in the same run and on a stored mark that
 * it was shown before. Interstitial ads are held back until it has appeared.
 */
#include "game/startup/rate_prompt.h"

#include "game/ads/ads_adapter.h"
#include "game/startup/rate_manager.h"
#include "game/startup/tracking_event.h"
#include "support/boot_test.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RatePromptTest : public BootTest {
protected:
    // Served before a test boots, so the first fetch already carries both values.
    RatePromptTest() { Play("device remote on_off_rate 1\ndevice remote no_inter_duration_1st_open 0"); }
};

TEST_F(RatePromptTest, ItComesOnceAnInstallAndInterstitialsWaitForIt) {
    Boot();
    EXPECT_FALSE(AdsAdapter::Instance->PassConditionInter());
    GameManager::Instance->BackToMenu();
    Play("wait 3");
    EXPECT_TRUE(Shows("Rate us"));
    EXPECT_FALSE(AdsAdapter::Instance->PassConditionInter());
    EXPECT_THAT(Logged("^ad "), IsEmpty());

    Play("tap Close\nwait 0.3");
    GameManager::Instance->BackToMenu();
    Play("wait 3");
    EXPECT_FALSE(Shows("Rate us"));
    // The same trip home that brought up the prompt before now leads to an interstitial.
    EXPECT_THAT(Logged("^ad interstitial|displayed_"),
                ElementsAre("analytics ads_inters_displayed_home placement=inter_back_home", "ad interstitial"));

    m_game.Quit();
    Boot();
    EXPECT_FALSE(RERozu::ShowRate());
}

TEST_F(RatePromptTest, AnEarlierRunsSwitchDoesNotCount) {
    Play("wait 1\nrestart");
    // Without this service the run fetches no remote values. The stored switch still reads 1, but
    // it comes from the run before and must not open the prompt.
    m_local.analytics.available = false;
    Boot();
    EXPECT_EQ(m_game.saved.GetInt("on_off_rate"), 1);
    EXPECT_FALSE(RERozu::ShowRate());
}

TEST_F(RatePromptTest, FewerThanFiveStarsOpenTheFeedbackAndLeaveTheStoreAlone) {
    Boot();
    TrackingEvent::LogCompleteMiniGame(1, -1);
    const auto& popup = RERozu::Instance->Self().GetInChildren<RateManager>();
    popup.btnBackdrop->onClick();  // too early to close it
    Play("wait 0.5\ntap Star4\nwait 0.3\ntap Star3");
    // The lower choice replaces the higher one: after Star4 and then Star3, stars 0 to 2 stay lit
    // and star 3 goes dark again.
    for (int star = 0; star < 5; ++star) EXPECT_EQ(popup.starsOn[star]->IsActive(), star <= 2);
    EXPECT_EQ(popup.feedbackObj->LocalScale().x, 1);

    popup.btnBackdrop->onClick();
    Play("wait 0.3");
    EXPECT_FALSE(*RERozu::PopupShowing);
    EXPECT_THAT(Logged("^store"), ElementsAre("store request_review"));
}

TEST_F(RatePromptTest, FiveStarsStartTheReviewOrFallBackToTheStorePage) {
    const std::string page = "store open_url url=https://store.example/store/apps/details?id=games.kelvaro.app";
    // The leading request_review is logged for lower ratings too, so the fifth star accounts for
    // what follows it: a launch, a launch that fails and opens the page, or a second request that
    // is refused and opens the page.
    const std::tuple<bool, bool, Lines> cases[] = {
        {true, true, {"store request_review", "store launch_review"}},
        {true, false, {"store request_review", "store launch_review", page}},
        {false, true, {"store request_review", "store request_review", page}},
    };
    for (const auto& [allowed, succeeds, expected] : cases) {
        // Clears the stored mark, without which the prompt would come only in the first round.
        Play("restart\nset user_rate_showed int 0");
        m_local.store.allowsReview = allowed;
        m_local.store.reviewSucceeds = succeeds;
        Boot();
        ASSERT_TRUE(RERozu::ShowRate());
        Play("wait 0.5\ntap Star5\nwait 0.5");
        EXPECT_FALSE(*RERozu::PopupShowing);
        EXPECT_EQ(Logged("^store"), expected);
    }
}

}  // namespace
}  // namespace kv
