/*
 * Checks where frames end up on the screen, for anchors, canvas modes, safe areas, stacks and
 * grids. Each test builds a small tree under the canvas, steps so that layout runs, and compares
 * screen rectangles in pixels with y downward. A change to the tree shows in those rectangles only
 * after another step.
 */
#include "engine/ui/layout.h"

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace zv::ui {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenShape) {
    const Ref<Frame> corner = Make<Frame>(root, {200, 100});
    corner->Pin(kTopRight, {-20, -10});
    const Ref<Frame> sheet = Make<Frame>(root, {});
    sheet->Fill({10, 20, 30, 40});
    Step();
    // The offset counts inward from the corner: 1280 - 20 = 1260 on the right and 10 from the top.
    EXPECT_THAT(corner->ScreenRect(), IsRect(1060, 10, 1260, 110));
    EXPECT_THAT(sheet->ScreenRect(), IsRect(10, 20, 1250, 680));

    // The scale is the smaller of the two ratios. Here 640 / 1280 = 0.5 beats 480 / 720, so
    // margins and size halve. At 3360 by 1440 the height decides, with 1440 / 720 = 2.
    world().SetScreenSize({640, 480});
    Step();
    EXPECT_THAT(corner->ScreenRect(), IsRect(530, 5, 630, 55));
    world().SetScreenSize({3360, 1440});
    Step();
    EXPECT_THAT(corner->ScreenRect(), IsRect(2920, 20, 3320, 220));
}

TEST_F(LayoutTest, CameraCanvasAndLiftKeepTheirPlaceOnTheScreen) {
    const Ref<Camera> camera = NewObject("Camera", {}, {5, 2, -3})->Add<Camera>();
    // A turned camera away from the origin shows that the canvas and the lift follow the view and
    // not the world's axes.
    camera->object().SetRotation(Euler(10, 40, 0));
    canvas->mode = CanvasMode::Camera;
    canvas->camera = camera;
    const Ref<Frame> flat = Make<Frame>(root, {200, 100}, {300, 100});
    const Ref<Lift> lifted = Make<Lift>(root, {200, 100}, {300, 100});
    Step(3);
    EXPECT_THAT(flat->ScreenRect(), IsRect(840, 210, 1040, 310));
    EXPECT_THAT(lifted->frame().ScreenRect(), IsRect(840, 210, 1040, 310));
    // The lifted frame really is nearer to the camera, yet covers the same pixels as the flat one.
    EXPECT_NEAR(camera->WorldToScreen(lifted->object().position()).z, canvas->distance * (1 - lifted->amount), 0.01f);

    // Without an active camera the canvas falls back to an overlay, and the frame must not shift.
    camera->object().SetActive(false);
    Step();
    EXPECT_EQ(canvas->space(), CanvasMode::Overlay);
    EXPECT_THAT(lifted->frame().ScreenRect(), IsRect(840, 210, 1040, 310));
}

TEST_F(LayoutTest, SafeAreaKeepsClearOfABannerAndLosesNoRoom) {
    const Ref<SafeArea> area = Make<SafeArea>(root, {});
    const Ref<WholeScreen> curtain = Make<WholeScreen>(area->object(), {});
    const Ref<ScreenReserve> banner = Make<ScreenReserve>(root, {600, 72});
    banner->frame().Pin(kBottom);
    Step(2);
    // The banner takes 72 at the bottom, which leaves 720 - 72 = 648.
    EXPECT_THAT(area->frame().ScreenRect(), IsRect(0, 0, 1280, 648));
    // Inside, the area still measures 720 units in height. They are drawn in 648 pixels, 0.9 each,
    // so the content is scaled down and not cut.
    EXPECT_NEAR(area->frame().bounds().size().y, 720, 0.1f);
    // The curtain is a child of the shortened area and still reaches over the whole screen, banner
    // included.
    EXPECT_THAT(curtain->frame().ScreenRect(), IsRect(0, 0, 1280, 720));

    Destroy(banner->object());
    Step();
    EXPECT_THAT(area->frame().ScreenRect(), IsRect(0, 0, 1280, 720));
}

TEST_F(LayoutTest, RowFollowsChildOrderAndSkipsWhatIsOffOrFloating) {
    const Ref<Stack> row = Make<Stack>(root, {0, 100});
    row->spacing = 10;
    row->fitContent = true;
    std::vector<Ref<Frame>> items;
    for (const float width : {100, 50, 200, 30}) items.push_back(Make<Frame>(row->object(), {width, 40}));
    items[1]->object().SetActive(false);
    items[3]->floating = true;
    items[2]->object().SetSiblingIndex(0);
    Step();
    // In order: 200, a gap of 10, then 100, which makes 310 and starts at 640 - 155 = 485. The
    // item that is off adds neither width nor gap.
    EXPECT_THAT(items[2]->ScreenRect(), IsRect(485, 340, 685, 380));
    EXPECT_THAT(items[0]->ScreenRect(), IsRect(695, 340, 795, 380));
    // A floating item keeps its own position, here the middle: 640 - 15 = 625.
    EXPECT_THAT(items[3]->ScreenRect(), IsRect(625, 340, 655, 380));
}

TEST_F(LayoutTest, ColumnSharesWhatIsLeftAndRowSqueezesText) {
    const Ref<Stack> column = Make<Stack>(root, {200, 400});
    column->axis = kVertical;
    column->stretch = true;
    const Ref<Stack> row = Make<Stack>(column->object(), {0, 100});
    const Ref<Frame> rest = Make<Frame>(column->object(), {});
    rest->grow = 1;
    Make<Frame>(row->object(), {50, 50});
    const Ref<Text> text = Make<Text>(row->object(), {0, 36});
    text->text = "MUCH TOO LONG FOR THE ROW";
    // The text asks for the width of its whole line, and squeezes lets the row give it less.
    text->fitWidth = text->frame().squeezes = true;
    Step();
    // The column spans 160 to 560. The row takes the first 100, and the frame with grow gets the
    // other 300.
    EXPECT_THAT(rest->ScreenRect(), IsRect(540, 260, 740, 560));
    // The fixed frame takes 50 of the 200, so the text is held to 150.
    EXPECT_THAT(text->frame().ScreenRect(), IsRect(590, 192, 740, 228));
}

TEST_F(LayoutTest, GridFillsAcrossItsAxisFirst) {
    const Ref<GridLayout> grid = Make<GridLayout>(root, {330, 210});
    grid->spacing = {10, 10};
    std::vector<Ref<Frame>> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Make<Frame>(grid->object(), {}));
    Step();
    // Three cells of 100 with two gaps need 320 of the 330, so the block starts at 480. Filling
    // along rows, the fourth cell opens the second row.
    EXPECT_THAT(cells[3]->ScreenRect(), IsRect(480, 365, 580, 465));
    grid->axis = kHorizontal;
    Step();
    // Filling down columns of two, the fourth cell is the second in the second column, at 480 +
    // 110 = 590.
    EXPECT_THAT(cells[3]->ScreenRect(), IsRect(590, 365, 690, 465));
}

}  // namespace
}  // namespace zv::ui
