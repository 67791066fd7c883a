/*
 * Drives buttons, toggles, sliders, scroll views and dropdowns with simulated fingers and keys,
 * then checks what they call and what the screen queries report. Widgets hang under the canvas of
 * UiTest, and a handler wired to one leaves a number in a shared recorder, so the order of calls
 * can be compared as a list. Input is fed first and a frame stepped after it, which is when
 * widgets react. Touch points count y downward from the top left, while widget positions count y
 * upward from the middle: position {0, 200} is touch point {640, 160}.
 */
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/hidden_while_covered.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_test.h"

namespace zv::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Recorder : public Behaviour<Recorder> {
public:
    std::vector<int> calls;

    void Note(int value) { calls.push_back(value); }
    // The sign carries the state: toggle 2 notes 2 when switched on and -2 when switched off. Zero
    // would look the same both ways, so values start at 1.
    void NoteSwitch(int value, bool on) { Note(on ? value : -value); }
};

class ControlsTest : public UiTest {
protected:
    Ref<Button> MakeButton(Ref<Object> parent, int value, Vec2 position = {}) {
        const Ref<Button> button = Make<Button>(parent, {200, 100}, position);
        button->onClick.Wire(HANDLER(recorder, Note, value));
        return button;
    }

    /// 400 wide, over ten buttons of 200.
    Ref<ScrollView> MakeShelf() {
        // The row starts 0 wide and fitContent grows it to 10 * 200 = 2000, which leaves 2000 -
        // 400 = 1600 to scroll. Button i notes i and begins 200 * i from the row's left end.
        const Ref<ScrollView> view = Make<ScrollView>(root, {400, 100});
        view->object().Add<Mask>();
        const Ref<Stack> row = Make<Stack>(view->object(), {0, 100});
        row->fitContent = true;
        view->content = row->frame();
        for (int i = 0; i < 10; ++i) MakeButton(row->object(), i);
        return view;
    }

    // Sits on an object of its own rather than under root, so the calls can still be read after a
    // test destroys the whole canvas.
    Ref<Recorder> recorder = NewObject("Recorder")->Add<Recorder>();
};

TEST_F(ControlsTest, ButtonClicksOnReleaseInsideEvenWhilePaused) {
    Time::SetScale(0);
    MakeButton(root, 1)->onRelease.Wire(HANDLER(recorder, Note, 0));
    Tap(kMiddle);
    Down(kMiddle);
    Up({10, 10});
    // The tap gives 0 then 1, release before click. The second press is let go at {10, 10},
    // outside the button, so it adds a release and no click.
    EXPECT_THAT(recorder->calls, ElementsAre(0, 1, 0));
}

TEST_F(ControlsTest, ButtonThatCannotBeSeenOrUsedDoesNotClick) {
    const std::function<void(Button&)> cases[] = {
        [](Button& button) { button.interactable = false; }, [](Button& button) { button.object().SetLocalScale({}); },
        [](Button& button) { button.frame().opacity = 0; }, [](Button& button) { button.object().SetActive(false); },
        [&](Button&) {
            // Made after the button under the same parent, so it lies in front and takes the
            // touch. Nothing removes this image, so the case has to stay last or it would cover
            // the buttons of those after it.
            Make<Image>(root, {500, 500})->touchTarget = true;
        }};
    for (const auto& spoil : cases) {
        const Ref<Button> button = MakeButton(root, 1);
        spoil(*button);
        Tap(kMiddle);
        // The distance from the start of the array is the index of the failing case.
        EXPECT_THAT(recorder->calls, IsEmpty()) << "case " << &spoil - cases;
        Destroy(button->object());
    }
}

TEST_F(ControlsTest, TheFrontCanvasGetsTheTouchAndTheKey) {
    const Ref<Canvas> popup = NewObject("Popup")->Add<Canvas>();
    MakeButton(root, 1)->keys = {"P"};
    MakeButton(popup->object(), 2);
    Tap(kMiddle);
    Key("P", true);
    // P has to come up here, or the later Key("P", true) would not be a new press.
    Key("P", false);
    canvas->order = 1;
    Tap(kMiddle);
    Key("P", true);
    // The popup's button takes the first tap and notes 2. The first P adds nothing, because the
    // button holding that key is behind. Order 1 then brings root's canvas forward, and its button
    // gets both the tap and the key.
    EXPECT_THAT(recorder->calls, ElementsAre(2, 1, 1));
}

