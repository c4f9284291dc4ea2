/*
 * Plays the weapons in the base mode's real scene, with the player at home and rivals that do
 * nothing by themselves. One parameterised test takes a row of a table, buys that weapon through
 * the shop, uses it, waits for its effect and then compares a text snapshot of both characters
 * with one taken before. The other tests hand weapons out directly and check single rules, such as
 * aiming, shields, locks and a bomb's count. A long random fight closes the gap between them by
 * auditing the whole base after each turn.
 */
#include "content/tables/weapon_table.h"
#include "engine/animation/animator.h"
#include "engine/character/state_controller.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "game/characters/carpet_movement.h"
#include "game/characters/normal_movement.h"
#include "game/modes/base/ui_controller.h"
#include "game/weapons/booby_trap.h"
#include "game/weapons/character_debuff.h"
#include "game/weapons/character_info_holder.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_pool.h"
#include "support/base_test.h"

namespace kv {
namespace {

using namespace weapons;

class WeaponsTest : public BaseTest {
protected:
    // The values must be stored before EnterQuietly, which launches the game that reads them. The
    // purchase test counts on exactly this million.
    void SetUp() override {
        Store("user_money", std::string("1000000"));
        Store("user_rate_showed", 1);
        EnterQuietly();
        Put(Hero(), Home().Position());
    }

public:
    using BaseTest::Hero, BaseTest::Rival;

    static WeaponController& Hand(CharacterStatus& character = Hero()) { return *character.m_weaponController; }
    static NormalMovement& Movement(CharacterStatus& character = Hero()) { return character.Get<NormalMovement>(); }
    // Asks about the first rival unless told otherwise, while Hand and Movement default to the
    // player.
    static bool IsDown(CharacterStatus& character = Rival()) { return character.Actor().IsLimp(); }
    /// That far from the player, and that many degrees off the camera's aim.
    static Vec3 Ahead(float metres, float degrees = 0) {
        // The camera's direction is flattened and then normalized, so a camera that looks down
        // does not shorten the distance. Negative metres give a place behind the player, as the
        // kMedusa row uses.
        return Hero().Position() + Yaw(degrees) * Normalized(Flat(Camera::Main()->Self().Forward())) * metres;
    }

protected:
    // Goes past the shop and its payments. The weapon has to be given first, as the swap looks for
    // it by name.
    static void Hold(const char* weapon, CharacterStatus& character = Hero()) {
        WeaponPool::Instance->GiveWeaponToController({weapon, WeaponNamed(weapon)}, Hand(character));
        character.SwapWeapon(weapon);
    }

