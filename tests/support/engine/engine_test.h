#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace zv {

/// A test with an empty world on a simulated clock. Any error that is logged and not taken fails it.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(WorldSettings settings = {});
    ~EngineTest() override;

    World& world() { return *world_; }
    /// Ends the world and starts an empty one.
    void Restart(WorldSettings settings = {});

    void Step(int frames = 1);
    /// Runs that much real time.
    void RunFor(float seconds);
    /// Runs until the condition holds; false if it never did.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 30);

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();
    /// Whether an entry of any kind has contained that text.
    bool Logged(std::string_view text) const;

    float frameSeconds = 1.0f / 60;

private:
    std::vector<std::string> errors_;
    std::vector<std::string> log_;
    LogSink sink_;
    std::unique_ptr<World> world_;
};

}  // namespace zv
