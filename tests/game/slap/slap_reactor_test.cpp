/*
 * Slaps a character on simulated time and follows it through the launch, the spell on the ground
 * and the return to normal movement. The fixture adds the reactor to an actor that has already
 * entered, while the last test drives the ragdoll directly. Colliders and engine objects are
 * counted before and after, so a ragdoll that leaves bodies behind fails.
 */
#include "game/slap/slap_reactor.h"

#include "engine/character/ragdoll.h"
#include "engine/physics/queries.h"
#include "support/character_test.h"

namespace kv {
namespace {

class Flopping : public CharacterTest {
protected:
    void EnterSlappable() {
        Enter();
        m_actor->Self().Add<SlapReactor>();
        Frames();
    }
    bool Slap(Vec3 direction, SlapForceInfo force) {
        return m_actor->Get<SlapReactor>().SetSlapReact(direction, force, false);
    }
    bool IsUp() const { return m_actor->Controller()->IsIn<NormalMovement>(); }
    Vec3 Head() const { return m_actor->Self().FindChild("Head")->Position(); }
};

TEST_F(Flopping, FliesLiesDownAndGetsUpOutsideAnyWall) {
    for (const float force : {0.0f, 10.0f, 25.0f, 80.0f}) {
        SCOPED_TRACE(force);
        Relaunch();
        Floor();
        Block({0, 10, 6}, {100, 20, 0.1f});
        EnterSlappable();
        const int colliders = physics::CountColliders();
        ASSERT_TRUE(Slap({0.2f, 0, 1}, {force, 8, 3}));
        // The stick stays pushed for the whole stun, so the zero velocity checked below also shows
        // that input is ignored while lying down.
        m_controls->stick = {0, -1};
        float farthestHead = 0;
        const auto measure = [&] {
            farthestHead = std::max(farthestHead, Distance(Head(), Where()));
            // Returning false keeps PassUntil going for its full 2.8 seconds, which makes the
            // lambda a probe rather than a condition.
            return false;
        };
        PassUntil(2.8f, measure);
        EXPECT_LT(farthestHead, 2.5f);
        EXPECT_EQ(m_actor->Velocity(), Vec3(0));
        EXPECT_NEAR(Head().y, 0.35f, 0.3f);
        EXPECT_FALSE(IsUp());

        m_controls->stick = {};
        Pass(0.6f);
        EXPECT_TRUE(IsUp());
        EXPECT_LT(Where().z, 5.56f);
        EXPECT_THAT(Head() - Where(), IsNear(Vec3(0, 1.12f, 0), 0.1f));
        EXPECT_EQ(physics::CountColliders(), colliders);
        EXPECT_EQ(m_movement->m_ungroundedDeaccelerationMultiplier, 1);
    }
}

TEST_F(Flopping, ASecondSlapRestartsTheStunAndAShieldRefusesIt) {
    Floor();
    EnterSlappable();
    Slap({}, {9, 5, 2});
    EXPECT_EQ(m_actor->Velocity(), Vec3(0, 5, 0));
    Pass(0.2f);
    // The first stun alone would last 1.8 seconds more. Getting up between 0.95 and 1.05 seconds
    // from here shows that the new one-second stun replaces it.
    Slap({}, {0, 0, 1});
    EXPECT_FALSE(PassUntil(0.95f, [&] { return IsUp(); }));
    EXPECT_TRUE(PassUntil(0.1f, [&] { return IsUp(); }));
    m_actor->Get<SlapReactor>().m_isReactable = false;
    EXPECT_FALSE(Slap(kForward, {9, 9, 9}));
    EXPECT_TRUE(IsUp());
}

TEST_F(Flopping, ABodyThatFellApartIsWholeAgainAndLeavesNothingBehind) {
    Floor();
    // Counted before the actor enters, so its own objects must be gone at the end too.
    const int objects = m_engine->CountObjects();
    Enter();
    Ragdoll& ragdoll = m_actor->Get<Ragdoll>();
    ragdoll.FallApart();
    for (const Ref<RigidBody>& part : ragdoll.Parts())
        part->AddExplosionForce(9, Where() - kForward, 40, Push::Impulse);
    Pass(1.5f);
    EXPECT_GT(Distance(Head(), m_actor->Self().FindChild("Hips")->Position()), 1.5f);
    ragdoll.Rise();
    Frames();
    EXPECT_THAT(Head() - Where(), IsNear(Vec3(0, 1.12f, 0), 0.1f));

    ragdoll.Flop();
    Pass(0.2f);
    m_actor->Self().Destroy();
    Frames();
    EXPECT_EQ(m_engine->CountObjects(), objects);
}

}  // namespace
}  // namespace kv
