/*
 * Puts together the object trees for settings, the privacy notice, leaving, rating and the
 * announcements. Each builder makes a page, adds the controller to its root, then lays out widgets
 * whose clicks go to that controller, and stores in it the nodes it may change later. The
 * controller therefore has to exist before the first handler is bound. The announcements share a
 * showcase, and two of them also the typed message and the action button, so a change to those
 * helpers shows in each.
 */
#include "content/screens/menus/menu_art.h"
#include "content/screens/menus/menu_pieces.h"
#include "content/screens/menus/menu_screens.h"
#include "content/screens/shop/previews.h"
#include "content/screens/testing_screens.h"
#include "foundation/effects/type_writer.h"
#include "foundation/screens/canvas_cameras.h"
#include "menus/front/small_menus.h"
#include "menus/popups/home_popups.h"
#include "menus/popups/unlocked_popups.h"
#include "services/adverts/ads_caller.h"

// The menus and popups that are a single dialog.
namespace zv::content {
namespace {

using namespace theme;
using namespace VantorUI;

/// Extra room above a row of offers, whose advert badge and counter stand out over their top edge.
constexpr float kBadgeRoom = 10;

/// A dialog on a page of its own, with the mascot beside it.
DialogParts MascotDialog(const Page& page, std::string title, Vec2 size, Tone tone) {
    // The panel moves right by half of this, and the mascot goes 10 beyond the dialog's half width
    // to the left. With the 700 wide settings dialog the mascot is centred at -360 and the panel
    // at 170, so it spans -180 to 520.
    constexpr float kMascotRoom = 340;
    SplatBorder(page.body);
    Picture(page.body, MascotPicture(), 560).At(kCentre, {-size.x / 2 - 10, -30}).Enters(Enter::FromLeft);
    const DialogParts dialog = Dialog(page.body, std::move(title), size, tone);
    dialog.panel.At(kCentre, {kMascotRoom / 2, 0});
    return dialog;
}

// Returns the switch and not its row, because the switch is what the settings controller keeps.
Node Setting(Node column, Symbol symbol, std::string name, Handler<> onClick) {
    const Node well = Well(column, {620, 88});
    Amount(well, symbol, std::move(name), 48).At(kMiddleLeft, {20, 0});
    return SwitchButton(well, std::move(onClick)).At(kMiddleRight, {-16, 0});
}

/// The lower part of an announcement: a line that types itself, and the action. Returns the line.
Node TypedMessage(Node body) {
    // Starts empty and hidden, so no message shows until the popup's controller, which gets the
    // label as lblMessage, has filled and shown it. The offset of 104 clears the action button,
    // which starts at 4 and is 88 high, so ends at 92.
    const Node label = Label(body, "", 34).Across(kBottom, 50, 10, 104).Hidden();
    label.Add<UI2DTextTypeWriter>();
    return label;
}

/// Children: 0 advert badge, 1 label.
Node ActionButton(Node body, Handler<> onClick) {
    const Node button = BlankButton(body, {340, 88}, Tone::Lime, std::move(onClick)).At(kBottom, {0, 4});
    // The badge goes in before the label because the order of these two calls makes the child
    // indexes promised above.
    AdvertBadge(button);
    ButtonLabel(button, "", 42);
    return button.Enters(Enter::Pop).Pulse();
}

/// The upper part of an announcement, where the prize stands before a sunburst.
Node Showcase(Node body) {
    const Node showcase = Group(body, "Showcase").Sized(340, 340).At(kTop, {0, 4});
    Rays(showcase, 380).At(kCentre);
    // Both splats are centred 290 from the middle, outside the showcase's half width of 170, so
    // they frame the prize. Their delays make them land one after the other.
    Splat(showcase, kCyan, 170, 1).At(kCentre, {-290, 30}).Enters(Enter::Stamp, 0.2f);
    Splat(showcase, kLime, 150, 2).At(kCentre, {290, -40}).Enters(Enter::Stamp, 0.3f);
    return showcase;
}

// Builds the pictures for all the states at once and pairs each with its state. Weapons and
// WeaponUnlock share one gun stand, so code that goes through the list must not hide the picture
// of a state that doesn't match after showing it for the one that does.
std::vector<UnlockedObject> UnlockedPictures(Node showcase) {
    using State = UnlockedObjectImageState;
    // Made with size 0 and then stretched, so an island takes its size from the showcase.
    const auto island = [&](int mode) { return Picture(showcase, ModePicture(mode), 0).Fill().Bob(); };
    const StandParts hero = ModelStand(showcase, 310, 2.1f);
    AddCharacterPreviews(hero.stage);
    const StandParts gun = ModelStand(showcase, 340, 0.75f);
    AddWeaponPreviews(gun.stage, {0, 0.375f, 0});
    return {{State::MazeMode, island(0)},        {State::BubbleMode, island(1)}, {State::CoverMode, island(2)},
            {State::MultiplayerMode, island(3)}, {State::Characters, hero.root}, {State::Weapons, gun.root},
            {State::WeaponUnlock, gun.root}};
}

}  // namespace

Ref<Object> BuildSettingsMenu() {
    const Page page = Sounding(Screen("SettingsMenu", Backdrop::Blue), "popup");
    page.root.Add<AdsCaller>()->shouldHideBannerAds = true;
    const auto menu = page.root.Add<SettingsMenuController>();
    const DialogParts dialog = MascotDialog(page, "Settings", {700, 580}, Tone::Magenta);
    CloseButton(dialog.panel, HANDLER(menu, btnCancelOnClick));

    const Node column = Column(dialog.body, 18).Fill();
    menu->ButtonSound = Setting(column, Symbol::Sound, "Sound", HANDLER(menu, btnSoundOnClick));
    menu->ButtonVibration = Setting(column, Symbol::Vibrate, "Vibration", HANDLER(menu, btnVibrationOnClick));
    // The offer's badges stand out above it, clear of the switch above.
    Spacer(column, kBadgeRoom);
    const OfferParts offer = CountedOffer(column, "Unlock all levels", HANDLER(menu, btnUnlockAllLevelsOnClick), 420);
    menu->ButtonUnlockAllLevels = offer.button;
    menu->AdsForLevelsUnlocking = offer.counter;
    Button(column, Symbol::Shield, "Privacy policy", Tone::Blue, HANDLER(menu, btnPrivacyPolicyOnClick)).Sized(420, 76);
    // Added to the page and not to the column, so it takes no room from the settings.
    menu->testingButtons = SettingsTestingPanel(page.body);
    return page.root;
}

// There is no close button: the page itself offers only reading the policy or accepting it.
Ref<Object> BuildPrivacyPolicyMenu() {
    const Page page = Screen("PrivacyPolicyMenu", Backdrop::Blue);
    const auto menu = page.root.Add<PrivacyPolicyMenuController>();
    const Node column = Column(Dialog(page.body, "Welcome!", {760, 380}).body, 28).Fill();
    Paragraph(column, "By playing Zavozoder you accept its privacy policy.", 640, 32);
    const Node buttons = Row(column, 24);
    Button(buttons, "Read it", Tone::Blue, HANDLER(menu, btnPrivacyPolicyOnClick));
    Button(buttons, "Accept", Tone::Lime, HANDLER(menu, btnAcceptOnClick));
    return page.root;
}

Ref<Object> BuildExitMenu() {
    const Page page = Sounding(Screen("ExitMenu", Backdrop::Night), "popup");
    page.root.Add<AdsCaller>();
    const auto menu = page.root.Add<ExitMenuController>();
    const Node column = Column(MascotDialog(page, "Leaving already?", {700, 520}, Tone::Orange).body, 16).Fill();
    Paragraph(column, "Tell us how we did before you go.", 620, 30);
    // Given a star's number, this returns a handler that passes the number on, so one method
    // serves the whole row. The controller is captured by value, since the local variable is gone
    // by the time a star is tapped.
    menu->rating = RatingStars(column, 88, [menu](int starNo) { return HANDLER(menu, btnStarOnClick, starNo); });
    QuietButton(column, "Rate us in the store", HANDLER(menu, btnRateUsOrThanksOnClick)).Sized(400, kSmallestControl);
    const Node buttons = Row(column, 24);
    Button(buttons, Symbol::Exit, "Quit", Tone::Red, HANDLER(menu, btnYesOnClick)).Sized(260, 88);
    Button(buttons, Symbol::Play, "Play on", Tone::Lime, HANDLER(menu, btnNoOnClick)).Sized(320, 88).Pulse();
    return page.root;
}

Ref<Object> BuildRateUsPopup() {
    const Page page = Sounding(Popup("RateUsPopup"), "popup");
    const auto popup = page.root.Add<RateUsPopupMenuController>();
    const DialogParts dialog = Dialog(page.body, "Enjoying the game?", {760, 470});
    popup->closeButton = CloseButton(dialog.panel, HANDLER(popup, btnCloseOnClick)).Enters(Enter::Pop);
    const Node column = Column(dialog.body, 26).Fill();
    Paragraph(column, "Tap a star to rate Zavozoder.", 640, 32);
    popup->rating = RatingStars(column, 108, [popup](int starNo) { return HANDLER(popup, btnStarOnClick, starNo); });
    popup->lblRateUs = Button(column, "RATE US", Tone::Lime, HANDLER(popup, btnRateUsOrThanksOnClick));
    return page.root;
}

// Title, message and action label are built empty and handed to the controller, so one template
// can serve different announcements.
Ref<Object> BuildActivityPopup() {
    const Page page = Sounding(Popup("ActivityPopup"), "popup");
    const auto popup = page.root.Add<ActivityPopupMenuController>();
    const DialogParts dialog = Dialog(page.body, "", {840, 630}, Tone::Orange);
    CloseButton(dialog.panel, HANDLER(popup, btnCloseOnClick));
    popup->lblTitle = dialog.title;
    popup->activityImages = ActivityImages(Showcase(dialog.body), {});
    popup->lblMessage = TypedMessage(dialog.body);
    popup->btnAction = ActionButton(dialog.body, HANDLER(popup, btnActionOnClick));
    popup->testingButtons = ActivityTestingPanel(page.body);
    return page.root;
}

Ref<Object> BuildUnlockedPopup() {
    const Page page = Sounding(Popup("UnlockedPopup"), "unlock");
    const auto popup = page.root.Add<FeatureUnlockedPopupMenuController>();
    page.root.Add<CanvasConnector>();
    const DialogParts dialog = Dialog(page.body, "", {840, 630});
    popup->btnClose = CloseButton(dialog.panel, HANDLER(popup, btnCloseOnClick)).Enters(Enter::Pop);
    popup->lblTitle = dialog.title;
    popup->unlockedObjectsImages = UnlockedPictures(Showcase(dialog.body));
    popup->lblMessage = TypedMessage(dialog.body);
    popup->btnAction = ActionButton(dialog.body, HANDLER(popup, btnActionOnClick));
    popup->testingButtons = ActivityTestingPanel(page.body);
    return page.root;
}

Ref<Object> BuildLevelsUnlockedPopup() {
    const Page page = Sounding(Popup("LevelsUnlockedPopup"), "unlock");
    const auto popup = page.root.Add<LevelsUnlockedPopupMenuController>();
    const DialogParts dialog = Dialog(page.body, "CONGRATULATIONS!", {840, 630});
    Picture(Showcase(dialog.body), Art::Trophy, 230).At(kCentre).Bob();
    // Stands where TypedMessage puts its line, but is neither hidden nor typed out, so the
    // controller only has to set the text.
    popup->UnlockMsg = Label(dialog.body, "", 34).Across(kBottom, 50, 10, 104);
    Button(dialog.body, "CONTINUE", Tone::Lime, HANDLER(popup, btnCloseOnClick)).At(kBottom, {0, 4}).Pulse();
    return page.root;
}

}  // namespace zv::content
