/*
 * Builds everything special to a team match: its levels, bots, score footer, scene and filmed
 * intro. The scene starts as an ordinary level scene with waves, countdown and menus left out,
 * then gets its own cover, bots for both teams, footer and menus. Both kinds of bot come from the
 * standard enemy, and a team mate is a bot that has changed sides. The intro is separate and needs
 * a running match, since its actors take their marks from the level controller's spawn points.
 */
#include "content/team/team_match.h"

#include "combat/enemies/custom_ai.h"
#include "combat/hud/hud_manager.h"
#include "combat/player/weapon_changer.h"
#include "combat/properties/property_linkers.h"
#include "content/clips/gaits.h"
#include "content/cutscenes/acting.h"
#include "content/cutscenes/staging.h"
#include "content/effects/effects.h"
#include "content/places/arena_layout.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/tables.h"
#include "content/screens/team_screens.h"
#include "content/templates/combatants.h"
#include "content/theme/theme.h"
#include "engine/render/model.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/screens/game_controls_controller.h"
#include "foundation/settings/level_constants.h"
#include "kit/actors/actor.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"
#include "menus/team/multiplayer_mode_menus_controller.h"
#include "modes/team/multi_player_manager.h"
#include "modes/team/team_manager.h"
#include "story/cutscenes/cutscene_parts.h"
#include "story/level/level_controller.h"

