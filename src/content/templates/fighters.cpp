/*
 * Makes rigged models into armed fighters and fits them for the part they play. The three builders
 * share one path: they put a model on a new template, send it through `MakeFighter`, and then set
 * what differs, such as the side, the input, the AI or the deaths. `MakeFighter` runs the set-up
 * scripts from a temporary bench, so that neither they nor their source items stay on the fighter.
 * Its steps depend on their order, because tuning and feedback fetch components that the scripts
 * must have added.
 */
#include "content/templates/fighters.h"

#include "content/clips/fighter_controller.h"
#include "content/effects/effects.h"
#include "content/fighters/fighter_models.h"
#include "content/rig/rig.h"
#include "content/sounds/sound_lists.h"
#include "content/templates/grenades.h"
#include "content/templates/guns.h"
#include "content/templates/play_camera.h"
#include "content/templates/shared_template.h"
#include "devtools/setup/shooting_character_setup.h"
#include "devtools/setup/shooting_weapon_setup.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "kit/actors/actor.h"
#include "kit/actors/ai_base.h"
#include "kit/actors/alert_sources.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/control/third_person_controller.h"
#include "kit/control/third_person_input.h"
#include "kit/health/body_part_health.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_effects.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/character_inventory.h"

namespace zv::content {
namespace {

using namespace Kelvro;
using namespace EditorSetup;

// The head's collider, from the head bone. It stands out of the capsule's top.
constexpr Vec3 kHeadCentre{0, 0.19f, 0.02f};
// With the centre 0.19 above the head bone, the sphere reaches 0.46 above it.
constexpr float kHeadRadius = 0.27f;
// A factor on the damage, so a hit on the head counts double.
constexpr float kHeadShotDamage = 2;
// At its own size, and in the middle of the fist, a grenade would vanish in the glove.
constexpr Vec3 kGrenadeInHand{0, 0.07f, 0.08f};
constexpr float kGrenadeScale = 1.5f;
/// How far the smack of a ball on a body carries: rivals this near turn toward whoever fired it.
constexpr float kHitHeardWithin = 10;

// The script sits on the bench and knows the fighter only through `target`, so it goes when the
// bench is destroyed. Its fields have to be filled before `SetUpKit` runs.
void SetUpCharacter(Object& bench, Ref<Object> fighter, CharacterType type) {
    fighter->Add<Animator>();
    ShootingCharacterSetup& setup = *bench.Add<ShootingCharacterSetup>();
    setup.type = type;
    setup.target = fighter;
    setup.characterAnimator = FighterController();
    setup.SetUpKit();
    // Rivals need these two as well.
    setup.setupInventory();
    setup.setupCharacterSound();
}

Ref<Object> GrenadeFor(Object& bench, Side side) {
    const Ref<Object> grenade = BuildGrenade();
    grenade->SetName(side == Side::Left ? "leftGrenade" : "rightGrenade");
    grenade->SetActive(false);
    grenade->SetParent(bench);
    // `kGrenadeInHand` is given in the holder's frame, so it is turned by the holder's rotation
    // before it is added to the holder's position. The pose is relative to the bench, which is why
    // the parent is set first.
    grenade->SetLocalPose(HolderPosition(side) + HolderRotation(side) * kGrenadeInHand, HolderRotation(side));
    grenade->SetLocalScale(Vec3(kGrenadeScale));
    return grenade;
}

// Builds the items on the bench, lets the script hand them to the fighter, and then completes the
// inventory and copies it to the motor. The first of `weapons` ends up in hand.
void Arm(Object& bench, Ref<Object> fighter, const std::vector<WEAPONMESH>& weapons) {
    ShootingWeaponSetup& setup = *bench.Add<ShootingWeaponSetup>();
    setup.target = fighter;
    for (const WEAPONMESH kind : weapons) {
        const Ref<Object> item = BuildGunItem(kind);
        item->SetParent(bench);
        setup.editorWeaponDetail.push_back(
            {.description = DescribeWeapon(kind, item), .righBoneName = "RightHandHolder"});
    }
    setup.setupWeapons();
    setup.grenade.LeftItem = GrenadeFor(bench, Side::Left);
    setup.grenade.RightItem = GrenadeFor(bench, Side::Right);
    setup.addGrenade();

    std::vector<WeaponDescription>& carried = fighter->Get<CharacterInventory>()->Weapons;
    // Entries are matched by index, so the inventory must hold the weapons in the order they were
    // listed. For RIFLE, PISTOL, entry 1 gets the mesh and icon of PISTOL.
    for (std::size_t i = 0; i < carried.size(); ++i) {
        carried[i].weaponMesh = weapons[i];
        carried[i].weaponIcon = setup.editorWeaponDetail[i].description.weaponIcon;
    }
    CharacterMotor& motor = *fighter->Get<CharacterMotor>();
    // Copied after the loop, or the motor's list would lack the meshes and icons set there.
    motor.Weapons = carried;
    // An empty list leaves the motor's weapon alone, since `front()` needs an entry.
    if (!carried.empty()) motor.Weapon = carried.front();
}

// The sphere hangs from the head bone and so follows the animation. As a trigger it registers
// contact without pushing anything away.
void AddHead(Object& fighter) {
    const Ref<Object> head = NewObject("HeadCollider", FindBone(fighter, Bone::Head), kHeadCentre);
    head->Add<SphereCollider>(kHeadRadius)->SetTrigger(true);
    BodyPartHealth& part = *head->Add<BodyPartHealth>();
    part.isHead = true;
    part.DamageScale = kHeadShotDamage;
}

/// Fits the motor to the rig's build, and makes it quicker than its defaults.
void Tune(CharacterMotor& motor) {
    motor.CrouchHeight = 1.4f;
    motor.AccelerationDamp = 0.6f;
    motor.DeccelerationDamp = 1.5f;
    motor.TurnSettings.StandingRotationSpeed = 12;
    motor.TurnSettings.RunningRotationSpeed = 16;
    motor.TurnSettings.MeleeIdleRotationSpeed = 16;
    motor.TurnSettings.MeleeAttackRotationSpeed = 25;
    motor.RollSettings.RotationSpeed = 30;
    motor.CoverSettings.LowRotationSpeed = 20;
    motor.CoverSettings.TallRotationSpeed = 22;
    motor.Grenade.StandingOrigin = {0.33f, 1.75f, 0};
}

/// A burst from the chest, and puddles that mark the spot for the rest of the match.
Ref<Object> BuildKnockOut() {
    constexpr float kChestHeight = 1.1f;
    const Ref<Object> root = BuildPaintBurst();
    // Has to run before the splashes join the root, or it would lift them to chest height too.
    for (const Ref<Object>& layer : root->children()) layer->SetLocalPosition(kUp * kChestHeight);
    const auto add = [&](Ref<Object> part, Vec3 at) {
        part->SetParent(root);
        part->SetLocalPosition(at);
    };
    // Just under the soles, so that the ground is nearer than the boots.
    add(BuildPaintSplash(kPaintMagenta, 2.6f), {0, -0.1f, 0});
    add(BuildPaintSplash(kPaintCyan, 1.4f), {1.3f, -0.1f, 0.6f});
    add(BuildPaintSplash(kPaintLime, 1.2f), {-1, -0.1f, -1.1f});
    return root;
}

void AddFeedback(Object& fighter) {
    // The effects and sounds components come from the set-up, so this can only run after it.
    CharacterEffects& effects = *fighter.Get<CharacterEffects>();
    effects.Land = SharedTemplate("LandingDust", [] { return BuildDustPuff(); });
    effects.Hit = SharedTemplate("FighterHit", BuildPaintHit);
    // A big hit looks like an ordinary one; the two differ in sound alone.
    effects.BigHit = effects.Hit;
    effects.Death = SharedTemplate("KnockOut", BuildKnockOut);
    effects.Resurrection = SharedTemplate("Revival", BuildHeal);

    CharacterSounds& sounds = *fighter.Get<CharacterSounds>();
    sounds.Footstep = LoadSounds({"footstep1", "footstep2", "footstep3", "footstep4"});
    sounds.Jump = LoadSounds({"jump"});
    sounds.Land = LoadSounds({"land"});
    sounds.Block = LoadSounds({"punch"});
    sounds.Hurt = LoadSounds({"hurt1", "hurt2", "hurt3"});
    sounds.Hit = LoadSounds({"bodyHit"});
    sounds.BigHit = LoadSounds({"headHit"});
    sounds.Death = LoadSounds({"death1", "death2"});

    fighter.Add<HitAlerts>()->Range = kHitHeardWithin;
}

Ref<Object> MakeFighter(Ref<Object> model, CharacterType type, const std::vector<WEAPONMESH>& weapons) {
    model->SetActive(false);
    AddHead(*model);
    const Ref<Object> bench = NewTemplate("Workbench");
    SetUpCharacter(*bench, model, type);
    Arm(*bench, model, weapons);
    // Safe to drop only once `Arm` is done: the scripts and whatever still hangs from the bench go
    // with it.
    DestroyNow(bench);

    ShootingCharacterSetup::setLayer(model);
    // The motor exists only after the set-up, and tuning it this late lets these values win over
    // the script's.
    Tune(*model->Get<CharacterMotor>());
    AddFeedback(*model);
    AddFace(*model);
    return model;
}

}  // namespace

// Used both for a fighter's dead face and for the ragdoll that stands in for it, so the two match.
Kelvro::FaceSettings KnockedOutFace() {
    return {.CloseEyes = 1, .O = 0.5f};
}

void AddFace(Object& fighter) {
    for (const Ref<SkinnedModel>& model : fighter.GetAllInTree<SkinnedModel>(Inactive::Include)) {
        // Without morphs a mesh has no expressions to move.
        if (!model->mesh || model->mesh->data().morphs.empty()) continue;
        CharacterFace& face = *fighter.Add<CharacterFace>();
        face.Mesh = model->object();
        face.Zoom.Aim = 1;
        face.Zoom.Angry = 0.3f;
        face.Fire.Angry = 0.8f;
        face.Fire.Aim = 0.3f;
        face.Fire.AngryMouth = 1;
        face.Dead = KnockedOutFace();
        // The first mesh with morphs gets the face, so one call adds at most one `CharacterFace`.
        return;
    }
}

Ref<Object> BuildPlayerFighter(CharacterName character, const std::vector<WEAPONMESH>& weapons) {
    const Ref<Object> player = NewTemplate("Player");
    BuildCharacterModel(character, player);
    MakeFighter(player, CharacterType::PLAYER, weapons);
    player->SetTag("Player");
    player->Get<Actor>()->Side = kPlayerSide;
    player->Get<ThirdPersonInput>()->RotateWhenUnlocked = true;
    ThirdPersonController& controller = *player->Get<ThirdPersonController>();
    // The previews and the scope belong to a player's controller; the rival and mate builders add
    // neither.
    AddGrenadePreviews(controller);
    AddScopeOverlay(controller);
    return player;
}

Ref<Object> BuildRivalFighter(const std::vector<WEAPONMESH>& weapons) {
    const Ref<Object> rival = NewTemplate("Rival");
    BuildRivalModel(rival);
    // No side is set after this, so a rival keeps the one it has from the set-up, while players
    // and mates are moved to `kPlayerSide`.
    MakeFighter(rival, CharacterType::NPC, weapons);
    CharacterHealth& health = *rival->Get<CharacterHealth>();
    health.death1 = Death1Controller();
    health.death2 = Death2Controller();
    return rival;
}

Ref<Object> BuildRunningMate(CharacterName character, const std::vector<WEAPONMESH>& weapons) {
    const Ref<Object> mate = NewTemplate("Mate");
    BuildCharacterModel(character, mate);
    MakeFighter(mate, CharacterType::NPC, weapons);
    // The NPC set-up brings AI parts that would act on their own. They go before `AIMovement` is
    // added, since this loop would also remove a new part that derives from `AIBase`.
    for (const Ref<AIBase>& part : mate->GetAll<AIBase>()) DestroyNow(part);
    mate->Add<AIMovement>();
    mate->Get<Actor>()->Side = kPlayerSide;
    return mate;
}

}  // namespace zv::content
