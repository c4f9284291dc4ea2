#pragma once

#include "engine/tween/tween.h"
#include "game/bots/waypoint.h"
#include "game/courses/checkpoint.h"

namespace kv {

/// A zone under a watching head. While the light is red, a player who touches the stick dies; the bots freeze, but
/// for one each time, who pays for it.
class RedLightGreenLight : public Component {
public:
    static inline Ref<RedLightGreenLight> Instance;

    Ref<PlayerRespawn> player;
    Ref<Object> redLight, greenLight;
    Ref<Object> bossHead;         ///< watches at no rotation, and looks away by turning about its Z axis
    float redLightTime = 1;       ///< seconds, after the marked bot has died
    float greenLightTime = 2.6f;  ///< seconds
    bool isRedLight = false;
    bool playerInGame = false;

    /// The head is turning to look, or is looking.
    bool IsWatching() const { return m_checking || isRedLight; }
    void AddCharacterPlay(AIRespawn& bot);
    void RemoveCharacterPlay(AIRespawn& bot);

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { Start(Cycle()); }
    void OnPhysicsStep() override;
    void OnDeactivated() override;
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

    Routine Cycle();
    void TurnHead(bool watching);
    void SetLight(bool red);
    void MarkOneBot();

    std::vector<Ref<AIRespawn>> characterInGame;
    std::vector<Ref<AIRespawn>> characterKill;
    Tween bossHeadTween;
    bool m_checking = false;
};

/// Holds bots while the light is red.
class WaypointWaitRLGL : public WaypointScript {
public:
    bool CanMove() override { return !RedLightGreenLight::Instance->isRedLight; }
};

}  // namespace kv
