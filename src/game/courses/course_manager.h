#pragma once

#include <string_view>

#include "game/courses/checkpoint.h"
#include "game/courses/mode_bases.h"
#include "game/courses/skin_pad_placer.h"

namespace kv {

class FreeLookInputSetter;
class HC_UIManager;

/// Runs a course of checkpoints: keeps and stores the player's progress, brings the dead back, keeps the bots near
/// the player and the skin pads ahead, and sells a skip.
class Generic_AIManager : public Component {
public:
    std::vector<Ref<CheckPoint>> m_checkpointList;  ///< collected from `m_mapTransform` when empty
    Ref<Object> m_mapTransform;
    Ref<kv::PlayerRespawn> m_player;
    std::vector<Ref<AIRespawn>> m_aiList;    ///< inactive until they are spawned
    Ref<Object> m_arrow;                     ///< hangs over the next checkpoint
    Ref<FreeLookInputSetter> m_inputSetter;  ///< optional
    bool m_playParticleAtPlayer = false;     ///< rather than at the checkpoint
    int m_minBehind = 1;                     ///< checkpoints around the player's at which bots appear
    int m_minAhead = 2;                      ///< exclusive
    bool m_enableSkin = true;
    SkinPadPlacer m_skinPads;

    int CurrentIndex() const { return m_currentCheckpointIndx; }
    int LastIndex() const { return int(m_checkpointList.size()) - 1; }
    /// From 0 to 1.
    float Progress() const { return float(m_currentCheckpointIndx) / float(LastIndex()); }
    /// -1 for one that is not on this course.
    int GetCheckpointIndex(const CheckPoint* checkpoint) const;

    /// Offers the next checkpoint for a rewarded ad.
    void SkipCheckpoint();
    virtual void TeleportPlayerToCheckpoint(int index);
    /// For authoring: jumps to the checkpoint with that number.
    void SCP(std::string_view number);

    /// The same as if it had been reached; the last one is refused.
    void TeleportCheat(int index);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

protected:
    virtual void AttempGetUserCP();
    void GetCheckpointsRuntime();
    /// Listens to the checkpoints, the player and the bots.
    void WireCourse();
    void SetArrowPosition();
    void ResetCamera();
    virtual void InitSkinCP();
    void SetSkinCP(int index);
    void PlayCheckpointParticle(const CheckPoint& checkpoint);
    /// Logs a start, or a replay if the course was finished last time.
    void ReportStart();

    /// The player has reached it, which may also be a step back.
    virtual void SetCurrentCheckpoint(CheckPoint& checkpoint);
    /// Stores the index, and moves the respawn point and the arrow.
    virtual void SetCurrentCheckpointData(int index);
    virtual void OnPlayerDied(BaseRespawn& player);
    virtual void OnPlayerRespawn();
    /// Puts the player where it comes back.
    virtual void PlayerRespawn() { TeleportPlayerToCheckpoint(m_currentCheckpointIndx); }

    Routine SpawnBots();
    virtual void OnAIKilled(AIRespawn& bot);
    CheckPoint& RandomCheckpointNearPlayer() const;
    /// Also calls the bot's respawn point back from wherever its last returns have shifted it.
    static void SendBotTo(AIRespawn& bot, CheckPoint& checkpoint);

    int m_mapId = 0;
    int m_currentCheckpointIndx = 0;

private:
    void PlaceBot(AIRespawn& bot);
    void GrantSkip();
};

/// Adds the skin meter, which takes the place of the ad break at each checkpoint while its remote switch is on.
class HC_AIManager : public Generic_AIManager {
public:
    Ref<HC_UIManager> m_hcUI;

    void ResetSkin() { m_percentage = 0; }

    void OnCreate() override;
    void OnStart() override;

protected:
    void SetCurrentCheckpointData(int index) override;
    /// Follows the skin service, and asks it for a skin to offer.
    void WatchSkins();

private:
    void AdvanceSkinMeter();
    void OnSkinFound(int skinId);

    int m_percentage = 0;
    bool skin_popup_on_off = false;
};

/// A course that is won at its last checkpoint, and that offers a skip to a player who keeps failing.
/// Its screen is a `PlainCourse_UIManager`.
class PlainCourse_AIManager : public HC_AIManager {
public:
    int m_failCountLimit = 3;

    void OnStart() override;

protected:
    void SetCurrentCheckpointData(int index) override;
    void OnPlayerRespawn() override;

private:
    int m_failCount = 0;
};

class G3_AIManager : public PlainCourse_AIManager {
public:
    static inline Ref<G3_AIManager> m_instance;

    void OnCreate() override {
        if (ClaimInstance(m_instance)) PlainCourse_AIManager::OnCreate();
    }
};

class G3_GameManager : public BaseGameManager {};

}  // namespace kv
