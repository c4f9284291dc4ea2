#pragma once

#include <cstdint>

namespace kv {

/// What sort of thing a collider is. Queries choose by it, and it decides which colliders meet at all.
enum class PhysicsLayer : uint8_t {
    World,      ///< floors, walls, props and the level's zones
    Character,  ///< a character's body; characters walk through one another
    Sensor,     ///< a trigger that a character carries (a reach, a hitbox); meets the world and characters
    HitVolume,  ///< what a shot hurts; meets the world and shots
    Shot,       ///< meets the world, characters and hit volumes
    Debris,     ///< ragdoll limbs and the like; meets the solid world only and sets off no trigger
    Barrier,    ///< an invisible wall; meets characters only, so cameras and shots pass
    Pellet,     ///< a shot that passes through bodies; meets the world and hit volumes
};

/// A set of layers.
class LayerSet {
public:
    constexpr LayerSet() = default;
    constexpr LayerSet(PhysicsLayer layer) : m_bits(1u << static_cast<unsigned>(layer)) {}

    static constexpr LayerSet All() { return LayerSet(0xffu); }

    constexpr bool Has(PhysicsLayer layer) const { return (m_bits & LayerSet(layer).m_bits) != 0; }
    constexpr LayerSet With(LayerSet other) const { return LayerSet(m_bits | other.m_bits); }
    constexpr LayerSet Without(LayerSet other) const { return LayerSet(m_bits & ~other.m_bits); }
    constexpr uint32_t Bits() const { return m_bits; }

private:
    explicit constexpr LayerSet(uint32_t bits) : m_bits(bits) {}
    uint32_t m_bits = 0;
};

constexpr LayerSet operator|(LayerSet a, LayerSet b) { return a.With(b); }
constexpr LayerSet operator|(PhysicsLayer a, PhysicsLayer b) { return LayerSet(a).With(b); }

/// What characters cannot walk through.
inline constexpr LayerSet kBlockingLayers = PhysicsLayer::World | PhysicsLayer::Barrier;

/// The layers that colliders of `layer` meet. The relation holds both ways.
constexpr LayerSet LayersMetBy(PhysicsLayer layer) {
    using enum PhysicsLayer;
    switch (layer) {
        case World: return LayerSet::All().Without(Barrier);
        case Character: return World | Character | Sensor | Shot | Barrier;
        case Sensor: return World | Character;
        case HitVolume: return World | Shot | Pellet;
        case Shot: return World | Character | HitVolume;
        case Debris: return World;
        case Barrier: return Character;
        case Pellet: return World | HitVolume;
    }
    return {};
}

}  // namespace kv
