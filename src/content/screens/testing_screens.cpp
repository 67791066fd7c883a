/*
 * Builds the tools for trying out the game: small key panels for single screens, a frame rate
 * read-out and a log console. The panel builders each return a hidden tray that carries the
 * scripts its keys call, hung on the node that the caller passes in. The read-out and the console
 * are canvases of their own, which AddTestingTools places just when the testing setting is on.
 */
#include "content/screens/testing_screens.h"

#include "content/theme/theme.h"
#include "devtools/log/log_viewer.h"
#include "devtools/testing/testing_environment.h"
#include "devtools/testing/testing_panels.h"
#include "engine/core/world.h"

namespace zv::content {
namespace {

using namespace theme;
using namespace Testing;
using namespace TestingEnviroment;

/// In front of everything, adverts included.
constexpr int kToolsOrder = 1000;
constexpr float kGap = 4;
constexpr float kKeyHeight = 48;
constexpr float kMenuKeyWidth = 150;
constexpr float kHudKeyWidth = 92;
constexpr float kActivityWidth = 184;
constexpr float kLogWidth = 700;
// AddLogList keeps this width free to the right of the log and AddConsole divides it among its
// keys, so both follow a change.
constexpr float kConsoleWidth = 324;
constexpr int kManyPallets = 500;
/// The console stands this far left of the middle, clear of the two edge buttons.
constexpr float kConsoleShift = 48;

/// Purple sets the tools apart from the game's own buttons.
Node Key(Node parent, std::string text, float width, Handler<> onClick, Tone tone = Tone::Purple) {
    const Node key = BlankButton(parent, {width, kKeyHeight}, tone, std::move(onClick));
    Label(key, std::move(text), 18).Fill({7, 5, 7, 10});
    return key;
}

/// Puts a row or column on a dark plate, and keeps it from players.
Node Tray(Node stack) {
    // Needs a node that has a ui::Stack, such as a Row or a Column. The tray is returned hidden,
    // and the builders leave it so.
    stack.Named("TestingPanel").Hidden().Get<ui::Stack>()->padding = 6;
    stack.Add<ui::Image>()->sprite = ui::Sprite::Shape({{.top = Faded(kInk, 0.6f), .radius = 18}});
    stack.Add<TestingObjectsHandler>();
    return stack;
}

void AddCoinKeys(Node panel, Ref<CommonTests> tests) {
    Key(panel, "+1000 coins", kMenuKeyWidth, HANDLER(tests, add1000Coin));
    Key(panel, "No coins", kMenuKeyWidth, HANDLER(tests, zeroCoin));
}

/// One button in the gap of a menu's top bar.
Node TopBarPanel(Node body, float x, std::string text, const std::function<Handler<>(Ref<MenuTestingButtons>)>& bind) {
    const Node panel = Tray(Row(body, kGap)).At(kTop, {x, -22});
    // The handler needs a script that does not exist until the panel does, so the caller passes a
    // function, which receives the MenuTestingButtons just added.
    Key(panel, std::move(text), kMenuKeyWidth, bind(panel.Add<MenuTestingButtons>()));
    return panel;
}

void AddReadOuts(Node row, Ref<LevelsInfoSetter> level) {
    level->lblEpisode = Label(row, "", 20).Sized(kHudKeyWidth, 32).Tinted(kGold);
    level->lblLevel = Label(row, "", 20).Sized(kHudKeyWidth, 32).Tinted(kGold);
    const Ref<StopWatch> watch = row.Add<StopWatch>();
    // The timer is 142 wide and its key 138. With two labels of 92 and three gaps of 4 the row
    // comes to 476, the width of the five key columns below it in HudTestingPanel.
    watch->timerTxt = Label(row, "", 20).Sized(kHudKeyWidth * 1.5f + kGap, 32);
    watch->startEndTxt = Key(row, "", kHudKeyWidth * 1.5f, HANDLER(watch, timerToggleButton));
}

void AddCoverKeys(Node parent, Ref<HudTestingButtons> hud) {
    Key(parent, "Input", kHudKeyWidth, HANDLER(hud, btnInputDisablerStateContorllerOnClick));
    Key(parent, "Camera", kHudKeyWidth, HANDLER(hud, btnSetPlayerFollowerVCamFollowLookaTargetsOnClick));
}

void AddCoverRunPanel(Node hudBody) {
    if (!World::current().settings().testing) return;
    const Node panel = Tray(Row(hudBody, kGap)).At(kBottom, {0, 4});
    AddCoverKeys(panel, panel.Add<HudTestingButtons>());
    // The component goes on the HUD's body and not on the hidden tray, so it does not depend on
    // the tray being on.
    hudBody.Add<CoverRunPanel>()->panel = panel;
}

void AddFrameRate() {
    const Node root = Hud("FrameRate").root;
    root.Get<ui::Canvas>()->order = kToolsOrder;
    const Node label = Label(root, "FPS = ", 18).Tinted(kLime).At(kBottomLeft, {8, 2}).Hidden();
    label.Add<FPSTest>();
    root.Add<FPSController>()->FPS = label;
    Place(root);
}

/// Acts as the finger lands, so that a marker is not late.
Node EdgeButton(Node column, Symbol symbol, Handler<> onPress) {
    const Node button = IconButton(column, symbol, Tone::Purple, {}, kKeyHeight);
    // The click handler above is left empty, so a tap acts once, on the press, and not again on
    // release.
    button.Get<ui::Button>()->onPress.Wire(std::move(onPress));
    return button;
}

void AddLogList(Node body, Ref<LogViewer> viewer) {
    // Darker than a well, or red errors would be hard to read.
    const ui::Sprite dark = ui::Sprite::Shape({{.top = Rgb(0x080616), .radius = 18}});
    // Leaves 340 units on the right for the console and 58 at the bottom for the row of keys.
    const Node well = Shape(body, dark, {}).Fill({0, 0, kConsoleWidth + 16, kKeyHeight + 10});
    const ScrollParts list = ScrollColumn(well, 16);
    list.view.Fill(4);
    viewer->logEntryContainer = list.content;

    // The template hangs in the well and not in the list's content, so it takes no place among the
    // entries.
    const Node entry = Paragraph(well, "", kLogWidth - 60, 20).Named("LogEntry").Aligned(kTopLeft).Hidden();
    const Ref<Testing::LogEntry> line = entry.Add<Testing::LogEntry>();
    line->TextComponent = entry;
    viewer->logEntryTemplate = Clickable(entry, HANDLER(line, CopyToClipBoard));

    const Node keys = Row(body, 10).At(kBottomLeft);
    Key(keys, "Resume", 190, HANDLER(viewer, resumeApp), Tone::Lime);
    Key(keys, "Clear", 190, HANDLER(viewer, ClearLog), Tone::Red);
    Label(keys, "Tap an entry to copy it", 20).Tinted(kPale);
}

Node RangeSlider(Node column, float maxValue, float value, Handler<float> onChanged) {
    const Node slider = Slider(column, kConsoleWidth - 56, 0);
    ui::Slider& range = *slider.Get<ui::Slider>();
    // The range is set before the value, because a slider keeps its value within its range and a
    // bullet speed could be cut short. The handler is wired last, so the starting value does not
    // count as a change by the user.
    range.maxValue = maxValue;
    range.SetValue(value);
    range.onChanged.Wire(std::move(onChanged));
    return slider;
}

void AddTuning(Node column) {
    const Ref<TestingManager> bullets = column.Add<TestingManager>();
    const Node caption = Row(column, 0);
    Label(caption, "Bullet speed", 20);
    bullets->bulletSpeedText = Label(caption, "", 20).Tinted(kGold);
    // This slider starts from the manager's own bulletSpeed, while the damage slider starts from a
    // fixed 0.02, a tenth of its range.
    bullets->bulletSpeedSlider = RangeSlider(column, 200, bullets->bulletSpeed, HANDLER(bullets, updateBulletSpeed));

    Label(column, "Damage in the flag run", 20);
    RangeSlider(column, 0.2f, 0.02f, HANDLER(column.Add<LevelsInfoSetter>(), OnSetDifficulty));
}

void AddConsole(Node body) {
    const Node column = Column(body, 8).Named("Console").At(kTopRight);
    const Ref<ConsoleCommands> console = column.Add<ConsoleCommands>();
    console->timeScaleText = Label(column, "", 22).Tinted(kGold);
    console->eventSystemText = Label(column, "", 22).Tinted(kGold);

    // Two keys of 160 and the gap of 4 fill the 324 units exactly.
    constexpr float kWidth = (kConsoleWidth - kGap) / 2;
    const Node keys = Grid(column, {kWidth, kKeyHeight}, 2, kGap);
    Key(keys, "Kill player", kWidth, HANDLER(console, KillPlayer));
    Key(keys, "Kill rivals", kWidth, HANDLER(console, killAllEnemies));
    Key(keys, "Drop a gun", kWidth, HANDLER(console, GenerateWeaponPickUp));
    keys->SetTag("Console");
    Key(keys, "Log tag", kWidth, HANDLER(keys.Add<DebugTag>(), debugTag));
    Key(keys, "+10 s", kWidth, HANDLER(console, Add10Sec), Tone::Slate);
    Key(keys, "-10 s", kWidth, HANDLER(console, Subtract10Sec), Tone::Slate);
    Key(keys, "Max health", kWidth, HANDLER(console, MaxHealth), Tone::Slate);
    AddTuning(column);
}

void AddLogViewer() {
    const Page page = Hud("LogViewer");
    page.root.Get<ui::Canvas>()->order = kToolsOrder;
    const Ref<LogViewer> viewer = page.root.Add<LogViewer>();

    const DialogParts window = Dialog(page.body, "Console", {kLogWidth + kConsoleWidth + 72, 650}, Tone::Purple);
    // Makes the window itself take touches, so they do not fall through its blank areas to what
    // lies behind.
    window.panel.Get<ui::Image>()->touchTarget = true;
    // The window is 1096 wide, so the shift brings its right edge from 548 to 500 units off the
    // middle.
    viewer->logWindow = window.panel.At(kCentre, {-kConsoleShift, 0}).Hidden();
    AddLogList(window.body, viewer);
    AddConsole(window.body);

    // Below the HUD's helpers and above the home screen's bonus card.
    const Node edge = Row(page.root, kGap).At(kMiddleRight, {0, 134});
    // The edge buttons hang on the root rather than in the window, so they stay in reach while the
    // window is hidden.
    viewer->brakePointButton = EdgeButton(edge, Symbol::Warning, HANDLER(viewer, AddBrakePoint));
    viewer->toggleConsoleButton = EdgeButton(edge, Symbol::Bug, HANDLER(viewer, ToggleLogs));
    Place(page.root);
}

}  // namespace

Node SettingsTestingPanel(Node body) {
    const Node panel = Tray(Row(body, kGap)).At(kTopLeft, {8, -8});
    const Ref<CommonTests> tests = panel.Add<CommonTests>();
    AddCoinKeys(panel, tests);
    Key(panel, "Erase save", kMenuKeyWidth, HANDLER(tests, clearPref), Tone::Red);
    return panel;
}

Node ModeTestingPanel(Node body) {
    return TopBarPanel(body, 90, "Open modes", [](auto keys) { return HANDLER(keys, btnUnlockModesOnClick); });
}

Node MissionTestingPanel(Node body) {
    const Node panel = Tray(Row(body, kGap)).At(kTop, {80, -22});
    AddCoinKeys(panel, panel.Add<CommonTests>());
    return panel;
}

Node WeaponTestingPanel(Node body) {
    return TopBarPanel(body, -160, "Lock gun", [](auto keys) { return HANDLER(keys, btnLockWeaponOnClick); });
}

Node CharacterTestingPanel(Node body) {
    return TopBarPanel(body, -160, "Lock hero", [](auto keys) { return HANDLER(keys, btnLockCharacterOnClick); });
}

Node ActivityTestingPanel(Node body) {
    const Node panel = Tray(Column(body, kGap)).At(kTopLeft, {8, -48});
    const Ref<ActivityTestingButtons> keys = panel.Add<ActivityTestingButtons>();
    Key(panel, "Start activity", kActivityWidth, HANDLER(keys, btnStartActivtyTestingClick));
    Dropdown(panel, {}, kActivityWidth);
    return panel;
}

// Between the two thumbs.
Node HudTestingPanel(Node hudPanel) {
    const Node panel = Tray(Column(hudPanel, kGap)).At(kBottom, {-52, 4});
    const Ref<HudTestingButtons> hud = panel.Add<HudTestingButtons>();
    const Ref<LevelsInfoSetter> level = panel.Add<LevelsInfoSetter>();
    AddReadOuts(Row(panel, kGap), level);

    // Nine keys go into five columns: the first row ends with the large paint amount, and the
    // second holds the two cover keys, Fire and To flag.
    const Node keys = Grid(panel, {kHudKeyWidth, kKeyHeight}, 5, kGap);
    const auto key = [&](std::string text, Handler<> onClick) { Key(keys, std::move(text), kHudKeyWidth, onClick); };
    key("Kill me", HANDLER(hud, killPlayer));
    key("Kill all", HANDLER(hud, killEnemies));
    key("Player", HANDLER(hud, btnDisableEnablePLayerOnClick));
    // The amount travels with the handler, so two keys share one method. The next caption is
    // formed from the same constant that it passes, and reads Paint 500.
    key("No paint", HANDLER(hud, SetPalletsAmount, 0));
    key(fmt::format("Paint {}", kManyPallets), HANDLER(hud, SetPalletsAmount, kManyPallets));
    AddCoverKeys(keys, hud);
    key("Fire", HANDLER(level, EnableFire));
    key("To flag", HANDLER(level, OnWin));
    // The tray for the cover run hangs on the parent of hudPanel, which must therefore have one,
    // and so stays available when hudPanel itself is switched off.
    AddCoverRunPanel(Node(hudPanel->parent()));
    return panel;
}

void AddTestingTools() {
    // The setting is read at the time of the call; with testing off, neither canvas is created at
    // all.
    if (!World::current().settings().testing) return;
    AddFrameRate();
    AddLogViewer();
}

}  // namespace zv::content
