/*
 * Assembles players and bots from components on one root object. `BuildCharacter` does the shared
 * work: body, brain, states of movement, visible model, ragdoll and status effects. `BuildPlayer`
 * then adds touch controls, sounds and the jetpack, while `BuildBot` leaves the brain without a
 * behaviour. The model comes after the movement components but before the ragdoll and the ability
 * info, which need its bones and animator.
 */
#include "content/prefabs/character.h"

#include "content/art/jetpack_model.h"
#include "engine/character/material_controller.h"
#include "engine/character/ragdoll.h"
#include "engine/character/touch_input_handler.h"
#include "game/characters/camera_setters.h"
#include "game/characters/carpet_movement.h"
#include "game/characters/jetpack.h"
#include "game/characters/moving_sounds.h"
#include "game/characters/status_effect_manager.h"
#include "game/characters/truss_climbing.h"
#include "game/foundation/tags.h"
#include "game/slap/ability_info_container.h"
#include "game/slap/ragdoll_state.h"

namespace kv {
namespace {

void Tune(NormalMovement& movement, const CharacterOptions& options) {
    constexpr float kSecondsToFullSpeed = 0.15f;
    // The acceleration uses the plain run speed, not `options.runSpeed`: 7 / 0.15 is about 46.7,
    // so a character limited to 6.4 gets to full speed a little sooner, in about 0.14 s.
    movement.planarMovementParameters = {
        .baseSpeedLimit = options.runSpeed,
        .stableGroundedAcceleration = feel::kRunSpeed / kSecondsToFullSpeed,
        .stableGroundedDeceleration = 65,
        .stableGroundedAngleAccelerationBoost = {.ahead = 1, .reversed = 2},
        .unstableGroundedAcceleration = 12,
        .unstableGroundedDeceleration = 3,
        // Generous, so that a jump can be steered and stopped over a small platform.
        .notGroundedAcceleration = 32,
        .notGroundedDeceleration = 20,
        .notGroundedAngleAccelerationBoost = {.ahead = 1, .reversed = 1.4f},
    };
    // Half of `kJumpTime` to the apex goes with a jump of 0.7 s between equal heights, from which
    // `feel::kLongestJump` is worked out as 7 * 0.7 = 4.9 m. Changing the jump here alone would
    // leave that figure wrong for laying out levels.
    movement.verticalMovementParameters = {
        .jumpApexHeight = feel::kJumpHeight,
        .jumpApexDuration = feel::kJumpTime / 2,
        .preGroundedJumpTime = 0.15f,
        .postGroundedJumpTime = 0.15f,
        .availableNotGroundedJumps = options.airJumps,
        .canJumpOnUnstableGround = true,
    };
}

void AddRagdoll(Object& root, const CharacterModel& model) {
    Ragdoll& ragdoll = root.Add<Ragdoll>();
    ragdoll.m_animator = model.animator;
    // The reach points up from the hips and head but down from the arms and thighs, the way each
    // limb extends from its bone. The hips carry 4 of the total mass of 8 and, unlike the other
    // limbs, are given no swing limit.
    ragdoll.AddLimb({.bone = model.Bone(kHips), .reach = kUp * 0.54f, .radius = 0.26f, .mass = 4});
    ragdoll.AddStiffBone(model.Bone(kChest));
    ragdoll.AddLimb({.bone = model.Bone(kHead), .reach = kUp * 0.7f, .radius = 0.33f, .mass = 1.2f, .swingLimit = 30});
    for (const CharacterBone arm : {kRightArm, kLeftArm}) {
        ragdoll.AddLimb(
            {.bone = model.Bone(arm), .reach = kUp * -0.52f, .radius = 0.11f, .mass = 0.6f, .swingLimit = 130});
    }
    for (const CharacterBone leg : {kRightThigh, kLeftThigh}) {
        ragdoll.AddLimb(
            {.bone = model.Bone(leg), .reach = kUp * -0.54f, .radius = 0.12f, .mass = 0.8f, .swingLimit = 55});
    }
}

void AddJetpack(const Character& player) {
    Jetpack& jetpack = player.object.Add<Jetpack>();
    jetpack.targetPlanarSpeed = feel::kRunSpeed;
    jetpack.targetVerticalSpeed = 6;
    jetpack.duration = 0.2f;

    const JetpackModel model = AddJetpackModel(player.parts.back);
    model.root.SetActive(false);
    // Each handler holds a reference to the flames themselves, not to the local `model`, which is
    // gone by the time the jetpack starts.
    jetpack.m_onJetpackStarted.Listen(model.flames, [&flames = model.flames] { flames.SetActive(true); });
    jetpack.m_onJetpackEnded.Listen(model.flames, [&flames = model.flames] { flames.SetActive(false); });

    JetpackFuel& fuel = player.object.Add<JetpackFuel>();
    fuel.m_jetpackModel = model.root;
    fuel.SetEnabled(false);
}

Character BuildCharacter(Object& root, const char* tag, const CharacterOptions& options) {
    root.tag = tag;
    // A name set by the caller is kept, such as the "Bot 3" that `AddCourseBot` gives.
    if (root.name.empty()) root.name = tag;
    CharacterActor& actor = CharacterActor::AddTo(root, feel::kBodyWidth, feel::kBodyHeight);
    actor.m_stepUp = feel::kStepHeight;
    actor.m_slopeLimit = feel::kSteepestSlope;
    CharacterBrain& brain = root.Add<CharacterBrain>();
    StateController& controller = root.Add<StateController>();
    root.Add<MaterialController>();

    NormalMovement& movement = root.Add<NormalMovement>();
    Tune(movement, options);
    CustomTrussClimbing& climbing = root.Add<CustomTrussClimbing>();
    climbing.climbSpeed = 4.5f;
    climbing.verticalAcceleration = 30;
    CarpetMovement& carpet = root.Add<CarpetMovement>();
    carpet.targetPlanarSpeed = 10;
    carpet.targetVerticalSpeed = 8;
    root.Add<RagdollState>();

    const CharacterModel model = AddCharacterModel(root, options.skin);
    // Has to be set before `info` reads the animator from the actor further down.
    actor.m_animator = model.animator;
    AddRagdoll(root, model);

    AbilityInfoContainer& info = root.Add<AbilityInfoContainer>();
    info.m_actor = actor;
    info.m_movement = movement;
    info.m_animator = actor.m_animator;
    root.Add<StatusEffectManager>().m_abilityInfoContainer = info;
    // Filled by position, so this order must follow the fields of `Character`.
    return {root, actor, brain, controller, movement, model.root, model};
}

}  // namespace

Character BuildPlayer(Object& root, const CharacterOptions& options) {
    const Character player = BuildCharacter(root, tags::kPlayer, options);
    // Set before the player is returned, because the camera builders read the handler from the
    // brain.
    player.brain.m_inputHandler = root.Add<TouchInputHandler>();
    player.controller.m_movementReference = MovementReference::External;
    root.Add<PlayerCameraAssigner>();
    root.Add<MovingSounds>().m_actor = player.actor;
    AddJetpack(player);
    return player;
}

Character BuildBot(Object& root, const CharacterOptions& options) {
    const Character bot = BuildCharacter(root, tags::kBot, options);
    bot.brain.SetAIBehaviour(nullptr);
    return bot;
}

}  // namespace kv
