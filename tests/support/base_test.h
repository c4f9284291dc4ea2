/*
 * Prepares the base mode for tests and checks that its state holds together. Values are stored
 * first, then EnterQuietly launches the game as for a returning player and turns the rivals into
 * idle owners of empty bases. From there tests place characters and brainrots directly, through
 * the game's own pool and bases. Audit compares slots, walkers, thieves and the save with each
 * other and can be asked at any moment of play.
 */
#pragma once

#include <map>

#include "engine/behaviour_tree/behaviour_tree.h"
#include "engine/character/character_actor.h"
#include "engine/character/character_brain.h"
#include "engine/core/format.h"
#include "game/foundation/data_controller.h"
#include "game/modes/base/base_manager.h"
#include "game/modes/base/base_slot.h"
#include "game/modes/base/brainrot_steal_component.h"
#include "game/modes/base/characters_manager.h"
#include "game/modes/base/game_pool.h"
#include "game/modes/base/player.h"
#include "game/modes/base/shops/lucky_block.h"
#include "support/play_test.h"

namespace kv {

/// The base mode's real scene.
class BaseTest : public PlayTest {
protected:
    using PlayTest::PlayTest;

    /// For before the first launch.
    void Store(std::string_view key, StoredValue value) { m_game.saved.Set(key, std::move(value)); }
    // The slot's record is the id and the mutation's number joined by an underscore, so id 7 with
    // mutation number 2 is stored as 7_2.
    void StoreSlot(int slot, int id, Brainrot_Mutation mutation = Brainrot_Mutation::Default) {
        Store(Format("user_base_brainrot_slot_{}", slot), Format("{}_{}", id, int(mutation)));
    }
    void SkipTutorial() {
        Store("first_time_open", 0);
        for (int task = 0; task < 4; ++task) Store(Format("user_tutorial_brainrot_{}", task), 1);
    }

    /// As a returning player, with no interstitials, and rivals that stand still in empty, open bases.
    void EnterQuietly() {
        // Has to come before the enter command, which launches the game that reads these keys.
        SkipTutorial();
        Play("device remote inter_ad_on_off false\n enter 0");
        for (int rival = 0; rival < kRivals; ++rival) {
            Rival(rival).Get<BehaviourTree>().SetEnabled(false);
            Rival(rival).Get<CharacterBrain>().SetAIBehaviour(nullptr);
            Rival(rival).Get<BehaviourTree>().SetEnabled(false);
            Rival(rival).Base().UnlockDoor();
            for (const Ref<BaseSlot>& slot : Rival(rival).Base().BaseSlots()) {
                // Selling empties the slot, so the tests begin with rivals that own nothing.
                if (!slot->IsEmpty()) slot->GetBrainrot()->Sell();
            }
        }
        // The scene counts as ready once its Rebirth button can be tapped. Being a fatal
        // assertion, a failure leaves this helper at once, but not the SetUp that called it.
        ASSERT_TRUE(m_game.WaitUntil(5, [] { return Hands::CanReach("Rebirth"); }));
    }

    static constexpr int kRivals = 5;
    static Player& Hero() { return *Player::Instance; }
    static BaseManager& Home() { return Hero().Base(); }
    // Skips the first entry, so Rival(0) is characters[1]. An index past the last rival throws.
    static CharacterStatus& Rival(int index = 0) { return *CharactersManager::Instance->characters.at(index + 1); }
    static int64_t Cash() { return DataController::UserMoney.Get(); }
    static BaseBrainrot& Seated(int slot) { return *Ref(Home().BaseSlots().at(slot)->GetBrainrot()); }

    /// One that stands in the street, for sale.
    static BaseBrainrot& Offer(int id, Brainrot_Mutation mutation = Brainrot_Mutation::Default) {
        // The brainrot gets its mutation and its place, 8 m in front of the collecting point,
        // before it is switched on, and is put on the conveyor last.
        BaseBrainrot& brainrot = GamePool::Instance->GetBaseBrainrot(id);
        brainrot.Init(mutation);
        brainrot.Self().SetPosition(Home().GetBaseCollectPos() + Home().Self().Forward() * 8.0f);
        brainrot.Self().SetActive(true);
        brainrot.ChangeBrainrotState(Brainrot_State::MovingInConveyor);
        return brainrot;
    }
    static BaseBrainrot& Seat(BaseManager& base, int id) {
        // Passes through the street offer and is attached in the same moment, without a purchase
        // or a walk home.
        BaseBrainrot& brainrot = Offer(id);
        base.AttachBrainrot(brainrot);
        return brainrot;
    }

