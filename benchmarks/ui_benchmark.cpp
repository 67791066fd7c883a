/*
 * Times a crowded menu in three separate stages: stepping its world, turning its canvas into
 * triangles, and drawing it to an offscreen window. `BusyMenu` builds the same page for all three
 * and lets it run for a second before handing it over. The stages share no state, so each can be
 * compared from one run to the next.
 */
#include <benchmark/benchmark.h>

#include "content/theme/theme.h"
#include "engine/core/world.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/ui/painter.h"

namespace zv::content::theme {
namespace {

/// A busy menu: a backdrop and a shelf of 24 cards, about 250 widgets.
Ref<ui::Canvas> BusyMenu(World& world) {
    const Page page = Screen("Menu", Backdrop::Blue);
    TopBar(page.body, "Select mission");
    const ScrollParts grid = ScrollGrid(page.body, {200, 190}, 2);
    for (int i = 0; i < 24; ++i) {
        const Node card = Clickable(Card(grid.content, {}));
        Title(card, std::to_string(i + 1), 88).At(kCentre, {0, 20});
        Stars(card, 3, 2).At(kBottom, {0, 18});
    }
    Place(page.root);
    // One second of game time in four steps, so what the page does in its first moments stays out
    // of the measurements.
    for (int i = 0; i < 4; ++i) world.Step(0.25f);
    return page.root;
}

void MenuLayout(benchmark::State& state) {
    World world;
    BusyMenu(world);
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(MenuLayout)->Unit(benchmark::kMillisecond);

void MenuTriangles(benchmark::State& state) {
    World world;
    const Ref<ui::Canvas> canvas = BusyMenu(world);
    // The world is not stepped here, so the same canvas is painted each time and layout is not
    // counted.
    for (auto _ : state) benchmark::DoNotOptimize(ui::Painter::Paint(*canvas));
}
BENCHMARK(MenuTriangles)->Unit(benchmark::kMillisecond);

void MenuDrawing(benchmark::State& state) {
    const Window window({.offscreen = true});
    Renderer renderer;
    World world;
    BusyMenu(world);
    // One frame is drawn and finished before the timing, which keeps the cost of first use out of
    // it.
    renderer.Draw();
    renderer.Finish();
    for (auto _ : state) {
        renderer.Draw();
        renderer.Finish();
    }
    state.counters["drawCalls"] = renderer.statistics().drawCalls;
    state.counters["triangles"] = renderer.statistics().triangles;
}
// CPU time is taken over the whole process, so work on the rasteriser's threads counts too; wall
// time decides how many iterations run.
BENCHMARK(MenuDrawing)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace zv::content::theme
