/*
 * Turns plain shapes, labels and pictures into the working controls of menus. Buttons pass through
 * `Clickable`, and toggles through `AddToggle`; both use `AddSounding` to add the control together
 * with its click sound. Builders add children in a fixed order, because callers and some functions
 * here reach them by index and later ones lie on top. Start values are set before handlers are
 * wired, so building a menu doesn't report a change. The scrollers differ in their content and
 * share `Scrolling` for the rest.
 */
#include "content/theme/controls.h"

#include "content/theme/pieces.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/sound_components.h"
#include "foundation/screens/layout_aids.h"

namespace zv::content::theme {
namespace {

constexpr Vec2 kButtonSize{300, 84};
/// A button's face, above its lower edge.
constexpr Edges kFace{18, 6, 18, 12};
// Lifts a centred picture to about the middle of the face, which lies above the button's middle
// because the bottom margin is larger than the top one.
constexpr float kFaceRise = 3.5f;
constexpr Vec2 kSwitchSize{148, 64};
/// Room inside a scroll view's clip for shadows, selection rims and badges.
constexpr float kScrollPadding = 24;

/// Adds a kind of button, with the click sound.
template <class Kind>
Ref<Kind> AddSounding(Node widget) {
    // Call this once per widget: a second call would add a second control and a second sound
    // player.
    const Ref<Kind> button = widget.Add<Kind>();
    widget.Add<ButtonClickSoundPlayer>();
    return button;
}

Node Knob(Node parent, float size) {
    // Made once and copied for each knob. The uneven insets, 4 above and 8 below, leave more of
    // the middle layer showing at the bottom, as a lower edge.
    static const ui::Sprite kShape =
        ui::Sprite::Shape({{.top = kInk, .radius = kRound},
                           {.top = Rgb(0x9aa6e0), .radius = kRound, .inset = 4},
                           {.top = kWhite, .bottom = kPale, .radius = kRound, .inset = {5, 4, 5, 8}}});
    return Shape(parent, kShape, Vec2(size)).Named("Knob");
}

Node SwitchFaces(Node parent, bool on) {
    const Node root = Group(parent, "Switch").Sized(kSwitchSize.x, kSwitchSize.y);
    // The order matters: off becomes child 0 and on becomes child 1, and `Switch` picks them by
    // index. Both faces are built, and the one that doesn't match `on` is switched off.
    for (const bool lit : {false, true}) {
        const Node face =
            Shape(root, lit ? TagShape(Tone::Lime) : TrackShape(), {}).Named(lit ? "On" : "Off").Fill({0, 4});
        // The text moves away from the knob: left on the lit face, whose knob is at the right, and
        // right on the other.
        Label(face, lit ? "ON" : "OFF", 28).Tinted(lit ? kWhite : kPale).At(kCentre, {lit ? -26 : 26, 1});
        // The knob has the full height of 64 while the face is inset to 56, so it stands out by 4
        // above and below.
        Knob(face, kSwitchSize.y).At(lit ? kMiddleRight : kMiddleLeft);
        face->SetActive(lit == on);
    }
    return root;
}

Ref<ui::Toggle> AddToggle(Node widget, Ref<Object> onMark, Ref<Object> offMark, bool on, Handler<bool> onChanged) {
    const Ref<ui::Toggle> toggle = AddSounding<ui::Toggle>(widget);
    toggle->onMark = onMark;
    toggle->offMark = offMark;
    // Silent, and ahead of the wiring, so the first state never reaches the handler. The marks are
    // already in place by then; an empty `offMark` means that nothing stands for the off state.
    toggle->SetOnSilently(on);
    toggle->onChanged.Wire(std::move(onChanged));
    return toggle;
}

ScrollParts Scrolling(Node view, Node content, ui::Axis axis) {
    // The content must carry a layout, which this conversion looks up.
    const Ref<ui::Layout> layout = content.Named("Content");
    // For a grid this replaces the vertical axis that `Grid` set, which turns its lanes from
    // columns into rows.
    layout->axis = axis;
    layout->padding = kScrollPadding;
    const Ref<ui::ScrollView> scroll = view.Add<ui::ScrollView>();
    scroll->content = content;
    scroll->axis = axis;
    scroll->restAlignment = axis == ui::kHorizontal ? 0.5f : 0;
    // The soft edge is 14.4 deep, less than the padding of 24, so it doesn't fade items that rest
    // at either end.
    view.Add<ui::Mask>()->softness[axis] = kScrollPadding * 0.6f;
    return {view, content};
}

}  // namespace

Node Clickable(Node widget, Handler<> onClick) {
    AddSounding<ui::Button>(widget)->onClick.Wire(std::move(onClick));
    return widget;
}

Node BlankButton(Node parent, Vec2 size, Tone tone, Handler<> onClick) {
    const Node button = Clickable(Shape(parent, ButtonShape(tone), size).Named("Button"), std::move(onClick));
    // The key is handed to the control that `Clickable` has just added, so it can't be set
    // earlier. Choosing the green tone for its looks alone also binds the key.
    return tone == Tone::Lime ? button.Key(std::string(Input::kConfirmKey)) : button;
}

Node ButtonLabel(Node button, std::string text, float size) {
    // `Fill` also stops the label from fitting its width to the text, which would let long text
    // run past the face.
    return Label(button, std::move(text), size).Fill(kFace);
}

Node Button(Node parent, std::string text, Tone tone, Handler<> onClick) {
    const Node button = BlankButton(parent, kButtonSize, tone, std::move(onClick));
    ButtonLabel(button, std::move(text));
    return button;
}

Node Button(Node parent, AnySprite picture, std::string text, Tone tone, Handler<> onClick) {
    const Node button = BlankButton(parent, kButtonSize, tone, std::move(onClick));
    const Ref<ui::Stack> face = button.Add<ui::Stack>();
    face->padding = kFace;
    face->spacing = 8;
    Picture(button, picture, 50);
    // The label gives way when space is short: of the 264 units inside the face, the picture and
    // the spacing leave it 206.
    Label(button, std::move(text), 38).frame().squeezes = true;
    return button;
}

Node AdvertButton(Node parent, std::string text, Handler<> onClick) {
    const Node button = BlankButton(parent, kButtonSize, Tone::Gold, std::move(onClick));
    // Added before the label to stay child 0. It floats on the corner and takes no room from the
    // text.
    AdvertBadge(button);
    ButtonLabel(button, std::move(text));
    return button;
}

Node IconButton(Node parent, AnySprite picture, Tone tone, Handler<> onClick, float size) {
    const Node button = BlankButton(parent, Vec2(size), tone, std::move(onClick));
    Picture(button, picture, size * 0.62f).At(kCentre, {0, kFaceRise});
    return button;
}

Node TileButton(Node parent, AnySprite picture, std::string caption, Tone tone, Handler<> onClick) {
    const Node button = BlankButton(parent, {132, 124}, tone, std::move(onClick));
    Picture(button, picture, 0).Fill({12, 9, 12, 42});
    // The caption's strip runs from 14 to 42 above the bottom edge, and the picture's bottom
    // margin is 42, so they meet without overlapping.
    Label(button, std::move(caption), 23).Across(kBottom, 28, 9, 14);
    return button;
}

Node QuietButton(Node parent, std::string text, Handler<> onClick) {
    const Node button = Clickable(Group(parent, "Button").Sized(260, kSmallestControl), std::move(onClick));
    Label(button, std::move(text), 28).Fill(4).Tinted(kPale);
    return button;
}

Node SwitchButton(Node parent, Handler<> onClick) {
    return Clickable(SwitchFaces(parent, true), std::move(onClick));
}

Node Switch(Node parent, bool on, Handler<bool> onChanged) {
    const Node root = SwitchFaces(parent, on);
    AddToggle(root, root.child(1), root.child(0), on, std::move(onChanged));
    return root;
}

Node Tab(Node parent, std::string text, bool on, Handler<bool> onChanged) {
    const Node tab = Shape(parent, ButtonShape(Tone::Slate), {210, 68}).Named("Tab");
    // The lit face covers the slate one and lies under the label, which is added after it. The
    // slate face always stays on beneath, so the toggle needs no off mark.
    const Node lit = Shape(tab, ButtonShape(Tone::Magenta), {}).Fill();
    ButtonLabel(tab, std::move(text), 28);
    AddToggle(tab, lit, {}, on, std::move(onChanged));
    // The row's tabs are one group, in their order.
    parent->GetOrAdd<ui::ToggleGroup>();
    // Runs again for each new tab, and after `AddToggle`, so that the tab already has its toggle
    // when the children are gathered.
    parent->GetOrAdd<ToggleGroupAdder>()->AddTogglesFromChild();
    return tab;
}

Node Slider(Node parent, float width, float value, Handler<float> onChanged) {
    const Node root = Group(parent, "Slider").Sized(width, 56);
    const BarParts bar = Bar(root, {}, Tone::Blue);
    bar.root.Across(kCentre, 28);
    const Ref<ui::Slider> slider = root.Add<ui::Slider>();
    slider->fill = bar.fill;
    // Added after the bar, so that the knob lies over it.
    slider->handle = Knob(root, 52);
    slider->SetValue(value);
    slider->onChanged.Wire(std::move(onChanged));
    return root;
}

Node Dropdown(Node parent, std::vector<std::string> options, float width) {
    const Node root = Shape(parent, ButtonShape(Tone::Purple), {width, 64}).Named("Dropdown");
    const Ref<ui::Dropdown> dropdown = AddSounding<ui::Dropdown>(root);
    dropdown->options = std::move(options);
    // The wider right margin keeps text clear of the arrow, which takes up the last 48 units.
    dropdown->label = ButtonLabel(root, "", 26).Fill({kFace.left, kFace.top, 56, kFace.bottom});
    Picture(root, Symbol::Down, 32).At(kMiddleRight, {-16, kFaceRise});

    const Node list = Column(root, 0).Named("List").At(kBottom).Hidden();
    // `At` has tied the list to the button's bottom edge. Moving the pivot to the list's top makes
    // it hang below that edge instead of covering the button.
    list.frame().pivot = kTop;
    ButtonLabel(BlankButton(list, {width, 56}, Tone::Slate).Hidden(), "", 24);
    dropdown->list = list;
    return root;
}

ScrollParts ScrollRow(Node parent, float spacing) {
    const Node view = Group(parent, "ScrollRow");
    return Scrolling(view, Row(view, spacing), ui::kHorizontal);
}

ScrollParts ScrollColumn(Node parent, float spacing) {
    const Node view = Group(parent, "ScrollColumn");
    return Scrolling(view, Column(view, spacing), ui::kVertical);
}

ScrollParts ScrollGrid(Node parent, Vec2 cellSize, int rows, float spacing) {
    const Node view = Group(parent, "ScrollGrid");
    // `rows` goes in where `Grid` expects columns, which is right because `Scrolling` then turns
    // the axis.
    return Scrolling(view, Grid(view, cellSize, rows, spacing), ui::kHorizontal);
}

Node Scrollbar(Node parent, Node view, float length) {
    // A fingertip's width to drag, around a thinner track.
    constexpr float kTrackWidth = 20;
    // Leaves 20 on either side of the track; the root keeps the full 60.
    constexpr float kInset = (kSmallestControl - kTrackWidth) / 2;
    // The view must already have its `ScrollView`, as the `view` of a `ScrollParts` does, since
    // the axis is read from it.
    const Ref<ui::ScrollView> scroll = view;
    Vec2 size(kSmallestControl);
    size[scroll->axis] = length;
    const Edges margin = scroll->axis == ui::kHorizontal ? Edges(0, kInset) : Edges(kInset, 0);

    const Node root = Group(parent, "Scrollbar").Sized(size.x, size.y);
    const Ref<ui::Scrollbar> bar = root.Add<ui::Scrollbar>();
    bar->view = scroll;
    // The handle is a child of the track, not of the wider root, so it is measured against the
    // track.
    bar->handle = Shape(Shape(root, TrackShape(), {}).Fill(margin), TagShape(Tone::Gold), {}).Named("Handle").Fill();
    return root;
}

}  // namespace zv::content::theme
