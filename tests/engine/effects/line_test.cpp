/*
 * Submits lines and billboards to a draw list and checks the vertices left there: their places,
 * texture coordinates, alpha and whether there are any. Lines and billboards are set up by hand
 * against a chosen view. A trail is moved through stepped frames instead, since its points come
 * from where its object has been.
 */
#include "engine/effects/line.h"

#include "engine/effects/billboard.h"
#include "engine/render/draw_list.h"
#include "support/engine/engine_test.h"
#include "support/engine/near.h"

namespace zv {
namespace {

using LineTest = EngineTest;

TEST_F(LineTest, ALevelLineKeepsItsWidthRoundACornerAndSkipsBadPoints) {
    const Ref<Line> line = NewObject("Hint")->Add<Line>();
    line->startWidth = line->endWidth = 0.2f;
    line->level = line->tiled = true;
    // The repeated point and the NaN one drop out, leaving three points with two vertices apiece.
    line->points = {{0, 0, 0}, {0, 0, 0}, {0, 0, 3}, {std::nanf(""), 0, 0}, {2, 0, 3}};
    DrawList list;
    line->Submit(list);

    const std::vector<Vertex>& strip = list.vertices();
    ASSERT_EQ(strip.size(), 6u);
    // The corner is mitred: half the width, 0.1, is added along both axes, so both legs stay 0.2
    // wide.
    EXPECT_TRUE(IsNear(strip[2].position, {-0.1f, 0, 3.1f}));
    EXPECT_TRUE(IsNear(strip[3].position, {0.1f, 0, 2.9f}));
    // Tiled texture runs with length: 3 along the first leg and 2 along the second.
    EXPECT_EQ(strip[5].uv.x, 5);

    line->points = {kUp, kUp};
    list.Reset({});
    line->Submit(list);
    EXPECT_TRUE(list.items().empty());

    line->points = {kUp, kRight};
    line->endWidth = std::nanf("");
    line->Submit(list);
    EXPECT_TRUE(list.items().empty());
}

TEST_F(LineTest, AStripPassingByTheLensIsClearThereButNotOnTheGround) {
    // A ball's streak from three metres behind the lens to four ahead, a fifth of a metre to its side.
    const Ref<Line> line = NewObject("Streak")->Add<Line>();
    line->startWidth = 0.1f;
    line->endWidth = 0.02f;
    line->points = {{0.2f, 0, -3}, {0.2f, 0, 0}, {0.2f, 0, 4}};
    DrawList list;
    list.Reset(View({}, {}, {}, 1));
    const auto alphas = [&] {
        list.Reset(list.view());
        line->Submit(list);
        std::vector<int> each;
        for (const Vertex& corner : list.vertices()) each.push_back(corner.color.a);
        return each;
    };
    // The middle point passes 0.2 beside the lens, so its pair of vertices is clear, while the
    // ends, 3 and 4 metres off, stay opaque.
    EXPECT_THAT(alphas(), testing::ElementsAre(255, 255, 0, 0, 255, 255));

    line->level = true;
    EXPECT_THAT(alphas(), testing::Each(255));
}

TEST_F(LineTest, ATrailIsAsLongAsItsTimeAndNeverSpansAJump) {
    const Ref<Object> ball = NewObject("Ball");
    const Ref<Trail> trail = ball->Add<Trail>();
    // Reads the first and last point, so a trail must hold at least one even when its length is
    // zero.
    const auto length = [&] { return Distance(trail->Points().front(), trail->Points().back()); };
    for (int frame = 0; frame < 60; ++frame) {
        ball->SetPosition(ball->position() + kForward * (10 * frameSeconds));
        Step();
    }
    EXPECT_NEAR(length(), 10 * trail->seconds, 0.01f);

    ball->SetActive(false);
    // Moved while switched off, the ball must start a new trail rather than draw one from its old
    // place.
    ball->SetPosition({50, 0, 0});
    ball->SetActive(true);
    EXPECT_EQ(length(), 0);

    ball->SetPosition({51, 0, 0});
    RunFor(0.5f);
    EXPECT_EQ(length(), 0);
}

TEST_F(LineTest, ABillboardFacesTheViewAndIsCulledBehindIt) {
    const Ref<Billboard> glow = NewObject("Glow", {}, {5, 0, 0})->Add<Billboard>();
    glow->size = {2, 1};
    DrawList list;
    list.Reset(View({}, Euler(0, 90, 0), {}, 1));
    glow->Submit(list);
    ASSERT_EQ(list.vertices().size(), 4u);
    // The view looks along +x, so the width of 2 lies along z and the height of 1 along y; abs
    // folds the four corners onto one.
    for (const Vertex& corner : list.vertices()) EXPECT_TRUE(IsNear(glm::abs(corner.position), {5, 0.5f, 1}));

    list.Reset(View({}, Euler(0, -90, 0), {}, 1));
    glow->Submit(list);
    EXPECT_TRUE(list.items().empty());
}

}  // namespace
}  // namespace zv
