#pragma once

#include <array>
#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/control.h"
#include "services/store_service.h"

namespace kv {

/// The rate-us popup. Five stars lead to the store's review; fewer open the feedback panel.
class RateManager : public Component {
public:
    static constexpr int kStarCount = 5;

    std::array<Ref<Object>, kStarCount> starsOn;
    Ref<Object> starRow;
    Ref<Object> topPoint;  ///< a sibling of the star row, where it moves when the feedback panel opens
    Ref<Object> feedbackObj;
    Ref<Object> titleObject;
    Ref<Object> container;  ///< the sliding panel
    Ref<Object> canvas;     ///< a child: this object stays active, so that the review outlasts the popup
    Ref<ui::Group> canvasGroup;
    Ref<ui::Button> btnBackdrop;
    Ref<Object> objSubmitGray;
    Ref<Object> objSubmitGreen;
    float effectTime = 0.2f;  ///< seconds
    float panelHeight = 852;  ///< canvas units that the panel slides

    void OnStart() override;

    void ShowPopup();
    void HidePopup();
    /// `value` is 0 for the first star.
    void OnStarClick(int value);

private:
    Tween Slide(float toY, float toAlpha);
    void ShowFeedback();
    void RateAndReview();
    Routine PrepareReview();
    Routine LaunchReview();

    Tween sequence1;
    bool showFB = false;
    Task m_preparation;
    std::optional<StoreService::ReviewInfo> m_reviewInfo;
};

/// A button that grows while a finger is on it.
class ButtonScale : public ui::Button {
public:
    float m_normalScale = 1;
    float m_pressedScale = 1.1f;
    float _scaleSpeed = 1;  ///< scale units a second

    void OnCreate() override { Self().SetLocalScale(m_normalScale); }
    void OnPointerDown(const ui::Pointer& pointer) override;
    void OnPointerUp(const ui::Pointer& pointer) override;
    void OnPointerEnter(const ui::Pointer&) override;
    void OnPointerExit(const ui::Pointer&) override;

private:
    void ScaleTo(float scale);

    Tween _tween;
};

}  // namespace kv
