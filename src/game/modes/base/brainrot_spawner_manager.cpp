/*
 * Keeps the belt supplied with brainrots. `IESpawning` waits for the pool, fills the belt once,
 * starts two countdowns and then sends one brainrot at each interval. `_brainrotQueue` holds ids
 * drawn a batch at a time, and a countdown that runs out puts its promised rarity at the front.
 * `_brainrotsSpawned` lists what has been put out until it is removed, and the tutorial searches
 * it for one the player can afford.
 */
#include "game/modes/base/brainrot_spawner_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/ui/world_label.h"
#include "game/foundation/data_controller.h"
#include "game/modes/base/game_pool.h"
#include "game/modes/base/player.h"

namespace kv {

namespace {

// Each entry is the upper bound of its rarity, so the chances are 50, 16, 8, 8, 8, 6 and 4
// percent. A roll of 70 passes 50 and 66 and takes the third.
constexpr float kRarityThresholds[kRarityCount] = {50, 66, 74, 82, 90, 96, 100};  // cumulative percentages
constexpr int kLegendarySeconds = 180, kAncientSeconds = 420;
constexpr float kFirstFillShare = 0.8f;  // of the belt

IVec2 IdsOf(Brainrot_Rarity rarity) { return DataController::Instance->brainrotData.rarityRange[int(rarity)]; }

int DrawAllowedId(Brainrot_Rarity rarity) {
    constexpr int kMostDraws = 10;
    const IVec2 ids = IdsOf(rarity);
    // The number of draws is bounded, so that a range with nothing but the ignored id cannot loop
    // for ever.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        if (const int id = Random().Int(ids.x, ids.y); id != BrainrotSpawnerManager::kIgnoredId) return id;
    }
    return ids.x;
}

Brainrot_Mutation FirstFillMutation(int index) {
    // Every fifth place has about a 15% chance of Gold, and every seventh about 5% of Diamond.
    // Place 35 tries Gold first and then Diamond.
    if (index % 5 == 0 && Random().Float() > 0.85f) return Brainrot_Mutation::Gold;
    if (index % 7 == 0 && Random().Float() > 0.95f) return Brainrot_Mutation::Diamond;
    return Brainrot_Mutation::Default;
}

Brainrot_Mutation MutationOfSent(int count) {
    // The order settles shared multiples: 91 is 7 times 13 and gives Gold, while 26 gives Diamond
    // and 19 RainBow.
    if (count % 7 == 0) return Brainrot_Mutation::Gold;
    if (count % 13 == 0) return Brainrot_Mutation::Diamond;
    return count % 19 == 0 ? Brainrot_Mutation::RainBow : Brainrot_Mutation::Default;
}

}  // namespace

Routine BrainrotSpawnerManager::IESpawning() {
    co_await Until(&GamePool::poolInit);
    First_Spawning();
    Start(Countdown(kLegendarySeconds, textLegendary, Brainrot_Rarity::Legendary));
    Start(Countdown(kAncientSeconds, textAncient, Brainrot_Rarity::Ancient));
    for (;;) {
        co_await Seconds(float(timeFrequency));
        // `Send` takes the front id without a test, so the queue must not be empty when it is
        // called.
        if (_brainrotQueue.empty()) Brainrot_GenerateQueue();
        Send(MutationOfSent(++_spawnCount), startPos->Position());
    }
}

void BrainrotSpawnerManager::First_Spawning() {
    Brainrot_GenerateQueue();
    for (int i = 0; i < maxSpawned; ++i) {
        // Spreads the first fill back from 80% of the way to the start: five brainrots stand at
        // 0.8, 0.6, 0.4, 0.2 and 0. A single one stays at the start, as the divisor would be 0.
        const float share = maxSpawned < 2 ? 0 : float(maxSpawned - 1 - i) / float(maxSpawned - 1) * kFirstFillShare;
        Vec3 from = startPos->Position();
        from.z = Lerp(from.z, endPos->Position().z, share);
        Send(FirstFillMutation(i), from);
    }
}

