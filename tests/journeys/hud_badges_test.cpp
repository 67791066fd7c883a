// Every banner, toast and badge that the HUD can show, in every mode, at every screen shape, on a touch screen and at a
// desk: none lies over a control or over another badge, no finger hides one, and at a desk no finger points.

#include "combat/hud/hud_manager.h"
#include "combat/hud/hud_widgets.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "foundation/modes/mode_manager.h"
#include "kit/health/character_health.h"
#include "menus/common/save_notice.h"
#include "services/adverts/toast.h"
#include "story/helpers/level_helper_buttons_manager.h"
#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

using Vantor::LevelHelperButtonsManager;
using Vantor::UIActionType;

struct Level {
    const char* name;
    const char* scene;
    Save saved;
    /// Whether a click on the view starts mouse look: the runner keeps to its lanes without it.
    bool looksAbout = true;
};

struct Shape {
    const char* name;
    Size size;
};

enum class Hand { Touch, Desk };

void PrintTo(const Level& level, std::ostream* out) {
    *out << level.name;
}
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

// The first uses of freeze and speed are taken, so that their buttons wear the advert badge under the key badge.
Save WithPowerUpsPaid(Save save) {
    return save.With("IsFreeFreezePowerupTaken", 1).With("IsFreeSpeedPowerupTaken", 1);
}

const Level kLevels[] = {
    {"maze", "Maze", WithPowerUpsPaid(Save().AtLevel(0, 5))},
    {"stadium", "STORY", WithPowerUpsPaid(Save().AtLevel(1, 4))},
    {"cover", "COVER", Save().AtLevel(2, 0)},
    {"dragon", "DRAGON", Save().AtLevel(1, 5)},
    {"flag_run", "FLAGCAPTURE", Save(), false},
    {"team_match", "MULTIPLAYER", WithPowerUpsPaid(Save())},
    {"roof_top", "BOSS", Save().AtLevel(1, 11)},
};
const Shape kScreen{"1280x720", {1280, 720}};
const Shape kTablet{"1024x768", {1024, 768}};
const Shape kWide{"1680x720", {1680, 720}};

/// The longest notice the save gives.
constexpr const char* kNotice = "Progress cannot be saved: another copy of the game is using this save.";
/// Long enough for every badge to have popped into place.
constexpr float kSettleSeconds = 0.45f;
/// Edges that merely touch are not over each other.
constexpr float kTouching = 1;

bool Overlaps(const Rect& a, const Rect& b) {
    const Vec2 common = ui::Overlap(a, b).size();
    return common.x > kTouching && common.y > kTouching;
}

/// What a player sees of a control: its pictures, outside any control within it. A control that draws nothing, such
/// as the swipe pad, has no place to cover.
std::optional<Rect> DrawnPart(const ui::Control& control) {
    std::optional<Rect> drawn;
    for (const Ref<ui::Image>& image : control.object().GetAllInTree<ui::Image>()) {
        const Object& at = image->object();
        if (!image->running() || image->color.a <= 0 || !ui::IsSeen(at)) continue;
        const Ref<ui::Control> owner = at.Get<ui::Control>();
        if (owner && owner.get() != &control) continue;
        const Rect rect = at.Get<ui::Frame>()->ScreenRect();
        drawn = drawn ? Rect{glm::min(drawn->min, rect.min), glm::max(drawn->max, rect.max)} : rect;
    }
    return drawn;
}

/// A text with what it is printed on: the shape just behind it, such as a tag, a pill or a strip, or else the text
/// alone. The parts of one badge, such as a counter's two numbers, share it.
struct Badge {
    std::string text;
    const Object* plate;
    Rect rect;
};

Badge BadgeOf(const ui::TextInfo& shown) {
    const Object& label = shown.widget->object();
    const Ref<Object> behind = label.parent();
    if (behind && behind->Get<ui::Image>()) return {shown.text, behind.get(), behind->Get<ui::Frame>()->ScreenRect()};
    return {shown.text, &label, shown.rect};
}

/// A tag on a strip, as a key in a line of advice, is part of it.
bool IsOneBadge(const Badge& one, const Badge& other) {
    return one.plate->IsWithin(*other.plate) || other.plate->IsWithin(*one.plate);
}

