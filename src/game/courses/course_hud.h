#pragma once

#include "game/courses/course_popups.h"
#include "game/courses/mode_bases.h"

namespace kv {

class HC_AIManager;

/// How much of the course is behind the player.
class ProgressBar : public Component {
public:
    Ref<ui::Fillable> m_fill;
    Ref<ui::Label> m_text;

    void SetProgress(float ratio);
};

/// A course's screen: the progress, the jetpack and the shield that ads buy, and the way home from the finish.
/// Every button is optional.
class Parkour_UIManager : public GenericUIManager {
public:
    Ref<ProgressBar> m_progressBar;
    Ref<ButtonEffectLogic> m_btnSkip;
    Ref<ButtonEffectLogic> m_finishBtn;

    Ref<ButtonEffectLogic> m_btnSummonJetpack;
    Ref<Object> m_btnJetpack;  ///< takes the place of the jump button
    Ref<Object> m_btnJump;
    Ref<Object> m_jetpackGraphic;
    Ref<ui::Fillable> m_jetpackFill;
    Ref<Object> m_jetpackAdIcon;
    float m_jetpackDuration = 75;  ///< seconds

    Ref<ButtonEffectLogic> btnShield;
    Ref<ui::Fillable> shieldFiller;

    void SetProgress(float ratio) { m_progressBar->SetProgress(ratio); }
    void SetJetpackState(bool on);
    void SummonJetpack();
    /// Each ad adds three minutes.
    void Shield();

    void OnStart() override;

private:
    void Finish();
    void GiveJetpack();
    void GiveShield();
    Routine CountShieldDown();

    bool m_jetpackAvailable = true;
    float _shieldDuration = 0;  ///< seconds bought
    float _shieldCurTimer = 0;  ///< and left
    Task m_shieldRoutine;
};

/// Adds the popup in which the next skin fills up.
class HC_UIManager : public Parkour_UIManager {
public:
    Ref<SkinUnlockPopup> m_skinPopup;
    Ref<ButtonEffectLogic> m_unlockSkin;  ///< for an ad
    Ref<ButtonEffectLogic> m_changeSkin;  ///< for a skin that has been earned
    Ref<HC_AIManager> m_hcAI;

    void SetUnlockState(bool unlocked);
    /// An open popup keeps its state.
    void ShowSkinPopup(float fill);
    void SwapSkin(const Sprite& picture) { m_skinPopup->SetSkin(picture); }

    void OnStart() override;

private:
    void WearPopupSkin(bool staysClickable);
};

/// The screen of a course that is simply run to its end: it adds the two ways to skip a checkpoint.
class PlainCourse_UIManager : public HC_UIManager {
public:
    Ref<SkipPopup> m_skipPopup;
    Ref<ButtonEffectLogic> m_skipPopupButton;

    void ShowSkipPopup();

    void OnStart() override;
};

class G3_UIManager : public PlainCourse_UIManager {
public:
    static inline Ref<G3_UIManager> m_instance;

    void OnCreate() override {
        if (ClaimInstance(m_instance)) PlainCourse_UIManager::OnCreate();
    }
};

}  // namespace kv
