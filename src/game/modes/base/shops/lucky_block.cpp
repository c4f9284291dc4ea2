/*
 * Runs the lucky block from its spawning to the delivery of its prize. Standing in the ring leads
 * to an ad, whose reward unlocks the block and starts a routine that flickers between prize and
 * decoy. `EndShow` closes the show, whether the routine reaches it or the owner's signal does, and
 * switches the block off. That in turn lets the spawner place it again.
 */
#include "game/modes/base/shops/lucky_block.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/consts.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/particle_manager.h"
#include "game/foundation/tags.h"
#include "game/foundation/ui_notify.h"
#include "game/modes/base/base_brainrot.h"
#include "game/modes/base/base_manager.h"
#include "game/modes/base/brainrot_spawner_manager.h"
#include "game/modes/base/character_status.h"
#include "game/modes/base/game_pool.h"
#include "game/modes/base/unlock_ring.h"

namespace kv {
namespace {

constexpr int kPrizeKinds = 14;
constexpr int kCheapKinds = 8;
constexpr int kFirstDecoy = 20;
constexpr int kFlickers = 9;
constexpr float kShrunk = 0.1f;

}  // namespace

// The streak of cheap prizes is static, so it carries over from one opening to the next. With no
// streak the ids run from 0 to 13, of which 8 are cheap; after three cheap prizes they run to 16,
// so the cheap share falls from 8 in 14 to 8 in 17. `kinds` caps the range.
LuckyDraw Reward_LuckyBlock::DrawPrize(int kinds) {
    int& cheapInARow = LuckBlockSpawner::randomCount;
    const int id = Random().Int(0, std::min(cheapInARow + kPrizeKinds, kinds));
    if (id >= kCheapKinds) {
        cheapInARow = 0;
        return {id == BrainrotSpawnerManager::kIgnoredId ? id + 1 : id};
    }
    ++cheapInARow;
    // Only cheap prizes can be mutated: 70% stay plain, 20% turn gold and 10% diamond.
    const float luck = Random().Float();
    if (luck < 0.7f) return {id};
    return {id, luck < 0.9f ? Brainrot_Mutation::Gold : Brainrot_Mutation::Diamond};
}

// Of 30 kinds it draws from 20 to 29. With only 15 the lower bound drops to 14, so the range is
// never empty.
LuckyDraw Reward_LuckyBlock::DrawDecoy(int kinds) {
    return {Random().Int(std::min(kFirstDecoy, kinds - 1), kinds), Brainrot_Mutation(Random().Int(1, 3))};
}

// Undoes what an opening leaves behind: the lock, the particles and the hidden graphic.
void Reward_LuckyBlock::ResetBlock() {
    _isLocked = true;
    lockedParticle->Play();
    unlockedParticle->Stop();
    m_graphicObject->SetActive(true);
    Self().Rotate(kUp, Random().Float(0, 360));
}

void Reward_LuckyBlock::ProcessEnterAction(CharacterActor& actor) {
    if (!_isLocked || !actor.HasTag(tags::kPlayer)) return;
    const Ref owner = actor.Get<CharacterStatus>().Base();
    // Tested before the ring fills, so that no ad is offered for a prize without a slot.
    if (owner->CheckBaseFull()) return UINotify::Instance->Notify(Consts::Notify_FullSlot);
    unlock_ring::Fill(*circleRenderer, {*this, [this, owner] { OfferAd(owner); }});
}

void Reward_LuckyBlock::ProcessExitAction(CharacterActor& actor) {
    if (actor.HasTag(tags::kPlayer)) unlock_ring::Reset(*circleRenderer);
}

// The request keeps the base that made it: the player may have stepped off by the time of the reward.
void Reward_LuckyBlock::OfferAd(Ref<BaseManager> owner) {
    unlock_ring::Reset(*circleRenderer);
    AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_brainrot_lucky_block,
                                            {*this, [this, owner] { Unlocked(owner); }});
}

void Reward_LuckyBlock::Unlocked(Ref<BaseManager> owner) {
    // The first reward clears the lock; another one for the same block does nothing, so a single
    // show runs.
    if (!std::exchange(_isLocked, false)) return;
    AudioManager::Instance->PlayUnlockSlot();
    lockedParticle->Stop();
    unlockedParticle->Play();
    Start(DoScaleEffect(owner));
}

