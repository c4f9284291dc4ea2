#pragma once

#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/enums.h"

namespace kv {

namespace ui {
class WorldLabel;
}
class BaseBrainrot;

/// Feeds the belt for ever, with brainrots drawn by rarity in batches, and keeps the two promises on its sign.
class BrainrotSpawnerManager : public Component {
public:
    /// Never drawn for a batch, a rival's base or a lucky block.
    static constexpr int kIgnoredId = 12;
    static inline Ref<BrainrotSpawnerManager> Instance;

    Ref<Object> startPos, endPos;  ///< the belt runs along the world's Z
    Ref<Object> brainrotContainer;
    Ref<ui::WorldLabel> textLegendary, textAncient;
    int maxSpawned = 10;    ///< in a batch, and on the belt at the start
    int timeFrequency = 2;  ///< seconds between two brainrots

    /// Those sent and not yet back in the pool, so also the ones that have been bought: look at their state.
    const std::vector<Ref<BaseBrainrot>>& GetSpawnedBrainrot() const { return _brainrotsSpawned; }
    /// Lists and activates one from elsewhere, without its mutation.
    void AddBrainrot(BaseBrainrot& brainrot);
    void RemoveBrainrotSpawned(BaseBrainrot& brainrot);
    /// The riding one nearest to the player that the player can afford, or null.
    BaseBrainrot* Tutorial_TransformBrainRot() const;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { Start(IESpawning()); }

    Routine IESpawning();
    Routine Countdown(int seconds, Ref<ui::WorldLabel> text, Brainrot_Rarity promised);
    void First_Spawning();
    void Send(Brainrot_Mutation mutation, Vec3 from);
    void Brainrot_GenerateQueue();
    Brainrot_Rarity Brainrot_RarityProcessing() const;
    void SendNext(Brainrot_Rarity rarity);
    void List(BaseBrainrot& brainrot, Brainrot_Mutation mutation);

    std::deque<int> _brainrotQueue;
    std::vector<Ref<BaseBrainrot>> _brainrotsSpawned;
    int _spawnCount = 0;  ///< sent since the first fill
};

}  // namespace kv
