#pragma once

#include "engine/audio/audio_clip.h"
#include "game/courses/tower.h"

namespace kv {

class GloveShelf;
class SlapReactor;

/// The tower of hazards, climbed among bots with gloves. Play begins when the intro flight has ended.
class Kelvaro_AIManager : public Tower_AIManager {
public:
    static inline Ref<Kelvaro_AIManager> m_instance;

    std::vector<Ref<GloveShelf>> m_shelves;  ///< each bot wears the glove of one

    void StartGame();
    /// Sets the object's collider down on whatever is below or around it.
    static void SnapToGround(Object& object);
    // Both are heard only near the player.
    void PlaySlapSound(const SlapReactor& reactor) const;
    void PlaySound(const Clip& clip, Vec3 position) const;

    void OnCreate() override;
    void OnStart() override;

private:
    Routine RandomSpawn();
    void OnAIKilled(AIRespawn& bot) override;
    void SetCurrentCheckpointData(int index) override;
    /// Bots slap more often the higher the player has come.
    void RaiseSlapRates();

    bool Counts(const CheckPoint& checkpoint) const override { return GetCheckpointIndex(&checkpoint) > 0; }
    TowerSave Load() const override;
    void Store(const TowerSave& save) override;
};

/// Adds the dynamite to a tower's screen, and reports returns.
class Kelvaro_UIManager : public Tower_UIManager {
public:
    static inline Ref<Kelvaro_UIManager> m_instance;

    Ref<ButtonEffectLogic> dynamiteBtn;  ///< optional

    void OnCreate() override;

private:
    void GrantReturn() override;
    void DropDynamite();
};

}  // namespace kv