class HudBadges : public Journey, public ::testing::WithParamInterface<std::tuple<Level, Shape, Hand>> {
protected:
    static Level level() { return std::get<0>(GetParam()); }
    static Shape shape() { return std::get<1>(GetParam()); }
    static bool atDesk() { return std::get<2>(GetParam()) == Hand::Desk; }
    static Vantor::HudManager& hud() { return *Vantor::HudManager::instance; }

    /// Into play, past the power-up popup, with the controls showing.
    void StartPlaying() {
        Options options{.scene = level().scene, .saved = level().saved};
        options.world.screenSize = shape().size;
        Launch(std::move(options));
        const auto popupOrPlay = [] { return Holds(Condition::Popup, "PowerUpsPopup") || ModeStep() == "GAMEPLAY"; };
        game().WaitUntil(popupOrPlay, "play", 90);
        if (Holds(Condition::Popup, "PowerUpsPopup")) Tap("OnContinue");
        UntilStep("GAMEPLAY");
        Until(game(), Condition::Button, "onPauseBtn", 30);
        Wait(1);
    }

    /// A click on the view starts mouse look, which brings up the key badges, where the mode looks about.
    void StartMouseLook() {
        PressKey(game(), Input::kMouseLeft);
        ASSERT_EQ(Input::pointerLocked(), level().looksAbout);
    }

    /// Badly hurt, so that the health kit is offered, though never so hurt that the next shot ends the level.
    static void Hurt() {
        Kelvro::CharacterHealth& health = *RunningMode()->player()->Get<Kelvro::CharacterHealth>();
        health.Deal(health.Health - 0.4f * health.MaxHealth);
    }

    static void ShowNotice() {
        SaveNotice& notice = *Find<SaveNotice>();
        Toast::Show(notice.toast.Get(), notice.object(), kNotice, false, notice.staySeconds)
            ->Get<Toast>()
            ->followsControls = true;
    }

    /// The helper buttons whose finger shows.
    static std::vector<Vantor::HelperButtonInfo> PointedAt() {
        const Ref<LevelHelperButtonsManager> helpers = LevelHelperButtonsManager::OnHud();
        if (!helpers) return {};
        std::vector<Vantor::HelperButtonInfo> buttons = helpers->allHelperButtons;
        buttons.push_back(helpers->healthPowerUp);
        std::erase_if(buttons, [](const Vantor::HelperButtonInfo& button) {
            return !button.finger || !ui::IsSeen(*button.finger);
        });
        return buttons;
    }

    /// Faults in what shows now: a badge or a finger over a control it is no part of or over another badge, and a
    /// finger that points at a desk.
    std::vector<std::string> Faults(const std::string& moment) {
        Snap(fmt::format("badges_{}_{}_{}_{}", level().name, shape().name, atDesk() ? "desk" : "touch", moment));
        // With no screen in front, a text can only be hidden by a badge over it, so the hidden ones are judged too.
        std::vector<Badge> badges;
        for (const ui::TextInfo& text : ui::VisibleTexts()) badges.push_back(BadgeOf(text));
        // A finger may point at its button, but not hide that button's badges or anything else.
        const std::vector<Vantor::HelperButtonInfo> pointedAt = PointedAt();
        for (const Vantor::HelperButtonInfo& button : pointedAt)
            badges.push_back({"a finger", button.finger.get(), button.finger->Get<ui::Frame>()->ScreenRect()});
        std::vector<ui::ControlInfo> controls = ui::VisibleControls();
        std::erase_if(controls, &ui::ControlInfo::hidden);
        std::vector<std::string> faults;
        for (const Badge& badge : badges) {
            for (const ui::ControlInfo& control : controls) {
                const std::optional<Rect> drawn = DrawnPart(*control.control);
                if (drawn && !badge.plate->IsWithin(control.control->object()) && Overlaps(badge.rect, *drawn))
                    faults.push_back(fmt::format("{}: \"{}\" over {}", moment, badge.text, control.name));
            }
        }
        for (auto one = badges.begin(); one != badges.end(); ++one) {
            for (auto other = one + 1; other != badges.end(); ++other) {
                if (!IsOneBadge(*one, *other) && Overlaps(one->rect, other->rect))
                    faults.push_back(fmt::format("{}: \"{}\" over \"{}\"", moment, other->text, one->text));
            }
        }
        for (const Vantor::HelperButtonInfo& button : pointedAt) {
            if (atDesk()) faults.push_back(fmt::format("{}: a finger points at {}", moment, button.button->name()));
        }
        return faults;
    }

