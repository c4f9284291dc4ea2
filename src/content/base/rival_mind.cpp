/*
 * Builds the behaviour tree by which a rival raids, shops, fights, guards its base and idles. Life
 * lists the choices by urgency, and the private methods each write one branch or a step that
 * several branches use. Everything they exchange goes through blackboard variables: services and
 * sense components write them, conditions and movement nodes read them. Mind itself is just the
 * writer and is gone once AddRivalMind returns, while the variables live on in the tree's
 * blackboard.
 */
#include "content/base/rival_mind.h"

#include "content/tables/weapon_table.h"
#include "engine/behaviour_tree/behaviour_tree.h"
#include "engine/core/random.h"
#include "game/modes/base/character_status.h"
#include "game/modes/base/rivals/ai_puppet_behavior.h"
#include "game/modes/base/rivals/fight_nodes.h"
#include "game/modes/base/rivals/movement_nodes.h"
#include "game/modes/base/rivals/target_nodes.h"
#include "game/modes/base/rivals/trade_nodes.h"
#include "game/weapons/weapon_controller.h"

namespace kv {
namespace {

using namespace bt;
using Comparator = CCPDistanceCondition::Comparator;

constexpr float kThinkInterval = 0.05f;  // seconds
constexpr float kPlanInterval = 0.14f;   // seconds: about a metre of running
constexpr float kArmsLength = 1.6f;      // metres; too short to take anything through a fence
constexpr float kPeaceTime = 90;         // seconds at the start without raids or brawls

/// Writes one rival's tree. Times are seconds and distances metres.
class Mind {
public:
    Mind(Object& rival, Blackboard& board) : m_rival(rival), m_board(board) {}

    /// What it does, the most pressing first.
    Branch Life() {
        // Abort::LowerPriority lets a choice break into those below it when its condition comes
        // true; Abort::Both also ends the choice once the condition fails. m_stuck and m_attacker
        // use the first kind, because their branches clear the very value that let them in.
        const Branch choices = FirstOf({
            If(Flag{.flag = m_stuck, .abort = Abort::LowerPriority}, WriggleFree()),
            If(Flag{.flag = m_stealing, .abort = Abort::Both}, CarryLootHome()),
            If(Flag{.flag = m_robbed, .abort = Abort::Both}, ChaseThief()),
            If(EnemyFoundCondition{.abort = Abort::LowerPriority, .transformReference = m_attacker}, HitBack()),
            AtMostEvery(12, 0, If(HasRoomCondition{m_self}, Raid())),
            If(Flag{.flag = m_locked, .is = false}, Sometimes(0.5f, LockUp())),
            Sometimes(0.3f, RelockInTime()),
            AnyOf({
                If(HasRoomCondition{m_self}, AtMostEvery(20, 0, Shop())),
                AtMostEvery(20, 0, SellWorst()),
                Sometimes(0.1f, AtMostEvery(120, kPeaceTime, PickFight())),
                Sometimes(0.4f, AdmireCollection()),
                Loiter(),
            }),
        });
        const CCPValidDistanceService noticeWalls{.m_targetTransform = m_target,
                                                  .m_characterActor = m_rival.Get<CharacterActor>(),
                                                  .m_slapHittable = m_rival.Get<SlapHittable>(),
                                                  .m_isStuck = m_stuck};
        // The services wrap the endless loop, so they keep running whichever choice is active.
        return With(CheckBaseOpenService{.m_self = m_self, .m_isBaseLocked = m_locked, .interval = 2},
                    With(TeleportToBaseService{.m_self = m_self, .interval = 4}, With(noticeWalls, Forever(choices))));
    }

    /// Has what happens to the rival written into its memory.
    void AddSenses() {
        auto& stolen = m_rival.Add<NotifyStolen>();
        stolen.m_characterStatus = m_self;
        stolen.m_isBeingStolen = m_robbed;
        auto& stealing = m_rival.Add<NotifyStealing>();
        stealing.m_self = m_self;
        stealing.m_stolenState = m_stealing;
        auto& hits = m_rival.Add<NotifyHittable>();
        hits.m_csRef = m_attacker;
        m_rival.Get<SlapHittable>().AddChildHittable(hits);
    }

private:
    // Lowers the flag first, so that a wall met during the hops can raise it again for the next
    // pass.
    Branch WriggleFree() {
        const CCPMoveInDirection anyWay{
            .m_interval = 0.9f, .m_randomOffset = 0.3f, .m_isRandom = true, .m_puppet = m_puppet};
        return InOrder({SetFlag{m_stuck, false}, With(CCPJumpService{m_puppet}, anyWay)});
    }

    Branch CarryLootHome() { return InOrder({CCPSetBaseAsTargetTransform{m_self, m_target}, WalkThere(1)}); }

