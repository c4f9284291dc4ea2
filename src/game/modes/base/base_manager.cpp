/*
 * Fills a base's slots from the save or by chance, seats and removes its brainrots, follows thefts
 * from it and counts down its door. A slot is known by its position in baseSlots, in the save as
 * well as in the calls here, so slots are appended and keep their place. A bought brainrot waits
 * in movingBrainRot until AttachBrainrot moves it to the first empty slot; a prize waits in
 * m_promised before that. InitBrainrotBase has to run before anything is seated or saved, because
 * it sets m_isPlayer, on which saving, offline cash and the player's notices depend.
 */
#include "game/modes/base/base_manager.h"

#include <algorithm>

#include "engine/character/character_actor.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/ui/world_label.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/consts.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/tags.h"
#include "game/foundation/text_parsing.h"
#include "game/foundation/trigger_relays.h"
#include "game/foundation/ui_notify.h"
#include "game/modes/base/base_brainrot.h"
#include "game/modes/base/base_info_trigger.h"
#include "game/modes/base/base_popups.h"
#include "game/modes/base/base_rewards.h"
#include "game/modes/base/brainrot_game_manager.h"
#include "game/modes/base/brainrot_spawner_manager.h"
#include "game/modes/base/brainrot_tutorial.h"
#include "game/modes/base/player.h"
#include "game/modes/base/ui_controller.h"
#include "services/device_service.h"
#include "services/services.h"

