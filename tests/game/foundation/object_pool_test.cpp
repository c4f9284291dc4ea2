/*
 * Checks a pool that clones objects ahead of time, hands them out and takes them back. The nested
 * manager registers two pools when it is created, and the fixture then sets their builders and
 * counts before the first frame runs. Tests compare free counts and active states after taking,
 * returning or destroying clones.
 */
#include "game/foundation/object_pool.h"

#include "support/engine_test.h"

namespace kv {
namespace {

struct Bullet : Component {};

class ObjectPoolTest : public EngineTest {
protected:
    struct Manager : ObjectPool {
        ComponentPool<Bullet> bullets;
        Pool markers;

        void OnCreate() override {
            Register(bullets);
            Register(markers);
        }
    };

    ObjectPoolTest() {
        m_pool.bullets.poolObject = [](Object& object) { object.Add<Bullet>(); };
        m_pool.bullets.count = 2;
        m_pool.markers.poolObject = [](Object& object) { object.Add<AutoReturnPool>().timerReturn = 2; };
        m_pool.markers.count = 1;
        Frames();
    }

    Manager& m_pool = NewObject("Pool").Add<Manager>();
};

TEST_F(ObjectPoolTest, HandsOutInactiveClonesGrowsWhenDryAndTakesAllBack) {
    EXPECT_EQ(m_pool.Self().Children().size(), 3u);
    // The third request exceeds the two prepared clones, so the pool has to grow.
    for (int i = 0; i < 3; ++i) {
        Object& bullet = m_pool.Get(m_pool.bullets).Self();
        EXPECT_FALSE(bullet.IsActive());
        bullet.SetActive(true);
    }
    m_pool.ReturnAll();
    EXPECT_EQ(m_pool.bullets.FreeCount(), 3);
    EXPECT_TRUE(m_pool.Self().FindAll<Bullet>(Search::Active).empty());
}

TEST_F(ObjectPoolTest, ReturningAFreeCloneOrAStrangerChangesNothing) {
    Bullet& bullet = m_pool.Get(m_pool.bullets);
    m_pool.Return(bullet);
    // A second return must not list the clone twice, which would raise the free count to 3 and let
    // two users share it.
    m_pool.Return(bullet);
    Object& stranger = NewObject("Stranger");
    m_pool.Return(stranger);
    EXPECT_TRUE(stranger.IsActive());
    EXPECT_EQ(m_pool.bullets.FreeCount(), 2);
}

TEST_F(ObjectPoolTest, DestroyedClonesAreNeverHandedOutOrReturned) {
    m_pool.Get(m_pool.bullets);
    // This search also finds inactive objects, so both the free clone and the one handed out are
    // destroyed.
    for (const Ref<Bullet>& bullet : m_pool.Self().FindAll<Bullet>()) bullet->Self().Destroy();
    Frames();
    m_pool.Get(m_pool.bullets);
    m_pool.ReturnAll();
    EXPECT_EQ(m_pool.bullets.FreeCount(), 1);
}

TEST_F(ObjectPoolTest, ATimedCloneGetsItsFullTimeAtEachUse) {
    Object& marker = m_pool.Get(m_pool.markers);
    marker.SetActive(true);
    Pass(1.5f);
    m_pool.Return(marker);
    // The pool holds a single marker, so this is the same clone again. Its 1.5 seconds of earlier
    // use must not count, or it would vanish after another half second.
    m_pool.Get(m_pool.markers).SetActive(true);
    Pass(1.9f);
    EXPECT_TRUE(marker.IsActive());
    Pass(0.2f);
    EXPECT_EQ(m_pool.markers.FreeCount(), 1);
}

}  // namespace
}  // namespace kv
