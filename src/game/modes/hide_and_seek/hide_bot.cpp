/*
 * Runs each bot as a small state machine, moved on by two things: `TargetMoved` at the end of a
 * path, and a timed check in `OnFrame`. A seeker walks to a prop, copies it, walks to a hiding
 * spot, waits there and starts again. A hunter scans for prey, tracks it and goes back to
 * searching when it loses it. Frozen and caught bots take no further steps.
 */
#include "game/modes/hide_and_seek/hide_bot.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/mesh_view.h"
#include "game/foundation/utils.h"
#include "game/modes/hide_and_seek/hide_bot_manager.h"
#include "game/modes/hide_and_seek/hide_manager.h"
#include "game/modes/hide_and_seek/hide_map.h"
#include "game/modes/hide_and_seek/hide_player.h"

namespace kv {
namespace {

constexpr float kHidingRange = 10;  // metres from the prop just copied

HunterSeeker_BaseGameManager& Game() { return HunterSeeker_BaseGameManager::Current(); }

bool IsOutOfPlay(const HunterSeeker_Bot& bot) {
    return bot.CheckState(HunterSeeker_CharacterState::Frozen) || bot.CheckState(HunterSeeker_CharacterState::Stun);
}

}  // namespace

void G2_BotBehaviour::UpdateBehaviour(float dt) {
    if (!IsOutOfPlay(*botPlayer)) PathFollower::UpdateBehaviour(dt);
}

void G2_BotBehaviour::TargetMoved() { botPlayer->TargetMoved(); }

void HunterSeeker_Bot::Init(Side type) {
    // Steps still waiting from the last game would otherwise run in the new one, where the state
    // check in `StepAfter` may let them through.
    CancelDelayedCalls();
    hunterTarget = nullptr;
    // Each seeker clears its own mark here, so a hunter can forget its target above without
    // `DropTarget`.
    targetByHunter = false;
    botBehaviour->ClearPath();
    HunterSeeker_BaseCharacter::Init(type);
}

void HunterSeeker_Bot::Stopped() {
    HunterSeeker_BaseCharacter::Stopped();
    if (!IsSeeker()) ToggleHighLight(false);
}

void HunterSeeker_Bot::OnFrame() {
    // Only a seeker in Stealth looks round for danger; one on the move already has somewhere to
    // go.
    if (CheckState(State::Frozen) || (IsSeeker() && !CheckState(State::Stealth))) return;
    refreshTimer += Time::Delta();
    if (refreshTimer <= timeRefresh) return;
    refreshTimer = 0;
    if (!IsSeeker()) return Hunter_Scanning();
    if (Game().m_bots->Seeker_CheckDistance(Position())) MovingChange();
}

void HunterSeeker_Bot::TargetMoved() {
    if (CheckState(State::Searching)) {
        Hunter_Searching();
    } else if (CheckState(State::Tracking)) {
        Hunter_Tracking();
    } else if (CheckState(State::MovingChange)) {
        // The state stays MovingChange during the second before `FakeObject`, so hunters can still
        // pick the bot out beside the prop it copied.
        ChangeObject();
        StepAfter(1, &HunterSeeker_Bot::FakeObject);
    } else if (CheckState(State::Hiding)) {
        SetState(State::Stealth);
        StepAfter(float(Random().Int(3, 8)), &HunterSeeker_Bot::MovingChange);
    }
}

void HunterSeeker_Bot::Hunter_Scanning() {
    if (!hunterTarget) {
        hunterTarget = Game().m_bots->Hunter_Scan(Position());
        // Called even when the scan finds nobody: tracking without a target falls through to
        // `Hunter_CallSearching`, so an idle hunter gets a new search point at each scan.
        Hunter_Tracking();
    } else if (hunterTarget->CheckState(State::Stun) ||
               GivesUpTargetAt(Distance(Position(), hunterTarget->Position()))) {
        DropTarget();
        Hunter_Searching();
    }
}

void HunterSeeker_Bot::Hunter_Tracking() {
    // Prey that has reached Stealth is lost here, when the hunter comes to the end of its path,
    // while the timed scan gives up only on caught prey or by distance.
    if (!hunterTarget || hunterTarget->CheckState(State::Stun) || hunterTarget->CheckState(State::Stealth)) {
        DropTarget();
        return Hunter_CallSearching();
    }
    SetState(State::Tracking);
    botBehaviour->SetTarget(hunterTarget->Position());
    AttackTarget();
}

void HunterSeeker_Bot::Hunter_CallSearching() {
    Hunter_Searching();
    if (!IsSeeker() && Game().m_player->IsSeeker()) ToggleHighLight(true);
}

void HunterSeeker_Bot::Hunter_Searching() {
    botBehaviour->SetTarget(NextSearchPoint());
    SetState(State::Searching);
}

void HunterSeeker_Bot::DropTarget() {
    // Lifting the mark lets other hunters choose this seeker again. The player carries no such
    // mark.
    if (auto* bot = hunterTarget.As<HunterSeeker_Bot>()) bot->SetTargetByHunter(false);
    hunterTarget = nullptr;
}

void HunterSeeker_Bot::ToggleHighLight(bool on) {
    if (!highlightEffect) {
        highlightEffect = characterAnimator->Self().Add<Outline>(Color{1, 0, 0, 1}, 0.04f);
        highlightEffect->m_throughWalls = true;
    }
    highlightEffect->SetEnabled(on);
}

void HunterSeeker_Bot::Seeker_CallStarting(Prop& prop) {
    changeObject = prop;
    MovingChange();
}

void HunterSeeker_Bot::MovingChange() {
    if (!changeObject) changeObject = Game().CurrentMap().GetRandomObject();
    botBehaviour->SetTarget(changeObject->Position());
    SetState(State::MovingChange);
}

void HunterSeeker_Bot::FakeObject() {
    SetState(State::Hiding);
    botBehaviour->SetTarget(Utils::RandomAround(Position(), kHidingRange));
    // The next prop is chosen ahead, because copying the last one cleared `changeObject`.
    changeObject = Game().CurrentMap().GetRandomObject();
}

void HunterSeeker_Bot::StepAfter(float seconds, void (HunterSeeker_Bot::*step)()) {
    AfterReal(seconds, [this, step] {
        // Checked when the delay is over, not when it starts, as the bot may be caught or stopped
        // meanwhile.
        if (!IsOutOfPlay(*this)) (this->*step)();
    });
}

}  // namespace kv
