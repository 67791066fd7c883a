/*
 * Exercises small scene components: timed switches, widget effects, anchors that tie a model to a
 * widget, simple menu and scene switchers, and the low-end device check. Several tests build a
 * tree as a template, set its fields and only then Place it. They run the game for a set time and
 * look at what changed.
 */
#include "engine/core/scenes.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "foundation/effects/fades.h"
#include "foundation/effects/transitions.h"
#include "foundation/screens/canvas_cameras.h"
#include "foundation/screens/layout_aids.h"
#include "foundation/screens/simple_switchers.h"
#include "foundation/settings/ad_constants.h"
#include "foundation/util/timed_components.h"
#include "services/adverts/device_settings_manager.h"
#include "support/game/hub_test.h"

namespace zv {
namespace {

using namespace VantorUI;
using SceneAids = HubTest;

TEST_F(SceneAids, DelayedSwitchesKeepTheirOwnClocksWhilePaused) {
    // Game time stands still from here, so only clocks that run on real time can fire.
    Time::SetScale(0);
    const Ref<Object> root = NewTemplate("root");
    const auto disabler = [&](bool isTimeDependent) {
        const Ref<DelayDisabler> added = NewObject("disabled later", root)->Add<DelayDisabler>();
        added->isTimeDependent = isTimeDependent;
        added->timeInSeconds = 1;
        return Ref<Object>(added->object());
    };
    const Ref<Object> onGameTime = disabler(true), onRealTime = disabler(false),
                      late = NewObject("enabled later", root);
    late->SetActive(false);
    root->Add<DelayedEnabler>()->objectsToEnable = {{late, 2}};
    Place(root);

    RunFor(1.5f);
    // After 1.5 seconds the real-time delay of 1 has passed and the delay of 2 has not. At 2.5 the
    // enabler fires too, which shows that it ignores the pause.
    EXPECT_TRUE(onGameTime->active());
    EXPECT_FALSE(onRealTime->active() || late->active());
    RunFor(1);
    EXPECT_TRUE(late->active());
}

TEST_F(SceneAids, WidgetsSlideFadeAndScaleTheirCells) {
    const Ref<Object> root = NewTemplate("root");
    root->Add<ui::Canvas>();
    const Ref<ui::Frame> panel = ui::NewFrame("panel", root);
    panel->size = {100, 749.1995f};
    const Ref<TransitionMoveCUSTOM> slide = panel->object().Add<TransitionMoveCUSTOM>();
    slide->to = {200, 0, 0};
    const Ref<ui::Image> image = panel->object().Add<ui::Image>();
    panel->object().Add<UIElementFader>()->waitTime = 1;
    Object& grid = ui::NewFrame("grid", panel->object())->object();
    grid.Add<ui::GridLayout>();
    grid.Add<DynamicGridLayoutCellSize>()->initialCellSize = {40, 20};
    Place(root);

    RunFor(0.5f);
    // Half a second brings the panel halfway to 200. The wide margin allows for frames that do not
    // land on that moment.
    EXPECT_NEAR(panel->position.x, 100, 5);
    EXPECT_NEAR(grid.Get<ui::GridLayout>()->cellSize.x, 60, 0.01f);
    // 0.5 + 0.6 passes the fader's wait of 1 second, and by then the image is fully clear.
    RunFor(0.6f);
    EXPECT_EQ(image->color, kClear);
}

TEST_F(SceneAids, AnAnchoredObjectKeepsBehindItsWidgetAtItsOwnDepthWhileTheMenusCameraIsOn) {
    const Ref<Object> sharedEye = CanvasCameraManager::instance->UICamera;
    const Camera& lens = *sharedEye->Get<Camera>();
    const Ref<Object> page = NewTemplate("page");
    page->Add<ui::Canvas>();
    page->Add<CanvasConnector>();
    const Ref<ui::Frame> widget = ui::NewFrame("widget", page);
    widget->position = {-400, 250};
    // Builds a model that follows the widget across the screen but starts at the given depth,
    // which the anchor has to respect.
    const auto anchored = [&](Vec3 local) {
        const Ref<Object> model = NewObject("model", page, local);
        UITo3DAnchor& anchor = *model->Add<UITo3DAnchor>();
        anchor.uiObject = widget->object();
        anchor.positionOffset = {0, 0.5f, 0};
        anchor.scaleOffset = Vec3(30);
        return model;
    };
    const Ref<Object> nearer = anchored({0, 0, -200});
    // Its plane lies behind the camera, which no ray through the widget meets.
    const Ref<Object> behind = anchored({0, 0, -1000});
    const Ref<Object> screen = NewObject("screen with a camera of its own", page);
    // Switched off before the enabler is added. Otherwise the shared camera would already be off
    // during the checks on the anchors.
    screen->SetActive(false);
    screen->Add<UICameraEnabler>();
    Place(page);
    RunFor(0.1f);

    const Vec3 widgetOnScreen = lens.WorldToScreen(widget->object().position());
    // The anchor's own offset is taken away first, so what remains must fall within half a pixel
    // of the widget.
    EXPECT_LT(Length(Vec2(lens.WorldToScreen(nearer->position() - Vec3(0, 0.5f, 0)) - widgetOnScreen)), 0.5f);
    EXPECT_LT(nearer->position().z, page->position().z - 2);
    EXPECT_EQ(nearer->localScale(), Vec3(30));
    // With no meeting point to move to, the model stays where it was put.
    EXPECT_EQ(behind->localPosition(), Vec3(0, 0, -1000));

    screen->SetActive(true);
    EXPECT_FALSE(sharedEye->active());
    screen->SetActive(false);
    EXPECT_TRUE(sharedEye->active());
}

TEST_F(SceneAids, ThePlainSwitchersShowHomeOnlyAndChangeSceneAfterTheirDelay) {
    const Ref<MenusManager> menus = NewObject("menus")->Add<MenusManager>();
    menus->menus = {{MenuStates::Home, NewTemplate("home")}, {MenuStates::Exit, NewTemplate("exit")}};
    menus->DisplayMenu(MenuStates::Home);
    // Exit is in the table too, yet asking for it shows nothing.
    menus->DisplayMenu(MenuStates::Exit);
    EXPECT_TRUE(FindNamed("home"));
    EXPECT_FALSE(FindNamed("exit"));
    menus->DestroyMenu(MenuStates::Home);
    EXPECT_FALSE(FindNamed("home"));

    Scenes::Define("MainMenu", [] {});
    NewObject("loader")->Add<LoadSceneManager>();
    // The two runs end at 2.9 and 3.1 seconds, on either side of the loader's delay.
    RunFor(2.9f);
    EXPECT_NE(Scenes::activeName(), "MainMenu");
    RunFor(0.2f);
    EXPECT_EQ(Scenes::activeName(), "MainMenu");
}

TEST_F(SceneAids, AListedDeviceModelCountsAsLowEndWhateverItsCase) {
    const Ref<DeviceSettingsManager> device = Find<DeviceSettingsManager>();
    Use<SystemInfo>().deviceModel = "Pocket TOASTER 3";
    // No entry is part of the model's name here. "Toaster" in the second list is found inside
    // "Pocket TOASTER 3", so neither case nor a full match is needed.
    device->ApplyDeviceModelSettings(R"({"Devices": ["kettle"]})");
    EXPECT_FALSE(*AdConstants::isLowEndDevice);
    device->ApplyDeviceModelSettings(R"({"Devices": ["kettle", "Toaster"]})");
    EXPECT_TRUE(*AdConstants::isLowEndDevice);
}

}  // namespace
}  // namespace zv