    /// A tap on a touch screen, the key on its badge at a desk.
    void Press(const std::string& handler, std::string_view key) {
        if (atDesk()) {
            PressKey(game(), key);
        } else {
            Tap(handler);
        }
    }

    /// Each kill word at a moment of its own, since a second kill takes the first one's place, with the reload
    /// splash, the notice and, where the mode has them, the health kit and each power-up's banner in turn.
    void ExpectEveryBadgeClear() {
        const Ref<LevelHelperButtonsManager> helpers = LevelHelperButtonsManager::OnHud();
        std::vector<std::string> faults;
        const auto look = [&](const std::string& moment, UIActionType kill) {
            hud().enemyActionUI->doAction(kill);
            hud().reloadSplash->doReloadSplash();
            Wait(kSettleSeconds);
            std::ranges::move(Faults(moment), std::back_inserter(faults));
        };
        Hurt();
        ShowNotice();
        if (atDesk()) {
            // The mouse moved, so the line on how to start mouse look shows until the click.
            Input::FeedMouseMove(Vec2(ScreenSize()) / 2.0f, {3, 0});
            look("free", UIActionType::HEADSHOOT);
            StartMouseLook();
        }
        look("idle", UIActionType::SIMPLEKILL);
        if (helpers) {
            EXPECT_TRUE(ui::IsSeen(*helpers->healthPowerUp.button)) << "the health kit is offered";
            EXPECT_EQ(ui::IsSeen(*helpers->healthPowerUp.finger), !atDesk())
                << "a finger points at it on a touch screen";
            // Each is paid for with an advert, after which the player's view comes back.
            Press("OnFreeze", "X");
            UntilText("POWER UP : FREEZE ENEMIES");
            look("freeze", UIActionType::HEADSHOOT);
            // Speed is offered again once the freeze is over, and the notice has faded by then.
            game().WaitUntil([&] { return !helpers->isPowerUpInProgress; }, "the freeze to end", 60);
            Until(game(), Condition::Button, "OnSpeedUp");
            ShowNotice();
            Press("OnSpeedUp", "V");
            UntilText("POWER UP : SPEED 2x");
            look("speed", UIActionType::SIMPLEKILL);
        }
        EXPECT_TRUE(Shows(kNotice)) << "the notice stays throughout";
        EXPECT_THAT(faults, testing::IsEmpty());
    }
};

TEST_P(HudBadges, LieOverNoControlAndNoOtherBadge) {
    StartPlaying();
    ExpectEveryBadgeClear();
}

using LongHudBadges = HudBadges;
TEST_P(LongHudBadges, LieOverNoControlAndNoOtherBadge) {
    StartPlaying();
    ExpectEveryBadgeClear();
}

std::string NameOf(const ::testing::TestParamInfo<std::tuple<Level, Shape, Hand>>& info) {
    const auto& [level, shape, hand] = info.param;
    return fmt::format("{}_{}_{}", level.name, shape.size.x, hand == Hand::Desk ? "desk" : "touch");
}

// The shape on which the sanitizer run looks, and the other two.
INSTANTIATE_TEST_SUITE_P(, HudBadges,
                         ::testing::Combine(::testing::ValuesIn(kLevels), ::testing::Values(kTablet),
                                            ::testing::Values(Hand::Touch, Hand::Desk)),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Long, LongHudBadges,
                         ::testing::Combine(::testing::ValuesIn(kLevels), ::testing::Values(kScreen, kWide),
                                            ::testing::Values(Hand::Touch, Hand::Desk)),
                         NameOf);

}  // namespace
}  // namespace zv::drive
