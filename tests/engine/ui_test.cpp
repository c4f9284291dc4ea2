/*
 * Checks the user interface through the same input calls that a finger or keyboard would cause:
 * layout, clicks, several fingers at once, keys, scrolling, typing, text layout and labels in the
 * world. Input is queued by calls such as FingerDown and takes effect in the next Frames, so the
 * tests run a frame between an action and the look at its result. UiTest gives them a canvas on a
 * 1280 × 720 screen and collects the names of clicked buttons in m_clicks. Positions are in
 * pixels, with y growing upwards.
 */
#include "engine/render/screen.h"
#include "engine/render/view.h"
#include "engine/ui/inspection.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/stage.h"
#include "engine/ui/text_field.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/world_label.h"
#include "support/engine_test.h"

namespace kv::ui {
namespace {

using input::Key;

class UiTest : public EngineTest {
protected:
    UiTest() { Screen::SetSize({1280, 720}); }
    // One test changes the screen's size, so it is put back for those that follow.
    ~UiTest() override { Screen::SetSize({1280, 720}); }

    Button& AddButton(Node parent, std::string name, const Box& box) {
        auto& button = AddBox(parent, name, box).Add<Button>();
        // The name is captured by value because the listener outlives this call.
        button.onClick.Listen(button, [this, name] { m_clicks.push_back(name); });
        return button;
    }
    // Makes a canvas in front of the usual one that shows nothing but keeps the pointer from
    // whatever lies behind it.
    Object& AddCover() {
        Object& cover = AddCanvas(NewScreen(), "Cover", 5);
        cover.Get<Widget>().m_blocksPointer = true;
        return cover;
    }
    // The finger jumps to its end point on release, with no move in between, and a frame runs
    // after each half so that press and release are handled apart.
    void Swipe(Vec2 from, Vec2 to) {
        input::FingerDown(0, from);
        Frames();
        input::FingerUp(0, to);
        Frames();
    }
    void Tap(Vec2 pixel) { Swipe(pixel, pixel); }
    static Object& NewScreen() { return NewObject("Screen"); }
    static Vec2 CenterOf(Node node) { return node.object.Get<Widget>().OnScreen().origin; }

