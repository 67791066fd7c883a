/*
 * Checks what the UI draws, from the triangles of the painted canvas down to the placing of single
 * letters and the distance field behind them. The canvas tests step a frame, paint into a flat
 * layer of vertices and indices, and measure that. The TextBlock and DistanceField tests need no
 * canvas and call the code directly.
 */
#include "engine/ui/distance_field.h"
#include "engine/ui/image.h"
#include "engine/ui/motion.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_block.h"
#include "engine/ui/ui_test.h"

namespace zv::ui {
namespace {

class GraphicsTest : public UiTest {
protected:
    /// In square pixels, overdraw included.
    float PaintedArea() {
        Step();
        const FlatLayer layer = Painter::Paint(*canvas);
        float area = 0;
        // Three indices make a triangle, and half the length of the cross product of two sides is
        // its area whichever way it winds. Overlapping triangles are each counted, which is what
        // exposes overdraw.
        for (std::size_t i = 0; i < layer.indices.size(); i += 3) {
            const auto at = [&](int corner) { return layer.vertices[layer.indices[i + corner]].position; };
            area += Length(Cross(at(1) - at(0), at(2) - at(0))) / 2;
        }
        return area;
    }
};

TEST_F(GraphicsTest, FillsCoverTheirShare) {
    const Ref<Image> image = Make<Image>(root, {100, 100});
    for (const FillMode mode : {FillMode::Rightward, FillMode::Upward, FillMode::Radial}) {
        for (const float fill : {-1.0f, 0.125f, 0.5f, 0.875f, 2.0f}) {
            image->fillMode = mode;
            image->SetFill(fill);
            // Values out of range are clamped: -1 paints nothing and 2 paints the full 100 * 100 =
            // 10000. At 0.125 each mode must paint 1250.
            EXPECT_NEAR(PaintedArea(), 10000 * Clamp01(fill), 1) << static_cast<int>(mode) << " at " << fill;
        }
    }
}

TEST_F(GraphicsTest, APanelWithTextIsOneBatchWithLittleOverdraw) {
    const Ref<Image> panel = Make<Image>(root, {800, 600});
    panel->sprite = Sprite::Shape({{.radius = 20}, {.radius = 16, .inset = 4}, {.radius = 12, .inset = 8}});
    Make<Text>(panel->object(), {200, 50})->text = "PAUSED";
    // Three full shapes on top of each other would paint about 480000 + 469000 + 458000, nearly
    // three times the panel. The limit of 624000 holds only if the inner shapes are not stacked
    // whole over the outer ones.
    EXPECT_LT(PaintedArea(), 800 * 600 * 1.3f);
    EXPECT_EQ(Painter::Paint(*canvas).batches.size(), 1u);
}

TEST_F(GraphicsTest, AFlashRestartsWhenEnabledAndRunsWhilePaused) {
    Time::SetScale(0);
    const Ref<Text> text = Make<Text>(root, {200, 50});
    text->text = "<color=red>HEAD</color>SHOT";
    text->object().Add<Entrance>()->staySeconds = 0.5f;
    for (int round = 0; round < 2; ++round) {
        // The text must still show after 0.5 s and be gone 1 s later, though the time scale is 0.
        // The second round needs the switch off and on at the end of the first to start the flash
        // again.
        RunFor(0.5f);
        // The query gives the text as it is read, without its tags.
        EXPECT_EQ(VisibleTexts().at(0).text, "HEADSHOT");
        RunFor(1);
        EXPECT_TRUE(VisibleTexts().empty());
        EXPECT_EQ(PaintedArea(), 0);
        text->object().SetActive(false);
        text->object().SetActive(true);
    }
}

TEST_F(GraphicsTest, ALinePartlyShownKeepsItsLettersWhereTheWholeLinePutsThem) {
    const Ref<Text> text = Make<Text>(root, {400, 60});
    text->text = "<color=red>AB</color> C\nDE";
    text->wrap = false;
    text->outline = {kBlack, 3};
    text->shadow = {kBlack, {0, -2}};
    const auto quads = [&] {
        Step();
        const FlatLayer layer = Painter::Paint(*canvas);
        std::vector<Vec3> corners;
        for (const FlatVertex& vertex : layer.vertices) corners.push_back(vertex.position);
        return corners;
    };
    const std::vector<Vec3> whole = quads();
    // Three passes of five drawn letters with four corners each, 60 in all.
    ASSERT_EQ(whole.size(), 3 * 5 * 4u);
    // Shadows, outlines and fills each draw the letters in order; a space and a line break draw nothing.
    const std::pair<std::size_t, int> kShown[] = {{0, 0}, {1, 1}, {3, 2}, {4, 3}, {5, 3}, {6, 4}, {100, 5}};
    for (const auto& [shown, drawn] : kShown) {
        SCOPED_TRACE(shown);
        text->shownLetters = shown;
        const std::vector<Vec3> partial = quads();
        ASSERT_EQ(partial.size(), 3 * drawn * 4u);
        for (int pass = 0; pass < 3; ++pass) {
            for (int corner = 0; corner < drawn * 4; ++corner) {
                // Each pass is shorter in the partial line, so the passes start at different
                // places. With 3 letters drawn, the second pass begins at 12 there and at 20 in
                // the whole line.
                EXPECT_EQ(partial[pass * drawn * 4 + corner], whole[pass * 5 * 4 + corner]);
            }
        }
    }
    text->shownLetters = 4;
    // The count covers the whole text, with the space and the line break and without the tags,
    // however few letters are shown.
    EXPECT_EQ(text->letterCount(), 7u);
    EXPECT_EQ(VisibleTexts().at(0).text, "AB C");
    text->shownLetters = 0;
    EXPECT_TRUE(VisibleTexts().empty());
}

TEST(TextBlock, WrapsAtSpacesThenShrinksThenOwnsUp) {
    const auto set = [](Vec2 room) { return TextBlock({.text = "GET FREE COINS", .minSize = 12, .room = room}); };
    const TextBlock line = set({1000, 40});
    // One unit too narrow for the line but with height to spare, so it must break at a space and
    // keep its full size. The y of the pen falls from line to line.
    const TextBlock wrapped = set({line.extent.x - 1, 200});
    EXPECT_EQ(wrapped.shrink, 1);
    EXPECT_LT(wrapped.letters.back().pen.y, wrapped.letters.front().pen.y);

    // A height of 32 leaves no room for a second line at full size, so the text has to shrink to
    // about the 0.8 that the width allows.
    const TextBlock shrunk = set({line.extent.x * 0.8f, 32});
    EXPECT_NEAR(shrunk.shrink, 0.78f, 0.03f);
    EXPECT_FALSE(shrunk.overflows);
    // The default size is 32 and minSize is 12, so text shrinks to 0.375 at the least. That is
    // still too large for 10 by 10, and the block has to report it.
    EXPECT_TRUE(set({10, 10}).overflows);
}

TEST(TextBlock, TagsNestAndAnythingElseIsText) {
    // The second closing color tag has nothing left to close. It is dropped without being drawn,
    // and d is back to no colour and size 32.
    const TextBlock block({.text = "a<color=#FF000080>é<size=64>c</size></color></color>d", .room = Vec2(kInfinity)});
    ASSERT_EQ(block.letters.size(), 4u);
    // One letter, although it takes two bytes in UTF-8: letters are code points.
    EXPECT_EQ(block.letters[1].code, U'é');
    EXPECT_EQ(block.letters[2].color, Rgb(0xff0000, 128 / 255.0f));
    EXPECT_EQ(block.letters[2].size, 64);
    EXPECT_EQ(block.letters[3].color, std::nullopt);
    EXPECT_EQ(block.letters[3].size, 32);
    // Angle brackets that form no known tag stay in the text as they are.
    for (const std::string text : {"1 < 2 > 0", "<>", "<", "<none>"}) EXPECT_EQ(WithoutTags(text), text);
}

TEST(TextBlock, BoldNestsAndTakesMoreRoom) {
    const auto bolds = [](const TextBlock& block) {
        std::vector<bool> bold;
        for (const Letter& letter : block.letters) bold.push_back(letter.bold);
        return bold;
    };
    const TextBlock block({.text = "</b>a<b>b<b>c</b>d</b>e", .room = Vec2(kInfinity)});
    // The stray closing tag at the front must not count against the later ones. After c one of two
    // bold tags is still open, so d is bold and e is not.
    EXPECT_THAT(bolds(block), testing::ElementsAre(false, true, true, true, false));
    // With richText off the tags are plain letters: 3 + 1 + 4 = 8.
    EXPECT_EQ(TextBlock({.text = "<b>a</b>", .room = Vec2(kInfinity), .richText = false}).letters.size(), 8u);

    const TextBlock plain({.text = "WIN", .room = Vec2(kInfinity)});
    const TextBlock bold({.text = "<b>WIN</b>", .room = Vec2(kInfinity)});
    // Each of the 3 letters is wider by twice kBoldGrowth of its size, which is 32.
    EXPECT_NEAR(bold.extent.x - plain.extent.x, 3 * 2 * kBoldGrowth * 32, 0.01f);
}

TEST(DistanceField, MeasuresFromTheEdgeOfADisc) {
    constexpr Vec2 kMiddle{31.5f, 31.5f};
    constexpr float kRadius = 17.3f;
    Coverage disc{{64, 64}, {}};
    for (int i = 0; i < 64 * 64; ++i) {
        // Coverage falls from full to none over one pixel around the rim and is one half exactly
        // at the radius, as on a smoothed edge.
        disc.values.push_back(255 * Clamp01(kRadius + 0.5f - Length(Vec2(i % 64, i / 64) - kMiddle)));
    }
    const std::vector<std::uint8_t> field = DistanceField(disc, 2, 6);
    for (int i = 0; i < 32 * 32; ++i) {
        // A texel stands for two pixels each way, so texel x has its centre at pixel 2x + 0.5.
        // Halving turns the distance from pixels into texels, positive inside the disc.
        const float inside = (kRadius - Length(Vec2(i % 32, i / 32) * 2.0f + 0.5f - kMiddle)) / 2;
        // The byte range spans -6 to 6 texels with the edge at one half, hence the factor 12. At
        // the middle the true distance is about 8.6, so the field has to stop at 6.
        ASSERT_NEAR((field[i] / 255.0f - 0.5f) * 12, std::clamp(inside, -6.0f, 6.0f), 0.15f) << "texel " << i;
    }
}

}  // namespace
}  // namespace zv::ui
