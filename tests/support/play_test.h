#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/character/state_controller.h"
#include "engine/core/component.h"
#include "engine/core/scenes.h"

namespace kv {

/// The whole game on a fresh device. A command that cannot be carried out fails the test, and so does a callback
/// ended by an absent reference.
class PlayTest : public testing::Test {
protected:
    explicit PlayTest(uint64_t seed = 1) : m_game({.seed = seed}) {}
    void TearDown() override { m_game.Quit(); }

    std::string Play(std::string_view script) { return m_game.Run(script); }

    /// The first such component of the running scene, active or not.
    template <class T>
    static T& First() {
        return Scenes::Root().GetInChildren<T>();
    }
    template <class T>
    static std::vector<Ref<T>> All() {
        return Scenes::Root().FindAll<T>();
    }

    /// Walks the player there with the stick, slowly enough to stop on it, and lets go of the stick.
    void WalkOnto(const Object& place) {
        const auto& controller = m_game.Player()->Get<StateController>();
        m_game.WaitUntil(3, [&] {
            const Vec3 way = Flat(place.Position() - controller.Position());
            m_game.hands.Stick(controller.StickToward(way) * 0.5f);
            return Length(way) < 0.7f;
        });
        Play("stick 0 0");
    }

    Driver m_game;
};

}  // namespace kv