TEST_F(ControlsTest, OnePressOfAKeyWorksOneButtonOfThoseThatShareIt) {
    // At 220 and 440 the 200 wide buttons stand clear of each other, so neither is ruled out by
    // being covered. Both presses go to the one made first.
    for (const int value : {1, 2}) MakeButton(root, value, {value * 220.0f, 0})->keys = {"P", "Q"};
    Step();
    Key("P", true);
    Key("Q", true);
    EXPECT_THAT(recorder->calls, ElementsAre(1, 1));
}

TEST_F(ControlsTest, TwoFingersCannotBothUseAMenuThatTheFirstRemoves) {
    for (const float x : {-200, 200}) {
        // This runs after the Note that MakeButton wired, so the call is recorded before the menu
        // and both its buttons are gone.
        MakeButton(root, 1, {x, 0})->onClick.Add(recorder, [menu = root] { DestroyNow(menu); });
    }
    Step();
    Down({440, 360}, 0);
    Down({840, 360}, 1);
    // Fed without a step, so this release and the one in Up reach the same frame. With Touch the
    // menu would be gone a frame before the second finger lifted, and the clash would not be
    // tested.
    Input::FeedTouch(0, Input::TouchPhase::Ended, {440, 360});
    Up({840, 360}, 1);
    EXPECT_THAT(recorder->calls, ElementsAre(1));
}

TEST_F(ControlsTest, GroupTellsTheOldToggleThenTheNewAndKeepsOneOn) {
    const Ref<ToggleGroup> group = root->Add<ToggleGroup>();
    for (const int i : {1, 2}) {
        const Ref<Toggle> toggle = Make<Toggle>(root, {100, 100}, {200.0f * i, 0});
        // Toggle 1 begins on, which gives the group an old toggle to switch off.
        toggle->SetOnSilently(i == 1);
        toggle->onChanged.Wire(HANDLER(recorder, NoteSwitch, i));
        group->Register(toggle);
    }
    Tap({1040, 360});
    // A second tap on toggle 2, which is now on, must neither switch it off nor report again. The
    // list therefore ends at -1, 2.
    Tap({1040, 360});
    EXPECT_THAT(recorder->calls, ElementsAre(-1, 2));
}

TEST_F(ControlsTest, SliderFollowsTheFingerWithinItsRange) {
    const Ref<Slider> slider = Make<Slider>(root, {400, 50});
    slider->maxValue = 8;
    slider->fill = Make<Image>(slider->object(), {});
    Step();
    // The slider spans 440 to 840, so 540 is a quarter of the way: 0.25 * 8 = 2, and the fill
    // shows the same quarter.
    Down({540, 360});
    EXPECT_NEAR(slider->value(), 2, 0.01f);
    EXPECT_NEAR(slider->fill->fill(), 0.25f, 0.01f);
    // The finger ends far past the right end and well above the slider. The value still follows it
    // and stops at maxValue.
    Up({1200, 20});
    EXPECT_EQ(slider->value(), 8);
}

TEST_F(ControlsTest, DragOnAButtonScrollsGlidesAndSpringsBack) {
    const Ref<ScrollView> view = MakeShelf();
    Step();
    Down({800, 360});
    // Ten moves of 20 and the release make 220 in all, about 0.14 of the 1600 that can scroll. The
    // finger went down on a button, but the drag must cancel its click.
    for (float x = 780; x >= 600; x -= 20) Move({x, 360});
    Up({580, 360});
    const float atRelease = view->progress();
    RunFor(2);
    EXPECT_THAT(recorder->calls, IsEmpty());
    EXPECT_GT(atRelease, 0.1f);
    // Progress goes on growing after the finger has lifted, which is the glide.
    EXPECT_GT(view->progress(), atRelease + 0.05f);

    // Pulls the content 400 past its left end, where progress is 0, so it has to return to 0 by
    // itself.
    view->content->position.x = 400;
    RunFor(1);
    EXPECT_EQ(view->content->position.x, 0);
}

