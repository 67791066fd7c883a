#include <limits>

#include "engine/platform/preferences.h"
#include "shop/rewards/gift_filler.h"
#include "support/engine/engine_test.h"

namespace zv::VantorUI {
namespace {

using GiftMeter = EngineTest;

TEST_F(GiftMeter, ASavedMeterOutsideWhatTheMeterWritesStartsEmptyAndAddingStopsAtItsTop) {
    for (const float saved : {-1e30f, 1e30f, std::nanf(""), -std::numeric_limits<float>::infinity(), -0.5f, 200.5f}) {
        SCOPED_TRACE(testing::Message() << "saved " << saved);
        Preferences::SetFloat("GiftFillPercent", saved);
        EXPECT_EQ(GiftConstants::GetGiftFillPercent(), 0);
        EXPECT_EQ(Preferences::GetFloat("GiftFillPercent"), 0) << "stays refused";
    }
    EXPECT_TRUE(Logged("The saved GiftFillPercent of 1e+30 is refused for 0"));

    // A full meter that was never reset, and a win on top of it, are the most it ever holds.
    for (const float saved : {0.0f, 100.0f, 200.0f}) {
        Preferences::SetFloat("GiftFillPercent", saved);
        EXPECT_EQ(GiftConstants::GetGiftFillPercent(), saved);
    }
    GiftConstants::SetGiftFillPercent(100);
    EXPECT_EQ(GiftConstants::GetGiftFillPercent(), 200);
    GiftConstants::SetGiftFillPercent(-500);
    EXPECT_EQ(GiftConstants::GetGiftFillPercent(), 0);
}

}  // namespace
}  // namespace zv::VantorUI
