#pragma once

#include <array>

#include "engine/ui/graphics.h"
#include "game/courses/mode_bases.h"
#include "game/foundation/scene_components.h"
#include "game/modes/hide_and_seek/hide_enums.h"

namespace kv {

class Animator;

/// The screen of either hide-and-seek game: the roulette, the counts and the clock, the seeker's buttons, the ends.
class HunterSeeker_BaseUIManager : public BaseUIManager {
public:
    // The roulette; the arrays go by side
    std::array<Ref<ui::Graphic>, 2> sideIcon;
    std::array<Ref<Object>, 2> sideText;
    Ref<ButtonEffectLogic> buttonChangeSide;
    // Play
    Ref<ui::Label> hunterText, seekerText, timeText;
    Ref<Object> waitingText;
    std::array<Ref<Object>, 2> m_sideHint;                 ///< what to do, for the player's side
    std::array<Ref<Object>, 2> m_winReason, m_loseReason;  ///< why the game ended, for the player's side
    Ref<Animator> warningAnimator;
    Ref<ButtonEffectLogic> buttonAttack, buttonDuplicate, buttonLocked;
    Ref<ui::Fillable> fillAttackImage, fillDuplicateImage;
    Ref<Object> lockOn, lockOff;
    float timeChangeCD = 3;     ///< seconds between disguises
    float timeDuplicateCD = 8;  ///< seconds between decoys
    // The end
    Ref<Object> winGame, loseGame;
    Ref<ButtonEffectLogic> buttonRestart, buttonNextLevel;

    void OnCreate() override;
    /// For the disguise button, which belongs to the prop marker. An absent one is ignored.
    void SetButtonChange(Ref<ButtonEffectLogic> button, Ref<ui::Fillable> fillImage, Ref<ui::Label> fillText);

    void HighlightSide(int side);
    void OfferChangeSide(float seconds);
    void DisplayPreStart(int seekerCount, int hunterCount, int timer);
    virtual void DisplayPlayerSide(HunterSeeker_CharacterType type);
    void DisplayTime(int seconds);
    void DisplayCount(bool isSeeker, int count);
    void ToggleWaitingText(bool shown) { waitingText->SetActive(shown); }
    void WarnOfWhistle();
    virtual void Game_ShowEndGame(bool isWin);

    /// Sweeps the attack button, which is not ready until the sweep is over.
    void CountDownAttack(float seconds);

protected:
    virtual void Player_Attack() {}

    bool canAttack = true;

private:
    void RewardAds_ChangeSide();
    void Game_HideEndGame(bool isRestart);
    void Player_ChangeObject();
    void Player_DuplicateObject();
    void Player_ToggleLocked();
    void DisplayLocked(bool locked);
    Routine CountDownChange();
    void CountDownDuplicate();

    Ref<ButtonEffectLogic> buttonChangeObject;
    Ref<ui::Fillable> fillChangeImage;
    Ref<ui::Label> fillTimeChangeText;
    bool canChange = true;
    bool canDuplicate = true;
};

/// Sits on the disguise button and introduces it to the screen.
class G2_ButtonChangeCallBack : public CallBackEvent {
public:
    Ref<ButtonEffectLogic> buttonChange;
    Ref<ui::Fillable> fillChangeImage;
    Ref<ui::Label> fillTimeChangeText;

    void OnCreate() override;
};

}  // namespace kv
