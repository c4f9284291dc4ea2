/*
 * Checks the order in which objects, components, scenes, events, routines and time act on each
 * other. Most tests have components or callbacks write short notes into a diary, run a known
 * number of frames, and compare the notes with an exact list; reading the diary empties it, so
 * each list covers only what happened since the last. The others count calls, steps or
 * resumptions. A default frame lasts a sixtieth of a second.
 */
#include <thread>

#include "engine/core/main_loop.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "support/engine_test.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

// Notes the hooks as they come. The word "beside" means that the neighbour could be reached at
// that moment, so it shows whether creation waited for the tree to be wired up and whether removal
// still finds the neighbour alive.
class Diarist : public Component {
public:
    explicit Diarist(Diary& diary) : m_diary(diary) {}
    Ref<Diarist> m_neighbour;

private:
    void Note(const char* what) { m_diary.push_back(Self().name + " " + what); }
    void OnCreate() override { Note(m_neighbour ? "create beside" : "create"); }
    void OnEnabled() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDeactivated() override { Note("deactivate"); }
    void OnRemoved() override { Note(m_neighbour ? "remove beside" : "remove"); }

    Diary& m_diary;
};

struct Ticker : Component {
    void OnFrame() override { onFrame(); }
    void OnPhysicsStep() override { ++steps; }
    std::function<void()> onFrame = [] {};
    int steps = 0;
};

struct Counter : Component {
    Routine Count() {
        for (;;) {
            ++count;
            co_await Seconds(1);
        }
    }
    Routine StopSelf() {
        co_await NextFrame();
        // Stopping does not cut off the running code: the next line still counts, and the routine
        // ends at the wait after it. The count is therefore 1 and not 2.
        StopRoutines();
        ++count;
        co_await NextFrame();
        ++count;
    }
    Routine Touch(Ref<Object> other) {
        co_await Until([this] { return count > 0; });
        other->SetActive(false);
    }
    Routine TouchThenCount(Ref<Object> other) {
        co_await Touch(other);
        count = 100;
    }
    int count = 0;
};

static_assert(OverriddenHooks<Counter>() == 0);
// The mask leaves out the hooks for creation, enabling, deactivation and removal, though this
// class overrides them all.
static_assert(OverriddenHooks<Diarist>() == Bit(Hook::Start));
static_assert(OverriddenHooks<Ticker>() == (Bit(Hook::Frame) | Bit(Hook::PhysicsStep)));

struct Core : EngineTest {
    // The engine has to go first. Tearing it down makes components write their last notes, and
    // this class's diary is destroyed before the members of its base.
    ~Core() override { m_engine.reset(); }
    Diary Read() { return std::exchange(m_diary, {}); }
    Diary m_diary;
};

TEST_F(Core, HooksWaitForTheWholeTreeAndFollowActivation) {
    Object& root = Spawn([&](Object& a) {
        a.name = "a";
        auto& first = a.Add<Diarist>(m_diary);
        Object& b = a.Spawn([&](Object& child) {
            child.name = "b";
            child.Add<Diarist>(m_diary).m_neighbour = first;
        });
        first.m_neighbour = b.Get<Diarist>();
        b.SetActive(false);
    });
    // The neighbour is set only after the component was added, so "beside" proves that creation
    // waits for the whole callback. The inactive b has no hook called yet, and a starts only with
    // a frame.
    EXPECT_THAT(Read(), ElementsAre("a create beside", "a enable"));
    root.FindChild("b")->SetActive(true);
    Frames();
    EXPECT_THAT(Read(), ElementsAre("b create beside", "b enable", "a start", "b start"));
    root.SetActive(false);
    root.SetActive(true);
    // Going off and on again repeats enabling but not the start, which comes once.
    Frames();
    EXPECT_THAT(Read(), ElementsAre("a deactivate", "b deactivate", "a enable", "b enable"));
    m_engine.reset();
    EXPECT_THAT(Read(), ElementsAre("a deactivate", "b deactivate", "a remove beside", "b remove beside"));
}

TEST_F(Core, AHeldLoadKeepsTheOldSceneAndThenSparesOnlyKeptObjects) {
    Scenes::Register("Next", [&](Object& scene) { scene.AddChild("new").Add<Diarist>(m_diary); });
    NewObject("old").Add<Diarist>(m_diary);
    const Ref kept = NewObject("kept");
    kept->KeepAcrossScenes();
    const SceneLoad load = Scenes::LoadAsync("Next");
    load.AllowActivation(false);
    Frames(10);
    // Loading goes no further than this until activation is allowed, and the old scene stays in
    // place however many frames pass.
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    EXPECT_THAT(Read(), ElementsAre("old create", "old enable", "old start"));
    load.AllowActivation(true);
    Frames();
    EXPECT_THAT(Read(), ElementsAre("old deactivate", "old remove", "new create", "new enable", "new start"));
    EXPECT_TRUE(load.IsDone() && kept);
}

TEST_F(Core, ObjectsMayBeDestroyedAndMadeDuringDispatch) {
    auto& first = NewObject("first").Add<Ticker>();
    const Ref second = NewObject("second").Add<Ticker>();
    int calls = 0;
    second->onFrame = [&] { ++calls; };
    first.onFrame = [&] {
        second->Self().SetActive(false);
        second->Self().Destroy();
        first.Remove();
        // The frame's dispatch is still under way here. The newcomers must wait for the next
        // frame, so the calls go from 0 to 50, and the second ticker, switched off before its
        // turn, adds none.
        for (int i = 0; i < 50; ++i) Spawn([&](Object& more) { more.Add<Ticker>().onFrame = [&] { ++calls; }; });
    };
    Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(calls, 0);
    Frames();
    EXPECT_EQ(calls, 50);
}