    Object& m_canvas = AddCanvas(NewScreen(), "Canvas");
    std::vector<std::string> m_clicks;
};

TEST_F(UiTest, AnchoredWidgetsKeepTheirCornerOnEveryScreenShape) {
    const Widget& corner = AddBox(m_canvas, "Corner", At(kTopRight, {-20, -10}, {100, 50})).Get<Widget>();
    // The canvas scales by the smaller of width / 1280 and height / 720. At 1600 × 720 that is 1,
    // so only the position shifts; at 640 × 480 it is 0.5, so the box shrinks to 50 × 25 and its
    // margins to 10 and 5.
    const std::pair<Vec2, Rect> cases[] = {{{1280, 720}, {{1160, 660}, {1260, 710}}},
                                           {{1600, 720}, {{1480, 660}, {1580, 710}}},
                                           {{640, 480}, {{580, 450}, {630, 475}}}};
    for (const auto& [screen, expected] : cases) {
        Screen::SetSize(screen);
        EXPECT_EQ(corner.OnScreen().Bounds(), expected) << screen.x;
    }
}

TEST_F(UiTest, LayoutsCloseTheGapOfAHiddenChildAndGridsWrap) {
    Object& row = AddRow(m_canvas, "Row", Sized({600, 100}), 20);
    Object& first = AddBox(row, "A", Sized({100, 40}));
    AddBox(row, "B", Sized({100, 40})).SetActive(false);
    Object& last = AddBox(row, "C", Sized({60, 80}));
    // With the hidden child left out, 100 + 20 + 60 = 180 are centred on 640. The row's content
    // starts at 550, which puts the centres at 600 and 700.
    EXPECT_EQ(CenterOf(first), Vec2(600, 360));
    EXPECT_EQ(CenterOf(last), Vec2(700, 360));

    Object& grid = AddGrid(m_canvas, "Grid", Sized({250, 210}), 10);
    for (int i = 0; i < 3; ++i) AddBox(grid, "Cell", Sized({100, 100}));
    // Two cells and a gap take 210 of the 250, and a third would need 320, so it wraps. It sits at
    // the left of the second row: 535 + 50 across, and 465 - 110 - 50 = 305 up.
    EXPECT_EQ(CenterOf(*grid.Children()[2]), Vec2(585, 305));
}

TEST_F(UiTest, AClickNeedsAReleaseOverAnUncoveredInteractableButton) {
    Button& button = AddButton(m_canvas, "Play", Sized({100, 100}));
    Frames();
    // Pressing on the button and releasing beside it, then the reverse: neither is a click.
    Swipe({640, 360}, {900, 360});
    Swipe({900, 360}, {640, 360});
    button.SetInteractable(false);
    Tap({640, 360});
    button.SetInteractable(true);
    Object& cover = AddCover();
    Frames();
    Tap({640, 360});
    EXPECT_FALSE(TouchPoint(button));
    EXPECT_THAT(m_clicks, testing::IsEmpty());

    cover.SetActive(false);
    Tap({640, 360});
    EXPECT_THAT(m_clicks, testing::ElementsAre("Play"));
}

TEST_F(UiTest, TwoFingersWorkTwoControlsAndHidingOneLetsGoOfIt) {
    auto& look = AddBox(m_canvas, "Look").Add<DragArea>();
    // Added after the look area, so it lies on top and takes the finger that lands on both.
    auto& stick = AddBox(m_canvas, "Stick", At(kBottomLeft, {}, {400, 400})).Add<Joystick>();
    Frames();
    input::FingerDown(0, {200, 200});
    input::FingerDown(1, {900, 400});
    input::FingerMove(0, {235, 200});
    // Finger 1 ends over the stick but stays with the look area where it was pressed.
    input::FingerMove(1, {300, 300});
    Frames();
    // 35 pixels give half a deflection, so the stick is at its limit after 70.
    EXPECT_EQ(stick.Value(), Vec2(0.5f, 0));
    EXPECT_EQ(look.Delta(), Vec2(-600, -100));

    stick.ResetPos(false);
    Frames();
    stick.ResetPos(true);
    // The finger was never lifted. Neither the stick, shown again, nor the look area below it may
    // take it up without a new press.
    input::FingerMove(0, {270, 200});
    Frames();
    EXPECT_EQ(stick.Value(), Vec2(0));
    EXPECT_EQ(look.Delta(), Vec2(0));
    EXPECT_TRUE(look.IsDragging());
}

TEST_F(UiTest, KeysPressOnlyWhatAFingerCouldReach) {
    auto& stick = AddBox(m_canvas, "Stick", At(kBottomLeft, {}, {400, 400})).Add<Joystick>();
    AddBox(m_canvas, "Jump", At(kBottomRight, {}, {100, 100})).Add<HoldButton>("Jump").m_key = Key::Space;
    Frames();
    for (Key key : {Key::Up, Key::Right, Key::Space}) input::KeyDown(key);
    Pass(0.1f);
    // Two keys at once give a direction of length 1, so each part is 0.707 and a diagonal is no
    // faster.
    EXPECT_NEAR(stick.Horizontal(), 0.707f, 0.01f);
    EXPECT_TRUE(HoldButton::IsHeld("Jump"));
    EXPECT_TRUE(input::IsTouching());

    Object& cover = AddCover();
    // The keys are still down, but under the cover a finger could not reach the controls, so they
    // must let go.
    Frames(2);
    EXPECT_EQ(stick.Value(), Vec2(0));
    EXPECT_FALSE(HoldButton::IsHeld("Jump"));

    cover.SetActive(false);
    input::KeyUp(Key::Up);
    Frames();
    // The right key was held throughout and acts again without a new press once the cover is gone.
    EXPECT_EQ(stick.Value(), Vec2(1, 0));
}

TEST_F(UiTest, ATapWithinOneFrameIsStillSeenByAPhysicsStep) {
    AddBox(m_canvas, "Jump").Add<HoldButton>("Jump");
    Frames();
    Tap({1, 1});
    Pass(0.1f);
    // Press and release both arrive before the same frame. The button must count as held for that
    // frame, or game code that polls it would miss the tap, and must let go in the next.
    input::FingerDown(0, {1, 1});
    input::FingerUp(0, {1, 1});
    Frames();
    EXPECT_TRUE(HoldButton::IsHeld("Jump"));
    Frames();
    EXPECT_FALSE(HoldButton::IsHeld("Jump"));
}

TEST_F(UiTest, AHoldButtonHiddenUnderAFingerStaysReleasedWhenShownAgain) {
    auto& jump = AddBox(m_canvas, "Jump").Add<HoldButton>("Jump");
    Frames();
    input::FingerDown(0, {640, 360});
    Pass(0.1f);
    EXPECT_TRUE(HoldButton::IsHeld("Jump"));

    jump.Self().SetActive(false);
    Frames();
    // The finger still rests on the same spot, yet the button needs a new press. Both the shared
    // state by name and the button's own are checked.
    jump.Self().SetActive(true);
    Pass(0.1f);
    EXPECT_FALSE(HoldButton::IsHeld("Jump"));
    EXPECT_FALSE(jump.IsHeld());
}

TEST_F(UiTest, DraggingAListScrollsItWithoutClickingAndClippedItemsCannotBeTapped) {
    ScrollView& list = AddScrollView(m_canvas, "List", Sized({200, 200}), {.flow = Flow::Column, .spacing = 0});
    for (const char* name : {"0", "1", "2", "3", "4"}) AddButton(list, name, Sized({200, 100}));
    Frames();
    // The list shows y from 260 to 460. Item "2" would lie at 160 to 260, so this tap falls on its
    // clipped part.
    Tap({640, 210});
    // The list moves with the finger, so the release is again over item "1", where it began; it is
    // the drag that must prevent the click.
    Swipe({640, 300}, {640, 400});
    EXPECT_THAT(m_clicks, testing::IsEmpty());
    EXPECT_GE(list.Offset(), 100);

    list.ScrollToTop();
    Control& last = *FindControl("4");
    EXPECT_FALSE(TouchPoint(last));
    ScrollIntoView(last.GetWidget());
    // Five items of 100 in a window of 200 leave 300 to scroll.
    EXPECT_EQ(list.Offset(), 300);
    Tap(TouchPoint(last).value());
    EXPECT_THAT(m_clicks, testing::ElementsAre("4"));
}

TEST_F(UiTest, AButtonMayDestroyItsScreenUnderOtherFingers) {
    Button& button = AddButton(m_canvas, "Quit", Sized({100, 100}));
    // Destroys the canvas, and with it the button whose click is being handled, while finger 1 is
    // still on the slider.
    button.onClick.Listen(button, [this] { m_canvas.Destroy(); });
    AddBox(m_canvas, "Slider", At(kBottomLeft, {}, {200, 50})).Add<Slider>();
    Frames();
    input::FingerDown(1, {50, 20});
    Tap({640, 360});
    input::FingerUp(1, {90, 20});
    Frames();
    EXPECT_FALSE(IsHolding(1));
    EXPECT_THAT(VisibleElements(), testing::IsEmpty());
}

TEST_F(UiTest, TypingEditsWholeCharactersAndPressesNothingElse) {
    auto& field = AddBox(m_canvas, "Name", Sized({300, 60})).Add<TextField>();
    field.m_maxLength = 4;
    AddButton(m_canvas, "Use", At(kTopLeft, {}, {50, 50})).m_key = Key::E;
    Frames();
    Tap({640, 360});
    input::KeyDown(Key::E);
    input::KeyUp(Key::E);
    // The line break and the stray byte FF are dropped. The limit of 4 counts characters and not
    // bytes, so e, é, z and € fit and "xyz" does not.
    input::TypeText("e\n\xFF\xC3\xA9z\xE2\x82\xACxyz");
    // Must remove all three bytes of the last character, not just one.
    input::KeyDown(Key::Backspace);
    Frames();
    EXPECT_EQ(field.Text(), "e\xC3\xA9z");
    EXPECT_THAT(m_clicks, testing::IsEmpty());
}

TEST(TextTest, KnownTagsVanishAndBrokenOnesStay) {
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=green>b</color><shake>c</shake>", "abc"},
        {"<color=#ff8800><rainbow>open", "open"},
        {"</color></color>x", "x"},
        {"1 < 2 <color=nope>x <color=#12", "1 < 2 <color=nope>x <color=#12"},
    };
    for (const auto& [rich, plain] : cases) EXPECT_EQ(StripTags(rich), plain);
    // Taken literally the tag is plain text: seven characters and the x.
    EXPECT_EQ(LayOutText("<shake>x", {.literal = true}, {}).glyphs.size(), 8u);
    // Broken UTF-8 still yields glyphs: one for the cut-off start F0 9F, one for the a, and one
    // each for the stray 80 and E2. The literal is split because the a would otherwise be read as
    // part of the hex escape.
    EXPECT_EQ(LayOutText("\xF0\x9F"
                         "a\x80\xE2",
                         {}, {})
                  .glyphs.size(),
              4u);
}

TEST(TextTest, WrapsBeforeItShrinksAndAlwaysFits) {
    const char* text = "the quick brown fox jumps";
    const TextLayout wrapped = LayOutText(text, {.size = 30, .wrap = true}, {200, 200});
    const TextLayout squeezed = LayOutText(text, {.size = 30, .wrap = true}, {100, 40});
    // When wrapping alone makes the text fit, the size asked for must be kept.
    EXPECT_EQ(wrapped.size, 30);
    EXPECT_LE(wrapped.extent.x, 200);
    EXPECT_LE(squeezed.extent.x, 100.01f);
    EXPECT_LE(squeezed.extent.y, 40.01f);
}

TEST(TextTest, ACachedLayoutIsSetAgainWhenWhatPlacesTheGlyphsChangesAndNotForAFade) {
    const std::string text = "Sprinkle Sprinter earns well";
    const Vec2 box{900, 300};
    // Reduces a layout to its extent and pen positions, which is what has to stay the same or
    // change here.
    const auto pens = [](const TextLayout& layout) {
        std::vector<Vec2> placed{layout.extent};
        for (const PlacedGlyph& glyph : layout.glyphs) placed.push_back(glyph.pen);
        return placed;
    };
    const TextStyle plain{.size = 30, .align = Align::Left};
    TextCache cache;
    const std::vector<Vec2> left = pens(cache.Get(text, plain, box));
    TextStyle faded = plain;
    faded.color.a = 0.3f;
    faded.outline = 0.16f;
    // Colour and outline do not move any glyph, so Get must hand back the same layout object for
    // both styles.
    EXPECT_EQ(&cache.Get(text, faded, box), &cache.Get(text, plain, box));
    EXPECT_EQ(pens(cache.Get(text, faded, box)), left);

    TextStyle centred = plain, bigger = plain, wrapped = plain;
    centred.align = Align::Center;
    wrapped.wrap = true;
    wrapped.size = 80;
    bigger.size = 50;
    for (const TextStyle& changed : {centred, bigger, wrapped}) {
        const std::vector<Vec2> placed = pens(cache.Get(text, changed, box));
        // The cached result must equal a layout made from scratch, so a stale one is caught even
        // if only part of it is out of date.
        EXPECT_EQ(placed, pens(LayOutText(text, changed, box)));
        EXPECT_NE(placed, left);
    }
}

TEST_F(UiTest, HundredsOfWorldLabelsMakeOneBatch) {
    for (int i = 0; i < 300; ++i) AddWorldLabel(NewObject("Sign"), {0, 0, 0.1f * float(i)}, "$1K/s").m_plate = kInk;
    Frames();
    View view;
    view.viewProjection = Mat4(1);
    const DrawList& list = TheSystem<Stage>().ListWorld(view);
    EXPECT_EQ(list.Batches().size(), 1u);
    // Each label takes 11 × 6 = 66 vertices, so the 300 give 19800, all in one batch although the
    // labels stand at different depths.
    EXPECT_EQ(list.Vertices().size(), 300u * 11 * 6);
}

}  // namespace
}  // namespace kv::ui