    /// It takes a moment to notice, and does not always care.
    Branch ChaseThief() {
        auto& loot = m_board.Add<Ref<BaseBrainrot>>();
        // Read below as the chance of giving chase, so EvaluateStolenValue has to fill it first.
        auto& worthIt = m_board.Add<float>();
        // The loot is held above the thief's head.
        const Branch runDown = InOrder({Pause(1, 0.4f), DrawWeapon(), CCPSetBrainrotAsTargetTransform{loot, m_target},
                                        Forever(InOrder({RunAt(2.6f), CCPHit{m_weapons}}))});
        const BrainrotTypeCondition stillCarried{.m_baseBrainrot = loot, .m_compareState = Brainrot_State::Steal};
        return InOrder(
            {EvaluateStolenValue{m_self, loot, worthIt}, Sometimes(worthIt, If(stillCarried, Within(25, runDown)))});
    }

    // Try lets the sequence go on even if the chance declines or the fight fails, so the attacker
    // is forgotten either way. Otherwise the condition in Life would stay true and hold back
    // everything below it.
    Branch HitBack() {
        return InOrder({Try(Sometimes(0.55f, Fight(m_attacker))), SetCharacterStatus{.destination = m_attacker}});
    }

    Branch PickFight() {
        auto& victim = m_board.Add<Ref<CharacterStatus>>();
        return InOrder({FindEnemyTask{.m_range = 8, .variableToSet = victim, .m_self = m_self},
                        If(EnemyFoundCondition{.transformReference = victim}, Fight(victim))});
    }

    /// One blow, unless the enemy gets away.
    Branch Fight(CharacterStatusVariable& enemy) {
        auto& gap = m_board.Add<float>();
        auto& struck = m_board.Add<bool>();
        const auto within = [&](float metres, Abort abort) {
            return CCPDistanceCondition{abort, Comparator::LessThan, metres, gap};
        };
        const Branch strike =
            InOrder({CCPHit{m_weapons, true}, SCS_Attacking{m_self, struck}, If(Flag{struck}, Pause(0.6f))});
        // The second part just holds the branch open while the follow service moves the rival. As
        // soon as the gap falls below 2 metres, the first part breaks into the wait and strikes.
        const Branch closeIn = FirstOf({If(within(2, Abort::LowerPriority), strike), Forever(Wait(1))});
        const MoveTowardsService follow{.m_target = m_target, .m_puppet = m_puppet, .interval = kPlanInterval};
        // The distance service encloses the conditions because they read the gap it writes. The
        // chase ends when the gap is 18 metres or more, or after 7 seconds.
        return InOrder({DrawWeapon(), CCPSetPlayerAsTargetTransform{enemy, m_target},
                        With(CCPCalculateDistance{.transform1 = m_self, .transform2 = enemy, .variable = gap},
                             If(within(18, Abort::Self), Within(7, With(follow, closeIn))))});
    }

    // Two limits apply: Life looks for an open base at most every 12 seconds, and a raid sets out
    // at most every 75, the first after 90 to 150. The random part is drawn once, as the tree is
    // built. Taking the goods raises m_stealing, and Life then turns to CarryLootHome.
    Branch Raid() {
        const Branch sneakIn =
            InOrder({WalkToGoods(Brainrot_State::InBase), Pause(0.8f), Take(Brainrot_State::InBase)});
        return InOrder({FindOpenedBaseTask{.m_target = m_goods, .m_self = m_self, .m_distance = 60.0f},
                        AtMostEvery(75, kPeaceTime + Random().Float(0, 60), Within(18, sneakIn))});
    }

    Branch LockUp() {
        return InOrder({CCPSetLockAsTargetTransform{m_self, m_target}, WalkThere(1), CCPTurnOnLock{m_self, m_locked}});
    }

    /// Waits on the pad for the last seconds of its lock.
    Branch RelockInTime() {
        // The reading is taken twice: first to see whether fewer than 6 seconds are left, then
        // again on arrival, because the walk has used some of them. With 5 left and a walk of 2,
        // DynamicWait lasts 3.
        auto& left = m_board.Add<float>();
        const SetRemainingBaseTime nearlyOpen{.m_self = m_self, .m_remainingTime = left, .m_hasToBeLessThan = 6};
        return If(Flag{m_locked}, InOrder({nearlyOpen, CCPSetLockAsTargetTransform{m_self, m_target}, WalkThere(1),
                                           nearlyOpen, DynamicWait{left}, CCPTurnOnLock{m_self, m_locked}}));
    }

    Branch Shop() {
        constexpr Brainrot_State kOnSale = Brainrot_State::MovingInConveyor;
        // The brainrot is picked on arrival, as the conveyor has moved on during the walk.
        return InOrder({FindSpotsTask{m_target}, WalkThere(2), Pause(1.5f, 1), FindBrainrotTask{m_goods, 8},
                        Within(6, WalkToGoods(kOnSale)), Take(kOnSale), Pause(1)});
    }

    Branch SellWorst() {
        // Anything that is still seated on arrival is still its own: a theft on the way ends the walk.
        return InOrder({FindBrainrotToSell{m_self, m_goods}, WalkToGoods(Brainrot_State::InBase),
                        Take(Brainrot_State::InBase), Pause(1)});
    }