namespace kv {

namespace {

// Level 1 gives 70 seconds, level 3 gives 90.
int RivalLockSeconds(int level) { return level * 10 + 60; }

std::string MultiplierText() {
    return Services::Get().device.GetCulture().Number(DataController::UserBonusMoney.Get());
}

/// Better brainrots come within a rival's reach as its level rises.
int DrawRivalBrainrot(int level) {
    const int luck = Random().Int(0, 8);
    // The bound grows with level and luck up to 29: level 1 with luck 4 gives 18, and from level
    // 16 on luck no longer matters.
    const int id = Random().Int(0, std::min(level + luck + 13, 29));
    // The ignored id is never handed out; its draws go to the id after it.
    return id == BrainrotSpawnerManager::kIgnoredId ? id + 1 : id;
}

}  // namespace

void BaseManager::OnCreate() {
    for (const Ref<TriggerBox>& pad : triggerLockedBox)
        pad->onTriggerEnter.Listen(*this, &BaseManager::OnLockPadEntered);
}

void BaseManager::InitBaseInfoTrigger(CharacterActor& owner) {
    m_baseInfoTrigger->m_owningActor = owner;
    m_baseInfoTrigger->m_owningBase = this;
    for (const Ref<Collider>& barrier : lockedCollider) barrier->m_letsThrough = owner;
}

void BaseManager::InitBrainrotBase(bool isPlayer) {
    // Set before either branch runs, since SaveMovingBrainrots and OfferOfflineCash do nothing
    // while it is false.
    m_isPlayer = isPlayer;
    isPlayer ? InitPlayerBase() : InitRivalBase();
}

void BaseManager::InitPlayerBase() {
    ChangeBaseName(PrefData::User_Name.Get());
    m_rebirth = DataController::UserRebirth.Get();
    bonusText->SetText(Format(Consts::Bonus_Text, MultiplierText()));
    for (int i = 0; i < std::ssize(rewardSlot); ++i) {
        const bool unlocked = PrefData::User_GetUnlockSlot(i);
        // Appends to baseSlots, as OpenSecondFloor does below. Both must be finished before the
        // saved slots are read, because that loop runs over baseSlots and uses the position as the
        // save index.
        if (unlocked) UnlockSlot(*rewardSlot[i]);
        rewardSlot[i]->Init_Locked(i, unlocked);
    }
    // The first extra slot comes with a count of 2; a count of 3 opens two.
    if (m_rebirth > 1) OpenSecondFloor(m_rebirth - 1);

    // What was still walking home when the base was last left has arrived meanwhile, in the order it set off; then
    // the prizes that were still on show have set off too, and taken the seats left. A prize that found none stayed
    // on the belt, which is gone now. Every walking one had a seat held for it, so one without a seat comes only from
    // a damaged save, and is dropped: paying it back would let such a save mint cash.
    const std::vector<SlotRecord> walking = DataController::Instance->SavedBrainrotsOnTheWay();
    const std::vector<SlotRecord> prizes = DataController::Instance->SavedPrizesOnShow();
    size_t nextWalking = 0, nextPrize = 0;
    for (int index = 0; index < std::ssize(baseSlots); ++index) {
        // An id of -1 marks an empty seat. With seats 5, -1, -1 saved, one brainrot walking and
        // one prize on show, the walking one gets index 1 and the prize index 2.
        SlotRecord record = DataController::Instance->SavedBaseSlot(index);
        if (record.id == -1 && nextWalking < walking.size()) {
            record = walking[nextWalking++];
            SaveArrival(index, record);
        } else if (record.id == -1 && nextPrize < prizes.size()) {
            record = prizes[nextPrize++];
            SaveArrival(index, record);
        }
        // Slots opened above were already set up empty by UnlockSlot. This second call gives them
        // their brainrot, and only a call that finds one raises the count.
        InitSlot(index, record.id, record.mutation);
    }
    // Nothing is walking or promised in memory yet, so this writes two empty lists. Without it the
    // next load would seat the same brainrots again.
    if (!walking.empty() || !prizes.empty()) SaveMovingBrainrots();
    // Every visit is paid the time since the base was last left, so that each minute away is paid once.
    OfferOfflineCash(BrainrotGameManager::minutesAway);
}

void BaseManager::OfferOfflineCash(int minutes) {
    if (!m_isPlayer) return;
    for (const Ref<BaseSlot>& slot : baseSlots) slot->OfferOfflineCash(std::max(minutes, 0));
}

void BaseManager::ComeBackAfter(int minutes) {
    if (!m_isPlayer || minutes <= 0) return;
    const auto arrive = [this] {
        // Walks over a copy, because seating a brainrot through AttachBrainrot erases it from
        // movingBrainRot in the middle of the loop.
        for (const Ref<BaseBrainrot>& walking : std::vector(movingBrainRot)) walking->Arrive();
    };
    // In the order of a load: the walking ones hold their seats, and a prize that finds none stays on the belt.
    arrive();
    // A show that ends hands its prize to DeliverPromised, which may add it to movingBrainRot; the
    // second pass then seats it.
    endPrizeShows();
    arrive();
    OfferOfflineCash(minutes);
}

// Enters the brainrot as owned and in the collection, as AttachBrainrot does for one that arrives
// during play; InitSlot itself does neither.
void BaseManager::SaveArrival(int index, const SlotRecord& record) {
    PrefData::UserSetBrainrotBase(index, record.id, record.mutation);
    DataController::Instance->AddBrainRotOwned(record.id, record.mutation);
    UIController::Instance->collectionPopup->UpdateCollection(record.id, record.mutation);
}

void BaseManager::InitRivalBase() {
    const int seated = Random().Int(0, 8);
    m_name = Consts::BaseName();
    baseNameText->SetText(m_name + "'S BASE");
    m_rebirth = Random().Int(1, DataController::UserRebirth.Get() + 2);
    bonusText->SetText(Format(Consts::Bonus_Text, m_rebirth));
    // Unlike the player's, a rival's upper floor opens with all its slots at once.
    if (m_rebirth > 2) OpenSecondFloor(int(_baseSlots2nd.size()));
    // Starts the rival somewhere within a lock of its level. A draw of 0 or 1 closes the door and
    // opens it again within this call.
    TurnOnDoor(Random().Int(0, RivalLockSeconds(m_rebirth)), false);

    for (int index = 0; index < std::ssize(baseSlots); ++index) {
        InitSlot(index, index < seated ? DrawRivalBrainrot(m_rebirth) : -1, Brainrot_Mutation::Default);
    }
}

void BaseManager::InitSlot(int index, int id, Brainrot_Mutation mutation) {
    baseSlots[index]->Init(index, id, mutation, *this);
    // Counting and listening go together here and in AttachBrainrot, and RemoveBrainrot undoes
    // both.
    if (BaseBrainrot* brainrot = baseSlots[index]->GetBrainrot()) {
        ++_brainRotCount;
        brainrot->OnBrainrotStolen.Listen(*this, &BaseManager::OnBrainrotStolen);
    }
}

void BaseManager::OpenSecondFloor(int slotCount) {
    floor2Nd->SetActive(true);
    blocker->SetActive(false);
    m_baseInfoTrigger->TurnOnSecondFloor();
    for (int i = 0; i < std::ssize(_baseSlots2nd); ++i) {
        const Ref<BaseSlot>& slot = _baseSlots2nd[i];
        slot->Self().SetActive(i < slotCount);
        // ClearBase calls this again with a higher count, so slots already in baseSlots are
        // skipped. Going from one slot to two shows both but appends only the second.
        if (i < slotCount && std::ranges::find(baseSlots, slot) == baseSlots.end()) UnlockSlot(*slot);
    }
}

void BaseManager::UnlockSlot(BaseSlot& slot) {
    baseSlots.emplace_back(slot);
    InitSlot(int(baseSlots.size()) - 1, -1, Brainrot_Mutation::Default);
}

void BaseManager::ChangeBaseName(const std::string& nameOwner) {
    if (nameOwner.empty()) return;
    baseNameText->m_style.literal = true;
    baseNameText->SetText(ToUpper(nameOwner) + "'s BASE");
}

// With 6 slots, 4 seated and 2 walking, the base is full. One being carried off still counts as
// seated until LoseBrainrot, while promised prizes do not count.
bool BaseManager::CheckBaseFull() const { return _brainRotCount + std::ssize(movingBrainRot) >= std::ssize(baseSlots); }

// Looks at the slots only; one still walking here or promised is not found.
bool BaseManager::CheckBrainRotID(int id) const {
    return std::ranges::any_of(baseSlots, [&](const Ref<BaseSlot>& slot) { return slot->GetBrainRotID() == id; });
}

BaseSlot* BaseManager::GetAttachedSlot() const {
    std::vector<BaseSlot*> occupied;
    for (const Ref<BaseSlot>& slot : baseSlots) {
        if (!slot->IsEmpty()) occupied.push_back(slot.Get());
    }
    return occupied.empty() ? nullptr : Random().Pick(occupied);
}

Object* BaseManager::GetSlotCollection() const {
    for (const Ref<BaseSlot>& slot : baseSlots) {
        if (!slot->IsEmpty()) return slot->Plate.Get();
    }
    return nullptr;
}

Object* BaseManager::GetStealBrainRot() const {
    for (const Ref<BaseSlot>& slot : baseSlots) {
        if (!slot->IsEmpty() && !slot->GetBrainrot()->NeedsAdToSteal()) return &slot->Self();
    }
    return nullptr;
}

int64_t BaseManager::GetValueBase() const {
    int64_t sum = 0;
    for (const Ref<BaseSlot>& slot : baseSlots) sum += slot->GetBrainRotPrice();
    // The fraction is cut off: a sum of 1050 gives 52.
    return int64_t(double(sum) * 0.05);
}

void BaseManager::AddMovingBaseBrainRot(BaseBrainrot& brainrot) {
    if (std::ranges::find(movingBrainRot, &brainrot) != movingBrainRot.end()) return;
    movingBrainRot.emplace_back(brainrot);
    SaveMovingBrainrots();
}

void BaseManager::RemoveMovingBrainRot(BaseBrainrot& brainrot) {
    // The save is written only if something was erased, so seating one that never walked here
    // costs no write.
    if (std::erase(movingBrainRot, &brainrot) > 0) SaveMovingBrainrots();
}

void BaseManager::PromiseBrainrot(BaseBrainrot& prize) {
    if (std::ranges::find(m_promised, &prize) != m_promised.end()) return;
    m_promised.emplace_back(prize);
    SaveMovingBrainrots();
}

void BaseManager::DeliverPromised(BaseBrainrot& prize) {
    // A rebirth during the show has traded it with the rest of the base.
    if (std::erase(m_promised, &prize) == 0) return prize.ChangeBrainrotState(Brainrot_State::ReturnPool);
    // It has already left m_promised, so a save made as it joins movingBrainRot lists it once, as
    // walking.
    prize.ForceBuy(*this);
    // Walking, it is saved with the others; otherwise it has to leave the save here.
    if (std::ranges::find(movingBrainRot, &prize) == movingBrainRot.end()) SaveMovingBrainrots();
}

// Written in the frame of the payment or the win and again in that of the seating, so that the save never holds the
// cash or the ad without the brainrot, nor the brainrot twice. Prizes still on show are kept apart, as they hold no
// seat yet, and arrive without mutation.
void BaseManager::SaveMovingBrainrots() const {
    if (!m_isPlayer) return;
    std::vector<SlotRecord> records;
    for (const Ref<BaseBrainrot>& walking : movingBrainRot) {
        // The order of the list is the order of setting off, which InitPlayerBase relies on when
        // it hands out the empty seats.
        records.push_back({walking->id, walking->GetBrainrotMutation()});
    }
    PrefData::UserSetBrainrotsOnTheWay(records);
    records.clear();
    for (const Ref<BaseBrainrot>& prize : m_promised) records.push_back({prize->id, Brainrot_Mutation::Default});
    PrefData::UserSetPrizesOnShow(records);
}

void BaseManager::AttachBrainrot(BaseBrainrot& brainrot) {
    const auto slot = std::ranges::find_if(baseSlots, [](const Ref<BaseSlot>& each) { return each->IsEmpty(); });
    // Without an empty slot nothing changes: the brainrot stays in movingBrainRot if it was there,
    // and keeps its owner.
    if (slot == baseSlots.end()) return;

    // Leaves the walking list before the count rises, so that CheckBaseFull does not count it
    // twice.
    RemoveMovingBrainRot(brainrot);
    ++_brainRotCount;
    brainrot.SetOwnedBase(*this);
    (*slot)->AttachBrainrot(brainrot);
    brainrot.OnBrainrotStolen.Listen(*this, &BaseManager::OnBrainrotStolen);
    onBrainrotBuy(brainrot.SlotId(), brainrot);
    for (const Ref<Particles>& confetti : confettiParticles) confetti->Play();
    if (!m_isPlayer) return;

    DataController::Instance->AddBrainRotOwned(brainrot.id, brainrot.GetBrainrotMutation());
    UIController::Instance->collectionPopup->UpdateCollection(brainrot.id, brainrot.GetBrainrotMutation());
    AudioManager::Instance->PlayCongratsSound();
    // The collect step is offered only once the lock step is done; without a tutorial nothing
    // happens.
    if (const auto& tutorial = BrainrotTutorialManager::Instance;
        tutorial && tutorial->TutorialCompleted(TutorialTask::Lock)) {
        tutorial->OnTutorialList(TutorialTask::Collect);
    }
}

void BaseManager::RemoveBrainrot(int index) {
    // An index out of range, such as the -1 of a brainrot without a slot, is ignored, and so is an
    // empty slot.
    if (index < 0 || index >= std::ssize(baseSlots) || baseSlots[index]->IsEmpty()) return;
    --_brainRotCount;
    // Done while the slot can still name its brainrot. A listener left behind would report later
    // thefts of it from another base as thefts from this one.
    baseSlots[index]->GetBrainrot()->OnBrainrotStolen.Remove(*this);
    baseSlots[index]->SellBrainrot();
}

void BaseManager::SellBrainrot(int index) {
    RemoveBrainrot(index);
    onBrainrotSold(index);
}

void BaseManager::LoseBrainrot(int index) {
    RemoveBrainrot(index);
    // The player's seat is saved as empty here, and no sale is announced.
    if (m_isPlayer) PrefData::UserSetBrainrotBase(index, -1);
}

void BaseManager::BrainrotTaken(int index, bool taken) { baseSlots.at(index)->SetBrainrotAvailable(!taken); }

void BaseManager::RetakeBrainrot(BaseBrainrot& brainrot) {
    baseSlots.at(brainrot.SlotId())->ConnectBrainrotToPlate(brainrot);
}

void BaseManager::ClearBase() {
    // The multiplier and, further down, the rebirth count are read as they stand, so the caller
    // must have raised them before clearing the base.
    bonusText->SetText(Format("BONUS MONEY x{0}", MultiplierText()));
    for (int index = 0; index < std::ssize(baseSlots); ++index) {
        BaseBrainrot* brainrot = baseSlots[index]->GetBrainrot();
        if (!brainrot) continue;
        // Whoever carries it has to let go before it leaves its slot and returns to the pool.
        brainrot->OnRecalled();
        LoseBrainrot(index);
        brainrot->ChangeBrainrotState(Brainrot_State::ReturnPool);
    }
    // Those still walking here are traded too, and so is a prize still on show, which goes back when the show ends.
    for (const Ref<BaseBrainrot>& walking : std::exchange(movingBrainRot, {})) {
        // The list was emptied before the loop began, so a call back into RemoveMovingBrainRot
        // finds nothing and cannot disturb the iteration.
        walking->ChangeBrainrotState(Brainrot_State::ReturnPool);
    }
    // DeliverPromised no longer finds such a prize when its show ends, and sends it to the pool.
    m_promised.clear();
    SaveMovingBrainrots();
    m_rebirth = DataController::UserRebirth.Get();
    if (m_rebirth > 1) OpenSecondFloor(m_rebirth - 1);
}

void BaseManager::OnBrainrotStolen(BaseBrainrot& brainrot) {
    // A brainrot already listed is not added again, which also keeps the two listeners from being
    // registered twice.
    if (std::ranges::find(m_stolenBrainrots, &brainrot) == m_stolenBrainrots.end()) {
        brainrot.OnBrainrotReturn.Listen(*this, &BaseManager::OnTheftEnded);
        brainrot.OnBrainrotStolenSuccess.Listen(*this, &BaseManager::OnTheftEnded);
        m_stolenBrainrots.emplace_back(brainrot);
        // A later theft does not change which one is oldest, so only the first is announced.
        if (m_stolenBrainrots.size() == 1) OnBrainrotStolenAction(&brainrot);
    }
    if (m_isPlayer) Player::Instance->WarningBrainRotStolen();
}

void BaseManager::OnTheftEnded(BaseBrainrot& brainrot) {
    brainrot.OnBrainrotReturn.Remove(*this);
    brainrot.OnBrainrotStolenSuccess.Remove(*this);
    std::erase(m_stolenBrainrots, &brainrot);
    // With A and then B stolen, the end of A announces B and the end of B announces null. If B
    // ends first, A is announced again, so listeners must accept the same one twice.
    OnBrainrotStolenAction(m_stolenBrainrots.empty() ? nullptr : m_stolenBrainrots.front().Get());
}

void BaseManager::OnLockPadEntered(Collider& other) {
    if (!other.HasTag(tags::kPlayer)) return;
    BrainrotTutorialManager::CheckTutorialList(TutorialTask::Lock);
    if (_lockedTimer > 0) return UINotify::Instance->Notify(Consts::Notify_BaseLocked);
    AudioManager::Instance->PlayLockedDoor();
    TurnOnDoor(DataController::UserLockTime.Get(), false);
}

void BaseManager::TurnOnDoor() { TurnOnDoor(RivalLockSeconds(m_rebirth), false); }

void BaseManager::TurnOnDoor(int time, bool immediately) {
    if (_lockedTimer > 0) {
        // With 20 left and a time of 30, the lock now runs from 50; without the flag it stays at
        // 20.
        if (immediately) _lockedTimer += time;
        return;
    }
    // Set before ShowDoor, so that listeners to OnBaseClosed already read the full time.
    _lockedTimer = time;
    ShowDoor(true);
    m_countdown.Stop();
    m_countdown = Every(1, 1, [this] { LockedTimerProcessing(); });
    // Shows the starting number at once instead of waiting for the first tick.
    LockedTimerProcessing();
}

void BaseManager::LockedTimerProcessing() {
    for (const Ref<ui::WorldLabel>& text : lockedTimerText) text->SetText(std::to_string(_lockedTimer));
    // The number is shown before it is lowered, so between calls the timer holds one less than the
    // display. From 3, successive calls show 3, 2 and 1, and the third opens the door.
    if (_lockedTimer <= 1) return UnlockDoor();
    --_lockedTimer;
}

void BaseManager::UnlockDoor() {
    // Cleared along with the countdown, so that the next TurnOnDoor starts a new lock and does not
    // take this one as still running.
    _lockedTimer = 0;
    m_countdown.Stop();
    ShowDoor(false);
}

void BaseManager::ShowDoor(bool closed) {
    for (const Ref<Collider>& barrier : lockedCollider) barrier->Self().SetActive(closed);
    for (const Ref<Object>& display : lockedDisplay) display->SetActive(closed);
    for (const Ref<Particles>& indicator : lockedParticle) {
        // Only the hue changes, red when closed and green when open; the indicator keeps its own
        // transparency, or is opaque if it had no colour.
        const float alpha = indicator->m_color ? indicator->m_color->a : 1;
        indicator->m_color = closed ? Color{1, 0, 0, alpha} : Color{0, 1, 0, alpha};
        indicator->Play();
    }
    // Sent last, when barriers, displays and indicators already match the new state.
    OnBaseClosed(*this, closed);
}

}  // namespace kv
