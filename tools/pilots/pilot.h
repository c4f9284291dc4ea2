#pragma once

#include <memory>
#include <string_view>

#include "drive/hands.h"

namespace kv {

class CharacterActor;

enum class Outcome { Running, Won, Lost };

/// Proves that a mode can be played and won. It may read the world, but acts only as a person can, through `Hands`:
/// it never teleports, sets state or takes a skip. It is made afresh for every scene.
class Pilot {
public:
    explicit Pilot(Hands& hands) : m_hands(hands) {}
    virtual ~Pilot() = default;

    /// Decides what the hands do in the next frame.
    virtual Outcome Act() = 0;

protected:
    CharacterActor& Player();
    /// Pushes the stick so that the player moves that way in the world; a length of 1 or more is full speed.
    void Steer(Vec3 direction);
    /// Drags the camera a little towards looking along `direction`.
    void TurnCamera(Vec3 direction);
    /// Turns down whatever popup is showing, by its "Close" or "NoThanks" button. True while one is.
    bool DismissPopups();

    Hands& m_hands;

private:
    Ref<CharacterActor> m_player;
    bool m_sawPopup = false;
};

/// Null for a scene that no pilot plays.
std::unique_ptr<Pilot> MakePilot(std::string_view sceneName, Hands& hands);

/// The scene's character tagged "Player", or null.
CharacterActor* FindPlayer();

}  // namespace kv
