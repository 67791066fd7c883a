/*
 * Gives a level's mode the parts of a fight. `AddCombat` adds managers to the mode's object, fills
 * them with templates, sounds and numbers, and stores links to them on the mode. `WireLastKill`
 * then looks up the slow-motion manager on that object, so it has to come after `AddCombat`.
 * `AddWaveSpawner` stands apart, for levels whose enemies arrive in waves. Bullets are set up
 * through one shared template, while textures that would be slow to make are queued on the
 * object's preloader.
 */
#include "content/templates/combat_parts.h"

#include "combat/bullets/bullet_add_ons.h"
#include "combat/bullets/slowmo_bullet.h"
#include "combat/combat_mode.h"
#include "combat/controls/auto_fire.h"
#include "combat/controls/player_controls_manager.h"
#include "combat/hud/gameplay_sound_manager.h"
#include "combat/hud/hud_manager.h"
#include "combat/looks/npc_customization.h"
#include "combat/looks/player_starting_direction_setter.h"
#include "combat/looks/ragdoll.h"
#include "combat/pickups/pickable_manager.h"
#include "combat/pickups/weapon_pickable.h"
#include "combat/player/player_generator.h"
#include "combat/player/player_manager.h"
#include "combat/properties/character_properties_holder.h"
#include "combat/waves/npc_manager.h"
#include "content/effects/effects.h"
#include "content/fighters/fighter_models.h"
#include "content/sounds/sound_lists.h"
#include "content/templates/combatants.h"
#include "content/templates/guns.h"
#include "content/templates/pickups.h"
#include "content/templates/play_camera.h"
#include "content/templates/shared_template.h"
#include "engine/core/pools.h"
#include "engine/effects/line.h"
#include "engine/render/preloader.h"
#include "foundation/audio/sound_components.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/camera/crosshair.h"
#include "kit/camera/third_person_camera.h"
#include "kit/common/effects.h"
#include "modes/dragon/dragon_damage.h"

