/*
 * Turns plain characters into racers by adding respawns, the shield bubble and the minds of bots.
 * `AddCourseBot` runs the whole chain: it builds a bot, gives it a behaviour and passes both to
 * `MakeWaypointBot`, which equips, wires and finally deactivates it. The bot's number alone
 * settles its speed and temperament, so the same number gives the same kind of bot.
 */
#include "content/prefabs/racers.h"

#include "content/art/palette.h"
#include "engine/core/format.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "game/characters/shield_component.h"
#include "game/foundation/particle_manager.h"

namespace kv {
namespace {

const G3_AIData kTemperaments[] = {
    {.m_minWaitTimeOverride = 0.02f, .m_maxWaitTimeOverride = 0.25f},
    {.m_minWaitTimeOverride = 0.1f, .m_maxWaitTimeOverride = 0.45f, .m_jumpDetectorPlus = {0, 0, 0.1f}},
    {.m_minWaitTimeOverride = 0.15f, .m_maxWaitTimeOverride = 0.6f, .m_toleranceOverride = 0.6f},
};

}  // namespace

void WireRespawn(BaseRespawn& respawn, const Character& character) {
    respawn.character = character.actor;
    respawn.brain = character.brain;
    respawn.m_graphicComponent = character.model;
    respawn.m_characterDeathEvent.Listen(respawn, [](BaseRespawn& dead) {
        // Hides only the model. The root, which carries the respawn itself, is left active.
        dead.m_graphicComponent->SetActive(false);
        PlayParticle(&ParticleManager::m_deathParticle, dead.character->Center());
    });
}

void AddShield(const Character& player) {
    static const MeshPtr kBubble = BallMesh(1.25f);
    // A child of the model, so the bubble disappears with it when the player dies.
    Object& bubble = AddMesh(player.model, kBubble, {0, 0.95f, 0}, kNoRotation,
                             {.color = palette::kCyan.WithAlpha(0.3f), .glow = 0.7f})
                         .Self();
    bubble.SetActive(false);
    player.object.Add<ShieldComponent>().shieldEffect = bubble;
}

void EquipParkourAI(ParkourAIBase& behaviour, const Character& bot, int number) {
    // Numbers wrap round the three rows, so bot 4 gets row 1.
    behaviour.m_aiData = kTemperaments[number % std::size(kTemperaments)];
    behaviour.m_normalMovement = bot.movement;
    Object& detector = bot.object.AddChild("Jump Detector");
    // Spans 0.05 to 0.65 m above the feet and 0.3 to 1.7 m ahead, which keeps it just off the
    // level ground that the bot stands on.
    detector.Add<BoxCollider>(Vec3{0.9f, 0.6f, 1.4f}, Vec3{0, 0.35f, 1}).SetTrigger().SetLayer(PhysicsLayer::Sensor);
    detector.Add<JumpTrigger>().m_parkourAI = behaviour;
}

AIRespawn& MakeWaypointBot(const Character& bot, AIFollowWaypointBehaviour& behaviour, int number) {
    EquipParkourAI(behaviour, bot, number);
    bot.object.Add<AIWandering>().m_normalMovement = bot.movement;
    bot.brain.SetAIBehaviour(behaviour);
    auto& respawn = AddRespawn<AIRespawn>(bot);
    respawn.m_followAI = behaviour;
    bot.object.SetActive(false);
    return respawn;
}

Character AddCourseBot(Object& parent, int number) {
    // Speeds cycle through 6.85, 6.7, 6.55 and 6.4, so bot 5 runs at 6.7. With three temperaments,
    // a pairing comes round again after 12 bots.
    const Character bot = BuildBot(parent.AddChild(Format("Bot {}", number)),
                                   {.runSpeed = feel::kRunSpeed - 0.15f * float(1 + number % 4)});
    MakeWaypointBot(bot, bot.object.Add<AIFollowWaypointBehaviour>(), number);
    return bot;
}

}  // namespace kv
