/*
 * Turns button presses into calls on the game manager and its player, and shows what the manager
 * reports back. The disguise and decoy buttons each have a ready flag: a press is ignored while it
 * is down, and the end of a cooldown raises it again. The panels go round in a circle: uiHome is
 * up during the roulette, DisplayPreStart swaps it for uiGamePlay, Game_ShowEndGame brings up
 * uiEnd, and Game_HideEndGame returns to uiHome and starts the next game. The disguise button
 * arrives separately, through SetButtonChange.
 */
#include "game/modes/hide_and_seek/hide_screen.h"

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/button_effect_logic.h"
#include "game/modes/hide_and_seek/hide_manager.h"
#include "game/modes/hide_and_seek/hide_player.h"

namespace kv {
namespace {

HunterSeeker_BaseGameManager& Game() { return HunterSeeker_BaseGameManager::Current(); }

bool IsPlayerCaught() { return Game().m_player->CheckState(HunterSeeker_CharacterState::Stun); }

void GrowIn(Object& object) {
    object.SetActive(true);
    // An older growth still running would fight over the scale set next.
    tween::Kill(object);
    object.SetLocalScale(0);
    tween::Scale(object, 1, 1);
}

}  // namespace

void HunterSeeker_BaseUIManager::OnCreate() {
    BaseUIManager::OnCreate();
    buttonChangeSide->onClick.Listen(*this, [this] {
        AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_changeside,
                                                {*this, &HunterSeeker_BaseUIManager::RewardAds_ChangeSide});
    });
    buttonAttack->onClick.Listen(*this, &HunterSeeker_BaseUIManager::Player_Attack);
    buttonDuplicate->onClick.Listen(*this, &HunterSeeker_BaseUIManager::Player_DuplicateObject);
    buttonLocked->onClick.Listen(*this, &HunterSeeker_BaseUIManager::Player_ToggleLocked);
    buttonRestart->onClick.Listen(*this, [this] { Game_HideEndGame(true); });
    buttonNextLevel->onClick.Listen(*this, [this] { Game_HideEndGame(false); });
}

void HunterSeeker_BaseUIManager::SetButtonChange(Ref<ButtonEffectLogic> button, Ref<ui::Fillable> fillImage,
                                                 Ref<ui::Label> fillText) {
    if (!button) return;
    buttonChangeObject = button;
    fillChangeImage = fillImage;
    fillTimeChangeText = fillText;
    button->onClick.Listen(*this, &HunterSeeker_BaseUIManager::Player_ChangeObject);
    tween::Kill(*fillImage);
}

void HunterSeeker_BaseUIManager::HighlightSide(int side) {
    for (int i = 0; i < 2; ++i) {
        sideIcon[i]->SetColor(i == side ? kWhite : Color{0.5f, 0.5f, 0.5f, 1});
        sideText[i]->SetActive(i == side);
    }
}

void HunterSeeker_BaseUIManager::OfferChangeSide(float seconds) {
    GrowIn(buttonChangeSide->Self());
    AfterReal(seconds, [this] { buttonChangeSide->Self().SetActive(false); });
}

void HunterSeeker_BaseUIManager::RewardAds_ChangeSide() {
    buttonChangeSide->Self().SetActive(false);
    Game().Ads_ChangeSide();
}

void HunterSeeker_BaseUIManager::DisplayPreStart(int seekerCount, int hunterCount, int timer) {
    seekerText->SetText(std::to_string(seekerCount));
    hunterText->SetText(std::to_string(hunterCount));
    DisplayTime(timer);
    warningAnimator->Play("Hidden");
    // Also closes the side offer: Ads_ChangeSide does nothing once uiHome is inactive.
    uiHome->SetActive(false);
    uiGamePlay->SetActive(true);
    uiDeep->SetActive(true);
}

void HunterSeeker_BaseUIManager::DisplayPlayerSide(HunterSeeker_CharacterType type) {
    const bool seeker = type == HunterSeeker_CharacterType::Seeker;
    if (buttonChangeObject) buttonChangeObject->Self().SetActive(seeker);
    buttonDuplicate->Self().SetActive(seeker);
    buttonLocked->Self().SetActive(seeker);
    buttonAttack->Self().SetActive(!seeker);
    for (int i = 0; i < 2; ++i) {
        m_sideHint[i]->SetActive(i == int(type));
        m_winReason[i]->SetActive(i == int(type));
        m_loseReason[i]->SetActive(i == int(type));
    }
    // The player's Init unlocks the stick just before this, so the icon must follow. The side's
    // own button is then made ready, whatever cooldown the last game left.
    DisplayLocked(false);
    (seeker ? canChange : canAttack) = true;
}

