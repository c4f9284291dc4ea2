#pragma once

#include "engine/tween/tween.h"
#include "game/courses/course_hud.h"
#include "game/courses/course_manager.h"

namespace kv {

/// What a tower keeps of a fall across visits.
struct TowerSave {
    bool fell = false;        ///< the way back to the checkpoint is lost
    Vec3 spot{0};             ///< where the player then comes back
    bool unreported = false;  ///< the fall was saved in the air, and is reported at the next start

    bool operator==(const TowerSave&) const = default;
};

/// A course that goes up. A long fall does not kill, and a death leads back to the bottom: either way a popup offers
/// the way back to the checkpoint, and whoever leaves after either comes back where they left.
///
/// The save follows from one settled record, whether the way back is lost and where the player comes back, and from
/// the drop under way:
/// - The record changes only at a landing that counts (lost, where it landed, or at the bottom if that kills), at a
///   death (lost, at the bottom), on being put on the current checkpoint, by the way back, a skip or a respawn, or
///   touching it or one that counts (kept), and as a fallen player leaves standing (lost, where it stands).
/// - A drop counts while the player, alive and in the air, is more than `m_maxYDiff` below the height at which it last
///   landed or was put, and below the current checkpoint, which is not the first. Lifted back to within `m_maxYDiff`
///   of that height or above the checkpoint, by the jetpack, a rope or a slap, it counts no more, and never did.
/// - The save is the record, except while a drop counts: then it is lost, on the ground straight below the player (the
///   ground found before, or the bottom, while what is below kills), and not reported yet unless a popup is open.
/// - A loss is reported once: a death as it happens; a fall as its popup opens, as a skip ends it in the air, or at
///   the next start if the player left in the air. An open popup stands for what follows until it closes.
/// - A start after a loss is on the saved spot if the ground there holds the player now and keeps holding it (it does
///   not break or fade underfoot), with nothing that kills; else on the nearest ground that does, within a step of
///   that height; else at the tower's start.
class Tower_AIManager : public HC_AIManager {
public:
    float m_maxYDiff = 8;  ///< metres of drop that count as a fall
    Vec3 m_ogSpawnPos{0};  ///< the start, while no checkpoint has been reached

    void ShowPopup();
    void ReturnPlayerToLastestCP() { TeleportPlayerToCheckpoint(m_currentCheckpointIndx); }
    /// Onto the current checkpoint, this also gets the way back.
    void TeleportPlayerToCheckpoint(int index) override;

    void OnFrame() override;
    void OnDeactivated() override;

protected:
    /// Puts the player where this visit begins, and from then on watches its landings.
    void PlacePlayer();
    void SetCurrentCheckpoint(CheckPoint& checkpoint) override;
    void SetCurrentCheckpointData(int index) override;
    void OnPlayerDied(BaseRespawn& player) override;
    void PlayerRespawn() override;

    /// Whether touching a checkpoint other than the current one makes it current.
    virtual bool Counts(const CheckPoint& checkpoint) const = 0;
    // Each tower keeps its save under keys of its own.
    virtual TowerSave Load() const = 0;
    virtual void Store(const TowerSave& save) = 0;

    float m_lastFallY = 0;  ///< where the last fall ended

private:
    /// A drop that counts, while it is under way.
    struct Drop {
        int from = 0;      ///< the checkpoint whose way back it costs
        Vec3 ground{0};    ///< straight below the player
        Vec3 lookedAt{0};  ///< where, across, it was last looked for
    };

    /// Whether coming down to this height since the last landing or teleport is a fall.
    bool IsFall(float height) const;
    void OnLanded();
    void FollowDrop();
    std::optional<Vec3> GroundBelow() const;
    bool IsUnreported() const;
    void Settle(bool fell, Vec3 spot);
    /// Writes the save if it has changed.
    void Save();
    Vec3 Bottom() const;
    /// Where a player put at that spot now would stand, on ground that holds it, with room for it and nothing that
    /// kills; none where it would fall or die.
    std::optional<Vec3> StandingAt(Vec3 spot) const;
    Vec3 StartNear(Vec3 spot) const;

    bool m_isPlaced = false;
    float m_lastY = -1;  ///< at the last landing or teleport
    TowerSave m_settled;
    std::optional<Drop> m_drop;
    TowerSave m_saved;  ///< as last written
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
