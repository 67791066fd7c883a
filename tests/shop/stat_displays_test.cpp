#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/selection/selection_displays.h"
#include "support/engine/engine_test.h"

namespace zv::VantorUI {
namespace {

constexpr float kFrame = 1.0f / 60;

class StatDisplays : public EngineTest {
protected:
    /// Runs the animation to its end, and returns the real seconds it took.
    float TimeToEnd(Sequence animation) {
        const SequenceId id = StartDetached(std::move(animation));
        int frames = 0;
        for (; IsRunning(id) && frames < 600; ++frames) Step();
        return static_cast<float>(frames) * kFrame;
    }
};

TEST_F(StatDisplays, BarsTakeHundredthsAtAPaceSetByTheDistance) {
    const struct {
        float from, stat;
        float seconds;
        float endsAt;
    } kCases[] = {
        {0, 1, 100 * 0.002f, 1},
        {0.5f, 0.8f, 30 * 0.007f, 0.8f},
        {0.1f, 0.5f, 40 * 0.007f, 0.5f},
        {0.1f, 0.51f, 41 * 0.002f, 0.51f},
        {0.8f, 0.2f, 60 * 0.002f, 0.2f},
        // The same whole percent: the bar stays where it is.
        {0.505f, 0.509f, 0, 0.505f},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(fmt::format("{} to {}", each.from, each.stat));
        const Ref<ui::Image> bar = NewObject("Bar")->Add<ui::Image>();
        bar->SetFill(each.from);
        // Within a frame, give or take a step that rounding adds.
        const float seconds = TimeToEnd(SlideStatBar(bar, each.stat));
        EXPECT_GE(seconds, each.seconds);
        EXPECT_LE(seconds, each.seconds + 2 * kFrame);
        // Rising, it stops at the first step that is not below the stat.
        EXPECT_GE(bar->fill(), each.endsAt - (each.stat < each.from ? 0.0101f : 0.0001f));
        EXPECT_LE(bar->fill(), each.endsAt + (each.stat > each.from ? 0.0101f : 0.0001f));
    }
}

TEST_F(StatDisplays, ThePowerCountsAtAPaceSetByTheDistanceAndAWordJumpsStraightToIt) {
    const Ref<ui::Text> label = NewObject("Power")->Add<ui::Text>();
    const struct {
        int from, target;
        float seconds;
    } kCases[] = {{50, 45, 5 * 0.007f}, {0, 40, 40 * 0.007f}, {40, 81, 41 * 0.002f}, {90, 90, 0}};
    for (const auto& each : kCases) {
        SCOPED_TRACE(fmt::format("{} to {}", each.from, each.target));
        label->text = std::to_string(each.from);
        const SequenceId count = StartDetached(CountLabelTo(label, each.target));
        std::vector<int> shown;
        int frames = 0;
        for (; IsRunning(count); ++frames) {
            Step();
            shown.push_back(std::stoi(label->text));
        }
        EXPECT_NEAR(static_cast<float>(frames) * kFrame, each.seconds, kFrame + 0.001f);
        EXPECT_EQ(label->text, std::to_string(each.target));
        // Each frame moves it on towards the target and never past it.
        const int direction = each.target < each.from ? -1 : 1;
        const auto goesBack = [&](int before, int after) { return (after - before) * direction < 0; };
        EXPECT_EQ(std::ranges::adjacent_find(shown, goesBack), shown.end());
    }

    label->text = "POWER";
    StartDetached(CountLabelTo(label, 90));
    EXPECT_EQ(label->text, "90");
}

}  // namespace
}  // namespace zv::VantorUI
