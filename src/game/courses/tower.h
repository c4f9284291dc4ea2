#pragma once

#include "engine/tween/tween.h"
#include "game/courses/course_hud.h"
#include "game/courses/course_manager.h"

namespace kv {

/// A course that goes up. A long fall does not kill, and a death leads back to the bottom: either way a popup offers
/// the way back to the checkpoint, and whoever leaves after either comes back where they left.
class Tower_AIManager : public HC_AIManager {
public:
    float m_maxYDiff = 8;  ///< metres of drop that count as a fall
    Vec3 m_ogSpawnPos{0};  ///< the start, while no checkpoint has been reached

    void ShowPopup();
    void ReturnPlayerToLastestCP() { TeleportPlayerToCheckpoint(m_currentCheckpointIndx); }
    /// Onto the current checkpoint, this also settles a fall or a death.
    void TeleportPlayerToCheckpoint(int index) override;

    void OnFrame() override;
    void OnDeactivated() override { SaveLastGround(); }

protected:
    /// Puts the player where this visit begins, and from then on watches its landings.
    void PlacePlayer();
    void SetCurrentCheckpoint(CheckPoint& checkpoint) override;
    void SetCurrentCheckpointData(int index) override;
    void OnPlayerDied(BaseRespawn& player) override;
    void PlayerRespawn() override;

    /// Whether touching a checkpoint other than the current one makes it current.
    virtual bool Counts(const CheckPoint& checkpoint) const = 0;
    // Each tower stores its fall under keys of its own.
    virtual bool HasFallen() const = 0;
    virtual void SetFallen(bool fallen) = 0;
    virtual Vec3 SavedSpot() const = 0;
    virtual void SaveSpot(Vec3 spot) = 0;

    float m_lastFallY = 0;  ///< where the last fall ended

private:
    /// Whether coming down to this height since the last landing or teleport is a fall.
    bool IsFall(float height) const;
    void ResetHeight();
    /// A drop that is sure to count is a fall in the save at once, before it lands, on the ground below the player.
    void WatchDrop();
    std::optional<Vec3> GroundBelow() const;
    /// The drop under way has come to no fall: the save is put back as it was before it.
    void UndoDrop();
    void SaveLastGround();
    /// The player is back at the progress kept, and whoever leaves now comes back there.
    void Settle();
    /// A death has cost the way back: whoever leaves now comes back at the bottom.
    void SendToBottom();

    struct SavedFall {
        bool fallen;
        Vec3 spot;
    };

    float m_lastY = -1;                     ///< at the last landing or teleport
    bool m_wayBackBought = false;           ///< since the last death
    std::optional<SavedFall> m_beforeDrop;  ///< while a drop that is sure to count is under way
    Vec3 m_lookedBelowAt{0};                ///< where, across, the ground below that drop was last looked for
    bool m_dropReported = false;            ///< that drop has been reported as a fall already
};

/// A tower's screen. Its lose menu is the fall popup, which closes by itself after ten seconds.
class Tower_UIManager : public HC_UIManager {
public:
    Ref<ButtonEffectLogic> m_returnBtn;
    Ref<ButtonEffectLogic> m_closeBtn;
    Ref<ui::Fillable> m_fillImageTimer;
    Ref<ui::Label> m_timerText;

    /// Offers the way back to the checkpoint for a rewarded ad.
    void ReturnToCP();
    /// The player stays where it is.
    void ClosePopup();
    void SetGameEndState(GameRunState state, int level, int cp) override;
    /// Opens the popup for a loss that has been reported already.
    void ShowReportedLoss();

    void OnStart() override;

protected:
    /// The ad has been watched.
    virtual void GrantReturn();

private:
    /// Counts the popup down afresh while it is open.
    void RestartCountDown();
    Routine CountDown();

    Task m_timerCoroutine;
    Tween m_timerTween;
};

}  // namespace kv
