#pragma once

#include <array>

#include "engine/core/component.h"

namespace kv {

namespace ui {
class DragArea;
class Fillable;
class Joystick;
class Widget;
}  // namespace ui
class BaseBrainrot;
class ButtonEffectLogic;
class LineView;

/// The checklist. The numbers are in save files.
enum class TutorialTask { Buy, Lock, Collect, Steal };
inline constexpr int kTutorialTaskCount = 4;

/// The hints of the first visit, in their order.
enum class TutorialHint { None, Moving, Rotate, Swap };

/// One line of the checklist.
struct ButtonTutorial {
    Ref<ButtonEffectLogic> buttonTutorial;
    Ref<ui::Fillable> tick;
};

/// The tutorial's hints and its checklist panel.
class UITutorial : public Component {
public:
    Ref<Object> tutorialMoving, tutorialRotate, tutorialSwap;
    Ref<ui::Widget> tutorialListRect;  ///< its box is where it would touch the top of the screen
    std::array<ButtonTutorial, kTutorialTaskCount> buttonTutorials;
    Ref<ButtonEffectLogic> buttonToggleFullList;
    Ref<Object> expandList, shortList;  ///< the toggle's two faces

    /// Hides the others.
    void ShowHint(TutorialHint hint);
    /// Slides the panel in or out.
    void ToggleTutorialList(bool shown);
    void ToggleFullList();
    void HideTask(TutorialTask task);
    /// Brings the task to the top and ticks it off.
    void Complete(TutorialTask task);

private:
    void OnCreate() override;

    bool isListExpanded = false;
};

/// Teaches the base mode: three hints on the first visit, then a checklist with a line that leads to each task.
class BrainrotTutorialManager : public Component {
public:
    static inline Ref<BrainrotTutorialManager> Instance;

    Ref<UITutorial> _uiTutorial;  ///< destroyed once the list is done
    Ref<LineView> tutorialLine;
    Ref<Object> indicatorLockDoor;
    Ref<Object> indicatorCollectCash;
    float timeFrame = 0.1f;  ///< seconds between two updates of the line
    // Using each of these ends its hint.
    Ref<ui::Joystick> m_stick;
    Ref<ui::DragArea> m_look;
    Ref<ButtonEffectLogic> m_swapButton;

    static bool TutorialCompleted(TutorialTask task);
    /// The player has done it. Nothing in a scene without a tutorial.
    static void CheckTutorialList(TutorialTask task);

    void TutorialFirstOpen() { ShowHint(TutorialHint::Moving); }
    TutorialHint Hint() const { return tutorialStep; }
    /// Shows the list and points at its first pending task, or clears it away when there is none.
    void CheckTutorialListCompleted();
    void OnTutorialList(TutorialTask task);
    /// Ends the present pointer, and points at the lock pad if that is still to do.
    void TutorialBuy();
    void TurnOffAllTutorial();

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowHint(TutorialHint hint);
    void TutorialRotate();
    void Check_TutorialRotate();
    void Check_TutorialSwap();
    void PointAt(Object* target);
    void TutorialBuyBrainRot();
    void TutorialLockBase();
    void TutorialCollectMoney();
    void UpdateLine();
    void ShowLine(Vec3 from, Vec3 to);

    TutorialHint tutorialStep = TutorialHint::None;
    Ref<Object> targetTransform;  ///< wins over the brainrot
    Ref<BaseBrainrot> _targetBrainrot;
    float _timer = 0;
    bool _tutorialIsDone = true;     ///< nothing is being pointed at
    bool isTutorialListDone = true;  ///< also before the list has been shown
};

}  // namespace kv