namespace zv::content {
namespace {

using namespace Vantor;
using Kelvro::WeaponType;

constexpr int kBulletsInFlight = 32;
/// From most markers of the stadium a rival sees the player after its first few steps.
constexpr float kRivalSight = 28;

Ref<Characters::PlayerGenerator> AddGenerator(Object& host) {
    const auto generator = host.Add<Characters::PlayerGenerator>();
    for (const CharacterName name : AllValues<CharacterName>()) {
        // Each pack holds a function and not a finished player, so a character is built only when
        // its function is called. It captures `name` by value because it outlives the loop.
        if (name != CharacterName::OFF) generator->allPacks.push_back({name, [name] { return BuildPlayer(name); }});
    }
    return generator;
}

Ref<CharacterPropertiesHolder> AddDamageRules(Object& host) {
    const Ref<CharacterPropertiesHolder> rules = host.Add<CharacterPropertiesHolder>();
    rules->playerHealth = 800;
    rules->playerGrenadeDamage = 150;
    // A shotgun's is for each of its balls.
    rules->playerWeaponsProperties = {{WeaponType::Pistol, 20}, {WeaponType::Rifle, 15}, {WeaponType::Shotgun, 13},
                                      {WeaponType::Sniper, 65}, {WeaponType::Fist, 30},  {WeaponType::Machete, 45}};
    rules->aiGrenadeDamage = 60;
    // Every weapon type gets an entry, and all do the same damage: against 800 health, 5 a hit
    // comes to 160 hits.
    for (const WeaponType type : AllValues<WeaponType>()) rules->aiWeaponsProperties.push_back({type, 5});
    return rules;
}

Ref<GameplaySoundManager> AddSounds(Object& host) {
    // Sounds are found by name, so `DefineSounds` has to run before this.
    const Ref<GameplaySoundManager> sounds = host.Add<GameplaySoundManager>();
    sounds->enemyKills = LoadSounds({"kill1", "kill2", "kill3"});
    sounds->enemyKillsRepeatingSound = LoadSounds({"kill4", "kill5"});
    sounds->headshoots = LoadSounds({"headshot1", "headshot2"});
    sounds->go = LoadSounds({"go1", "go2"});
    // These names match the count of 3 given to "radio" in `DefineVoiceSounds`. A fourth needs a
    // change in both places.
    sounds->radio = LoadSounds({"radio1", "radio2", "radio3"});
    return sounds;
}

/// Each gun has its suit, so that a player learns what a rival carries from afar.
Ref<ZavozOderNPCCustomization> AddSuits(Object& host) {
    constexpr int kEnvironments = 4;
    constexpr std::size_t kSuitsInPack = 3;
    const std::vector<TexturePtr> all = RivalSuits();
    const Ref<ZavozOderNPCCustomization> suits = host.Add<ZavozOderNPCCustomization>();
    for (int environment = 0; environment < kEnvironments; ++environment) {
        ZavozoderNpcSuit& pack = suits->packs.emplace_back(ZavozoderNpcSuit{environment, {}});
        // Each environment takes three suits in a row, starting one further on and wrapping round.
        // With 5 suits, environment 3 gets numbers 3, 4 and 0. There must be at least one suit, or
        // the remainder would divide by zero.
        for (std::size_t i = 0; i < kSuitsInPack; ++i) pack.suits.push_back(all[(environment + i) % all.size()]);
    }
    for (const WEAPONMESH weapon : EnemyWeapons()) {
        // The number of packs so far serves as the index: the first weapon takes suit 0, the next
        // suit 1, starting over when suits run out. The order of `EnemyWeapons` thus decides which
        // suit goes with which gun.
        suits->weaponPacks.push_back({weapon, all[suits->weaponPacks.size() % all.size()]});
    }
    suits->currentRedTeam = RedTeamSuit();
    suits->currentGreenTeam = GreenTeamSuit();
    // A suit is painted when a rival first wears it, which would stall the frame that a wave walks on.
    std::vector<TexturePtr>& ready = host.GetOrAdd<Preloader>()->textures;
    // The packs only hold suits from `all`, so these two inserts cover every suit that can be
    // handed out here.
    ready.insert(ready.end(), all.begin(), all.end());
    ready.insert(ready.end(), {suits->currentRedTeam, suits->currentGreenTeam});
    return suits;
}

Ref<Pickables::PickableManager> AddPickups(Object& host) {
    const auto pickups = host.Add<Pickables::PickableManager>();
    pickups->healthKit = BuildHealthKit();
    pickups->weaponPickable = BuildWeaponPickup();
    // The polish that a dropped gun wears.
    host.GetOrAdd<Preloader>()->textures.push_back(pickups->weaponPickable->Get<Pickables::WeaponPickable>()->mateliic);
    return pickups;
}

void AddCamera(CombatMode& mode, Ref<Object> gameplay) {
    Object& camera = BuildPlayCamera()->object();
    // Without a `gameplay` object the camera simply stays where it was built.
    if (gameplay) camera.SetParent(gameplay);
    camera.Add<TurnOfAudioOnGameplay>();
    camera.Add<Characters::PlayerStartingDirectionSetter>()->SetEnabled(false);
    mode.gameplayCamera = camera;
    mode.crosshair = camera.Get<Kelvro::Crosshair>();
}

void MakeBulletsPaint() {
    Object& bullet = *BulletTemplate();
    // The bullet template outlives a scene, so a later level finds these parts already there.
    // Adding them again would make each bullet paint and explode twice.
    if (bullet.Get<PaintBullet>()) return;
    bullet.Add<PaintShufller>()->RandomSprites = AllSplats();
    bullet.Add<PaintBullet>();
    bullet.Add<ExplosiveBullet>();
    bullet.Add<DragonMode::DragonBullet>();
    // The pool is filled last so that its bullets are copied from a template that already has all
    // its parts.
    Pools::Warm("Bullet", kBulletsInFlight);
}

Ref<Object> BuildSlowBullet() {
    const Ref<Object> root = NewTemplate("Slow bullet");
    // Switched off before the sound player is added, so that the whoosh waits until the bullet is
    // really shown.
    root->SetActive(false);
    root->Add<SoundsPlayer>()->onEnableSound = LoadSound("whoosh");

    const Ref<Object> ball = BuildPaintBall();
    ball->SetParent(root, Keep::LocalPose);
    ball->SetLocalScale(Vec3(1.1f));
    // The paint ball is the ordinary one, made slightly larger and given its own trail length for
    // the close view.
    ball->Get<Trail>()->seconds = 0.025f;
    ball->Get<PaintDecal>()->scale = Vec3(0.75f);
    ball->Add<PaintShufller>()->RandomSprites = AllSplats();
    const Ref<Slowmo::SlowmoBulletFollower> follower = ball->Add<Slowmo::SlowmoBulletFollower>();
    // Arrival sets off two things, wired in this order: the ball's own surface painter and then
    // the follower.
    follower->arrived.Wire(HANDLER(ball->Get<SurfacePainter>(), Apply));
    follower->arrived.Wire(HANDLER(follower, doPaint));
    follower->bloodEffect = BuildPaintBurst();
    // As a child of the root the burst belongs to the same template, so one copy of the bullet
    // brings its own burst.
    follower->bloodEffect->SetParent(root, Keep::LocalPose);
    follower->bloodEffect->Add<SoundsPlayer>()->onEnableSound = LoadSound("cheer");
    // The burst stays off until the hit, since switching it on is what starts the cheer.
    follower->bloodEffect->SetActive(false);
    return root;
}

}  // namespace

void AddCombat(CombatMode& mode, Ref<Object> gameplay) {
    Object& host = mode.object();
    mode.playerGenerator = AddGenerator(host);
    mode.playerManager = host.Add<PlayerManager>();
    mode.characterProperties = AddDamageRules(host);
    mode.gameplaySoundManager = AddSounds(host);
    // Suits and pickups both add to one preloader through `GetOrAdd`, so neither relies on the
    // other having run first.
    mode.zavozOderNPCCustomization = AddSuits(host);
    mode.ragDolCreator = host.Add<Characters::RagDolCreator>();
    mode.ragDolCreator->ragdoll = BuildRagdoll;
    mode.pickableManager = AddPickups(host);
    // There is a single variant for now; the list takes more slow bullets.
    host.Add<Slowmo::SlowmoBulletFollowerManager>()->slowmoBulletVariants = {BuildSlowBullet()};
    DefineTemplate("PAINT", [] { return BuildPaintSplash(kPaintMagenta, 1); });
    MakeBulletsPaint();
    AddCamera(mode, gameplay);
}

// Auto fire would spend paint on the frozen rival. The controls go after it, since the switch refreshes them: in a
// cover level they then stay away even if a pause shows the panel again before the level ends.
void WireLastKill(CombatMode& mode, HudManager& hud) {
    // The manager comes from `AddCombat`, so calling this on a mode without it would find nothing
    // to wire.
    Event<>& starting = mode.object().Get<Slowmo::SlowmoBulletFollowerManager>()->slowmoStarting;
    starting.Wire(HANDLER(hud.autoFireController, turnOffAutoFire));
    starting.Wire(HANDLER(hud.playerControlsManager, ForLastKill));
}

Ref<NPCManager> AddWaveSpawner(CombatMode& mode) {
    const Ref<NPCManager> spawner = mode.object().Add<NPCManager>();
    // The enemy gets the whole list of weapons here, where a team match bot is built with just
    // one.
    spawner->npcPrefab = BuildEnemy(EnemyWeapons());
    // It sets off for the player at once: its profile gives it no order for the first few seconds.
    spawner->npcPrefab->Get<Kelvro::FighterBrain>()->Start.Mode = Kelvro::AIStartMode::searchPosition;
    spawner->npcPrefab->Get<Kelvro::AISight>()->Distance = kRivalSight;
    const Ref<Object> dust = SharedTemplate("Arrival dust", [] { return BuildDustPuff(2); });
    // The handler keeps its own reference to the dust template, because it runs long after this
    // function has returned.
    spawner->spawned.Wire({spawner, [dust](Ref<Object> enemy) { Kelvro::ShowEffect(dust, enemy->position(), 2); }});
    return spawner;
}

}  // namespace zv::content
