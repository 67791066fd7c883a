#include "engine/platform/outside/later.h"

#include "engine/core/world.h"

namespace zv {
namespace {

struct PendingAnswers : System {
    void Run(Stage stage) override {
        if (stage != Stage::Services) return;
        // Answers given in this frame's own stage, by another system, wait like any other.
        const auto fresh = std::ranges::find(queue, Time::frame(), &Answer::askedInFrame);
        const std::vector<Answer> due(queue.begin(), fresh);
        queue.erase(queue.begin(), fresh);
        for (const Answer& answer : due) Guarded(nullptr, answer.give);
    }

    struct Answer {
        std::uint64_t askedInFrame;
        std::function<void()> give;
    };

    std::vector<Answer> queue;
};

}  // namespace

void AnswerLater(std::function<void()> answer) {
    Use<PendingAnswers>().queue.push_back({Time::frame(), std::move(answer)});
}

}  // namespace zv
