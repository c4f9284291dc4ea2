#pragma once

#include "engine/character/character_detector.h"
#include "game/foundation/enums.h"

namespace kv {

class ArcRing;
class BaseBrainrot;
class BaseManager;
class Particles;

struct LuckyDraw {
    int id;
    Brainrot_Mutation mutation = Brainrot_Mutation::Default;
};

/// A block that an ad opens. It flickers between a prize and a far finer decoy; then the prize walks home for free.
class Reward_LuckyBlock : public CharacterDetector {
public:
    Ref<ArcRing> circleRenderer;
    Ref<Particles> lockedParticle;
    Ref<Particles> unlockedParticle;
    Ref<Object> m_graphicObject;
    std::function<float(float)> m_curve;  ///< seconds that a flicker takes, from 0.1 (the first) to 0.9 (the last)

    void ResetBlock();
    /// Out of `kinds` brainrots. Mostly cheap, and each cheap prize in a row widens the next draw by one.
    static LuckyDraw DrawPrize(int kinds);
    /// Always a fine one, gold or diamond.
    static LuckyDraw DrawDecoy(int kinds);

private:
    void ProcessEnterAction(CharacterActor& actor) override;
    void ProcessExitAction(CharacterActor& actor) override;
    void OfferAd(Ref<BaseManager> owner);
    void Unlocked(Ref<BaseManager> owner);
    /// The prize when `isRandom`, else the decoy.
    BaseBrainrot& RandomBrainrot(bool isRandom);
    Routine DoScaleEffect(Ref<BaseManager> owner);
    /// The prize on the belt, in front of the block.
    void PlacePrize();
    /// The show's end, also when the owner cuts it short: the prize sets off, the decoy goes back and the block goes
    /// away. Nothing once it has ended.
    void EndShow();

    bool _isLocked = true;
    Ref<BaseManager> m_owner;  ///< while a show runs, the base its prize goes to
    Ref<BaseBrainrot> m_prize;
    Ref<BaseBrainrot> m_decoy;
};

/// Puts the lucky block somewhere again from time to time, once it has been opened.
class LuckBlockSpawner : public Component {
public:
    /// Cheap prizes in a row; each lets the next draw reach one brainrot further.
    static inline PerRun<int> randomCount;

    std::vector<Ref<Object>> m_spawnPos;
    Ref<Reward_LuckyBlock> m_block;  ///< inactive at first
    float m_interval = 60;           ///< seconds

private:
    void OnStart() override;
    void SpawnBlock();
};

}  // namespace kv