TEST_F(Core, ListenersDieWithTheirOwnerAndMayChangeDuringDispatch) {
    Event<int> event;
    Object &a = NewObject("a"), &b = NewObject("b"), &gone = NewObject("gone");
    event.Listen(gone, [&] { m_diary.push_back("gone"); });
    event.Listen(a, [&](int) {
        m_diary.push_back("a");
        // Both removals take effect at once, so b is skipped in this very dispatch, while the
        // listener added next is first called by the following event. That one is also the only
        // listener left to count.
        event.Remove(a);
        event.Remove(b);
        event.Listen(b, [&] { m_diary.push_back("late"); });
    });
    event.Listen(b, [&] { m_diary.push_back("b"); });
    gone.Destroy();
    Frames();
    event(1);
    EXPECT_THAT(Read(), ElementsAre("a"));
    event(2);
    EXPECT_THAT(Read(), ElementsAre("late"));
    EXPECT_EQ(EventBase::CountListeners(), 1);
}

TEST_F(Core, RoutinesOutliveDisablingButNotDeactivationWhileDelayedCallsOutliveBoth) {
    auto& counter = NewObject("counter").Add<Counter>();
    const Task task = counter.Start(counter.Count());
    // A routine runs up to its first wait as soon as it starts, before any frame. The one-second
    // wait then ends on the 60th frame, not the 59th.
    EXPECT_EQ(counter.count, 1);
    counter.SetEnabled(false);
    Frames(59);
    EXPECT_EQ(counter.count, 1);
    Frames();
    EXPECT_EQ(counter.count, 2);
    counter.After(1, [&] { counter.count += 10; });
    counter.Self().SetActive(false);
    Pass(3);
    EXPECT_FALSE(task.IsRunning());
    // 2 from the routine and 10 from the delayed call. A routine still counting through these
    // three seconds would have brought more.
    EXPECT_EQ(counter.count, 12);
}

TEST_F(Core, ARoutineThatStopsItselfRunsToItsNextWait) {
    auto& counter = NewObject("counter").Add<Counter>();
    counter.Start(counter.StopSelf());
    Frames(5);
    EXPECT_EQ(counter.count, 1);
}

TEST_F(Core, AnAbsentReferenceEndsOnlyItsOwnRoutineAndItsCallers) {
    auto& counter = NewObject("counter").Add<Counter>();
    Object& other = NewObject("other");
    counter.Start(counter.TouchThenCount(other));
    other.Destroy();
    Frames();
    // The first routine waits for a count above 0, so this one sets it off, and it then meets the
    // destroyed object. It ends there together with its caller, which would have set the count to
    // 100, while this one goes on to 2.
    counter.Start(counter.Count());
    Pass(1);
    EXPECT_EQ(counter.count, 2);
    ++m_expectedAbsent;
}

TEST_F(Core, FrozenTimeStopsStepsAndScaledWaitsOnly) {
    auto& ticker = NewObject("ticker").Add<Ticker>();
    ticker.After(0.5f, [&] { m_diary.push_back("scaled"); });
    ticker.AfterReal(0.5f, [&] { m_diary.push_back("real"); });
    Time::SetScale(0);
    Pass(1);
    EXPECT_THAT(Read(), ElementsAre("real"));
    EXPECT_EQ(ticker.steps, 0);
    Time::SetScale(1);
    // These frames add up to one second, which holds about 60 steps whatever the frame rate; one
    // more or less is left to rounding.
    Frames(144, 1.0f / 144);
    EXPECT_THAT(Read(), ElementsAre("scaled"));
    EXPECT_NEAR(ticker.steps, 60, 1);
}

TEST_F(Core, WorkFromAnotherThreadWaitsForAFrameThatIsNotSuspended) {
    std::thread([&] { MainLoop::Post([&] { m_diary.push_back("posted"); }); }).join();
    m_engine->Suspend();
    Frames();
    EXPECT_THAT(Read(), IsEmpty());
    m_engine->Resume();
    Frames();
    EXPECT_THAT(Read(), ElementsAre("posted"));
}

TEST_F(Core, ARelaunchStartsFromTheSameState) {
    // Statics outlive the relaunch, so only their own reset can bring back the 7 and clear the
    // reference.
    static PerRun<int> launches{7};
    static Ref<Object> instance;
    const float first = Random().Float();
    launches = 8;
    instance = NewObject("instance");
    Relaunch();
    EXPECT_EQ(*launches, 7);
    EXPECT_FALSE(instance);
    EXPECT_EQ(Random().Float(), first);
}

TEST_F(Core, PosesAreLeftHandedAndSurviveReparentingAndCloning) {
    EXPECT_THAT(Yaw(90) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(ToEuler(Euler(20, 250, 310)), IsNear(Vec3{20, 250, 310}, 1e-2f));
    Object& parent = NewObject("parent", {10, 0, 0}, Yaw(90));
    parent.SetLocalScale(2);
    Object& child = parent.Spawn([](Object& object) { object.Add<Counter>(); }, {0, 0, 1});
    // The parent is turned to face right and doubled in size, so 1 ahead of it becomes 2 to the
    // right: 10 + 2 = 12. After the move to 20 the child is at 22, and the clone must stay there
    // when it loses its parent.
    EXPECT_THAT(child.Position(), IsNear(Vec3{12, 0, 0}, 1e-4f));
    parent.SetPosition({20, 0, 0});
    Object& clone = child.Clone();
    clone.SetParent(nullptr);
    EXPECT_THAT(clone.Position(), IsNear(Vec3{22, 0, 0}, 1e-4f));
    EXPECT_TRUE(clone.Find<Counter>() && !clone.Parent());
}

}  // namespace
}  // namespace kv
