#pragma once

#include "game/bots/path_follower.h"
#include "game/modes/hide_and_seek/hide_character.h"

namespace kv {

class HunterSeeker_Bot;
class HunterSeeker_BotManager;
class Outline;

/// A hide-and-seek bot's legs. It hops at the corners of its path, and rests while the bot is frozen or caught.
class G2_BotBehaviour : public PathFollower {
public:
    Ref<HunterSeeker_Bot> botPlayer;

    void UpdateBehaviour(float dt) override;
    void Stun() { characterActions.Reset(); }

private:
    void TargetMoved() override;
    void OnCornerTurned() override { CheckJump(); }
};

/// A bot's role in either variant. As a seeker it goes from prop to hiding spot to prop; as a hunter it roams, scans
/// for prey every two seconds and follows it. The variant says how it attacks and when it gives up.
class HunterSeeker_Bot : public HunterSeeker_BaseCharacter {
public:
    Ref<G2_BotBehaviour> botBehaviour;
    float timeRefresh = 2;  ///< seconds between a hunter's scans, or a hidden seeker's looks round

    void Init(Side type) override;
    void Stopped() override;
    void Seeker_CallStarting(Prop& prop);
    /// Sets off on a search, in red through the walls if the player hides.
    virtual void Hunter_CallSearching();
    /// It has come to the end of its path.
    void TargetMoved();

    /// A seeker that one hunter bot has chosen is left to that one.
    void SetTargetByHunter(bool targeted) { targetByHunter = targeted; }
    bool GetTargetState() const { return targetByHunter; }
    HunterSeeker_BaseCharacter* Target() const { return hunterTarget.Get(); }

    void OnFrame() override;
    void OnDeactivated() override { CancelDelayedCalls(); }

protected:
    virtual bool GivesUpTargetAt(float distance) const = 0;
    virtual void AttackTarget() = 0;
    virtual Vec3 NextSearchPoint() = 0;
    void OnCaught() override { botBehaviour->Stun(); }

    void Hunter_Searching();
    void DropTarget();

    Ref<HunterSeeker_BaseCharacter> hunterTarget;

private:
    void Hunter_Scanning();
    void Hunter_Tracking();
    void ToggleHighLight(bool on);
    void MovingChange();
    void FakeObject();
    /// The next step of a seeker's round, unless it has been caught or stopped by then.
    void StepAfter(float seconds, void (HunterSeeker_Bot::*step)());

    Ref<Outline> highlightEffect;
    float refreshTimer = 0;
    bool targetByHunter = false;
};

}  // namespace kv
