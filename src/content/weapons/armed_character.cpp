/*
 * Equips a finished character for fighting. ArmCharacter collects its parts in a
 * CharacterInfoHolder, adds the weapon, hit and debuff components to the same root, and returns
 * references to all four. The shield particles and the bee swarm are made here as well and handed
 * to the components that use them.
 */
#include "content/weapons/armed_character.h"

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particles.h"
#include "game/characters/wing_script.h"
#include "game/foundation/tags.h"

namespace kv {
namespace {

/// Circles its object's children round it, bobbing.
class Swarm : public Component {
    void OnFrame() override {
        // 420 degrees a second is a lap in about 0.86 s. Each bee's height is set afresh from the
        // clock, not added to, so it can't drift; a phase step of 2 radians keeps neighbours out
        // of time.
        Self().Rotate(kUp, 420 * Time::Delta());
        float phase = 0;
        for (Object* bee : Self().Children()) {
            const float height = 0.3f * std::sin(float(Time::Now()) * 9 + phase++ * 2);
            bee->SetLocalPosition(Flat(bee->LocalPosition()) + kUp * height);
        }
    }
};

Object& AddBees(Object& character) {
    static const MeshPtr bee = [] {
        MeshBuilder b;
        b.Ellipsoid({0.18f, 0.18f, 0.28f}, palette::kYellow);
        b.Cylinder(0.095f, 0.07f, palette::kInk).Turned({90, 0, 0});
        b.Ellipsoid({0.16f, 0.04f, 0.1f}, palette::kSnow).At({0.09f, 0.1f, 0}).Turned({0, 0, 30}).Mirrored();
        return b.Build();
    }();
    Object& swarm = character.AddChild("Bees", {0, 1.55f, 0});
    // Six bees 60 degrees apart, alternately 0.6 and 0.8 m out. Sharing the yaw of its place turns
    // each one to face along its flight.
    for (int i = 0; i < 6; ++i) AddMesh(swarm, bee, Yaw(i * 60.0f) * Vec3{-0.6f - i % 2 * 0.2f, 0, 0}, Yaw(i * 60.0f));
    swarm.Add<Swarm>();
    // Hidden until something activates it.
    swarm.SetActive(false);
    return swarm;
}

Particles& AddShield(Object& character) {
    const Emitter bubble{.colors = {palette::kCyan, palette::kSnow},
                         .rate = 70,
                         .duration = 3,
                         .life = {0.3f, 0.5f},
                         .radius = 1.1f,
                         .glow = 1,
                         .attached = true};
    return AddParticles(character, {bubble}, {0, 0.9f, 0});
}

}  // namespace

Armed ArmCharacter(const Character& character) {
    Object& root = character.object;
    auto& info = root.Add<CharacterInfoHolder>();
    info.m_animator = character.parts.animator;
    info.m_movement = character.movement;
    info.m_characterActor = character.actor;
    info.m_stateController = character.controller;
    info.m_graphicObject = character.parts.body;
    info.m_trimmings = {character.parts.wings.m_wingRenderer, character.parts.shadow};
    info.m_weaponPos = character.parts.rightHand;
    info.m_skin = character.parts.body.Self();
    info.m_stoneSkin = AddStoneBody(character.parts);
    // The root's tag must be set before this call, because it also decides which debuff is added
    // below.
    info.m_isPlayer = root.HasTag(tags::kPlayer);

    auto& weapons = root.Add<WeaponController>();
    auto& hittable = root.Add<SlapHittable>();
    hittable.shieldParticle = AddShield(root);
    CharacterDebuff& debuff = info.m_isPlayer ? root.Add<PlayerDebuff>() : root.Add<CharacterDebuff>();
    debuff.m_beeEffect = AddBees(root);
    return {info, weapons, hittable, debuff};
}

}  // namespace kv
