/*
 * Plays the base mode by choosing one errand at a time and walking to it. Each frame the popups
 * and tutorial hints come first; while they need attention, errands wait. Otherwise a new errand
 * and a path to it are chosen every twenty frames, and the frames between follow that path and
 * press the interact button once the wanted brainrot is the player's target. The helpers at the
 * top read the live game state afresh on each call, so their answers hold only for the current
 * frame.
 */
#include "pilots/base_pilot.h"

#include <algorithm>

#include "engine/character/character_actor.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/text_field.h"
#include "game/foundation/data_controller.h"
#include "game/modes/base/base_popups.h"
#include "game/modes/base/base_slot.h"
#include "game/modes/base/brainrot_spawner_manager.h"
#include "game/modes/base/brainrot_tutorial.h"
#include "game/modes/base/characters_manager.h"
#include "game/modes/base/player.h"
#include "game/modes/base/ui_controller.h"

namespace kv {

namespace {

constexpr int kFramesBetweenThoughts = 20;

BaseManager& Home() { return Player::Instance->Base(); }

/// Seated at home or on their way there.
std::vector<BaseBrainrot*> Owned() {
    std::vector<BaseBrainrot*> owned;
    for (const Ref<BaseSlot>& slot : Home().BaseSlots()) {
        if (!slot->IsEmpty()) owned.push_back(slot->GetBrainrot());
    }
    for (const Ref<BaseBrainrot>& walking : Home().MovingBrainrots()) owned.push_back(walking.Get());
    return owned;
}

// Those still walking home count too, so a required one that was just bought is not taken for
// missing.
int64_t CountOwned(int id) { return std::ranges::count(Owned(), id, &BaseBrainrot::id); }

bool IsRequired(int id) {
    const Rebirth* next = RebirthPopup::NextRebirth();
    return next && std::ranges::count(next->brainRotRequired, id) > 0;
}

/// The seated ones that the next rebirth can do without, the poorest earner first.
std::vector<BaseBrainrot*> Spares() {
    std::vector<BaseBrainrot*> spares = Owned();
    // A required one is kept only while it is the single copy; with two copies both are listed,
    // until one is gone.
    std::erase_if(spares, [](const BaseBrainrot* each) {
        return !each->CheckBrainrotState(Brainrot_State::InBase) || (IsRequired(each->id) && CountOwned(each->id) == 1);
    });
    // Callers rely on this order: front() is the poorest earner and back() the richest.
    std::ranges::stable_sort(spares, {}, &BaseBrainrot::GetBrainRotProfit);
    return spares;
}

/// Whether selling the spares would pay for the rebirth.
bool IsRebirthInReach() {
    // For example, 500 in cash and spares priced 300 and 250 reach a rebirth that costs 1000, as
    // 1050 is more. Without a next rebirth the answer is false.
    const Rebirth* next = RebirthPopup::NextRebirth();
    int64_t wealth = DataController::UserMoney.Get();
    for (const BaseBrainrot* spare : Spares()) wealth += spare->GetBrainRotMutationPrice();
    return next && wealth > next->moneyRequired;
}

/// The best rider within the budget that can still be caught and earns more than `leastProfit`. One that the rebirth
/// lacks is the best of all once it costs little.
BaseBrainrot* BestOffer(int64_t budget, int leastProfit) {
    constexpr float kLastChance = 14;  // metres before the belt's end
    const BrainrotSpawnerManager& belt = *BrainrotSpawnerManager::Instance;
    BaseBrainrot* best = nullptr;
    for (const Ref<BaseBrainrot>& rider : belt.GetSpawnedBrainrot()) {
        const int64_t price = rider->GetBrainRotMutationPrice();
        if (!rider->CheckBrainrotState(Brainrot_State::MovingInConveyor) || price > budget) continue;
        if (Distance(rider->Position(), belt.endPos->Position()) < kLastChance) continue;
        // This returns at once and ignores `leastProfit`. With a budget of 1000 a missing required
        // one qualifies at 99, but not at 100.
        if (IsRequired(rider->id) && CountOwned(rider->id) == 0 && price * 10 < budget) return rider.Get();
        if (rider->GetBrainRotProfit() > (best ? best->GetBrainRotProfit() : leastProfit)) best = rider.Get();
    }
    return best;
}

BaseSlot* RichestSlot() {
    BaseSlot* richest = nullptr;
    for (const Ref<BaseSlot>& slot : Home().BaseSlots()) {
        // A plate pays on being stepped on, not stood on.
        if (slot->IsEmpty() || Distance(slot->Position(), Player::Instance->Position()) < 0.9f) continue;
        // A slot that has earned nothing never beats the starting 0, so the result is null when
        // there is nothing to collect.
        if (slot->MoneyEarned() > (richest ? richest->MoneyEarned() : 0)) richest = slot.Get();
    }
    return richest;
}

}  // namespace

BasePilot::BasePilot(Hands& hands) : Pilot(hands), m_rebirthsAtStart(DataController::UserRebirth.Get()) {}

Outcome BasePilot::Act() {
    if (DataController::UserRebirth.Get() > m_rebirthsAtStart) return Outcome::Won;
    if (WorkTheScreen()) return Outcome::Running;

    // The counter starts at 0, so the first frame that gets here chooses an errand before
    // `m_errand.place` is used below. WalkTo also sets it to 0 to force a new choice and path.
    if (--m_framesToThink <= 0) {
        m_framesToThink = kFramesBetweenThoughts;
        m_errand = ChooseErrand();
        m_path = nav::FindPath(Player().Position(), m_errand.place->Position());
    }
    // Dropping the brainrot after a successful tap keeps the next frames from pressing again; the
    // place stays, so the walk goes on until the next thought.
    if (m_errand.brainrot && m_errand.brainrot == Player::Instance->Target() && m_hands.Tap("Interact")) {
        m_errand.brainrot = nullptr;
    }
    WalkTo(m_errand.place->Position());
    return Outcome::Running;
}

bool BasePilot::WorkTheScreen() {
    const UIController& screen = *UIController::Instance;
    // One tap in twenty frames at most, since a tap is felt only in the next frame and the screen
    // needs time to answer.
    const bool mayTap = Time::Frame() % kFramesBetweenThoughts == 0;
    const TutorialHint hint = BrainrotTutorialManager::Instance->Hint();
    // This also lets go of the stick whenever the pilot is busy with a popup. On a frame without
    // one, WalkTo steers afterwards.
    m_hands.Stick({0, hint == TutorialHint::Moving ? 1 : 0});

    if (screen.renamePopup->isShow) {
        if (!mayTap) return true;
        // Takes three turns: tap the field, type once it has the focus, then submit. `m_named`
        // keeps the name from being typed twice.
        if (m_named) {
            m_hands.Tap("Submit");
        } else if (screen.renamePopup->Self().GetInChildren<ui::TextField>().HasFocus()) {
            input::TypeText("Pilot");
            m_named = true;
        } else {
            m_hands.Tap("BaseName");
        }
        return true;
    }
    // The first tap opens the popup and a later one confirms it. This has to come before popups
    // are dismissed.
    if (RebirthPopup::CanReborn() && mayTap && m_hands.Tap(screen.rebirthPopup->isShow ? "Reborn" : "Rebirth"))
        return true;
    if (DismissPopups()) return true;
    if (mayTap && hint == TutorialHint::Rotate) m_hands.Look({40, 0});
    if (mayTap && hint == TutorialHint::Swap) m_hands.Tap("Swap");
    return hint != TutorialHint::None;
}

// The checks run from the most to the least urgent, and the first that applies wins: bring loot
// home, renew the lock, steal, work towards the rebirth, collect, trade at the belt.
BasePilot::Errand BasePilot::ChooseErrand() const {
    const auto use = [](BaseBrainrot* brainrot) { return Errand{brainrot->Self(), brainrot}; };
    const Errand goHome{Home().GetBaseCollectTrans()};
    const int64_t cash = DataController::UserMoney.Get();
    if (Player::Instance->IsStealing()) return goHome;

    const Vec3 at = Player::Instance->Position();
    if (!Home().IsEmpty() && Home().RemainingTimer() == 0) {
        // Once it stands at the lock it heads home instead, and turns back at a later thought if
        // the timer is still at 0.
        return Distance(at, Home().GetBaseLock().Position()) < 0.5f ? goHome : Errand{Home().GetBaseLock()};
    }
    if (BaseBrainrot* loot = ChooseLoot()) return use(loot);

    const std::vector<BaseBrainrot*> spares = Spares();
    const Rebirth* next = RebirthPopup::NextRebirth();
    const bool hasRequired =
        next && std::ranges::all_of(next->brainRotRequired, [](int id) { return CountOwned(id) > 0; });
    // `spares` cannot be empty at back(): when cash alone does not exceed the price, the rebirth
    // is in reach only through the spares' prices.
    if (hasRequired && IsRebirthInReach()) return cash > next->moneyRequired ? goHome : use(spares.back());

    // Plates are worth the detour while it is at home anyway.
    BaseSlot* richest = RichestSlot();
    const bool atHome = Distance(at, Home().Position()) < 10;
    // With 8000 in cash and a profit of 50, the plate must hold more than max(1000, 600), so more
    // than 1000.
    if (richest && atHome && richest->MoneyEarned() > std::max<int64_t>(cash / 8, richest->Profit() * 12))
        return {richest->Self()};

    const int poorest = spares.empty() ? 0 : spares.front()->GetBrainRotProfit();
    if (!Home().CheckBaseFull()) {
        // If the poorest spare earns 100, a free slot is filled by anything above 50. A full base
        // gives that spare up only for an offer above 200, which its own price helps to pay for;
        // the offer is bought at a later thought.
        if (BaseBrainrot* offer = BestOffer(cash, poorest / 2)) return use(offer);
    } else if (!spares.empty() && BestOffer(cash + spares.front()->GetBrainRotMutationPrice(), poorest * 2)) {
        return use(spares.front());
    }
    return richest ? Errand{richest->Self()} : goHome;
}

BaseBrainrot* BasePilot::ChooseLoot() const {
    // Stealing is done only until the tutorial's task is complete, and a full base has no room for
    // the loot.
    if (BrainrotTutorialManager::TutorialCompleted(TutorialTask::Steal) || Home().CheckBaseFull()) return nullptr;
    for (const Ref<BaseManager>& base : CharactersManager::Instance->m_bases) {
        const Object* slot = base->IsPlayer() || base->IsLocked() ? nullptr : base->GetStealBrainRot();
        BaseBrainrot* loot = slot ? slot->Get<BaseSlot>().GetBrainrot() : nullptr;
        if (loot && loot->CheckBrainrotState(Brainrot_State::InBase)) return loot;
    }
    return nullptr;
}

void BasePilot::WalkTo(Vec3 goal) {
    constexpr double kPatience = 2, kDetour = 1.2;  // seconds
    const Vec3 at = Player().Position();
    const double now = Time::Now();
    // The way may start on the far side of a thin wall; then step aside for a moment and look for it again.
    if (now < m_detourUntil) return Steer(m_detour);
    // A gap in the calls, as during a popup or a detour, means it was not walking, so that time
    // does not count as being stuck.
    const bool wasWalking = now - std::exchange(m_lastWalk, now) < 0.2;
    // The clock restarts on half a metre of progress, and also near the goal, where standing still
    // is expected.
    if (!wasWalking || Length(Flat(at - m_lastPlace)) > 0.5f || Length(Flat(goal - at)) < 1.5f) {
        m_lastPlace = at;
        m_lastMoved = now;
    } else if (now - m_lastMoved > kPatience) {
        // Sides alternate, so if one detour leads nowhere the next tries the other. The direction
        // is sideways and backwards in equal parts, away from the wall.
        m_detourLeft = !m_detourLeft;
        m_detour =
            Normalized(Cross(Flat(goal - at), kUp)) * (m_detourLeft ? 1.0f : -1.0f) - Normalized(Flat(goal - at));
        m_detourUntil = now + kDetour;
        m_lastMoved = m_detourUntil;
        m_framesToThink = 0;
        return Steer(m_detour);
    }
    while (!m_path.empty() && Length(Flat(m_path.front() - at)) < 0.5f) m_path.erase(m_path.begin());
    // The last corner gives way to the goal itself, which may have moved since the path was found.
    const Vec3 way = Flat((m_path.size() > 1 ? m_path.front() : goal) - at);
    // Full tilt towards a corner, but easing off in the last half metre before the goal: a quarter
    // of a metre away gives 0.5.
    Steer(m_path.size() > 1 ? Normalized(way) : way * 2.0f);
    if (Length(way) > 4) TurnCamera(way);
}

}  // namespace kv
