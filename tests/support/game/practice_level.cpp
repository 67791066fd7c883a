/*
 * Sets up a stadium and a fight in it, then keeps the fight going as enemies fall. Markers have to
 * be added between Build and Begin, because Begin hands the collected list to the spawner. After
 * that, a kill reported to onEnemyKill updates the spawner first, and the HUD then shows the
 * spawner's new numbers.
 */
#include "support/game/practice_level.h"

#include "combat/bullets/slowmo_bullet.h"
#include "combat/hud/hud_manager.h"
#include "combat/hud/hud_widgets.h"
#include "combat/player/player_generator.h"
#include "combat/player/player_manager.h"
#include "combat/properties/character_properties_holder.h"
#include "combat/waves/npc_manager.h"
#include "content/places/stadium.h"
#include "content/sounds/sounds.h"
#include "content/templates/combat_parts.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/sky.h"
#include "kit/actors/actor.h"
#include "kit/ai/search/zone.h"
#include "kit/common/layers.h"
#include "kit/health/character_health.h"

namespace zv {
namespace {

using namespace Kelvro;
using content::Bunker;

// Only one half is listed; negating a place mirrors it through the centre, so the brick bunker at
// (-5, 0, 10) gets a twin at (5, 0, -10).
void AddBunkers(Ref<Object> field) {
    constexpr std::pair<Bunker, Vec3> kHalf[] = {{Bunker::Brick, {-5, 0, 10}}, {Bunker::Tower, {6, 0, 11}},
                                                 {Bunker::Snake, {11, 0, 3}},  {Bunker::Wall, {-11, 0, 4}},
                                                 {Bunker::Can, {3, 0, 4}},     {Bunker::Pyramid, {-12, 0, 15}}};
    for (const auto& [kind, place] : kHalf) {
        content::AddBunker(field, kind, place, 0, 0);
        content::AddBunker(field, kind, -place, 0, 1);
    }
}

void BuildField(bool withBunkers) {
    const Ref<Object> field = NewObject("Field");
    content::AddStadium(field);
    SetSky(content::GreenDressing().sky);
    if (withBunkers) AddBunkers(field);
    for (const float z : {-16.0f, 0.0f, 16.0f}) {
        const Ref<Object> zone = NewObject("Search zone", field, {0, 0, z});
        zone->SetLayer(Layers::kZonesLayer);
        zone->Add<BoxCollider>(Vec3(20, 4, 10))->SetTrigger(true);
        zone->Add<SearchZone>();
    }
    // Baked after the bunkers are in, so that paths lead round them. A bunker added later would
    // need another bake.
    NavSurface& surface = *field->Add<NavSurface>();
    surface.settings.layers = Layers::Geometry;
    surface.Bake();
}

}  // namespace

PracticeLevel& PracticeLevel::Build(ModeKind kind, bool withBunkers) {
    content::DefineSounds();
    BuildField(withBunkers);
    const Ref<Object> root = NewTemplate("Practice");
    PracticeLevel& mode = *root->Add<PracticeLevel>();
    mode.posesAs = kind;
    mode.level.enemyHealth = 70;
    mode.level.enemyDamage = 5;
    mode.currentLevel = &mode.level;
    content::AddCombat(mode, root);
    mode.npcManager = content::AddWaveSpawner(mode);
    mode.hud = content::BuildHud(root);
    mode.hudmanager = mode.hud.manager;
    content::WireLastKill(mode, *mode.hud.manager);
    // Placed only once the level, spawner and HUD are set on the template; the player is set up
    // after that.
    Place(root);
    mode.playerGenerator->setupPlayer();
    return mode;
}

void PracticeLevel::AddMarker(Vec3 position, LevelSystem::CHARACTERTYPE profile, WEAPONMESH weapon) {
    const auto marker = NewObject("Marker", {}, position)->Add<LevelSystem::LevelAI>();
    // Half a turn about the vertical points the marker down -z, towards kPlayerStart at z = -18.
    marker->object().SetRotation(Euler(0, 180, 0));
    marker->characterType = profile;
    marker->weaponMesh = weapon;
    markers_.push_back(marker);
}

void PracticeLevel::Begin(int firstBatch) {
    characterProperties->setupCharacterProperties(level.enemyHealth, level.enemyDamage);
    npcManager->setupNpcList(level, markers_, firstBatch);
    playerManager->setupPlayer(kPlayerStart, Quat());
    // The total is read from the spawner, so this has to follow setupNpcList.
    hudmanager->setupStoryHud(0, npcManager->totalNumberOfEnemies);
    playerManager->enablePlayer();
    if (!markers_.empty()) npcManager->updateNpc(Vec3(0));
}

std::vector<Ref<Object>> PracticeLevel::Enemies() {
    std::vector<Ref<Object>> enemies;
    for (const Ref<Actor>& actor : FindAll<Actor>()) {
        if (actor->Side != kPlayerSide && actor->IsAlive()) enemies.push_back(actor->object());
    }
    return enemies;
}

void PracticeLevel::onEnemyKill(const Kill& kill) {
    npcManager->updateNpc(kill.position);
    hudmanager->enemyCounter->updateEnemyCounter(npcManager->currentEnemyNumber);
    hudmanager->enemyActionUI->doAction(kill.isHeadShot);
    // Asked after updateNpc, so the answer takes this kill into account.
    if (npcManager->isLastEnemy()) SlowMotion::current->shouldDoSlowmoBullet = true;
}

// Works through a list taken beforehand, so an enemy that joins meanwhile is not struck. The 5000
// is far above the 70 health that Build sets.
void PracticeLevel::killAllAliveEnemies() {
    for (const Ref<Object>& enemy : Enemies()) enemy->Get<CharacterHealth>()->Deal(5000);
}

}  // namespace zv