BaseBrainrot& Reward_LuckyBlock::RandomBrainrot(bool isRandom) {
    const int kinds = int(DataController::Instance->brainrotData.brainrots.size());
    const LuckyDraw draw = isRandom ? DrawPrize(kinds) : DrawDecoy(kinds);
    BaseBrainrot& brainrot = GamePool::Instance->GetBaseBrainrot(draw.id);
    brainrot.Self().SetPosition(Position());
    brainrot.ChangeMutation(draw.mutation);
    brainrot.ChangeBrainrotState(Brainrot_State::None);
    brainrot.Self().SetActive(true);
    return brainrot;
}

Routine Reward_LuckyBlock::DoScaleEffect(Ref<BaseManager> owner) {
    const Ref prize = RandomBrainrot(true);
    // The base hears of the prize before the show starts, and `DeliverPromised` settles the
    // promise in `EndShow`.
    owner->PromiseBrainrot(*prize);
    const Ref decoy = RandomBrainrot(false);
    m_owner = owner;
    m_prize = prize;
    m_decoy = decoy;
    // Comes after the three fields are set, because `EndShow` reads them and may be called from
    // here on.
    owner->endPrizeShows.Listen(*this, &Reward_LuckyBlock::EndShow);
    m_graphicObject->SetActive(false);
    prize->Self().SetLocalScale(1);
    decoy->Self().SetLocalScale(kShrunk);

    for (int flicker = 1; flicker <= kFlickers; ++flicker) {
        const float seconds = m_curve(0.1f * flicker);
        // Each flicker has two halves: the decoy grows while the prize shrinks, then the reverse.
        // Nine flickers make 18 changes and end with the prize at full size.
        for (const bool showsPrize : {false, true}) {
            tween::Scale(prize->Self(), showsPrize ? 1 : kShrunk, seconds);
            const Tween change = tween::Scale(decoy->Self(), showsPrize ? kShrunk : 1, seconds);
            // Waiting for the decoy alone is enough, as both tweens take the same time.
            co_await Until([change] { return !change.IsActive(); });
        }
    }

    PlacePrize();
    co_await Seconds(0.5f);
    PlayParticle(&ParticleManager::m_gratzParticle, prize->Position());
    co_await Seconds(0.5f);
    EndShow();
}

void Reward_LuckyBlock::PlacePrize() {
    BrainrotSpawnerManager::Instance->AddBrainrot(*m_prize);
    m_prize->Self().SetLocalScale(1);
    m_prize->Self().SetPosition(Position());
}

void Reward_LuckyBlock::EndShow() {
    // An empty `m_prize` marks a show that has ended.
    if (!m_prize) return;
    m_owner->endPrizeShows.Remove(*this);
    // Cut short, the flickers stop where they are.
    tween::Kill(m_prize->Self());
    tween::Kill(m_decoy->Self());
    PlacePrize();
    // The fields are emptied before the prize is delivered, so a call that came back here
    // meanwhile would return at the first test.
    const Ref prize = std::exchange(m_prize, {});
    const Ref decoy = std::exchange(m_decoy, {});
    prize->ChangeBrainrotState(Brainrot_State::MovingInConveyor);
    std::exchange(m_owner, {})->DeliverPromised(*prize);
    // The decoy finishes a full show at a tenth of its size, and would go back to the pool that
    // small.
    decoy->Self().SetLocalScale(1);
    decoy->ChangeBrainrotState(Brainrot_State::ReturnPool);
    // This stops the routine too, when the show is cut short.
    Self().SetActive(false);
}

void LuckBlockSpawner::OnStart() {
    Every(0, m_interval, [this] { SpawnBlock(); });
}

void LuckBlockSpawner::SpawnBlock() {
    Object& block = m_block->Self();
    // An unopened block stays where it is. If a show ends at 70 seconds, the next block comes with
    // the tick at 120, given the default interval.
    if (block.IsActive()) return;
    block.SetPosition(Random().Pick(m_spawnPos)->Position());
    block.SetActive(true);
    m_block->ResetBlock();
}

}  // namespace kv
