/*
 * Presses and watches single widgets on a canvas, with a simulated finger on a screen of 1280 by
 * 720. Press and Lift each run frames afterwards, so a widget has handled the touch before a test
 * looks at it. Many checks bracket a fade or delay by reading the state just before and just after
 * it should end.
 */
#include "content/screens/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/waypoint_marker.h"
#include "game/foundation/button_collider.h"
#include "game/foundation/consts.h"
#include "game/foundation/slider_effect_logic.h"
#include "game/foundation/ui_notify.h"
#include "support/engine_test.h"

namespace kv {
namespace {

class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() { Screen::SetSize({1280, 720}); }

    void Press(Vec2 pixel = {640, 360}) {
        input::FingerDown(0, pixel);
        Frames();
    }
    void Lift() {
        // Lifts wherever the pointer is, so a press away from the centre is released at the same
        // place.
        input::FingerUp(0, input::PointerPosition());
        Frames();
    }

    // Initialised after the base class but before the constructor body, so the canvas exists by
    // the time the screen size is set.
    Object& m_canvas = ui::AddCanvas(NewObject("Screen"), "Canvas");
};

TEST_F(WidgetsTest, AButtonSwellsFromItsOwnSizeAndAQuickTapLeavesItAtRest) {
    auto& button = kit::Button(m_canvas, "Go", ui::Sized({200, 80}), {});
    button.Self().SetLocalScale(2);
    Frames();
    Press();
    Pass(0.3f);
    // Ten percent above the button's own scale of 2, not above 1.
    EXPECT_FLOAT_EQ(button.Self().LocalScale().x, 2.2f);
    EXPECT_TRUE(button.IsClick());
    Lift();
    // Pressed again while still swollen to about 2.2. If the button took that as its resting size,
    // it would not come back to 2 below.
    Press();
    Lift();
    EXPECT_GT(button.Self().LocalScale().x, 2.15f);
    Pass(0.3f);
    EXPECT_FLOAT_EQ(button.Self().LocalScale().x, 2);
    EXPECT_FALSE(button.IsClick());
}

TEST_F(WidgetsTest, ASliderShowsATruncatedPercentageOnlyWhileHeld) {
    auto& effect = kit::Slider(m_canvas, "Volume", ui::Sized({1000, 60}), "tune").Get<SliderEffectLogic>();
    Frames();
    // The slider is 1000 wide and centred, so it starts at 140. A press 456 further on is 45.6
    // percent, shown as 45 and not 46, and the red part of the fill is 1 - 0.456 = 0.544.
    Press({140 + 456, 360});
    Pass(0.6f);
    EXPECT_EQ(effect.sliderText->Text(), "45%");
    EXPECT_NEAR(effect.fillImageSlider->GetColor().r, 0.544f, 1e-4f);
    EXPECT_EQ(effect.sliderText->Alpha(), 1);
    Lift();
    Pass(0.6f);
    EXPECT_EQ(effect.sliderText->Alpha(), 0);
}

TEST_F(WidgetsTest, APopupOffersItsCloseButtonLateAndShowingCancelsAFadeOut) {
    BasePopup& popup = kit::Popup<BasePopup>(m_canvas, "Popup", {}).popup;
    Frames();
    popup.Show();
    Pass(1.5f);
    popup.Hide();
    Pass(0.1f);
    popup.Show();
    // Now 3.3 seconds after the first showing but only 1.7 after the second. The fade-out begun by
    // Hide would also have ended by now and switched the popup off.
    Pass(1.7f);
    EXPECT_TRUE(popup.Self().IsActive());
    EXPECT_EQ(popup.main->Alpha(), 1);
    EXPECT_FALSE(ui::TouchPoint(*popup.btnClose)) << "the first showing's delay must not count";

    Pass(0.8f);
    Press(ui::TouchPoint(*popup.btnClose).value());
    Lift();
    // Closing clears isShow at once, but the object stays active until its fade is over.
    EXPECT_FALSE(popup.isShow);
    EXPECT_TRUE(popup.Self().IsActive());
    Pass(0.6f);
    EXPECT_FALSE(popup.Self().IsActive());
}

TEST_F(WidgetsTest, TheNoticeRingDropsWhatItHasNoRoomForAndRunsWhileFrozen) {
    auto& ring = m_canvas.Add<UINotify>();
    for (int i = 0; i < 2; ++i) {
        ring.txtNotifies.push_back(ui::AddLabel(m_canvas, "Notice", ui::Stretch(), ""));
        ring.notifies.push_back(ring.txtNotifies.back()->Self());
        ring.notifies.back()->SetActive(false);
    }
    Frames();
    // With time scaled to zero, the notices below can only expire on unscaled time.
    Time::SetScale(0);
    ring.Notify("one");
    ring.Notify(Consts::Notify_FullSlot, 1);
    ring.Notify("three");
    EXPECT_EQ(ring.txtNotifies[0]->Text(), "one");
    EXPECT_EQ(ring.txtNotifies[1]->Text(), "Your base is full!");
    EXPECT_EQ(ring.txtNotifies[1]->GetColor(), (Color{1, 0, 0, 1}));

    Pass(1.6f);
    // Both places are free again after 1.6 seconds, so the ring starts over at the first.
    ring.Notify("four");
    EXPECT_EQ(ring.txtNotifies[0]->Text(), "four");
    EXPECT_FALSE(ring.notifies[1]->IsActive());
}

TEST_F(WidgetsTest, AColliderButtonHearsPressesOnItThatNoScreenTakes) {
    NewObject("Camera", {0, 0, -5}).Add<Camera>();
    Object& crate = NewObject("Crate");
    crate.Add<BoxCollider>(Vec3(1));
    int clicks = 0;
    crate.Add<ButtonCollider>().onClick.Listen(crate, [&] { ++clicks; });
    Frames(2);
    // The first pixel is the screen centre, where the camera sees the crate; the second is well to
    // its left and must not count.
    for (const Vec2& pixel : {Vec2(640, 360), Vec2(100, 360)}) {
        Press(pixel);
        Lift();
    }
    kit::Dimmer(m_canvas);
    Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AMarkerSitsOnItsTargetOrWaitsAtTheNearerEdge) {
    NewObject("Camera").Add<Camera>();
    ui::WaypointMarker& marker = kit::Marker(m_canvas, "Marker", "lock");
    Object& target = NewObject("Target", {0, 0, 10});
    marker.m_target = target;
    Frames();
    EXPECT_LT(Length(marker.OnScreen().origin - Vec2(640, 360)), 0.5f);
    // The second target is behind the camera, where a plain projection would mirror it to the
    // right. Both must wait at the left edge.
    for (const Vec3& aside : {Vec3(-50, 0, 10), Vec3(-50, 0, -10)}) {
        target.SetPosition(aside);
        EXPECT_NEAR(marker.OnScreen().Bounds().min.x, marker.m_margins.left, 0.5f);
    }
    target.Destroy();
    Frames();
    EXPECT_TRUE(marker.OnScreen().IsCollapsed());
}

}  // namespace
}  // namespace kv