namespace zv::content {
namespace {

using namespace Kelvro;
using namespace Vantor;
using LevelSystem::LevelAI;

// The order sets the level numbers: the first arena becomes TeamLevel1. An arena put in the middle
// would renumber those after it.
constexpr const char* kArenas[] = {"team_crossroads", "team_fortress", "team_trenches"};

constexpr float kBotSight = 30;
/// Seconds that a bot waits for an unseen opponent before it goes looking.
constexpr float kBotPatience = 3;
/// Bots hit red harder than green, so at this damage red has the edge, and the player decides.
constexpr float kTeamMateDamage = 2.8f;
/// From the top of the HUD: below the footer and the well of the player's own score that hangs under it.
constexpr float kPointerHintUnderFooter = 120;

/// A rival that goes for the other team and not only for the player. Its goal starts as the middle of the field.
Ref<Object> BuildBot(WEAPONMESH gun) {
    const Ref<Object> bot = BuildEnemy({gun});
    DestroyNow(bot->Get<CustomAI>());
    DestroyNow(bot->Get<WeaponChangerForNpc>());
    bot->Get<AISight>()->Distance = kBotSight;
    FighterBrain& brain = *bot->Get<FighterBrain>();
    brain.Start.Mode = AIStartMode::searchPosition;
    // Both values are the same constant, so changing it moves them together.
    brain.Investigation = {kBotPatience, kBotPatience};
    return bot;
}

Ref<Object> BuildTeamMate() {
    const Ref<Object> bot = BuildBot(WEAPONMESH::RIFLE);
    // The bot was built as an enemy, so without this it would not count as one of the player's
    // team.
    bot->Get<Actor>()->Side = kPlayerSide;
    // Only targets are outlined.
    for (const auto& part : bot->GetAllInTree<SkinnedModel>(Inactive::Include)) part->outline = {};
    // It would hand out the player's own damage.
    DestroyNow(bot->Get<CharacterWeaponPropertiesLinker>());
    // With the linker gone, the gun's damage has to be set by hand.
    bot->Get<CharacterMotor>()->Weapon.Gun()->Damage = kTeamMateDamage;
    bot->Get<CharacterHealth>()->healthFill->sprite =
        ui::Sprite::Shape({{.top = Rgb(0xc8ff6a), .bottom = Rgb(0x5fd410), .radius = theme::kRound}});
    return bot;
}

theme::Node AddScore(theme::Node footer, theme::Tone tone, Vec2 side) {
    using namespace theme;
    const Node card = Card(footer, {124, 64}, tone).At(side);
    // Returns the label and not the card, because `AddFooter` hands it to the footer as the text
    // that shows the score.
    return Label(card, "0", 44).Fill({8, 4, 8, 8}).Enters(Enter::Stamp);
}

void AddFooter(const HudParts& hud) {
    using namespace theme;
    // The HUD is shared with other levels, so the usual scoreboard gives way to the footer here.
    hud.scoreboard.Hidden();
    hud.footer->SetActive(true);
    // The same component goes to the HUD manager and to the local name, through which the score
    // texts are linked below.
    const Ref<MultiplayerFooter> footer = hud.manager->multiplayerFooter = hud.footer.Add<MultiplayerFooter>();
    const Node goal = Well(hud.footer, {130, 54}).At(kCentre);
    Label(goal, "FIRST TO", 15).At(kTop, {0, -4}).Tinted(kPale);
    // The goal is read from the same constant as the intro's headline, so the two agree.
    Title(goal, std::to_string(LevelSystem::LevelConstants::GetMultiplayerWinKillCount()), 28).At(kBottom, {0, 2});
    footer->greenText = AddScore(hud.footer, Tone::Lime, kMiddleLeft);
    footer->redText = AddScore(hud.footer, Tone::Red, kMiddleRight);

    // The offset lowers the well out of the footer. If it moves or grows,
    // `kPointerHintUnderFooter` must still clear it.
    const Node own = Well(hud.footer, {112, 32}).At(kBottomLeft, {42, -36});
    Label(own, "YOU", 18).At(kMiddleLeft, {12, 0}).Tinted(kPale);
    footer->playerText = Label(own, "0", 24).Fill({56, 1, 10, 1}).Tinted(kGold).Enters(Enter::Stamp);
    // The line on mouse look goes under the player's own score.
    hud.pointerHint.At(kTop, {0, -kPointerHintUnderFooter});
}

/// The actors run up to their marks and, at `flourish`, show off.
void LineUp(Stage& stage, TEAM team, const std::vector<Ref<LevelAI>>& points, float arrival, ClipPtr flourish) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Object& mark = points[i]->object();
        // Arrivals are staggered: with an arrival of 0.8 the actors reach their marks at 0.8,
        // 0.92, 1.04 and so on.
        const float time = arrival + 0.12f * static_cast<float>(i);
        // Team and index together give every actor on the stage a different name, though both
        // teams share it.
        ActorTrack& actor = stage.Rival(fmt::format("{} {}", ToText(team), i),
                                        team == TEAM::RED ? WEAPONMESH::AK47 : WEAPONMESH::RIFLE);
        DestroyNow(actor.target->Get<VantorCutScenes::CharacterCopyCustomization>());
        actor.target->Add<VantorCutScenes::MultiplayerTeamSuitSetup>()->team = team;
        // Each actor waits 2.8 behind its mark, facing the way the mark does, so the run is
        // straight ahead.
        actor.Place(0, mark.position() - mark.forward() * 2.8f, Yaw(mark.forward())).Play(0, IdleClip(Hold::Rifle));
        // The run takes 0.8 seconds, a speed of 3.5 a second, and ends just as the flourish
        // begins. `arrival` should therefore be at least 0.8, or the first run would start before
        // the stage does.
        actor.Travel(time - 0.8f, time, mark.position(), GaitClip(kRun, Hold::Rifle)).Play(time, flourish);
        // This leaves the flourish 1.9 seconds before the actor settles into aiming.
        actor.Play(time + 1.9f, IdleClip(Hold::RifleAim));
    }
}

/// A tracking shot along the front of a team that faces that way along z.
void FilmTeam(Stage& stage, float start, float end, const Object& mark) {
    // Only z comes from the mark, so the shot counts on a team standing in a row across the middle
    // of the field, at x = 0.
    const Vec3 middle{0, 0, mark.position().z};
    // Reduces the heading to plus or minus z, which puts the camera in front of the team whichever
    // end it holds.
    const Vec3 ahead = kForward * Sign(mark.forward().z);
    // The camera drifts from one side to the other while backing away from 4.2 to 5.6, looking at
    // chest height all along.
    stage.Film(start, end,
               {.path = {middle + ahead * 4.2f + Vec3(-4.5f, 1.1f, 0), middle + ahead * 5.6f + Vec3(1.5f, 1.6f, 0)},
                .lookAtOffset = middle + kUp * 1.1f,
                .fieldOfView = 50});
}

}  // namespace

