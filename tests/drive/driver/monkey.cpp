/*
 * Plays the game at random, one action at a time: wait, press back, tap or drag. Choices come from
 * one generator seeded from the world's settings, and a point that would confirm leaving the game
 * is skipped so that play can go on.
 */
#include "drive/driver/actions.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/input/input.h"

namespace zv::drive {
namespace {

struct MonkeyDice : System {
    Generator random{World::current().settings().seed ^ 0x5eed};
};

bool WouldQuit(Vec2 point) {
    if (!Holds(Condition::Menu, "UI_Exit")) return false;
    const Ref<ui::Control> control = ui::TargetAt(point).control;
    return control && std::ranges::count(ControlsNamed("btnYesOnClick"), control, &ui::ControlInfo::control) > 0;
}

Vec2 AnyPoint(Generator& random) {
    // Drawn in a statement of its own: C++ leaves the order of arguments open, which could swap x
    // and y between compilers.
    const float x = random.Value();
    return Vec2(x, random.Value()) * Vec2(ScreenSize());
}

Vec2 AnyControl(Generator& random) {
    std::vector<ui::ControlInfo> controls = ui::VisibleControls();
    std::erase_if(controls, [](const ui::ControlInfo& control) { return !control.reachable; });
    return controls.empty() ? AnyPoint(random) : random.Pick(controls).rect.centre();
}

// Rolls from 27 to 67 tap a control, 68 to 79 drag from one, 80 to 89 drag from any point, and 90
// up tap any point.
void Act(Game& game, Generator& random) {
    const int roll = random.Range(0, 100);
    if (roll < 20) return game.Wait(random.Range(0.05f, 2.5f));
    if (roll < 27) return PressKey(game, Input::kBackKey);

    const Vec2 point = roll < 80 ? AnyControl(random) : AnyPoint(random);
    if (WouldQuit(point)) return;
    if (roll < 68 || roll >= 90) return TapAt(game, point);
    const Vec2 end = AnyPoint(random);
    Drag(game, point, end, random.Range(0.05f, 0.8f));
}

}  // namespace

void Monkey(Game& game, int count) {
    for (int i = 0; i < count; ++i) Act(game, Use<MonkeyDice>().random);
}

}  // namespace zv::drive
