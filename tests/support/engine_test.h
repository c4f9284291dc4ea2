#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace kv {

/// An empty world on a virtual clock. The test fails if an absent reference ends a callback that it did not expect.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override {
        m_engine.reset();
        EXPECT_EQ(AbsentReference::Count(), m_expectedAbsent);
    }

    void Frames(int count = 1, float seconds = Time::kStep) {
        for (int i = 0; i < count; ++i) m_engine->Frame(seconds);
    }
    void Pass(float seconds) { Frames(int(std::lround(seconds / Time::kStep))); }
    /// Plays until the condition holds; false if it has not within `seconds`.
    bool PassUntil(float seconds, const std::function<bool()>& condition) {
        for (float passed = 0; passed < seconds && !condition(); passed += Time::kStep) Frames();
        return condition();
    }
    void Relaunch(uint64_t seed = 1) { m_engine.emplace(seed); }

    std::optional<Engine> m_engine{std::in_place};
    int m_expectedAbsent = AbsentReference::Count();
};

/// `EXPECT_THAT(object.Position(), IsNear(Vec3{0, 1, 0}, 0.01f))`
MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Distance(arg, point) <= tolerance;
}

}  // namespace kv