TEST_F(ControlsTest, AControlBeyondTheMaskIsListedAndCanBeScrolledTo) {
    const Ref<ScrollView> view = MakeShelf();
    view->SetProgress(1);
    // Full progress puts the row's right end at the view's right end: 400 - 2000 = -1600.
    EXPECT_EQ(view->content->position.x, -1600);
    Step();
    // Index 8 is the button that notes 7, since another entry comes ahead of the buttons. Buttons
    // 8 and 9 fill the view from 440 to 840, and this one lies just left of it, from 240 to 440.
    const ControlInfo seventh = VisibleControls().at(8);
    EXPECT_EQ(seventh.handlers.at(0).name, "Note");
    EXPECT_EQ(seventh.handlers.at(0).argument, "7");
    EXPECT_FALSE(seventh.reachable);
    // The centre is at x 340, outside the mask, so the tap must not get through to the button.
    Tap(seventh.rect.centre());
    EXPECT_THAT(recorder->calls, IsEmpty());

    ScrollIntoView(seventh.control->object());
    // Tap steps a frame before it presses, so the scrolled row is in place when the finger lands.
    Tap(kMiddle);
    EXPECT_THAT(recorder->calls, ElementsAre(7));
}

TEST_F(ControlsTest, WhatIsDrawnInFrontCoversWhatIsBehind) {
    const Ref<ScrollView> shelf = MakeShelf();
    // Leaves only the last two buttons inside the mask, so the lists hold both controls that can
    // be seen and controls that are scrolled away.
    shelf->SetProgress(1);
    Make<Text>(root, {300, 60}, {0, 200})->text = "Behind";
    struct Listed {
        std::vector<bool> covered;
        std::vector<bool> hidden;
        bool textHidden;
    };
    const auto listed = [] {
        Listed found{.textHidden = VisibleTexts().at(0).hidden};
        for (const ControlInfo& control : VisibleControls()) {
            found.covered.push_back(control.covered);
            found.hidden.push_back(control.hidden);
        }
        return found;
    };
    Step();
    const Listed alone = listed();
    // The shelf's first button lies beyond its mask: a tap would scroll it into view, so nothing covers it.
    EXPECT_EQ(std::ranges::count(alone.covered, true), 0);
    EXPECT_EQ(std::ranges::count(alone.hidden, true), 0);
    EXPECT_FALSE(alone.textHidden);

    constexpr Vec2 kScreen{1280, 720};
    struct Case {
        const char* what;
        /// Drawn by the text's own screen, after it, rather than by another screen in front.
        bool ownScreen;
        float alpha;
        bool touchTarget;
        Vec2 size;
        Vec2 position;
        /// Each of these holds for every control, or for none.
        bool covers;
        bool hidesControls;
        bool hidesText;
    };
    // Covering depends on touchTarget and not on alpha: a clear shield covers too. Hiding depends
    // on alpha, with 0.3 too faint and 0.78 enough. The small panels take no touches and so cover
    // nothing. They span 100 in height around y 160, 360 or 560, against the text at 130 to 190
    // and the shelf at 310 to 410.
    const Case cases[] = {
        {"an opaque screen", false, 1, true, kScreen, {}, true, true, true},
        {"a dimming screen", false, 0.78f, true, kScreen, {}, true, true, true},
        {"a faint tint", false, 0.3f, true, kScreen, {}, true, false, false},
        {"a clear shield", false, 0, true, kScreen, {}, true, false, false},
        {"a panel over the text alone", false, 1, false, {400, 100}, {0, 200}, false, false, true},
        {"a panel over the shelf alone", false, 1, false, {400, 100}, {}, false, true, false},
        {"a panel beside both", false, 1, false, {400, 100}, {0, -200}, false, false, false},
        {"a curtain of its own screen", true, 0.78f, true, kScreen, {}, true, true, true},
    };
    for (const Case& cover : cases) {
        SCOPED_TRACE(cover.what);
        // The curtain is a late child of root and is drawn after the shelf and the text. The other
        // screens get a canvas of their own, put in front by order 1.
        const Ref<Object> front = cover.ownScreen ? NewObject("Curtain", root) : NewObject("Front");
        if (cover.ownScreen) {
            front->Add<Frame>()->size = kScreen;
        } else {
            front->Add<Canvas>()->order = 1;
        }
        const Ref<Image> picture = Make<Image>(front, cover.size, cover.position);
        picture->touchTarget = cover.touchTarget;
        picture->color.a = cover.alpha;
        Step();
        const Listed found = listed();
        // Counts the entries that differ from the expected value. Zero means that they all agree,
        // whichever value is expected.
        EXPECT_EQ(std::ranges::count(found.covered, !cover.covers), 0);
        EXPECT_EQ(std::ranges::count(found.hidden, !cover.hidesControls), 0);
        EXPECT_EQ(found.textHidden, cover.hidesText);
        EXPECT_EQ(IsSeen(*front), cover.alpha > 0) << "the screen in front";
        // Behind, only the text is drawn: the shelf's buttons have no pictures.
        if (!cover.ownScreen) {
            EXPECT_EQ(IsSeen(*root), !cover.hidesText) << "the screen behind";
        }
        if (cover.covers) Tap(kMiddle);
        // Removed at once, so that the next case is measured without this screen.
        DestroyNow(front);
    }
    EXPECT_THAT(recorder->calls, IsEmpty());
}

