/*
 * Builds the screens around a team match, from the choice of a map to the final score. Two
 * constant team descriptions drive the mirrored pieces: a helper takes one of them, multiplies its
 * horizontal offsets by the team's side and picks colour and entrance from it. The builders add a
 * controller to the page's root, bind the buttons to it and store in its fields the nodes it works
 * with. MapLoading and TeamSplash each stand behind two public builders, which differ in the
 * arguments or the controller type they pass.
 */
#include "content/screens/team_screens.h"

#include "content/fighters/fighter_models.h"
#include "content/screens/menus/menu_art.h"
#include "content/screens/menus/menu_pieces.h"
#include "foundation/settings/level_constants.h"
#include "menus/level/pause_menus.h"
#include "menus/team/team_front_menus.h"
#include "menus/team/team_match_menus.h"
#include "services/adverts/ads_caller.h"

namespace zv::content {
namespace {

using namespace theme;
using namespace VantorUI;

// Holds what differs between the teams, so that one helper can lay out either half of the screen.
struct TeamLook {
    bool isGreen;
    const char* name;
    Tone tone;
    /// -1 on the left of the screen and 1 on the right.
    float side;
    Enter entrance;
};

constexpr TeamLook kGreenTeam{true, "Green team", Tone::Lime, -1, Enter::FromLeft};
constexpr TeamLook kRedTeam{false, "Red team", Tone::Red, 1, Enter::FromRight};

// The photo is half as high as it is wide: a width of 480 gives 480 by 240, with a splat of 384.
// Splat's last argument, which LineUp varies from card to card, becomes 1 for green and 0 for red.
Node TeamPhoto(Node parent, const TeamLook& team, float width) {
    const Node photo = Group(parent, "Team").Sized(width, width / 2).Enters(team.entrance);
    Splat(photo, Lerp(ColorOf(team.tone), kWhite, 0.55f), width * 0.8f, team.isGreen).At(kCentre);
    Picture(photo, TeamPicture(team.isGreen), 0).Fill();
    return photo;
}

void FaceOff(Node body, float y) {
    // Photos 480 wide and centred 385 from the middle end 145 short of it, which leaves a gap of
    // 290 for the VS or the countdown's figure.
    for (const TeamLook& team : {kGreenTeam, kRedTeam}) TeamPhoto(body, team, 480).At(kCentre, {team.side * 385, y});
}

Node Versus(Node body, float y) {
    return Title(body, "VS", 120).At(kCentre, {0, y}).Turned(8).Enters(Enter::Stamp, 0.3f).Pulse(0.08f);
}

// Appends to three parallel lists, so a card must add one entry to each of them. BuildTeamLineUp
// calls this for green first, which gives green the entries 0 to 3 and red 4 to 7; the third red
// card is entry 6.
void LineUp(Node body, const TeamLook& team, TeamSelectionMenuController& menu) {
    const Node column = Column(body, 14).At(kCentre, {team.side * 360, -40});
    Tag(column, team.name, team.tone, 60);
    for (int i = 0; i < 4; ++i) {
        const Node card = Card(column, {490, 104}, team.tone);
        Splat(card, Lerp(ColorOf(team.tone), kWhite, 0.55f), 124, i).Over(kMiddleLeft, {60, 2});
        menu.Images.push_back(Picture(card, {}, 100).At(kMiddleLeft, {10, 6}));
        menu.Names.push_back(Label(card, "", 36).Sized(340, 44).Aligned(kMiddleLeft).At(kMiddleLeft, {130, 20}));
        // White, as gold would melt into the lime of the green team's cards.
        const Node level = Row(card, 3).At(kMiddleLeft, {130, -20});
        Label(level, "(Level", 26);
        menu.Levels.push_back(Label(level, "", 26));
    }
    // Comes after the loop because it works on the column's children. With steps of 0.12 over a
    // tag and four cards, green's last child starts at 0.48, before red begins at 0.6.
    column.ChildrenEnter(team.entrance, team.isGreen ? 0 : 0.6f, 0.12f);
}

// An empty parent makes a screen of its own with the bar at 0; a given parent makes the match's
// cover, with the bar at 1.
Ref<Object> MapLoading(Ref<Object> parent) {
    // The sizes in the text's own tags are small, so the whole label is magnified.
    constexpr float kMagnification = 3.6f;
    const Page page = Screen("TeamMapLoading", Backdrop::Blue, parent);
    // The root stays off while the controller is added and its fields are set, and is switched on
    // at the end, so the controller does not start with half of them filled.
    const auto menu = page.root.Hidden().Add<MultiplayerMapLoadingScreenController>();
    menu->isForMultiplayerCoverScreen = static_cast<bool>(parent);
    FaceOff(page.body, 130);
    Versus(page.body, 130);

    const Node rules = Label(Panel(page.body, {860, 200}).At(kCentre, {0, -130}), "", 8).Sized(220, 50).At(kCentre);
    // Scaled by 3.6, the label's 220 by 50 covers 792 by 180, which fits the panel of 860 by 200.
    rules->SetLocalScale({kMagnification, kMagnification, 1});
    rules.Get<ui::Text>()->outline.width = 0.9f;
    // Best fit would choose a size of its own over the ones in the text's tags.
    rules.Get<ui::Text>()->bestFit = false;
    menu->KillToWinCount = rules;
    const BarParts bar = Bar(page.body, {860, 54}, Tone::Lime, parent ? 1 : 0);
    bar.root.At(kBottom, {0, 48});
    menu->LoadingBar = bar.fill;
    page.root->SetActive(true);
    return page.root;
}

template <class Splash>
Ref<Object> TeamSplash(const TeamLook& team) {
    const Page page = Screen("TeamSplash", Backdrop::Dim);
    const auto splash = page.root.Add<Splash>();
    // The clip follows the winning team, not the player: green's splash gets the win sound and
    // red's the defeat sound. Splash can be any controller with this field and Team; no common
    // base is needed.
    splash->PlayerDiedSoundClip = LoadSound(team.isGreen ? "win" : "defeat");
    Rays(page.body, 900, ColorOf(team.tone)).At(kCentre).Enters(Enter::Pop);
    TeamPhoto(page.body, team, 760).At(kCentre, {0, 90});
    splash->Team = Ribbon(page.body, "", team.tone, 700).At(kCentre, {0, -130}).Enters(Enter::Stamp);
    Title(page.body, "Win the match!", 56).At(kCentre, {0, -255}).Enters(Enter::Stamp, 1);
    return page.root;
}

struct ScoreParts {
    Node score;
    Node winnerMark;
};

// The well, 220 wide in a panel of 480, leaves 130 on either side, which is the width of the
// winner mark. The mark's offset negates the side, so it moves inwards from the outer corner: 68
// for green and -68 for red.
ScoreParts ScoreCard(Node body, const TeamLook& team) {
    const Node panel = Panel(body, {480, 410}).At(kCentre, {team.side * 330, -4}).Enters(team.entrance);
    TeamPhoto(panel, team, 400).At(kTop, {0, -46});
    Tag(panel, team.name, team.tone, 56).Over(kTop);
    // Beside the score, in the room that the well leaves at the outer side of the panel.
    const Node mark =
        Group(panel, "Winner").Sized(130, 130).Over(team.isGreen ? kBottomLeft : kBottomRight, {team.side * -68, 86});
    Rays(mark, 220).At(kCentre);
    Picture(mark, Art::Trophy, 108).At(kCentre).Bob();
    return {Title(Well(panel, {220, 116}).At(kBottom, {0, 28}), "0", 96).Fill(8), mark};
}

}  // namespace

Ref<Object> BuildMapChoiceMenu() {
    const Page page = Sounding(Screen("MapChoiceMenu", Backdrop::Orange), "whoosh");
    page.root.Add<AdsCaller>();
    const auto menu = page.root.Add<MultiplayerEnvironmentSelectionMenuController>();
    TopBar(page.body, "Choose a map", HANDLER(menu, btnBackOnClick));
    const Node card = Clickable(Card(page.body, {380, 440}), HANDLER(menu, btnEnvironmentOnClick)).Enters(Enter::Pop);
    Picture(card, ModePicture(LevelSystem::LevelConstants::kTeamMode), 340).At(kTop, {0, -10});
    Title(card, "Stadium", 48).At(kBottom, {0, 30});
    const OfferParts offer = CountedOffer(page.body, "Unlock everything", HANDLER(menu, btnUnlockAllOnClick));
    menu->ButtonUnlockAll = offer.button.At(kBottom, {0, 24});
    menu->AdsForEverythingUnlocking = offer.counter;
    return page.root;
}

Ref<Object> BuildTeamCountdown() {
    const Page page = Screen("TeamCountdown", Backdrop::Night);
    const auto menu = page.root.Add<MultiplayerCountDownScreenController>();
    menu->BulletShot = LoadSound("rifleShot");
    Rays(page.body, 800, Faded(kWhite, 0.25f)).At(kCentre, {0, -30});
    FaceOff(page.body, -40);
    Ribbon(page.body, "Team vs team", Tone::Magenta, 700).At(kCentre, {0, 250}).Enters(Enter::FromTop);
    menu->CountDown = Title(page.body, "3", 280).At(kCentre, {0, -40}).Enters(Enter::Stamp);
    Label(page.body, "Get ready...", 40).At(kCentre, {0, -280}).Blinks();
    return page.root;
}

Ref<Object> BuildTeamLineUp() {
    const Page page = Sounding(Screen("TeamLineUp", Backdrop::Night), "cheer");
    const auto menu = page.root.Add<TeamSelectionMenuController>();
    // Each team has a single avatar, made from its suit, to serve its four cards. Team 1 is green,
    // as it is in the final score.
    menu->team1Sprite = ui::Sprite::FromTexture(RivalAvatar(GreenTeamSuit()));
    menu->team2Sprite = ui::Sprite::FromTexture(RivalAvatar(RedTeamSuit()));
    Rays(page.body, 700, Faded(kWhite, 0.25f)).At(kCentre, {0, -70});
    Title(page.body, "Today's line-up", 64).At(kCentre, {0, 295}).Enters(Enter::FromTop);
    LineUp(page.body, kGreenTeam, *menu);
    LineUp(page.body, kRedTeam, *menu);
    Versus(page.body, -70);
    return page.root;
}

Ref<Object> BuildTeamMapLoading() {
    return MapLoading({});
}

Ref<Object> BuildTeamMatchCover(Ref<Object> parent) {
    // MapLoading takes an empty parent as a request for the plain loading screen, so a missing one
    // is replaced by a new object to get a cover all the same.
    return MapLoading(parent ? parent : NewObject("Cover"));
}

Ref<Object> BuildTeamPauseMenu() {
    const Page page = Sounding(Screen("TeamPauseMenu", Backdrop::Blue), "popup");
    const auto menu = page.root.Add<MultiplayerPauseMenuController>();
    SplatBorder(page.body);
    const Node column = Column(Dialog(page.body, "Paused", {620, 400}).body, 22).Fill();
    Button(column, Symbol::Play, "Resume", Tone::Lime, HANDLER(menu, btnResumeOnClick)).Sized(500, 104).Pulse(0.03f);
    Button(column, Symbol::Exit, "Leave match", Tone::Red, HANDLER(menu, btnLeaveRoomOnClick)).Sized(500, 84);
    return page.root;
}

Ref<Object> BuildGreenTeamSplash() {
    return TeamSplash<MultiplayerGreenTeamWinSplashController>(kGreenTeam);
}

Ref<Object> BuildRedTeamSplash() {
    return TeamSplash<MultiplayerRedTeamWinSplashController>(kRedTeam);
}

Ref<Object> BuildTeamGameOverMenu() {
    const Page page = Sounding(Screen("TeamGameOverMenu", Backdrop::Purple), "cheer");
    const auto menu = page.root.Add<MultiplayerGameOverMenuController>();
    Title(page.body, "Final score", 72).At(kCentre, {0, 295}).Enters(Enter::Stamp);
    const ScoreParts green = ScoreCard(page.body, kGreenTeam);
    const ScoreParts red = ScoreCard(page.body, kRedTeam);
    menu->Team1Score = green.score;
    menu->Team2Score = red.score;
    // Neither trophy is hidden at this point, so which of them shows is left to the controller.
    menu->ImageGreenWin = green.winnerMark;
    menu->ImageRedWin = red.winnerMark;
    Versus(page.body, 0);

    const Node buttons = Row(page.body, 22).At(kCentre, {0, -286});
    IconButton(buttons, Symbol::Home, Tone::Blue, HANDLER(menu, btnHomeOnClick), 92);
    const OfferParts offer = CountedOffer(buttons, "Unlock everything", HANDLER(menu, btnUnlockEverythingOnClick));
    menu->ButtonUnlockEverything = offer.button.Sized(400, 92);
    menu->AdsForUnlockingEverything = offer.counter;
    Button(buttons, Symbol::Retry, "Rematch", Tone::Lime, HANDLER(menu, btnRematchOnClick)).Sized(320, 92).Pulse();
    buttons.ChildrenEnter(Enter::FromBottom, 0.3f);
    return page.root;
}

}  // namespace zv::content
