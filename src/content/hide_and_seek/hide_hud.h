#pragma once

namespace kv {

class G11_UIManager;
class G2_UIManager;
class HunterSeeker_Player;

// Each builds the mode's screens below the manager's object, and wires them to it and to the player.

void AddHammerHud(G2_UIManager& screen, HunterSeeker_Player& player);
void AddGunHud(G11_UIManager& screen, HunterSeeker_Player& player);

}  // namespace kv