    Branch AdmireCollection() {
        std::vector<Branch> plates;
        for (int slot = 0; slot < 4; ++slot) plates.emplace_back(FindPlateInBase{m_self, m_target, slot});
        return InOrder({AnyOf(plates), WalkThere(1), Pause(2, 1)});
    }

    Branch Loiter() {
        const CCPMoveInDirection stroll{.m_interval = 0.8f, .m_isRandom = true, .m_puppet = m_puppet};
        return InOrder({FindSpotsTask{m_target}, WalkThere(3), Pause(2, 1), stroll, Pause(1.5f, 0.5f)});
    }

    Branch DrawWeapon() {
        const auto draw = [this](const char* name) {
            return If(HasWeaponCondition{.m_characterStatus = m_self, .m_weaponName = name},
                      CCPSwapWeapon{m_self, name});
        };
        // A weapon that the rival lacks fails and passes the turn to the next. With bees as its
        // sidearm, a rival draws them in 40 percent of cases and otherwise the swatter, which
        // AddRivalMind gives to each rival as the last resort.
        return FirstOf({Sometimes(0.4f, draw(weapons::kBees)), Sometimes(0.4f, draw(weapons::kStunGun)),
                        draw(weapons::kPan), draw(weapons::kSwatter)});
    }

    /// Gives up as soon as the brainrot is no longer in that state.
    Branch WalkToGoods(Brainrot_State state) {
        // The service keeps this up to date, and Abort::Self ends the walk when it turns false,
        // for instance because another has taken the goods.
        auto& stillThere = m_board.Add<bool>();
        const Branch walk = InOrder({CCPSetBrainrotAsTargetTransform{m_goods, m_target}, WalkThere(kArmsLength)});
        return With(BrainrotTypeSetService{m_goods, stillThere, state},
                    If(Flag{.flag = stillThere, .abort = Abort::Self}, walk));
    }

    // Raid, Shop and SellWorst all finish here. The state is checked again at the moment of
    // taking, since it can change during a pause, and the brainrot's existence is checked before
    // its state.
    Branch Take(Brainrot_State state) {
        return If(BrainrotRemainsCondition{.m_baseBrainrot = m_goods},
                  If(BrainrotTypeCondition{.m_baseBrainrot = m_goods, .m_compareState = state},
                     CCPBuyBrainrot{m_goods, m_self}));
    }

    // The limit of 20 seconds keeps an unreachable target from holding the rival for good. RunAt
    // has no limit of its own, so its caller must set one.
    Branch WalkThere(float reach) { return Within(20, CCPMoveTowards{m_target, reach, m_puppet, true, kPlanInterval}); }
    Branch RunAt(float reach) { return CCPMoveTowards{m_target, reach, m_puppet, false, kPlanInterval}; }
    static Branch Wait(float seconds, float deviation = 0) { return DynamicWait{seconds, deviation}; }
    Branch Pause(float seconds, float deviation = 0) {
        // Stops the puppet first, as a bare Wait leaves it moving, which Fight relies on while
        // closing in.
        return InOrder({CCPStopMove{m_puppet}, Wait(seconds, deviation)});
    }

    // Fields are initialised in the order they are declared, and those below read m_rival and
    // m_board, so these two come first.
    Object& m_rival;
    Blackboard& m_board;
    Ref<AIPuppetBehavior> m_puppet = m_rival.Get<AIPuppetBehavior>();
    Ref<WeaponController> m_weapons = m_rival.Get<WeaponController>();

    CharacterStatusVariable& m_self = m_board.Add(Ref(m_rival.Get<CharacterStatus>()));
    CharacterStatusVariable& m_attacker = m_board.Add<Ref<CharacterStatus>>();
    BaseBrainrotVariable& m_goods = m_board.Add<Ref<BaseBrainrot>>();
    // Shared by all the walks: a branch must set it before WalkThere, or the rival heads for an
    // earlier branch's target.
    Variable<Ref<Object>>& m_target = m_board.Add<Ref<Object>>();
    Variable<bool>& m_stuck = m_board.Add(false);
    Variable<bool>& m_stealing = m_board.Add(false);
    Variable<bool>& m_robbed = m_board.Add(false);
    // Starts as true, so LockUp is not tried until the flag has been cleared.
    Variable<bool>& m_locked = m_board.Add(true);
};

}  // namespace

void AddRivalMind(const Character& rival, const char* sidearm) {
    Object& root = rival.object;
    // The plus turns the constant into a plain pointer, so that both entries have one type. A null
    // sidearm is skipped.
    for (const char* name : {+weapons::kSwatter, sidearm}) {
        if (name)
            root.Get<WeaponController>().DEBUG_START_GAME.emplace_back(root.Spawn(WeaponNamed(name)).Get<BaseWeapon>());
    }
    // Must come before Mind is made, which looks this component up as it is constructed.
    rival.brain.SetAIBehaviour(root.Add<AIPuppetBehavior>());

    auto& tree = root.Add<BehaviourTree>();
    Mind mind(root, tree.blackboard);
    mind.AddSenses();
    tree.m_root = mind.Life();
    tree.m_interval = kThinkInterval;
}

}  // namespace kv
