#pragma once

#include "engine/character/character_detector.h"
#include "game/slap/tutorial_step.h"

namespace kv {

class PlayerRespawn;

/// Tells of every character that walks into it; the arena's manager does the moving.
class PlayerTeleporter : public CharacterDetector {
public:
    Event<CharacterActor&> m_teleportEvent;

private:
    void ProcessEnterAction(CharacterActor& actor) override { m_teleportEvent(actor); }
};

struct TutorStepInfo {
    Callback<> m_stepAction;              ///< shows what the step asks for
    Ref<TutorialStep> m_stepObject = {};  ///< tells when it is done; without one the step never ends
};

/// Leads a new player through its steps, and remembers over a relaunch which one was reached.
class TutorialManager : public Component {
public:
    std::vector<TutorStepInfo> m_tutorStepInfos;  ///< the last counts as done once it has begun

    /// What the tutorial is waiting for; null when that is nothing.
    TutorialStep* Awaited() const { return m_awaited.Get(); }

private:
    void OnCreate() override;
    void OnStart() override { BeginStep(); }
    void BeginStep();
    void Advance();

    int m_currentStep = 0;
    Ref<TutorialStep> m_awaited;
};

/// The step that is done when the player enters the teleporter on its object.
class TeleporterTutorialAddon : public TutorialStep {
public:
    void TutorSetup() override;
    void TutorDone() override;

private:
    void CheckPlayer(CharacterActor& actor);
};

/// Hides the guide line on its object while the player is in the arena.
class TutorialLineModifier : public Component {
public:
    Ref<PlayerTeleporter> m_teleporter;
    Ref<PlayerRespawn> m_player;

private:
    void OnEnabled() override;
    void OnDeactivated() override;
    void SetTeleport(CharacterActor& actor);
    void SetLineState(bool shown);
};

/// An arrow at the feet of a player who has taken twenty seconds, pointing the way.
class HellLine : public Component {
public:
    Ref<Object> player;
    Ref<Object> target;
    Ref<Object> arrow;  ///< hidden at first
    float speed = 20;   ///< how sharply it turns, per second

private:
    void OnStart() override;
    void OnLateFrame() override;

    float _yInit = 0;
};

}  // namespace kv
