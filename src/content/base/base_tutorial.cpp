/*
 * Builds what the tutorial shows on screen and in the world, then hands it to two components,
 * UITutorial and BrainrotTutorialManager. AddBaseTutorial is the way in: it hangs the hints and
 * the checklist under the HUD, and the line and two arrows under a root of their own in the scene.
 * The hints, the arrows and the line all start hidden or disabled, and nothing here shows them.
 * The manager is filled last, because it takes the finished panels, line and arrows as well as the
 * player's controls.
 */
#include "content/art/palette.h"
#include "content/base/base_screen.h"
#include "engine/render/flat_views.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "engine/tween/tween.h"
#include "engine/ui/flourishes.h"
#include "game/modes/base/brainrot_tutorial.h"

namespace kv {

using namespace ui;
using namespace kit;

namespace {

// A text's index is also its slot in buttonTutorials. Fewer texts than kTutorialTaskCount would
// still compile and leave null pointers at the end.
constexpr const char* kTasks[kTutorialTaskCount] = {"Buy a brainrot", "Lock your base", "Collect your cash",
                                                    "Steal a brainrot"};

/// A bobbing speech bubble with an icon below it.
Object& AddHint(Object& parent, const char* name, Vec2 anchor, Vec2 offset, const char* text, const char* icon) {
    Object& hint = AddBox(parent, name, At(anchor, offset, {330, 150}));
    // Hover sits on an inner box, so the bobbing leaves the anchored position of the hint itself
    // alone.
    Object& bobbing = AddBox(hint, "Bobbing");
    bobbing.Add<Hover>(8.0f, 1.0f);
    AddLabel(Card(bobbing, "Bubble", Across(kTop, 0, 72), kOrange), "Text", Stretch(10), text, {.size = 32});
    AddIcon(bobbing, At(kBottom, {}, {76, 76}), icon);
    hint.SetActive(false);
    return hint;
}

void AddChecklist(UITutorial& tutorial) {
    Panel& panel =
        AddPanel(tutorial, "Checklist", At(kTop, {-30, 0}, {384, 115}), {.color = kInk.WithAlpha(0.62f), .radius = 22});
    tutorial.tutorialListRect = panel;
    AddLabel(panel, "Heading", At(kTopLeft, {20, -10}, {200, 40}), "TO DO",
             {.size = 32, .color = kGold, .align = Align::Left});

    Object& lines = AddColumn(panel, "Tasks", Stretch({10, 60, 10, 8}), 4, kTop);
    // The panel is 115 high and the insets take 60 and 8, which leaves 47: room for one row of 43.
    // Four rows with gaps of 4 need 184, so the others are clipped while the list is short.
    lines.Get<Widget>().m_clipsChildren = true;
    for (int task = 0; task < kTutorialTaskCount; ++task) {
        Panel& line =
            AddPanel(lines, kTasks[task], Sized({364, 43}), {.color = kWindow, .radius = 14, .gradient = 0.2f});
        AddLabel(line, "Text", Stretch({50, 2, 10, 2}), kTasks[task], {.size = 28, .align = Align::Left});
        Panel& box = AddPanel(line, "Box", At(kMidLeft, {10, 0}, {30, 30}), {.radius = kRound, .outline = 3});
        Panel& tick = AddPanel(box, "Tick", Stretch(3), {.color = kGreen, .radius = kRound});
        // The tick is a disc that fills round its centre; at 0 the box looks empty.
        tick.m_fillMode = FillMode::Radial;
        tick.SetFill(0);
        tutorial.buttonTutorials[task] = {line.Self().Add<ButtonEffectLogic>(), tick};
    }

    Object& toggle = AddBox(panel, "ToggleList", At(kTopRight, {0, 4}, {96, 64}));
    tutorial.buttonToggleFullList = toggle.Add<ButtonEffectLogic>();
    tutorial.expandList = AddIcon(toggle, Sized({52, 52}), "expand_more").Self();
    tutorial.shortList = AddIcon(toggle, Sized({52, 52}), "expand_less").Self();
    // The list starts short, so only the icon for expanding it is showing.
    tutorial.shortList->SetActive(false);
}

/// A hidden arrow that bobs over its origin.
Object& AddPointer(Object& parent, Vec3 position) {
    MeshBuilder b;
    b.Cone(0.5f, 0.7f, palette::kYellow).Glow(0.5f).Turned({180, 0, 0});
    b.Cylinder(0.2f, 0.6f, palette::kYellow).Glow(0.5f).At({0, 0.6f, 0});
    Object& pointer = parent.AddChild("Pointer", position);
    // The tween moves the mesh between 2.4 and 3 above the pointer, whose own position stays free
    // to be set.
    tween::MoveLocalY(AddMesh(pointer, b.Build(), {0, 2.4f, 0}).Self(), 3, 0.5f)
        .SetEase(Ease::InOutSine)
        .Loops(kForever, Loop::Yoyo);
    pointer.SetActive(false);
    return pointer;
}

}  // namespace

void AddBaseTutorial(Object& scene, const BaseScreen& screen, Object& lockPad) {
    auto& panels = AddBox(screen.hud, "Tutorial").Add<UITutorial>();
    panels.tutorialMoving =
        AddHint(panels.Self(), "MovingHint", kBottomLeft, {30, 285}, "Use the stick to run", "arrow_downward");
    panels.tutorialRotate = AddHint(panels.Self(), "RotateHint", kCenter, {250, 110}, "Drag to look around", "swipe");
    panels.tutorialSwap =
        AddHint(panels.Self(), "SwapHint", kBottomRight, {-221, 285}, "Tap to swap your item", "arrow_downward");
    AddChecklist(panels);

    Object& root = scene.AddChild("Tutorial");
    auto& line = root.Add<LineView>();
    line.m_marks = Speck::Chevron;
    line.m_color = palette::kYellow;
    line.m_width = 0.8f;
    line.SetEnabled(false);

    auto& tutorial = root.Add<BrainrotTutorialManager>();
    tutorial._uiTutorial = panels;
    tutorial.tutorialLine = line;
    // The pad's position is read once, so the arrow does not follow a pad that moves later.
    tutorial.indicatorLockDoor = AddPointer(root, lockPad.Position());
    // Unlike the lock arrow, this one has no target yet and waits at the root's origin.
    tutorial.indicatorCollectCash = AddPointer(root, {});
    // BaseScreen is only for building, so the controls the manager needs are taken out of it here.
    tutorial.m_stick = screen.controls.stick;
    tutorial.m_look = screen.controls.look;
    tutorial.m_swapButton = screen.swap;
}

}  // namespace kv
