/*
 * Plays thefts from the grab to one of their ends: the loot changes owner at the thief's base,
 * goes back to its pedestal, or is gone after its owner's rebirth. A theft starts either with a
 * tap on STEAL, as the player does it, or with a direct call of Interact on the loot, given the
 * thief's base, which also serves for rivals. The ends are checked from both sides: where the loot
 * is, and whether the thief's weapon and speed are back to normal.
 */
#include "game/characters/normal_movement.h"
#include "game/weapons/weapon_controller.h"
#include "support/base_test.h"

namespace kv {
namespace {

// Ids on either side of the ad rule: 8 can be taken for free, 13 only after a rewarded ad.
constexpr int kRare = 8, kElite = 13;

struct Stealing : BaseTest {
    void SetUp() override { EnterQuietly(); }

    BaseBrainrot& HeroSteals() {
        BaseBrainrot& loot = Seat(Rival().Base(), kRare);
        Put(Hero(), loot.Position());
        Play("tap STEAL\n wait 0.1");
        // EXPECT rather than ASSERT, which can't be used in a function that returns a value; after
        // a failed grab the test still goes on.
        EXPECT_TRUE(Hero().IsStealing());
        return loot;
    }

    static void ExpectHandsFree(CharacterStatus& character) {
        EXPECT_FALSE(character.IsStealing());
        EXPECT_TRUE(character.m_weaponController->IsUsable());
        EXPECT_TRUE(character.m_weaponController->IsSwappable());
        EXPECT_FLOAT_EQ(character.Get<NormalMovement>().m_currentSpeedMultiplier, 1);
        EXPECT_EQ(Audit(), "");
    }

