/*
 * Checks two startup panels on a canvas built in code: a background that is resized for the
 * screen, and an ad panel that folds itself after a delay. Each test spawns its objects, lets
 * frames run so that they initialise, and then reads sizes or active flags.
 */
#include "engine/render/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/widget.h"
#include "game/ads/collap_fake.h"
#include "game/startup/size_bg_init.h"
#include "support/engine_test.h"

namespace kv {
namespace {

class AdPanels : public EngineTest {
protected:
    // The screen size is static and would otherwise carry over into whichever test runs next.
    ~AdPanels() override { Screen::SetSize({1280, 720}); }
};

TEST_F(AdPanels, ABackgroundKeepsItsShapeAndCoversEveryScreen) {
    struct Case {
        // The starting 1000 by 500 is 2:1, and so is each expected size: 1280 by 640, about 1707
        // by 853, 1600 by 800 and about 4551 by 2276.
        Vec2 screen, expected;
    };
    // The canvas is 1280 by 720; the background starts at 1000 by 500.
    for (const Case& c : {Case{{1280, 720}, {1280, 640}},
                          {{1024, 768}, {1280 * 4 / 3.0f, 640 * 4 / 3.0f}},
                          {{1600, 720}, {1600, 800}},
                          {{720, 1280}, Vec2{1440, 720} * (1280 / 720.0f) * (1280 / 720.0f)}}) {
        // Set before spawning, so the background initialises against this screen.
        Screen::SetSize(c.screen);
        Ref<ui::Widget> background;
        Spawn([&](Object& root) {
            Object& canvas = ui::AddCanvas(root, "Canvas");
            Object& box = ui::AddBox(canvas, "Background", ui::Sized({1000, 500}));
            box.Add<V1_SizeBgInit>();
            background = box.Get<ui::Widget>();
        });
        Frames();
        EXPECT_NEAR(background->m_box.size.x, c.expected.x, 0.5f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(background->m_box.size.y, c.expected.y, 0.5f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(AdPanels, TheNativeAdPanelFoldsAfterFiveSecondsCountedFromItsLastShow) {
    Ref<CollapFake> fold;
    Ref<ui::Button> button;
    Spawn([&](Object& root) {
        Object& canvas = ui::AddCanvas(root, "Canvas");
        Object& panel = ui::AddBox(canvas, "Panel");
        fold = panel.Add<CollapFake>();
        fold->m_display = ui::AddBox(panel, "Display");
        button = ui::AddBox(panel, "Hide", ui::Sized({64, 64})).Add<ui::Button>();
        fold->m_hideButton = button;
        fold->m_display->SetActive(false);
        panel.SetActive(false);
    });
    Frames();
    const auto shown = [&] { return fold->Self().IsActiveSelf() && fold->m_display->IsActiveSelf(); };

    fold->Show();
    EXPECT_TRUE(shown());
    Pass(2);
    button->onClick();
    EXPECT_FALSE(shown());
    Pass(1);
    fold->Show();
    // Counting from the first show, the second comes at 3 seconds and this wait ends at 7.5. A
    // timer left from the first show would have folded the panel at 5; the second show's is due at
    // 8, which the next wait passes.
    Pass(4.5f);  // past the first show's five seconds
    EXPECT_TRUE(shown());
    Pass(0.7f);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(fold->m_display->IsActiveSelf());
}

}  // namespace
}  // namespace kv
