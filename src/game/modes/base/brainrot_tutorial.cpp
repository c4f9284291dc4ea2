/*
 * Leads a new player through the hints Moving, Rotate and Swap, then through a checklist whose
 * progress is kept in PrefData. UITutorial only draws and forwards taps, while
 * BrainrotTutorialManager decides what comes next. Finishing a task saves it, fills its tick and
 * then calls CheckTutorialListCompleted, which picks the next pending task or takes the panel
 * down. Meanwhile OnFrame keeps a line drawn from the player to an indicator object or to a
 * brainrot on the belt.
 */
#include "game/modes/base/brainrot_tutorial.h"

#include <optional>

#include "engine/input/input.h"
#include "engine/render/flat_views.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/touch_controls.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/button_effect_logic.h"
#include "game/foundation/consts.h"
#include "game/foundation/pref_data.h"
#include "game/foundation/ui_notify.h"
#include "game/modes/base/base_manager.h"
#include "game/modes/base/brainrot_spawner_manager.h"
#include "game/modes/base/player.h"

namespace kv {

namespace {

constexpr float kListShownY = -15, kListHiddenY = 250;
constexpr float kListWidth = 384, kShortListHeight = 115, kFullListHeight = 250;
constexpr float kSearchSeconds = 5;  // between two looks for an affordable brainrot
constexpr float kIdleSeconds = 10;   // without a touch, before the line comes back

}  // namespace

void UITutorial::OnCreate() {
    tutorialListRect->Self().SetLocalPosition({0, kListHiddenY, 0});
    buttonToggleFullList->onClick.Listen(*this, &UITutorial::ToggleFullList);
    for (int task = 0; task < kTutorialTaskCount; ++task) {
        buttonTutorials[task].buttonTutorial->onClick.Listen(
            *this, [task] { BrainrotTutorialManager::Instance->OnTutorialList(TutorialTask(task)); });
    }
}

void UITutorial::ShowHint(TutorialHint hint) {
    tutorialMoving->SetActive(hint == TutorialHint::Moving);
    tutorialRotate->SetActive(hint == TutorialHint::Rotate);
    tutorialSwap->SetActive(hint == TutorialHint::Swap);
}

void UITutorial::ToggleTutorialList(bool shown) {
    tween::Kill(tutorialListRect->Self());
    tween::MoveLocalY(tutorialListRect->Self(), shown ? kListShownY : kListHiddenY, 2);
}

void UITutorial::ToggleFullList() {
    isListExpanded = !isListExpanded;
    shortList->SetActive(isListExpanded);
    expandList->SetActive(!isListExpanded);
    ui::Widget& panel = *tutorialListRect;
    // Stops a toggle that is still moving. The new one starts from the height reached so far, so a
    // quick second tap does not make the panel jump.
    tween::Kill(panel);
    tween::Value(panel, panel.Size().y, isListExpanded ? kFullListHeight : kShortListHeight, 1, [&panel](float height) {
        panel.Resize({kListWidth, height}, ui::kTop);
    });
}

void UITutorial::HideTask(TutorialTask task) { buttonTutorials[int(task)].buttonTutorial->Self().SetActive(false); }

void UITutorial::Complete(TutorialTask task) {
    const ButtonTutorial& line = buttonTutorials[int(task)];
    line.buttonTutorial->Self().SetSiblingIndex(0);
    // The list is checked again only once the tick has filled, so the player sees it before the
    // line is hidden and the next task is pointed at.
    tween::FillTo(*line.tick, 1, 1)
        .OnComplete(*BrainrotTutorialManager::Instance, &BrainrotTutorialManager::CheckTutorialListCompleted);
}

void BrainrotTutorialManager::OnCreate() {
    Instance = this;
    m_look->onEndDrag.Listen(*this, &BrainrotTutorialManager::Check_TutorialRotate);
    m_swapButton->onClick.Listen(*this, &BrainrotTutorialManager::Check_TutorialSwap);
}

void BrainrotTutorialManager::ShowHint(TutorialHint hint) {
    tutorialStep = hint;
    if (_uiTutorial) _uiTutorial->ShowHint(hint);
}

void BrainrotTutorialManager::TutorialRotate() {
    // Called on every frame with the stick off centre, so without this test walking would keep
    // bringing the Rotate hint back.
    if (tutorialStep == TutorialHint::Moving) ShowHint(TutorialHint::Rotate);
}

void BrainrotTutorialManager::Check_TutorialRotate() {
    if (tutorialStep == TutorialHint::Rotate) ShowHint(TutorialHint::Swap);
}

void BrainrotTutorialManager::Check_TutorialSwap() {
    if (tutorialStep != TutorialHint::Swap) return;
    ShowHint(TutorialHint::None);
    CheckTutorialListCompleted();
}

bool BrainrotTutorialManager::TutorialCompleted(TutorialTask task) {
    return PrefData::User_GetTutorialBrainRot(int(task));
}

void BrainrotTutorialManager::CheckTutorialList(TutorialTask task) {
    // A saved task stops here, so it is celebrated once. That also keeps Complete away from a
    // destroyed panel, which goes only when all the tasks are saved.
    if (!Instance || TutorialCompleted(task)) return;
    PrefData::User_SetTutorialBrainRot(int(task));
    AudioManager::Instance->PlayCongratsSound();
    Instance->_uiTutorial->Complete(task);
}

void BrainrotTutorialManager::CheckTutorialListCompleted() {
    if (!_uiTutorial) return;
    // With Buy and Collect saved, both their lines are hidden and Lock becomes the first pending
    // task, even though Collect, which comes after it, is done.
    std::optional<TutorialTask> firstPending;
    for (int i = 0; i < kTutorialTaskCount; ++i) {
        const auto task = TutorialTask(i);
        if (TutorialCompleted(task)) {
            _uiTutorial->HideTask(task);
        } else if (!firstPending) {
            firstPending = task;
        }
    }

    // Set before the calls below because they read it: OnTutorialList does nothing while it is
    // true, and TutorialLockBase would still point at the lock pad while it is false.
    isTutorialListDone = !firstPending;
    if (firstPending) {
        _uiTutorial->ToggleTutorialList(true);
        OnTutorialList(*firstPending);
    } else {
        ShowHint(TutorialHint::None);
        TurnOffAllTutorial();
        _uiTutorial->Self().Destroy();
        indicatorLockDoor->Destroy();
    }
}

void BrainrotTutorialManager::OnTutorialList(TutorialTask task) {
    if (isTutorialListDone) return;
    TurnOffAllTutorial();
    switch (task) {
        case TutorialTask::Buy: TutorialBuyBrainRot(); break;
        case TutorialTask::Lock: PointAt(indicatorLockDoor.Get()); break;
        case TutorialTask::Collect: TutorialCollectMoney(); break;
        case TutorialTask::Steal: break;
    }
}

void BrainrotTutorialManager::TutorialBuy() {
    if (std::exchange(_tutorialIsDone, true)) return;
    _targetBrainrot = nullptr;
    tutorialLine->SetEnabled(false);
    TutorialLockBase();
}

// The order matters: TutorialBuy may itself point at the lock pad, and PointAt(nullptr) then takes
// that indicator off again.
void BrainrotTutorialManager::TurnOffAllTutorial() {
    TutorialBuy();
    PointAt(nullptr);
}

void BrainrotTutorialManager::TutorialLockBase() {
    if (!isTutorialListDone && !TutorialCompleted(TutorialTask::Lock)) PointAt(indicatorLockDoor.Get());
}

void BrainrotTutorialManager::PointAt(Object* target) {
    // The old indicator goes off before the new one comes on, so at most one shows, and pointing
    // at the same object twice leaves it on. A null target leaves _tutorialIsDone as it was.
    if (targetTransform) targetTransform->SetActive(false);
    targetTransform = target;
    if (!target) return;
    target->SetActive(true);
    _tutorialIsDone = false;
}

void BrainrotTutorialManager::TutorialBuyBrainRot() {
    // May be null when nothing suitable is riding the belt; UpdateLine then looks again later.
    _targetBrainrot = BrainrotSpawnerManager::Instance->Tutorial_TransformBrainRot();
    _tutorialIsDone = false;
}

void BrainrotTutorialManager::TutorialCollectMoney() {
    Object* plate = Player::Instance->Base().GetSlotCollection();
    if (!plate) {
        // Without a plate there is nothing to lead to, so the line rests until the idle time in
        // OnFrame has passed.
        _tutorialIsDone = true;
        tutorialLine->SetEnabled(false);
        return UINotify::Instance->Notify(Consts::Notify_NeedMoster);
    }
    indicatorCollectCash->SetPosition(plate->Position());
    PointAt(indicatorCollectCash.Get());
}

void BrainrotTutorialManager::OnFrame() {
    if (m_stick->Value() != Vec2(0)) TutorialRotate();
    if (tutorialStep != TutorialHint::None || isTutorialListDone) return;

    _timer += Time::Delta();
    if (_timer <= timeFrame) return;
    if (!_tutorialIsDone) {
        UpdateLine();
    } else if (input::IsTouching()) {
        _timer = 0;
    } else if (_timer >= kIdleSeconds) {
        // The timer is not reset here. It stands at 10 seconds or more, past the 5 of the search
        // wait, so if there is no target the next frame looks for a brainrot at once.
        _tutorialIsDone = false;
    }
}

void BrainrotTutorialManager::UpdateLine() {
    const Vec3 player = Player::Instance->Position();
    if (targetTransform) {
        _timer = 0;
        ShowLine(player + kUp * 0.5f, targetTransform->Position());
    } else if (_targetBrainrot && _targetBrainrot->CheckBrainrotState(Brainrot_State::MovingInConveyor)) {
        _timer = 0;
        ShowLine(Flat(player), Flat(_targetBrainrot->Position()));
    } else {
        _targetBrainrot = nullptr;
        tutorialLine->SetEnabled(false);
        // The timer keeps its value here, unlike in the branches above, so it can add up to the 5
        // seconds over many frames.
        if (_timer < kSearchSeconds) return;
        _timer = 0;
        TutorialBuyBrainRot();
    }
}

void BrainrotTutorialManager::ShowLine(Vec3 from, Vec3 to) {
    constexpr Vec3 kClearOfTheGround{0, 0.4f, 0};
    tutorialLine->m_points = {from + kClearOfTheGround, to + kClearOfTheGround};
    tutorialLine->SetEnabled(true);
}

}  // namespace kv