    static void ExpectBackOnItsPedestal(const BaseBrainrot& brainrot, const BaseManager& owner) {
        // Ends the helper on a wrong owner, as SlotId would then index the slots of another base.
        ASSERT_EQ(brainrot.GetOwnedBase(), &owner);
        EXPECT_LT(Distance(brainrot.Position(), owner.BaseSlots()[brainrot.SlotId()]->pedestal->Position()), 0.01f);
    }
};

TEST_F(Stealing, LootSlowsItsThiefAndChangesOwnerWithinFourMetresOfHome) {
    BaseBrainrot& loot = HeroSteals();
    EXPECT_FLOAT_EQ(Hero().Get<NormalMovement>().m_currentSpeedMultiplier, 0.65f);
    EXPECT_FALSE(Hero().m_weaponController->IsUsable());
    // Just outside the four metres even two seconds of waiting hand nothing over, while 3.9 below
    // does.
    Put(Hero(), Home().GetBaseCollectPos() + Home().Self().Forward() * 4.1f);
    Play("wait 2");
    EXPECT_TRUE(Home().IsEmpty());
    EXPECT_EQ(Rival().Base().BaseSlots()[0]->MoneyEarned(), 0);

    Put(Hero(), Home().GetBaseCollectPos() + Home().Self().Forward() * 3.9f);
    ExpectBackOnItsPedestal(loot, Home());
    EXPECT_TRUE(Rival().Base().IsEmpty());
    ExpectHandsFree(Hero());
}

TEST_F(Stealing, TheRareOnesAreFreeAndTheBetterOnesCostAnAd) {
    Put(Hero(), Seat(Rival().Base(), kElite).Position());
    Play("device ads close\n tap STEAL\n wait 6");
    EXPECT_FALSE(Hero().IsStealing());
    Play("device ads reward\n tap STEAL\n wait 6");
    EXPECT_TRUE(Hero().IsStealing());
}

TEST_F(Stealing, NothingIsInReachThroughAFenceOrWithFullHands) {
    const BaseManager& base = Rival().Base();
    BaseBrainrot& inside = Offer(kRare);
    // The two stand only 1.2 apart in the base's own space (8.5 against 9.7), with the fence
    // between them.
    inside.Self().SetPosition(base.Self().ToWorld({7, 0, 8.5f}));
    Put(Hero(), base.Self().ToWorld({7, 0, 9.7f}));
    EXPECT_EQ(Hero().Target(), nullptr);

    // Two in reach: taking one must not offer the other, which would push the first out of the thief's hands.
    BaseBrainrot& first = Seat(Rival().Base(), 1);
    BaseBrainrot& second = Seat(Rival().Base(), 2);
    second.Self().SetPosition(first.Position());
    Put(Hero(), first.Position());
    Play("tap STEAL\n wait 0.1");
    EXPECT_FALSE(Hands::CanReach("Interact"));
    (first.StealingOwner() ? second : first).Interact(Home(), false);
    // The call above goes past the button that is out of reach, and even so Audit must find
    // nothing.
    EXPECT_EQ(Audit(), "");
}

TEST_F(Stealing, ATheftFromThePlayerWarnsAndAHitSendsTheLootBack) {
    BaseBrainrot& loot = Seat(Home(), kRare);
    std::vector<BaseBrainrot*> alarms;
    Home().OnBrainrotStolenAction.Listen(Home(), [&](BaseBrainrot* stolen) { alarms.push_back(stolen); });
    Put(Rival(), loot.Position());
    loot.Interact(Rival().Base(), false);
    EXPECT_THAT(Play("wait 0.2\n ui"), testing::HasSubstr("Someone is stealing"));

    Rival().Get<SlapHittable>().OnHit({.m_hitDir = kUp, .m_hitForce = 2, .m_stunTime = 1});
    ExpectBackOnItsPedestal(loot, Home());
    // The loot is back already, but the one-second stun still holds the weapon; the wait below
    // outlasts it.
    EXPECT_FALSE(Rival().m_weaponController->IsUsable());
    Play("wait 3");
    ExpectHandsFree(Rival());

    loot.Interact(Rival().Base(), false);
    Put(Rival(), Rival().Base().GetBaseCollectPos());
    // Each theft gives two calls, the loot when it is taken and null when it is over: first
    // through the hit, then through delivery.
    EXPECT_THAT(alarms, testing::ElementsAre(&loot, nullptr, &loot, nullptr));
    EXPECT_EQ(DataController::Instance->SavedBaseSlot(0).id, -1);

    // It is the rival's now: the next theft is no concern of the player's base.
    loot.Interact(Rival(1).Base(), false);
    EXPECT_EQ(alarms.size(), 4u);
}

TEST_F(Stealing, AnAdMayKeepTheAlarmQuietTheDearerTheLoot) {
    // The chance is that of the alarm still sounding after an ad, so id 23 should raise it about
    // 200 times in 1000.
    for (const auto& [id, chance] : {std::pair{20, 1.0}, {21, 0.5}, {23, 0.2}, {24, 0.1}}) {
        BaseBrainrot& loot = Seat(Rival().Base(), id);
        int alarms = 0;
        loot.OnBrainrotStolen.Listen(Hero(), [&] { ++alarms; });
        for (int i = 0; i < 1000; ++i) {
            loot.Interact(Home(), true);
            // Ends this theft, so that the next Interact starts a new one.
            Hero().stealComponent->ForceCancelSteal();
        }
        // The listener holds a reference to this pass's alarms, so it has to go before that
        // variable does.
        loot.OnBrainrotStolen.Remove(Hero());
        EXPECT_NEAR(alarms / 1000.0, chance, 0.045) << loot.price;
    }
}

TEST_F(Stealing, LootBroughtToABaseThatHasFilledUpGoesBack) {
    BaseBrainrot& loot = HeroSteals();
    // Seven seated and one bought fill the base while the loot is still in the thief's hands. The
    // purchase keeps its place and the loot has none.
    for (int id = 0; id < 7; ++id) Seat(Home(), id);
    BaseBrainrot& paidFor = Offer(7);
    paidFor.ForceBuy(Home());
    Put(Hero(), Home().GetBaseCollectPos());
    ExpectBackOnItsPedestal(loot, Rival().Base());
    Play("wait 5");
    EXPECT_EQ(&Seated(7), &paidFor);
    ExpectHandsFree(Hero());
}

TEST_F(Stealing, ARebirthTakesTheLootOutOfTheThiefsHands) {
    BaseBrainrot& loot = Seat(Home(), kRare);
    Put(Rival(), loot.Position());
    loot.Interact(Rival().Base(), false);
    Hero().PlayerRebirth();
    // The loot leaves play while it is being carried, so the thief's arrival at home below must
    // deliver nothing.
    EXPECT_TRUE(loot.CheckBrainrotState(Brainrot_State::ReturnPool));
    Put(Rival(), Rival().Base().GetBaseCollectPos());
    EXPECT_TRUE(Rival().Base().IsEmpty());
    ExpectHandsFree(Rival());
}

TEST_F(Stealing, ATrappedThiefMayTeleportHomeEmptyHandedAlsoUnderTheShield) {
    for (const bool shielded : {false, true}) {
        // The first pass leaves the door turned on, so it is unlocked again before the second
        // theft.
        Rival().Base().UnlockDoor();
        BaseBrainrot& loot = HeroSteals();
        // Teleporting is on offer only while the thief is shut in: not before the door is turned
        // on, and not once home.
        EXPECT_FALSE(Hands::CanReach("TeleportHome"));
        Rival().Base().TurnOnDoor();
        if (shielded) Hero().hittable->ToggleShield();
        Play("tap TeleportHome\n wait 8");
        EXPECT_LT(Distance(Hero().Position(), Home().Position()), 3);
        EXPECT_FALSE(Hands::CanReach("TeleportHome"));
        ExpectBackOnItsPedestal(loot, Rival().Base());
        ExpectHandsFree(Hero());
    }
}

}  // namespace
}  // namespace kv
