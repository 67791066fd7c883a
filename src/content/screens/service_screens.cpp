/*
 * Builds the screens that belong to services and not to play: consent, toast, loading covers and
 * the rating dialog. Each function makes a template, adds the component that runs it and connects
 * the buttons to that component's handlers. Overlay places a page just below the adverts, and
 * Blocker adds a shield that takes input from whatever is underneath.
 */
#include "content/screens/service_screens.h"

#include "content/screens/house_adverts.h"
#include "content/theme/theme.h"
#include "engine/input/input.h"
#include "foundation/util/timed_components.h"
#include "services/adverts/house_advert_presenter.h"
#include "services/adverts/loading_overlays.h"
#include "services/adverts/toast.h"
#include "services/phone_requests.h"

namespace zv::content {
namespace {

using namespace theme;

constexpr float kInAppLoadingSeconds = 0.4f;

Page Overlay(std::string name, Backdrop backdrop) {
    const Page page = Screen(std::move(name), backdrop);
    // Above ordinary pages but two places below the adverts, so that an advert can still cover a
    // loading screen.
    page.root.Get<ui::Canvas>()->order = kAdvertOrder - 2;
    return page;
}

/// Covers the menus and takes the back key from them.
Page Blocker(std::string name, Backdrop backdrop) {
    const Page page = Overlay(std::move(name), backdrop);
    // The button has no handler, so taps and the back key end here and do nothing. Without the
    // key, back would reach the menu underneath.
    const Ref<ui::Button> shield = page.body.Add<ui::Button>();
    shield->sinks = false;
    shield->keys.emplace_back(Input::kBackKey);
    return page;
}

void Spinner(Node parent) {
    // The outer group keeps a fixed size for the layout while the inner one turns. The four splats
    // sit 40 from its middle, so they circle round it.
    const Node wheel = Group(Group(parent, "Spinner").Sized(140, 140), "Wheel").Spins(260);
    const Color paints[] = {kMagenta, kCyan, kLime, kOrange};
    const Vec2 places[] = {{0, 40}, {40, 0}, {0, -40}, {-40, 0}};
    for (int i = 0; i < 4; ++i) Splat(wheel, paints[i], 72, i).At(kCentre, places[i]);
}

}  // namespace

Ref<Object> BuildConsentScreen() {
    const Page page = Screen("ConsentScreen", Backdrop::Blue);
    const auto screen = page.root.Add<ConsentFormScreen>();
    const Node form = Group(page.body, "Form").Hidden();
    // The form starts hidden, and the screen component holds it so that it can decide when to show
    // it.
    screen->form = form;
    Logo(form, 400).At(kCentre, {0, 262}).Enters(Enter::Stamp);

    const DialogParts dialog = Dialog(form, "Before we play", {820, 440});
    dialog.panel.At(kCentre, {0, -75});
    const Node column = Column(dialog.body, 18).Fill();
    Paragraph(column, "Zavozoder is free, and shows a few adverts. May we choose them to suit you?", 720, 32);
    Paragraph(column, "Either way, the game is the same.", 720, 24).Tinted(kPale);
    Spacer(column, 4);
    const Node buttons = Row(column, 28);
    // The back key counts as declining, so leaving the form never gives consent.
    Button(buttons, "Decline", Tone::Blue, HANDLER(screen, btnDeclineOnClick)).Key(std::string(Input::kBackKey));
    Button(buttons, "Accept", Tone::Lime, HANDLER(screen, btnAcceptOnClick));
    return page.root;
}

Ref<Object> BuildToast() {
    // Has no canvas, so whoever shows it must put it under one. The label starts empty and is
    // handed to the Toast component for its message.
    const Node strip = NewTemplate("Toast");
    strip.Add<ui::Frame>();
    strip.Add<ui::Lift>()->amount = 0.55f;
    strip.Add<ui::Image>()->sprite =
        ui::Sprite::Shape({{.top = kBlack, .radius = 26}, {.top = kWhite, .radius = 26, .rim = 3}});
    const Ref<ui::Text> label = Label(strip.Enters(Enter::Pop), "", 50).Fill({26, 10});
    // Messages are shown as they are written, so one that contains angle brackets is not read as
    // markup.
    label->richText = false;
    strip.Add<Toast>()->label = label;
    return strip;
}

Ref<Object> BuildAdLoadingMenu() {
    const Page page = Blocker("AdLoadingMenu", Backdrop::Dim);
    // The page has no button, and its shield swallows the back key, so closing it is left to this
    // controller.
    page.root.Add<AdLoadingMenuController>();
    const Node column = Column(Panel(page.body, {600, 330}).Enters(Enter::Pop), 14).Fill();
    Spinner(column);
    Title(column, "Loading video", 52);
    Label(column, "Try again in a moment", 26).Tinted(kPale);
    return page.root;
}

Ref<Object> BuildInAppLoadingMenu() {
    const Page page = Blocker("InAppLoadingMenu", Backdrop::Clear);
    const auto overlay = page.root.Add<InAppLoadingMenu>();
    // Real time, because it also opens over popups that stop the game.
    const auto timer = page.root.Add<DelayedFunctionCall>();
    timer->realTime = true;
    timer->waitTime = kInAppLoadingSeconds;
    // The overlay closes itself after 0.4 seconds, whatever the purchase is doing by then.
    timer->functionsToCall.Wire(HANDLER(overlay, destroyMe));
    Spinner(Well(page.body, {190, 190}).Enters(Enter::Fade));
    return page.root;
}

Ref<Object> BuildRateDialog() {
    const Page page = Overlay("NativeAndroidRateDialogMenu", Backdrop::Dim);
    // Built on Overlay and not Blocker, because here the back key has a meaning: it presses Later.
    // The five stars are only a picture; the choice is made with the buttons.
    const auto dialog = page.root.Add<RateDialog>();
    const Node column = Column(Dialog(page.body, "Having fun?", {740, 420}).body, 20).Fill();
    Stars(column, 5, 5, 68);
    Paragraph(column, "A rating in the store helps other players find us.", 640);
    const Node buttons = Row(column, 24);
    Button(buttons, "Later", Tone::Blue, HANDLER(dialog, btnLaterOnClick)).Key(std::string(Input::kBackKey));
    Button(buttons, "Rate", Tone::Lime, HANDLER(dialog, btnRateOnClick));
    return page.root;
}

}  // namespace zv::content