void BrainrotSpawnerManager::Send(Brainrot_Mutation mutation, Vec3 from) {
    BaseBrainrot& brainrot = GamePool::Instance->GetBaseBrainrot(_brainrotQueue.front());
    _brainrotQueue.pop_front();
    List(brainrot, mutation);
    brainrot.MovingConveyor(endPos->Position(), from);
}

void BrainrotSpawnerManager::Brainrot_GenerateQueue() {
    for (int i = 0; i < maxSpawned; ++i) _brainrotQueue.push_back(DrawAllowedId(Brainrot_RarityProcessing()));
}

Brainrot_Rarity BrainrotSpawnerManager::Brainrot_RarityProcessing() const {
    // A whole batch sees the same count, so these come as parades.
    if (_spawnCount != 0 && _spawnCount % 50 == 0) return Brainrot_Rarity::Divine;
    // At 150 both rules fit and Divine above wins; 75 and 225 come here. Zero is left out because
    // the first fill is drawn at that count.
    if (_spawnCount != 0 && _spawnCount % 75 == 0) return Brainrot_Rarity::Secret;
    const float roll = Random().Float(0, 100);
    for (int rarity = 0; rarity < kRarityCount; ++rarity) {
        if (roll < kRarityThresholds[rarity]) return Brainrot_Rarity(rarity);
    }
    // Reached only by a roll of exactly 100, which is below no threshold.
    return Brainrot_Rarity::Common;
}

// `text` is taken by value, so the routine holds its own reference across the waits. For 180
// seconds the label runs from 03:00 to 00:01 and then starts over.
Routine BrainrotSpawnerManager::Countdown(int seconds, Ref<ui::WorldLabel> text, Brainrot_Rarity promised) {
    for (;;) {
        for (int left = seconds; left > 0; --left) {
            text->SetText(Format("{:02}:{:02}", left / 60, left % 60));
            co_await Seconds(1);
        }
        SendNext(promised);
    }
}

void BrainrotSpawnerManager::SendNext(Brainrot_Rarity rarity) {
    // The promised one replaces the next in line, so the batch keeps its length; on an empty queue
    // it stands alone.
    if (!_brainrotQueue.empty()) _brainrotQueue.pop_front();
    _brainrotQueue.push_front(Random().Int(IdsOf(rarity).x, IdsOf(rarity).y));
}

void BrainrotSpawnerManager::AddBrainrot(BaseBrainrot& brainrot) { List(brainrot, Brainrot_Mutation::Default); }

void BrainrotSpawnerManager::List(BaseBrainrot& brainrot, Brainrot_Mutation mutation) {
    // Removed first, so that a brainrot listed before does not appear twice.
    RemoveBrainrotSpawned(brainrot);
    _brainrotsSpawned.emplace_back(brainrot);
    brainrot.Init(mutation);
    brainrot.Self().SetParent(brainrotContainer.Get());
    brainrot.Self().SetActive(true);
}

void BrainrotSpawnerManager::RemoveBrainrotSpawned(BaseBrainrot& brainrot) { std::erase(_brainrotsSpawned, &brainrot); }

BaseBrainrot* BrainrotSpawnerManager::Tutorial_TransformBrainRot() const {
    const auto distance = [from = Player::Instance->Position()](const BaseBrainrot& brainrot) {
        // Squared lengths order the same way as lengths and save the root.
        return LengthSquared(brainrot.Position() - from);
    };
    BaseBrainrot* nearest = nullptr;
    for (const Ref<BaseBrainrot>& brainrot : _brainrotsSpawned) {
        if (!brainrot->CheckBrainrotState(Brainrot_State::MovingInConveyor)) continue;
        // A price equal to the cash still counts as affordable. If nothing on the belt qualifies,
        // the result is null, which the caller has to expect.
        if (brainrot->GetBrainRotMutationPrice() > DataController::UserMoney.Get()) continue;
        if (!nearest || distance(*brainrot) < distance(*nearest)) nearest = brainrot.Get();
    }
    return nearest;
}

}  // namespace kv