    /// Everything about a character that a weapon may change.
    static std::string Modifiers(CharacterStatus& character) {
        // Being text, two snapshots compare in one step and a failure prints the value that
        // differs. The multipliers are cut to three decimals, which hides tiny float errors.
        const NormalMovement& m = Movement(character);
        const CharacterInfoHolder& info = character.Get<CharacterInfoHolder>();
        return Format(
            "speed {:.3f} acceleration {:.3f} gravity {:.3f} {:.3f} invert {} bees {} walking {} moving {} "
            "solid {} seen {} {} usable {} swappable {} hittable {}",
            m.m_currentSpeedMultiplier, m.m_accelerationMultiplier, m.m_gravityMul, m.m_gravityAscending, m.m_invert,
            character.IsBeed(), info.m_stateController->IsIn<NormalMovement>(),
            character.Actor().IsEnabled() && !character.Actor().Body().IsKinematic(),
            character.Actor().BodyCollider().IsEnabled(), info.m_graphicObject->IsRunning(),
            info.m_stoneSkin->IsActive(), Hand(character).IsUsable(), Hand(character).IsSwappable(),
            character.Get<IHittable>().CanBeHit());
    }
};

struct Use {
    const char* weapon;
    float distance;  ///< to the rival
    // A plain function pointer, so the lambdas in the table capture nothing and reach the
    // characters through the fixture's public static helpers.
    bool (*hasEffect)();
    float stepsCloser = 0;  ///< metres that the rival comes after the weapon is used
};

using W = WeaponsTest;
// For the trap and the bomb the rival waits 4 m away and is put at 4 - 3.4 = 0.6 m after the
// attack. The swapper's check uses the base's position because SetUp left the player standing
// there. Rows that change only the player keep the rival at 7 m.
const Use kUses[] = {
    {kSwatter, 2, [] { return W::IsDown(); }},
    {kPan, 2, [] { return W::IsDown(); }},
    {kHammer, 3, [] { return W::IsDown(); }},
    {kTrap, 4, [] { return W::IsDown(); }, 3.4f},
    {kBomb, 4, [] { return W::IsDown() && !W::IsDown(W::Hero()); }, 3.4f},
    {kStunGun, 7, [] { return W::IsDown(); }},
    {kWeb, 7, [] { return W::IsDown() && Distance(W::Rival().Position(), W::Hero().Position()) < 4; }},
    {kBees, 7, [] { return W::Rival().IsBeed() && W::Movement(W::Rival()).m_invert == -1; }},
    {kMedusa, -3, [] { return W::Rival().Get<CharacterInfoHolder>().m_stoneSkin->IsActive(); }},
    {kSwapper, 7, [] { return Distance(W::Rival().Position(), W::Hero().Base().Position()) < 0.5f; }},
    {kSpeedCoil, 7, [] { return W::Movement().m_currentSpeedMultiplier > 1.4f; }},
    {kGravityCoil, 7, [] { return W::Movement().m_gravityMul < 0.7f; }},
    {kCloak, 7, [] { return !W::Hero().Get<CharacterInfoHolder>().m_graphicObject->IsRunning(); }},
    {kCarpet, 7, [] { return W::Hero().Get<StateController>().IsIn<CarpetMovement>(); }},
};

class EachWeapon : public WeaponsTest, public testing::WithParamInterface<Use> {};

TEST_P(EachWeapon, IsBoughtHasItsEffectAndLeavesNoTrace) {
    const Use& use = GetParam();
    // A weapon that is added to the shop data without a row in kUses fails here.
    ASSERT_EQ(std::size(kUses), DataController::Instance->weaponShopData.m_weaponItemData.size());
    const WeaponRow& row = WeaponNamed(use.weapon);
    Play("tap Shop\n wait 0.6\n tap Tools\n wait 0.1");
    // Each ad is one payment and a price is one more: two ads and no price make two taps, a price
    // alone makes one. The weapon must not be handed over before the last.
    for (int payment = 0; payment < row.ads + (row.price > 0); ++payment) {
        EXPECT_FALSE(Hand().HasWeapon(use.weapon));
        Play(Format("tap Buy{}\n wait 5", use.weapon));
    }
    EXPECT_EQ(Cash(), 1'000'000 - row.price);
    Hand().EquipWeapon(nullptr);
    Put(Rival(), Ahead(use.distance));
    Play("wait 2\n tap Close\n wait 0.6");
    const std::string heroBefore = Modifiers(Hero()), rivalBefore = Modifiers(Rival());
    // If the effect already held, the wait after the attack would succeed at once and prove
    // nothing.
    ASSERT_FALSE(use.hasEffect());

    Play(Format("tap Inventory\n wait 0.6\n tap {}\n wait 0.6\n tap Attack", use.weapon));
    // The rival may come only after the attack, since the trap and the bomb work on whoever then
    // gets near.
    if (use.stepsCloser > 0) Put(Rival(), Ahead(use.distance - use.stepsCloser));
    EXPECT_TRUE(m_game.WaitUntil(11, use.hasEffect));

    // Effects that last while the weapon is held end with the swap, and timed ones get six seconds
    // to run out before the snapshots are compared.
    Hand().SwapByName(kSwatter);
    m_game.Wait(6);
    EXPECT_EQ(Modifiers(Hero()), heroBefore);
    EXPECT_EQ(Modifiers(Rival()), rivalBefore);
}

// The weapon's name becomes the test's name, so it must be unique and consist of letters, digits
// and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Store, EachWeapon, testing::ValuesIn(kUses),
                         [](const auto& test) { return test.param.weapon; });

TEST_F(WeaponsTest, AnAimedWeaponTakesTheSmallestAngleAndSavesItsShotWithoutATarget) {
    Hold(kStunGun);
    // At 60 degrees off the aim this rival is no target although he is near, so the attack must
    // not start the cooldown.
    Put(Rival(0), Ahead(3, 60));
    Play("tap Attack");
    EXPECT_FALSE(Hand().IsWeaponOnCooldown());

    // The nearer rival is 20 degrees off and the farther one 10, so choosing by distance would
    // fell the wrong one.
    Put(Rival(1), Ahead(3, -20));
    Put(Rival(2), Ahead(7, 10));
    Hand().WeaponAction();
    EXPECT_FALSE(IsDown(Rival(0)) || IsDown(Rival(1)));
    EXPECT_TRUE(IsDown(Rival(2)));

    // The cooldown goes on in the bag.
    Play("tap Swap\n wait 2.4\n tap Swap");
    // Had the cooldown stood still in the bag, about 0.5 + 2.4 = 2.9 seconds would be left.
    EXPECT_NEAR(Hand().GetCurrentWeaponCooldown(), 0.5f, 0.03f);
}

TEST_F(WeaponsTest, TheFallenAndTheShieldedTakeNoHitAndTheFallenDealNone) {
    auto& hittable = Hero().Get<SlapHittable>();
    hittable.ToggleShield();
    m_game.Wait(2);
    // The second call must renew the shield and not switch it off: a hit two seconds later still
    // does nothing, and only the hit after a further 1.1 seconds fells the player.
    hittable.ToggleShield();
    m_game.Wait(2);
    hittable.OnHit({.m_stunTime = 1});
    EXPECT_FALSE(IsDown(Hero()));

    Hold(kSwatter);
    m_game.Wait(1.1f);
    hittable.OnHit({.m_stunTime = 1});
    // This hit lands on a player who is already down and must not count. If its 60 seconds were
    // taken over, the attack 1.1 seconds later would fail as well.
    hittable.OnHit({.m_stunTime = 60});
    Play("tap Attack");
    EXPECT_TRUE(IsDown(Hero()));
    EXPECT_FALSE(Hand().IsWeaponOnCooldown());
    Play("wait 1.1\n tap Attack");
    EXPECT_TRUE(Hand().IsWeaponOnCooldown());
}

TEST_F(WeaponsTest, BeesFillThePlayersScreenAndKeepOtherDebuffsOff) {
    auto& debuff = Hero().Get<IDebuffable>();
    debuff.OnDebuff(1, DebuffType::BEES);
    // Arrives while the bees are still at work and has to be refused. The actor that stays enabled
    // shows that it was.
    debuff.OnDebuff(9, DebuffType::MEDUSA);
    EXPECT_TRUE(UIController::Instance->m_beeFilter->IsActive());
    EXPECT_TRUE(Hero().Actor().IsEnabled());
    m_game.Wait(1.1f);
    EXPECT_FALSE(UIController::Instance->m_beeFilter->IsActive());
}

TEST_F(WeaponsTest, ABombGoesBackAndForthAndKeepsItsCount) {
    Hold(kBomb);
    // Once lit, the bomb cannot be put away, so the swap leaves it in the hand.
    Play("tap Attack\n tap Swap");
    EXPECT_EQ(Hand().CurrentWeapon()->m_weaponName, kBomb);
    // Each round brings the rival close to pass the bomb on, then parts the two for 4.5 seconds.
    // Two rounds take about 2 * 4.7 = 9.4 seconds without a blast, and the next 0.8 bring it. A
    // count that began anew at each handover would not be through by then.
    for (CharacterStatus* holder : {&Rival(), static_cast<CharacterStatus*>(&Hero())}) {
        Put(Rival(), Ahead(0.5f));
        EXPECT_TRUE(holder->HasWeapon(kBomb));
        // The two answers must differ, so exactly one of them has the bomb.
        EXPECT_NE(Hero().HasWeapon(kBomb), Rival().HasWeapon(kBomb));
        Put(Rival(), Ahead(5));
        m_game.Wait(4.5f);
    }
    EXPECT_FALSE(IsDown(Hero()));
    m_game.Wait(0.8f);
    EXPECT_TRUE(IsDown(Hero()));
    EXPECT_EQ(Hand().CurrentWeapon(), nullptr);
    EXPECT_TRUE(Hand().IsSwappable() && Hand(Rival()).IsSwappable());
}

TEST_F(WeaponsTest, ABombOnAThiefTakesNothingButItself) {
    Put(Rival(), Ahead(5));
    Seat(Home(), 0).Interact(Rival().Base(), false);
    Hold(kBomb);
    Play("tap Attack");
    Put(Rival(), Ahead(0.5f));
    ASSERT_TRUE(Rival().IsStealing() && Rival().HasWeapon(kBomb));

    // Longer than the bomb's whole count, which the test above places between about 9.4 and 10.2
    // seconds.
    m_game.Wait(15);
    EXPECT_FALSE(Rival().HasWeapon(kBomb));
    EXPECT_TRUE(Rival().HasWeapon(kSwatter));
    EXPECT_TRUE(Hand(Rival()).IsSwappable() && Hand(Rival()).IsUsable());
    // A stolen brainrot keeps its seat while it is carried, as Audit demands, so the count is 1
    // wherever the thief has got to.
    EXPECT_EQ(Home().BrainrotCount(), 1);
}

TEST_F(WeaponsTest, ASpentTrapIsForSaleAgainButARivalsIsNotThePlayersLoss) {
    Play("tap Shop\n wait 0.6\n tap Tools\n wait 0.1\n tap BuyTrap\n wait 0.1");
    Put(Rival(), Ahead(6));
    Hold(kTrap, Rival());
    Hand(Rival()).WeaponAction();
    EXPECT_FALSE(Rival().HasWeapon(kTrap));
    // The player still owns a trap, so the rival's spent one must not put the button back. The
    // shop stays open throughout, which lets the later tap find it.
    EXPECT_FALSE(Hands::CanReach("BuyTrap"));

    Hero().SwapWeapon(kTrap);
    Hand().WeaponAction();
    Play("wait 1\n tap BuyTrap");
    EXPECT_TRUE(Hero().HasWeapon(kTrap));
    EXPECT_FALSE(IsDown(Hero()) || IsDown(Rival()));
    // One trap from the rival and one from the player are laid out, while the one bought again is
    // still in the bag.
    EXPECT_EQ(All<BoobyTrap>().size(), 2u);
    m_game.Wait(181);
    EXPECT_TRUE(All<BoobyTrap>().empty());
}

TEST_F(WeaponsTest, AHammerPutAwayInMidSwingHitsNobody) {
    Hold(kHammer);
    Put(Rival(), Ahead(2));
    // The swap comes 0.2 seconds into the swing, and the second after it gives a blow that was not
    // called off time to land.
    Play("tap Attack\n wait 0.2\n tap Swap\n wait 1");
    EXPECT_FALSE(IsDown());
}

TEST_F(WeaponsTest, AWebLetsGoOfWhoeverIsSentHome) {
    Hold(kWeb);
    Put(Rival(), Ahead(6));
    Play("tap Attack\n wait 1");
    ASSERT_TRUE(IsDown());
    Rival().TeleportToBase();
    // Stops what is left of the web's pull, so that only a web that still holds on could move the
    // rival away from his base.
    Rival().Actor().SetVelocity(Vec3(0));
    m_game.Wait(1);
    EXPECT_LT(Distance(Rival().Position(), Rival().Base().Position()), 0.1f);
}

TEST_F(WeaponsTest, AFreeForAllAmongThievesLeavesEveryoneAsTheyWere) {
    const std::vector<Ref<CharacterStatus>> everyone = CharactersManager::Instance->characters;
    std::vector<std::string> before;
    for (const Ref<CharacterStatus>& character : everyone) {
        before.push_back(Modifiers(*character));
        while (character->Base().BrainrotCount() < 4) Seat(character->Base(), 0);
    }

    // The fixed seed repeats the same picks in each run, so the turn number of a failure can be
    // played again.
    RandomStream dice(5);
    for (int turn = 0; turn < 400; ++turn) {
        CharacterStatus& character = *dice.Pick(everyone);
        // All land in an area of 5 by 6 metres, near enough to each other for the weapons to
        // matter.
        character.Actor().Teleport({dice.Float(3, 8), 0.1f, dice.Float(-3, 3)});
        if (dice.Chance(0.1f)) {
            const BaseSlot* slot = dice.Pick(everyone)->Base().GetAttachedSlot();
            if (slot && !character.IsStealing()) slot->GetBrainrot()->Interact(character.Base(), false);
        }
        if (dice.Chance(0.03f)) character.TeleportToBase();
        // A hand that is locked, by a lit bomb for instance, keeps its weapon through the swap,
        // and the action below then uses that one.
        Hold(dice.Pick(kUses).weapon, character);
        Hand(character).WeaponAction();
        m_game.Wait(0.25f);
        // Checking each turn stops the fight at the first one that leaves the base in disorder,
        // and not at some later symptom.
        ASSERT_EQ(Audit(), "") << turn;
    }

    for (const Ref<CharacterStatus>& character : everyone) character->TeleportToBase();
    m_game.Wait(20);
    // The hands are emptied only after the 20 seconds, because a hand that is still locked would
    // keep its weapon.
    for (const Ref<CharacterStatus>& character : everyone) Hand(*character).EquipWeapon(nullptr);
    m_game.Wait(1);
    for (size_t i = 0; i < everyone.size(); ++i) EXPECT_EQ(Modifiers(*everyone[i]), before[i]) << i;
}

TEST_F(WeaponsTest, ALockedHandKeepsItsWeaponAndASecondOfAKindIsRefused) {
    WeaponController& hand = Hand();
    Hold(kPan);
    // False adds a lock and true takes one away, so two locks and one release leave one, and both
    // attempts to change the weapon fail.
    for (bool release : {false, false, true}) hand.SetSwappableLocks(release);
    Hero().SwapWeapon(kSwatter);
    hand.EquipWeapon(nullptr);
    EXPECT_EQ(hand.CurrentWeapon()->m_weaponName, kPan);
    hand.SetSwappableLocks(true);
    Hero().SwapWeapon(kSwatter);
    EXPECT_EQ(hand.CurrentWeapon()->m_weaponName, kSwatter);

    // One release too many locks the hand as well, until a lock evens it out.
    hand.SetSwappableLocks(true);
    EXPECT_FALSE(hand.IsSwappable());
    hand.SetSwappableLocks(false);
    EXPECT_TRUE(hand.IsSwappable());

    const size_t carried = hand.Inventory().size();
    BaseWeapon& twin = WeaponPool::Instance->GetWeapon(kPan);
    EXPECT_FALSE(hand.AttemptReceiveWeapon(twin));
    EXPECT_EQ(hand.Inventory().size(), carried);
    // The hand refused the twin, so it still belongs to the caller, who has to give it back to the
    // pool.
    WeaponPool::Instance->ReturnWeapon(twin);

    hand.AttemptRemoveCurrentWeapon();
    EXPECT_EQ(hand.CurrentWeapon(), nullptr);
    EXPECT_FALSE(Hero().HasWeapon(kSwatter));
    EXPECT_EQ(Hero().Get<CharacterInfoHolder>().m_animator->LayerWeight(1), 0);
}

TEST_F(WeaponsTest, TheCarpetCannotLeaveTheMap) {
    Hold(kCarpet);
    Play("look 0 400\n stick 0 1\n wait 40");
    // Measured from the world's origin and not from the base, after 40 seconds of flight with the
    // stick held forward.
    EXPECT_LT(Length(Flat(Hero().Position())), 60);
    EXPECT_LT(Hero().Position().y, 30);
}

}  // namespace
}  // namespace kv
