#pragma once

#include "pilots/pilot.h"

namespace kv {

class HunterSeeker_BaseGameManager;
class HunterSeeker_Bot;

/// Plays either hide-and-seek game on whichever side it is dealt. It reports the end of each game once; asked to act
/// again, it starts the next.
class HideAndSeekPilot : public Pilot {
public:
    explicit HideAndSeekPilot(Hands& hands);
    Outcome Act() override;

private:
    Outcome LeaveEndScreen();
    /// One frame along the navigation mesh.
    void WalkTo(Vec3 goal);

    void Hunt();
    void Hammer(const HunterSeeker_Bot& prey);
    void Shoot(const HunterSeeker_Bot& prey);

    void Hide();
    Vec3 BestRefuge();

    Ref<HunterSeeker_BaseGameManager> m_game;
    bool m_guns;
    bool m_reported = false;
    Ref<HunterSeeker_Bot> m_prey;
    Vec3 m_refuge{0};
    Vec3 m_nextCorner{0};
};

}  // namespace kv
