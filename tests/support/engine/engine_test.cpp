/*
 * Runs a World in fixed steps of frameSeconds and keeps a text of each log entry, with errors also
 * held apart until TakeErrors hands them over or the destructor turns them into test failures.
 */
#include "support/engine/engine_test.h"

namespace zv {

EngineTest::EngineTest(WorldSettings settings)
    : sink_([this](const LogEntry& entry) {
          log_.push_back(Log::Describe(entry));
          if (entry.isError()) errors_.push_back(log_.back());
      }) {
    Restart(std::move(settings));
}

EngineTest::~EngineTest() {
    // The world goes first, so that errors logged during its teardown are still reported below.
    world_.reset();
    // A fault in a per-frame callback repeats; the first few tell the story.
    errors_.resize(std::min<std::size_t>(errors_.size(), 8));
    for (const std::string& error : errors_) ADD_FAILURE() << "Logged " << error;
}

void EngineTest::Restart(WorldSettings settings) {
    world_.reset();
    world_ = std::make_unique<World>(std::move(settings));
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(frameSeconds);
}

void EngineTest::RunFor(float seconds) {
    Step(RoundToInt(seconds / frameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before the limit, so it gets a last look after the final frame; with
    // maxSeconds 0 it is tested once and no frame runs.
    for (int left = RoundToInt(maxSeconds / frameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(errors_, {});
}

bool EngineTest::Logged(std::string_view text) const {
    return std::ranges::any_of(log_, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace zv