TEST_F(ControlsTest, AControlThatHidesWhileCoveredGoesOnlyUnderAnotherScreen) {
    // A close button on its own dialog, which does not count as covering it.
    Make<Image>(root, {600, 400})->touchTarget = true;
    const Widget& hider = *MakeButton(root, 1, {250, 150})->object().Add<HiddenWhileCovered>();
    Step();
    EXPECT_EQ(hider.look().tint.a, 1);

    struct Case {
        Vec2 curtainPosition;
        // The alpha expected of the close button, not of the curtain, which is clear in both
        // cases.
        float alpha;
    };
    // A clear screen over the button's middle, then one beside it. Drawn clear, the button is not seen.
    for (const Case& curtain : {Case{{250, 150}, 0}, Case{{-250, 0}, 1}}) {
        const Ref<Object> front = NewObject("Front");
        front->Add<Canvas>()->order = 1;
        // At {250, 150} the 300 wide shield lies right over the button. At {-250, 0} it ends at x
        // -100, short of the button's left edge at 150.
        const Ref<Image> shield = Make<Image>(front, {300, 300}, curtain.curtainPosition);
        shield->touchTarget = true;
        shield->color.a = 0;
        Step();
        EXPECT_EQ(hider.look().tint.a, curtain.alpha) << curtain.curtainPosition.x;
        EXPECT_EQ(VisibleControls().at(0).hidden, curtain.alpha == 0) << curtain.curtainPosition.x;
        DestroyNow(front);
    }
}

TEST_F(ControlsTest, DropdownListsItsOptionsAndTakesOne) {
    const Ref<Dropdown> dropdown = Make<Dropdown>(root, {200, 50}, {0, 200});
    dropdown->options = {"Dragon", "Flag"};
    dropdown->list = Make<Stack>(dropdown->object(), {400, 50}, {0, -200})->object();
    // The option buttons are modelled on this one. It is switched off, and takes no place in the
    // row: the two options fill 440 to 640 and 640 to 840.
    Object& pattern = Make<Button>(dropdown->list, {200, 50})->object();
    pattern.Add<Text>();
    pattern.SetActive(false);
    dropdown->list->SetActive(false);
    // Flag comes first, so that each round has to change the choice. The second round also shows
    // that the list opens again with its options in the same places.
    for (const auto& [x, option] : {std::pair(740, "Flag"), std::pair(540, "Dragon")}) {
        Tap({640, 160});
        Tap({x, 360});
        EXPECT_EQ(dropdown->chosen(), option);
        EXPECT_FALSE(dropdown->list->active());
    }
}

}  // namespace
}  // namespace zv::ui