void HunterSeeker_BaseUIManager::DisplayTime(int seconds) { timeText->SetText(std::to_string(seconds)); }

void HunterSeeker_BaseUIManager::DisplayLocked(bool locked) {
    lockOn->SetActive(locked);
    lockOff->SetActive(!locked);
}

void HunterSeeker_BaseUIManager::DisplayCount(bool isSeeker, int count) {
    ui::Label& text = *(isSeeker ? seekerText : hunterText);
    // Two catches in quick succession would otherwise leave two sequences on one label; the newer
    // one carries the latest count.
    tween::Kill(text);
    Sequence(text)
        .Append(tween::Tint(text, {1, 0, 0, 1}, 0.25f))
        .Call([&text, count] { text.SetText(std::to_string(count)); })
        .Append(tween::Tint(text, kWhite, 0.25f));
}

void HunterSeeker_BaseUIManager::WarnOfWhistle() { warningAnimator->Play("G2_UIWarningSound_Show"); }

void HunterSeeker_BaseUIManager::Game_ShowEndGame(bool isWin) {
    uiGamePlay->SetActive(false);
    uiEnd->SetActive(true);
    GrowIn(*(isWin ? winGame : loseGame));
}

// Restart belongs to the lost panel and keeps the map; next belongs to the won panel and draws a
// map. uiHome has to be active before InitGame, because Ads_ChangeSide checks it during the new
// roulette.
void HunterSeeker_BaseUIManager::Game_HideEndGame(bool isRestart) {
    uiEnd->SetActive(false);
    uiHome->SetActive(true);
    AdsAdapter::Instance->ShowInterstitial(isRestart ? AdPlacement::inter_no_thank : AdPlacement::inter_next_end);
    (isRestart ? loseGame : winGame)->SetActive(false);
    Game().InitGame(!isRestart);
}

void HunterSeeker_BaseUIManager::Player_ChangeObject() {
    if (IsPlayerCaught() || !canChange) return;
    Game().m_player->ChangeObject();
    Start(CountDownChange());
}

Routine HunterSeeker_BaseUIManager::CountDownChange() {
    canChange = false;
    tween::Kill(*fillChangeImage);
    fillChangeImage->SetFill(1);
    // With 3 seconds the label reads 3, 2, 1 while the fill glides to 2/3, 1/3 and 0. Each tween
    // lasts as long as the wait, so number and sweep stay together.
    for (float curTime = timeChangeCD; curTime > 0; --curTime) {
        fillTimeChangeText->SetText(std::to_string(int(curTime)));
        tween::FillTo(*fillChangeImage, (curTime - 1) / timeChangeCD, 1).SetEase(Ease::Linear);
        co_await Seconds(1);
    }
    fillTimeChangeText->SetText("");
    canChange = true;
}

void HunterSeeker_BaseUIManager::Player_DuplicateObject() {
    if (IsPlayerCaught() || !canDuplicate) return;
    Game().m_player->Duplicate();
    CountDownDuplicate();
}

void HunterSeeker_BaseUIManager::CountDownDuplicate() {
    canDuplicate = false;
    fillDuplicateImage->SetFill(1);
    // The sweep is also the timer: canDuplicate comes back when the tween completes, so code that
    // cuts it short would have to restore the flag itself.
    tween::FillTo(*fillDuplicateImage, 0, timeDuplicateCD).OnComplete(*this, [this] { canDuplicate = true; });
}

void HunterSeeker_BaseUIManager::CountDownAttack(float seconds) {
    // This class never tests canAttack; the flag is there for overrides of Player_Attack.
    canAttack = false;
    fillAttackImage->SetFill(1);
    tween::FillTo(*fillAttackImage, 0, seconds).SetEase(Ease::Linear).OnComplete(*this, [this] { canAttack = true; });
}

void HunterSeeker_BaseUIManager::Player_ToggleLocked() {
    HunterSeeker_Player& player = *Game().m_player;
    // Flips the player's flag and then reads it back, so the icon shows what the player really
    // holds.
    player.LockedObject(!player.GetPlayerLookStatus());
    DisplayLocked(player.GetPlayerLookStatus());
}

void G2_ButtonChangeCallBack::OnCreate() {
    // Instance has to hold the screen by now. On another kind of screen the cast gives null and
    // the button stays unbound.
    if (auto* screen = BaseUIManager::Instance.As<HunterSeeker_BaseUIManager>()) {
        screen->SetButtonChange(buttonChange, fillChangeImage, fillTimeChangeText);
    }
    CallBackEvent::OnCreate();
}

}  // namespace kv