Ref<Object> BuildTeamIntro() {
    // Red is filmed until 2.4 and green until 4.9, and the rest of the intro belongs to the
    // headline. Both shots and captions use these times, so a change leaves no gap between them.
    constexpr float kGreenShot = 2.4f, kHandOver = 4.9f;
    const LevelController& level = *LevelMode::Running()->levelController;
    const Object& start = level.playerAI->object();
    const float heading = Yaw(start.forward());

    Stage stage("Team intro", kTeamIntroSeconds);
    stage.IsIntro();
    LineUp(stage, TEAM::RED, level.enemyTeamAI, 0.8f, TauntClip());
    LineUp(stage, TEAM::GREEN, level.playerTeamAI, kGreenShot + 0.7f, PointClip(Hold::Rifle));
    ActorTrack& hero = stage.Hero().Place(0, start.position() - start.forward() * 2.8f, heading);
    // The hero arrives with the green team: the first mate reaches its mark at 3.1 and the hero at
    // 3.2.
    hero.Travel(kGreenShot, kGreenShot + 0.8f, start.position(), GaitClip(kRun, Hold::Rifle));
    hero.Play(kGreenShot + 0.8f, PointClip(Hold::Rifle)).Play(kHandOver, IdleClip(Hold::RifleAim));

    // Takes the first enemy mark, so the level needs at least one.
    FilmTeam(stage, 0, kGreenShot, level.enemyTeamAI.front()->object());
    stage.Caption(0.2f, kGreenShot, "RED TEAM");
    stage.Sound(0.9f, "heyMale");
    FilmTeam(stage, kGreenShot, kHandOver, start);
    stage.Caption(kGreenShot, kHandOver, "GREEN TEAM");
    stage.Sound(kGreenShot, "cheer");
    stage.Headline(kHandOver, kTeamIntroSeconds - 0.2f,
                   fmt::format("FIRST TO {}!", LevelSystem::LevelConstants::GetMultiplayerWinKillCount()));
    // The position and heading are those the hero's track ends with, so the player takes over
    // without a jump.
    stage.HandOver(kHandOver, start.position(), heading);
    return stage.root();
}

void DefineTeamLevels() {
    for (std::size_t i = 0; i < std::size(kArenas); ++i) DefineArena(fmt::format("TeamLevel{}", i + 1), kArenas[i]);
}

void BuildTeamMatchScene() {
    // The manager has to exist first, as the level scene is built around it.
    MultiPlayerManager& match = *NewObject("MultiPlayerManager")->Add<MultiPlayerManager>();
    const HudParts hud = BuildLevelScene(match, {.waves = false, .countdown = false, .menus = false});
    // The level scene's cover is swapped for the team match's own, so this has to follow
    // `BuildLevelScene`.
    DestroyNow(match.coverScreen);
    match.coverScreen = NewObject("CoverScreen");
    BuildTeamMatchCover(match.coverScreen);
    match.heal = RemovedAfterPlaying(BuildHeal());

    match.teamManager = match.object().Add<TeamManager>();
    // Rivals carry the AK47 and team mates the rifle, the same guns that `LineUp` gives the actors
    // in the intro.
    match.teamManager->enemyNpc = BuildBot(WEAPONMESH::AK47);
    match.teamManager->playerNpc = BuildTeamMate();

    AddFooter(hud);
    AddMenus(TeamMatchMenus());
    DestroyNow(hud.manager->uiLink);
    const auto menus = hud.root.Add<VantorUI::MultiplayerModeMenusController>();
    // The pause handler belongs to the menus component, which is why that is added to the HUD
    // first.
    hud.manager->uiLinkMutiplayer = HANDLER(menus, btnPauseOnClick);
}

}  // namespace zv::content
