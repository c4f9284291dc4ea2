/*
 * Builds the HUD for both hide-and-seek games: the roulette that reveals the player's side, the
 * read-outs and buttons during play, and the end screens. `AddHud` lays out what the games share
 * and stores references in the screen object, which later switches parts on and off and fills in
 * the numbers. The hammer and gun versions call it first, because it creates the gameplay box on
 * which they then hang their attack button. Index 0 means the hunter and 1 the hider in all the
 * paired arrays.
 */
#include "content/hide_and_seek/hide_hud.h"

#include "content/art/character_model.h"
#include "content/hide_and_seek/hide_cast.h"
#include "content/hide_and_seek/prop_art.h"
#include "content/screens/end_screen.h"
#include "content/screens/hub_popups.h"
#include "content/screens/play_controls.h"
#include "engine/animation/animator.h"
#include "engine/render/icon.h"
#include "engine/render/mesh_view.h"
#include "engine/ui/flourishes.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/waypoint_marker.h"
#include "game/home/cheat_popup.h"
#include "game/modes/hide_and_seek/gun_screen.h"

namespace kv {
namespace {

using namespace ui;

/// How one side is presented.
struct SideLook {
    // The title and job are plain pointers that are not copied, so they must outlive the struct;
    // string literals do.
    const char* title;
    const char* job;
    Color color;
    Sprite picture;
};
using Sides = std::array<SideLook, 2>;

Sprite HunterPicture(MeshPtr weapon) {
    const auto hunter = [weapon](Object& model) {
        const CharacterModel character = AddCharacterModel(model);
        AddMesh(character.rightHand, weapon).Self().SetLocalScale(1.3f);
        // The picture is a single still, with no frames in which an animation could settle. The
        // holding layer is therefore given full weight first and its pose is then sampled directly
        // at time zero.
        character.animator.SetLayerWeight(kHoldingLayer, 1);
        character.animator.Sample("Hold", 0);
    };
    return RenderIcon(hunter, {.size = {256, 256}, .yaw = -55});
}

Sides DescribeSides(MeshPtr weapon, const char* hunterJob) {
    // The order is fixed: the roulette cards, hints and counts index this array directly, and the
    // end reasons follow the same order. Swapping the two entries here would mislabel the sides
    // everywhere.
    return {{{"HUNTER", hunterJob, kit::kRed, HunterPicture(std::move(weapon))},
             {"HIDER", "Hide as a prop until the time is up!", kit::kBlue,
              RenderIcon(prop_art::PeekingBarrel(), {.size = {256, 256}, .yaw = 10})}}};
}

void AddRoulette(HunterSeeker_BaseUIManager& screen, Object& panel, const Sides& sides) {
    AddPanel(panel, "Shade", Stretch(), {.color = kInk.WithAlpha(0.3f)});
    kit::Ribbon(panel, At(kCenter, {0, 280}, {460, 84}), "YOU ARE THE...");
    for (int i = 0; i < 2; ++i) {
        const Box place = At(kCenter, {i == 0 ? -150 : 150, 70}, {260, 280});
        Panel& card = kit::Card(panel, "Side", place, kit::kNight);
        // This box holds what appears when the side is chosen: the glow and the job line. It is
        // what `sideText` refers to, despite that name, so showing it lights up the whole card.
        Object& chosen = AddBox(card, sides[i].title);
        kit::Card(chosen, "Glow", Stretch(-8), sides[i].color);
        screen.sideIcon[i] = AddPicture(card, "Picture", At(kTop, {0, -12}, {200, 200}), sides[i].picture);
        AddLabel(card, "Title", At(kBottom, {0, 16}, {230, 52}), sides[i].title, {.size = 44});
        // The sideways offset cancels the card's own, so either job line is centred on the panel:
        // the left card sits at -150 and its line at +150 from there.
        AddLabel(chosen, "Job", At(kCenter, {i == 0 ? 150 : -150, -188}, {800, 52}), sides[i].job, {.size = 40});
        screen.sideText[i] = chosen;
    }
    screen.buttonChangeSide =
        kit::Button(panel, "ChangeSide", At(kCenter, {0, -215}, {340, 88}),
                    {.color = kit::kOrange, .icon = "swap_horiz", .label = "SWAP SIDE", .ad = true});
    // The swap button starts hidden, and the screen has to reveal it.
    screen.buttonChangeSide->Self().SetActive(false);
}

Label& AddCount(Object& hud, const SideLook& side, float x) {
    Panel& card = kit::Card(hud, side.title, At(kTop, {x, -18}, {140, 68}), side.color);
    AddPicture(card, "Picture", At(kMidLeft, {6, 4}, {66, 66}), side.picture);
    // The count starts as an empty text, and the returned label is how the screen fills it in.
    return AddLabel(card, "Count", At(kMidRight, {-12, 2}, {56, 56}), "", {.size = 48});
}

/// An animator that shows `shown` in the second of two states, and nothing of it in the first.
Animator& AddAlert(Object& shown, AnimationState hidden, AnimationState visible) {
    // The object is scaled to nothing instead of being switched off, because the animator sits on
    // that same object and has to keep running to bring it back. A pose passed in for the hidden
    // state is replaced.
    hidden.pose = [](Posture& pose, float, const Animator&) { pose[0].scale = Vec3(0); };
    auto& animator = shown.Add<Animator>(
        std::make_shared<const AnimationSet>(AnimationSet{.states = {std::move(hidden), std::move(visible)}}));
    animator.AddBone(shown);
    return animator;
}

void AddReadOuts(HunterSeeker_BaseUIManager& screen, Object& hud, const Sides& sides) {
    // In the screen's naming the seeker is the side that hides, so `seekerText` gets the card
    // titled HIDER.
    screen.hunterText = AddCount(hud, sides[0], -165);
    screen.seekerText = AddCount(hud, sides[1], 165);
    screen.timeText = kit::Chip(hud, "Time", At(kTop, {0, -18}, {160, 68}), "timer", "");
    for (int i = 0; i < 2; ++i) {
        // Both hints occupy the same spot, so the screen must show just the one for the side being
        // played.
        screen.m_sideHint[i] = AddLabel(hud, "Hint", At(kTop, {0, -94}, {640, 34}), sides[i].job, {.size = 26}).Self();
    }
    screen.waitingText =
        AddLabel(hud, "Waiting", At(kTop, {0, -150}, {800, 60}), "Hiders, go and hide!", {.size = 50}).Self();
    screen.waitingText->Add<Pulse>();

    Panel& warning = kit::Card(hud, "Whistle", At(kTop, {0, -146}, {560, 68}), kit::kOrange);
    AddIcon(warning, At(kMidLeft, {16, 2}, {48, 48}), "volume_up");
    AddLabel(warning, "Text", Stretch({72, 8, 16, 12}), "Whistle soon! You will be heard!", {.size = 32});
    const auto throb = [](Posture& pose, float time, const Animator&) {
        // The card grows to full size in 0.2 seconds and then throbs by four per cent either way.
        // At 0.1 seconds it is at about 0.53.
        pose[0].scale = Vec3(Clamp01(time * 5) + 0.04f * std::sin(time * 10));
    };
    // Neither state names a successor, so the alert does not start from a flag; it has to be
    // played by its state name, which must stay as it is spelled here.
    screen.warningAnimator =
        AddAlert(warning.Self(), {.name = "Hidden"}, {.name = "G2_UIWarningSound_Show", .pose = throb, .length = 4});
}

void AddSeekerButtons(HunterSeeker_BaseUIManager& screen, Object& hud, HunterSeeker_Player& player) {
    screen.buttonDuplicate =
        kit::ActionButton(hud, "Decoy", kit::Slot::Ability, {.icon = "content_copy", .label = "DECOY"});
    screen.fillDuplicateImage = kit::Cooldown(*screen.buttonDuplicate);
    // Laid out like the other small round buttons, so that the padlock is not a riddle: icon above, word below.
    screen.buttonLocked = kit::ActionButton(hud, "Lock", kit::Slot::Swap, {});
    screen.lockOn = AddIcon(*screen.buttonLocked, At(kCenter, {0, 10}, {46, 46}), "lock", kit::kGold).Self();
    screen.lockOff = AddIcon(*screen.buttonLocked, At(kCenter, {0, 10}, {46, 46}), "lock_open").Self();
    AddLabel(*screen.buttonLocked, "Label", At(kCenter, {0, -20}, {62, 22}), "LOCK", {.size = 18, .outline = 0.12f});

    WaypointMarker& marker = AddBox(hud, "Prop").AddChild("Marker").Add<WaypointMarker>(Vec2(124));
    marker.m_worldOffset = kUp * 2.5f;
    // The wide side margins keep the marker clear of the controls along the screen's edges when
    // the prop is off to one side.
    marker.m_margins = {.left = 380, .top = 120, .right = 430, .bottom = 110};
    player.wayPoint = marker;
    auto& button =
        kit::ActionButton(marker, "Disguise", kit::Slot::Context, {.icon = "auto_fix_high", .label = "COPY"});
    // The slot would put the button at its fixed place on the HUD. Replacing its box with one of
    // the marker's size centres it on the marker, so it travels with the prop.
    button.GetWidget().m_box = Sized(marker.m_box.size);
    auto& introduction = button.Self().Add<G2_ButtonChangeCallBack>();
    introduction.buttonChange = button;
    introduction.fillChangeImage = kit::Cooldown(button);
    introduction.fillTimeChangeText = AddLabel(button, "Wait", Stretch(20), "", {.size = 64});
}

void AddEnds(HunterSeeker_BaseUIManager& screen, Object& canvas) {
    const kit::EndScreen end = kit::AddEndScreen(canvas);
    screen.uiEnd = end.root;
    screen.winGame = end.win.root;
    screen.loseGame = end.lose.root;
    end.win.root.SetActive(false);
    // The detail line itself stays empty; it holds one reason for each side, and the side played shows its own.
    const std::array<std::array<const char*, 2>, 2> reasons = {
        {{"You found them all!", "Time's up! Nobody found you!"}, {"Time's up! Some got away.", "You were found!"}}};
    // The first index of `reasons` is the outcome and the second the side: `reasons[0][1]` is a
    // hider's win and `reasons[1][0]` a hunter's loss. Both labels for an outcome overlap, so one
    // at most should be visible.
    for (int i = 0; i < 2; ++i) {
        screen.m_winReason[i] = AddLabel(end.win.detail, "Reason", Stretch(), reasons[0][i], {.size = 36}).Self();
        screen.m_loseReason[i] = AddLabel(end.lose.detail, "Reason", Stretch(), reasons[1][i], {.size = 36}).Self();
    }
    kit::HomeButton(end.win.buttons);
    screen.buttonNextLevel = kit::EndButton(end.win.buttons, "NextMap", {.icon = "skip_next", .label = "NEXT MAP"});
    kit::HomeButton(end.lose.buttons);
    screen.buttonRestart = kit::EndButton(end.lose.buttons, "Restart", {.icon = "replay", .label = "RESTART"});
}

/// Everything but the attack button. Returns the camera's drag area.
DragArea& AddHud(HunterSeeker_BaseUIManager& screen, HunterSeeker_Player& player, const Sides& sides) {
    Object& canvas = AddCanvas(screen, "Hud", kit::kHudOrder);
    Object& hud = AddBox(canvas, "Gameplay");
    screen.uiGamePlay = hud;
    // The controls have a box of their own inside the gameplay box, so they can be hidden while
    // the read-outs stay. The two groups below follow the same nesting: fading the outer one takes
    // the inner one with it.
    screen.uiDeep = AddBox(hud, "Controls");
    const kit::PlayControls controls = kit::AddPlayControls(*screen.uiDeep);
    CheatToggler& layers = AddLayerToggler(canvas);
    layers.m_topUI = hud.Add<Group>();
    layers.m_deepUI = screen.uiDeep->Add<Group>();
    player.movementAxes = controls.stick;
    AddReadOuts(screen, hud, sides);
    AddSeekerButtons(screen, hud, player);
    // Gameplay starts hidden, behind the roulette. The pause button and end screens are added to
    // the canvas instead of this box, so they do not depend on its being shown.
    hud.SetActive(false);

    screen.uiHome = AddBox(canvas, "Roulette");
    AddRoulette(screen, *screen.uiHome, sides);
    screen.buttonPause = kit::PauseButton(canvas);
    AddEnds(screen, canvas);
    return controls.look;
}

void AddCrosshair(Object& panel) {
    AddPanel(panel, "Ring", Sized({44, 44}), {.color = kClear, .radius = kRound, .outline = 3, .outlineColor = kWhite});
    AddPanel(panel, "Dot", Sized({11, 11}), {.color = kit::kRed, .radius = kRound, .outline = 2});
}

/// A red rim round the screen while the player is under fire.
Animator& AddHurtRim(Object& panel) {
    Object& rim = AddBox(panel, "Hurt");
    // The three outlines overlap at the edge of the screen and thin out inwards. With an opacity
    // of 0.3 each, the outer 14 reach about 0.66, the next band 0.51 and the innermost 0.3, which
    // gives a soft rim without a texture.
    for (const float width : {14.f, 30.f, 50.f}) {
        AddPanel(rim, "Rim", Stretch(), {.color = kClear, .outline = width, .outlineColor = kit::kRed.WithAlpha(0.3f)});
    }
    const auto next = [](const Animator& animator) { return animator.GetBool("Warning") ? "Hurt" : "Calm"; };
    const auto throb = [](Posture& pose, float time, const Animator&) {
        // The scale swings between 1 and 1.03. It never drops below 1, so the rim does not pull
        // away from the screen's edge.
        pose[0].scale = Vec3(1.015f + 0.015f * std::sin(time * 12));
    };
    return AddAlert(rim, {.name = "Calm", .next = next, .fadeIn = 0},
                    {.name = "Hurt", .pose = throb, .next = next, .fadeIn = 0});
}

}  // namespace

void AddHammerHud(G2_UIManager& screen, HunterSeeker_Player& player) {
    // The drag area that `AddHud` returns is not used in this game.
    AddHud(screen, player, DescribeSides(MalletMesh(), "Bonk every prop that is alive!"));
    screen.buttonAttack =
        kit::ActionButton(*screen.uiGamePlay, "Attack", kit::Slot::Attack, {.icon = "gavel", .label = "BONK"});
    screen.fillAttackImage = kit::Cooldown(*screen.buttonAttack);
}

void AddGunHud(G11_UIManager& screen, HunterSeeker_Player& player) {
    // The drag area becomes the camera's input here. This call must also come before anything
    // below, since it sets `uiGamePlay`.
    screen.inputCameraAxes =
        AddHud(screen, player, DescribeSides(HunterBlasterMesh(), "Blast every prop that is alive!"));
    Object& hud = *screen.uiGamePlay;
    screen.buttonAttack = kit::ActionButton<Drag_ButtonEffectLogic>(hud, "Attack", kit::Slot::Attack,
                                                                    {.icon = "gps_fixed", .label = "FIRE"});
    screen.fillAttackImage = kit::Cooldown(*screen.buttonAttack);

    // The crosshair and ammo share one box and the health display has another, so a single switch
    // for each is enough to match the HUD to the player's side.
    screen.hunter = AddBox(hud, "Gun");
    AddCrosshair(*screen.hunter);
    screen.ammoText = kit::Chip(*screen.hunter, "Ammo", At(kBottomRight, {-40, 225}, {180, 60}), "bolt", "15/15");

    screen.seekerHealth = AddBox(hud, "Health");
    screen.warningShootAnimator = AddHurtRim(*screen.seekerHealth);
    const kit::BarParts bar = kit::Bar(*screen.seekerHealth, "Bar", At(kTopLeft, {60, -34}, {240, 36}));
    AddIcon(bar.root, At(kMidLeft, {-36, 0}, {60, 60}), "favorite", kit::kRed);
    screen.fillHpImage = bar.fill;
}

}  // namespace kv