    /// A lucky block's prize on show beside the decoy, which is always one of the finest.
    static BaseBrainrot* PrizeOnShow() {
        for (const Ref<BaseBrainrot>& brainrot : All<BaseBrainrot>()) {
            if (brainrot->Self().IsActive() && brainrot->CheckBrainrotState(Brainrot_State::None) &&
                brainrot->id < 20) {
                return brainrot.Get();
            }
        }
        return nullptr;
    }

    void Put(CharacterStatus& character, Vec3 position) {
        // The short wait lets the game notice the new place, so each call also moves timers on by
        // 0.1 seconds.
        character.Actor().Teleport(position);
        m_game.Wait(0.1f);
    }
    /// Steps into the lucky block, whose ad pays as ads do here, and waits for the prize it shows; null if none came.
    BaseBrainrot* OpenTheLuckyBlock() {
        Put(Hero(), First<Reward_LuckyBlock>().Position());
        m_game.WaitUntil(20, [] { return PrizeOnShow() != nullptr; });
        return PrizeOnShow();
    }

    /// What is wrong with where the brainrots are, with the bases' counts or with the save; empty when all is well.
    static std::string Audit() {
        using enum Brainrot_State;
        // Count how often each brainrot is found in a slot, on its way and in a thief's arms. The
        // last loop holds these counts against its state.
        std::map<const BaseBrainrot*, int> seats, walks, hands;
        for (const Ref<CharacterStatus>& character : CharactersManager::Instance->characters) {
            const BaseManager& base = character->Base();
            int seated = 0;
            for (int index = 0; const Ref<BaseSlot>& slot : base.BaseSlots()) {
                // Stays at its default for an empty slot, and the save must then hold an equally
                // empty record.
                SlotRecord record;
                if (const BaseBrainrot* brainrot = slot->GetBrainrot()) {
                    if (brainrot->GetOwnedBase() != &base || brainrot->SlotId() != index) return "wrong owner or slot";
                    ++seated;
                    ++seats[brainrot];
                    record = {brainrot->id, brainrot->GetBrainrotMutation()};
                }
                if (base.IsPlayer() && record != DataController::Instance->SavedBaseSlot(index)) return "stale save";
                ++index;
            }
            if (seated != base.BrainrotCount()) return "a count does not match its slots";
            // Those on their way need a seat when they arrive, so with 8 slots and 6 seated at
            // most 2 may be walking.
            if (seated + base.MovingBrainrots().size() > base.BaseSlots().size()) return "a base is overbooked";
            std::vector<SlotRecord> onTheWay, onShow;
            for (const Ref<BaseBrainrot>& walking : base.MovingBrainrots()) {
                ++walks[walking.Get()];
                onTheWay.push_back({walking->id, walking->GetBrainrotMutation()});
            }
            for (const Ref<BaseBrainrot>& prize : base.PromisedBrainrots()) {
                if (!prize->CheckBrainrotState(None) || !prize->Self().IsActive()) return "a prize is not on show";
                onShow.push_back({prize->id, Brainrot_Mutation::Default});
            }
            // The lists are compared in order, so the save must also keep the sequence in which
            // the brainrots set out.
            if (base.IsPlayer() && onTheWay != DataController::Instance->SavedBrainrotsOnTheWay()) {
                return "the save has not what walks home";
            }
            if (base.IsPlayer() && onShow != DataController::Instance->SavedPrizesOnShow()) {
                return "the save has not the prizes on show";
            }
            // Characters who carry nothing are counted under the null key, which the last loop
            // never looks up.
            ++hands[character->stealComponent->StolenBrainrot()];
            if (character->IsStealing() != character->stealComponent->CheckStealBrainRot()) return "empty-handed thief";
        }
        for (const Ref<BaseBrainrot>& brainrot : All<BaseBrainrot>()) {
            const Brainrot_State state = brainrot->BrainrotState();
            const BaseBrainrot* key = brainrot.Get();
            // A count is compared with a truth value, so it must be exactly 1 in the matching
            // state and 0 otherwise; two seats for one brainrot fail too. A stolen one needs both
            // a seat and a thief. The last term demands that a brainrot is inactive in the pool
            // and active everywhere else.
            if (seats[key] != (state == InBase || state == Steal) || walks[key] != (state == MovingToBase) ||
                hands[key] != (state == Steal) || brainrot->Self().IsActive() == (state == ReturnPool)) {
                return Format("{} is misplaced in state {}", brainrot->brainRotName, int(state));
            }
        }
        return {};
    }
};

}  // namespace kv
