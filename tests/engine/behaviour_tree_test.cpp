/*
 * Runs small trees of lettered steps and reads from one string the order in which their branches
 * were entered. A step writes its letter on entry only, so a repeated letter means a branch
 * entered anew and a missing one a branch never reached. Flags changed between frames show which
 * running branch gives way.
 */
#include "engine/behaviour_tree/behaviour_tree.h"

#include "support/engine_test.h"

namespace kv {
namespace {

using namespace bt;

/// Writes its letter when entered, and ends after that many ticks.
struct Step {
    std::string& log;
    char letter;
    int ticks = 1;
    Status ending = Status::Success;

    void Enter(const Tick&) {
        log += letter;
        left = ticks;
    }
    Status Execute(const Tick&) { return --left > 0 ? Status::Running : ending; }

    int left = 0;
};

struct Counter {
    int& runs;
    float interval;

    void Run(const Tick&) { ++runs; }
};

class BehaviourTreeTest : public EngineTest {
protected:
    void Plant(Branch root) {
        Spawn([&](Object& object) { object.Add<BehaviourTree>().m_root = root; });
    }
    Step Do(char letter, int ticks = 1) { return {m_log, letter, ticks}; }
    Step Fail(char letter) { return {m_log, letter, 1, Status::Failure}; }

    static constexpr int kEndless = 1'000'000;
    std::string m_log;
    Variable<bool> m_flag;
};

TEST_F(BehaviourTreeTest, SequencesStopAtAFailureAndSelectorsAtASuccess) {
    // Frame 1 leaves a running. In frame 2 it succeeds, b fails its sequence, Try lets the next
    // sequence go on past c, and d starts. Frame 3 ends d and the whole tree, so the fourth begins
    // again at a.
    Plant(FirstOf({InOrder({Do('a', 2), Fail('b'), Do('x')}), InOrder({Try(Fail('c')), Do('d', 2)}), Do('y')}));
    Frames(3);
    EXPECT_EQ(m_log, "abcd");
    Frames();
    EXPECT_EQ(m_log, "abcda");
}

TEST_F(BehaviourTreeTest, AConditionInterruptsOnlyWhatItsModeAllows) {
    struct Case {
        Abort abort;
        bool atFirst;
        const char* log;
    };
    // The flag holds atFirst, its opposite and atFirst again for two frames each; the last flip
    // goes unseen. With Self and true, losing the flag ends a, but its return cannot interrupt b,
    // hence "ab".
    for (const Case& each :
         {Case{Abort::None, true, "a"}, Case{Abort::None, false, "b"}, Case{Abort::Self, true, "ab"},
          Case{Abort::Self, false, "b"}, Case{Abort::LowerPriority, true, "a"}, Case{Abort::LowerPriority, false, "ba"},
          Case{Abort::Both, true, "aba"}, Case{Abort::Both, false, "bab"}}) {
        Relaunch();
        m_log.clear();
        m_flag.Set(each.atFirst);
        Plant(FirstOf({If(Flag{m_flag, true, each.abort}, Do('a', kEndless)), Do('b', kEndless)}));
        for (int flip = 0; flip < 3; ++flip) {
            Frames(2);
            m_flag.Set(!m_flag.Value());
        }
        EXPECT_EQ(m_log, each.log) << int(each.abort) << " " << each.atFirst;
    }
}

TEST_F(BehaviourTreeTest, NewsThatIsOverOrMeetsAFalseInnerConditionInterruptsNothing) {
    Variable<bool> inner{true};
    Plant(FirstOf({If(Flag{m_flag, true, Abort::Both}, If(Flag{inner}, Do('a'))), Do('b', kEndless)}));
    Frames();
    m_flag.Set(true);
    m_flag.Set(false);
    Frames();
    inner.Set(false);
    m_flag.Set(true);
    Frames();
    EXPECT_EQ(m_log, "b");
}

TEST_F(BehaviourTreeTest, AServiceRunsAtItsIntervalOnlyWhileItsBranchDoes) {
    int runs = 0;
    // The service runs at 0, 1 and 2 seconds; at 2.5 the limit ends its branch and the endless b
    // takes over.
    Plant(FirstOf({Within(2.5f, With(Counter{runs, 1}, Forever(Do('a', 10)))), Do('b', kEndless)}));
    Pass(10);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(m_log.back(), 'b');
}

TEST_F(BehaviourTreeTest, GatesKeepToTheirOddsAndTimes) {
    Plant(AnyOf({Do('a'), Do('b'), Sometimes(0.0f, Do('x'))}));
    Plant(AtMostEvery(4, 3, Do('c')));
    Pass(10);
    // Ten seconds are 600 frames with one letter each from the first tree. If the shut gate used
    // up a turn, a would come near 200.
    EXPECT_NEAR(std::ranges::count(m_log, 'a'), 300, 50);
    EXPECT_EQ(std::ranges::count(m_log, 'x'), 0);
    EXPECT_EQ(std::ranges::count(m_log, 'c'), 2);
}

}  // namespace
}  // namespace kv
