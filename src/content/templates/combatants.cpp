/*
 * Turns armed fighters into complete level combatants, and separately builds a limp ragdoll from
 * the rival's model. Both the player and the enemy path begin with a finished fighter, run the
 * level set-up on it, and only then adjust or add components, because the later steps look up
 * parts that must already be there. The `CharacterInventory` filled by the fighter builder is
 * shared state: the cutscene step and the list of gun models both read it. The ragdoll takes
 * neither path; it walks a table of limbs and joins them bone by bone.
 */
#include "content/templates/combatants.h"

#include "combat/controls/greande_thower.h"
#include "combat/enemies/custom_ai.h"
#include "combat/looks/male_character_customization.h"
#include "combat/looks/ragdoll.h"
#include "combat/pickups/weapon_pickable.h"
#include "combat/player/weapon_changer.h"
#include "content/effects/effects.h"
#include "content/fighters/fighter_models.h"
#include "content/guns/gun_models.h"
#include "content/hud/level_helpers.h"
#include "content/templates/fighters.h"
#include "content/templates/shared_template.h"
#include "content/theme/style.h"
#include "devtools/setup/shooting_character_setup.h"
#include "engine/animation/humanoid.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "kit/camera/camera_object_fader.h"
#include "kit/common/layers.h"
#include "kit/control/third_person_input.h"
#include "kit/health/character_health.h"
#include "kit/health/health_bar.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"
#include "kit/weapons/character_inventory.h"
#include "modes/dragon/dragon_damage.h"
#include "shop/pallets/pallets.h"

namespace zv::content {
namespace {

using namespace Kelvro;
using EditorSetup::CharacterType;

/// A few steps onto the field.
constexpr float kWalkInSeconds = 0.4f;
constexpr float kGrenadeWindUp = 0.5f;

/// Cuts a rival out of crowds, banners and hedges, like a sticker; across the stadium it is still two pixels wide at
/// 720 lines.
constexpr Model::Outline kRivalOutline{kWhite, 0.03f, 2.0f / 720};

// The bar over a rival's head, in centimetres.
constexpr Vec2 kBarSize{92, 18};
// Used twice with opposite signs: the white rim sticks out of the track by this much, and the red
// fill is inset by it.
constexpr float kBarRim = 2.5f;
constexpr float kBarHeight = 2.28f;

// An NPC stops after the shared part. A player needs at least one weapon in the inventory by now,
// since `front()` of an empty vector is undefined; the list from `PlayerWeapons` starts with two.
void SetUpForLevels(Ref<Object> fighter, CharacterType type) {
    EditorSetup::ShootingCharacterSetup setup;
    setup.type = type;
    setup.target = fighter;
    setup.SetUpForLevels();
    if (type != CharacterType::PLAYER) return;
    // Cutscene puppets carry the first of the player's guns.
    fighter->Get<CharacterInventory>()->Weapons.front().RightItem->SetName("Rifle");
    setup.setupCoverCutSceneGunHolder();
}

// The first two places are fixed, and the rest follow in the order of `GunKinds`, without melee
// kinds or repeats. If that gave RIFLE, PISTOL, KNIFE, MACHINEGUN, the result would be RIFLE,
// MACHINEGUN, PISTOL. The order matters, as the first weapon is the one in hand.
std::vector<WEAPONMESH> PlayerWeapons() {
    std::vector<WEAPONMESH> weapons = {WEAPONMESH::RIFLE, WEAPONMESH::MACHINEGUN};
    for (const WEAPONMESH kind : GunKinds()) {
        const bool isMelee = kind == WEAPONMESH::KNIFE || kind == WEAPONMESH::PAN;
        if (!isMelee && std::ranges::count(weapons, kind) == 0) weapons.push_back(kind);
    }
    return weapons;
}

/// Spares the player a change of guns in the first second of the level.
void HoldChosenWeapon(Object& player) {
    // With no choice made, the motor keeps the weapon it has. Only the motor's current weapon
    // changes here; the order of the inventory stays as it was.
    const Weapons::ShootingWeapon* chosen = Vantor::ChosenWeapon();
    if (!chosen) return;
    player.Get<CharacterMotor>()->Weapon = *player.Get<Vantor::PlayerWeaponCleanUp>()->getWeapon(chosen->weaponType);
}

// Types without a line of their own count as rifles, `Machete` among them, so a new type lands in
// the rifle list until it is named here.
Pickables::WeaponKind KindOf(WeaponType type) {
    using Pickables::WeaponKind;
    if (type == WeaponType::Pistol) return WeaponKind::PISTOL;
    if (type == WeaponType::Sniper) return WeaponKind::SNIPER;
    return type == WeaponType::Shotgun ? WeaponKind::SHOTGUN : WeaponKind::RIFLE;
}

// `Gun()` is dereferenced for each carried weapon, which relies on `PlayerWeapons` leaving out the
// melee kinds: their items have a `Melee` and no `Gun`.
void ListGunModels(Object& player) {
    Pickables::PlayerWeaponPickable& lists = *player.Get<Pickables::PlayerWeaponPickable>();
    for (const WeaponDescription& weapon : player.Get<CharacterInventory>()->Weapons) {
        // Gun items are built switched off, so a search that skipped inactive objects could miss
        // their models.
        lists.ModelsOf(KindOf(weapon.Gun()->Type)).push_back(weapon.RightItem->GetInTree<Model>(Inactive::Include));
    }
}

// The image fills its parent less `margin` on each side, so a negative margin makes it stick out.
Ref<ui::Image> AddPill(Ref<Object> canvas, std::string name, Color top, Color bottom, float margin) {
    const Ref<ui::Frame> frame = ui::NewFrame(std::move(name), canvas);
    frame->Fill(margin);
    const Ref<ui::Image> image = frame->object().Add<ui::Image>();
    image->sprite = ui::Sprite::Shape({{.top = top, .bottom = bottom, .radius = theme::kRound}});
    return image;
}

void AddHealthBar(Object& rival) {
    const Ref<ui::Frame> frame = ui::NewFrame("HealthBar", rival);
    frame->size = kBarSize;
    Object& bar = frame->object();
    bar.SetLayer(Layers::kMarkerLayer);
    bar.SetLocalPosition(kUp * kBarHeight);
    // One canvas unit becomes a centimetre, so the 92 by 18 bar is 0.92 m wide and 0.18 m high in
    // the world.
    bar.SetLocalScale(Vec3(0.01f));
    ui::Canvas& canvas = *bar.Add<ui::Canvas>();
    canvas.mode = ui::CanvasMode::World;
    canvas.faceCamera = true;

    const Ref<ui::Frame> panel = ui::NewFrame("Panel", bar);
    panel->Fill();
    bar.Add<FloatingBar>()->Panel = panel;

    CharacterHealth& health = *rival.Get<CharacterHealth>();
    health.healthCanvas = bar;
    // The pills go in from back to front, the largest first, or the rim would cover the rest. They
    // measure 97 by 23, 92 by 18 and 87 by 13.
    AddPill(panel->object(), "Rim", kWhite, kWhite, -kBarRim);
    AddPill(panel->object(), "Track", theme::kInk, theme::kInk, 0);
    health.healthFill = AddPill(panel->object(), "Fill", Rgb(0xff7a80), Rgb(0xff2440), kBarRim);
}

// One row of the ragdoll. The distance from `bone` to `tip` gives the capsule its length and
// direction, so no lengths are kept here.
struct Limb {
    Bone bone;
    /// Where it ends, and what it hangs from.
    Bone tip;
    // Empty for the hips alone, the root from which the other limbs hang, directly or through
    // another limb.
    std::optional<Bone> socket;
    float radius;
    float mass;
    // The joint's swing limit. The hips have no joint, so theirs is not read.
    float swing;
};

// A socket has to stand in an earlier row than the limb that hangs from it: `Loosen` fetches the
// socket's `RigidBody` while it makes the joint, and a later row would not have one yet. The
// forearms thus follow their arms, and the lower legs their thighs.
constexpr Limb kLimbs[] = {{Bone::Hips, Bone::Spine1, {}, 0.17f, 2.5f, 0},
                           {Bone::Spine1, Bone::Neck, Bone::Hips, 0.2f, 2.5f, 25},
                           {Bone::Head, Bone::HeadTop_End, Bone::Spine1, 0.2f, 1.2f, 30},
                           {Bone::LeftArm, Bone::LeftForeArm, Bone::Spine1, 0.08f, 1, 70},
                           {Bone::LeftForeArm, Bone::LeftHandIndex1, Bone::LeftArm, 0.08f, 1, 50},
                           {Bone::RightArm, Bone::RightForeArm, Bone::Spine1, 0.08f, 1, 70},
                           {Bone::RightForeArm, Bone::RightHandIndex1, Bone::RightArm, 0.08f, 1, 50},
                           {Bone::LeftUpLeg, Bone::LeftLeg, Bone::Hips, 0.1f, 1.5f, 45},
                           {Bone::LeftLeg, Bone::LeftFoot, Bone::LeftUpLeg, 0.1f, 1.2f, 35},
                           {Bone::RightUpLeg, Bone::RightLeg, Bone::Hips, 0.1f, 1.5f, 45},
                           {Bone::RightLeg, Bone::RightFoot, Bone::RightUpLeg, 0.1f, 1.2f, 35}};

Ref<RigidBody> Loosen(Object& figure, const Limb& limb) {
    Object& bone = *FindBone(figure, limb.bone);
    // Taken in the bone's own space, because the collider and the joint are described there too.
    const Vec3 reach = bone.PointToLocal(FindBone(figure, limb.tip)->position());
    // The capsule lies along x or y, whichever the tip is further away on: a reach of (0.3, 0.02,
    // 0) gives X. The bones are expected to point along one of these two, as z is not considered.
    const auto axis = std::abs(reach.x) > std::abs(reach.y) ? CapsuleCollider::Axis::X : CapsuleCollider::Axis::Y;
    // Centred halfway to the tip and one radius longer than the reach, so it runs past both ends.
    // A reach of 0.3 with a radius of 0.08 gives a length of 0.38.
    bone.Add<CapsuleCollider>(limb.radius, Length(reach) + limb.radius, reach / 2.0f, axis);
    const Ref<RigidBody> body = bone.Add<RigidBody>();
    body->mass = limb.mass;
    if (limb.socket) {
        Joint& joint = *bone.Add<Joint>();
        joint.connectedBody = FindBone(figure, *limb.socket)->Get<RigidBody>();
        joint.axis = Normalized(reach);
        joint.swingLimit = limb.swing;
    }
    return body;
}

}  // namespace

// The components fetched below are not added here, so both set-up calls have to come first.
Ref<Object> BuildPlayer(CharacterName character) {
    const Ref<Object> player = BuildPlayerFighter(character, PlayerWeapons());
    SetUpForLevels(player, CharacterType::PLAYER);
    player->Get<ThirdPersonInput>()->initalWalkTime = kWalkInSeconds;
    Vantor::GreandeThower& thrower = *player->Get<Vantor::GreandeThower>();
    thrower.timeDealyInThrowing = kGrenadeWindUp;
    thrower.shouldTakeWeaponAfterThrowing = false;
    player->Add<Vantor::PalletsSystem::PalletsSetup>();
    player->Get<DragonMode::ParticlesHitDetector>()->PaintObject =
        SharedTemplate("Scorch", [] { return BuildPaintSplash(kPaintOrange, 0.55f); });
    HoldChosenWeapon(*player);
    ListGunModels(*player);
    AddSpeedLook(*player);
    // Dressed already, as a template that never runs, for its cutscene puppets and the doubles that copy its look.
    if (const auto dresser = player->Get<Vantor::MaleCharacterCustomization>()) dresser->setupCharacter();
    return player;
}

// The list is made on the first call and lives as long as the program, so callers may keep the
// reference.
const std::vector<WEAPONMESH>& EnemyWeapons() {
    using enum WEAPONMESH;
    static const std::vector<WEAPONMESH> kWeapons = {RIFLE, PISTOL, SHOTGUN, SNIPER, UMP45, AK47};
    return kWeapons;
}

Ref<Object> BuildEnemy(const std::vector<WEAPONMESH>& weapons) {
    const Ref<Object> enemy = BuildRivalFighter(weapons);
    SetUpForLevels(enemy, CharacterType::NPC);
    enemy->Add<Vantor::CustomAI>();
    enemy->Add<Vantor::WeaponChangerForNpc>();
    // The rival is still switched off, hence the search through inactive parts. Only skinned
    // meshes are outlined; a gun drawn by a plain `Model` goes without.
    for (const auto& part : enemy->GetAllInTree<SkinnedModel>(Inactive::Include)) part->outline = kRivalOutline;
    AddHealthBar(*enemy);
    AddFrozenLook(*enemy);
    return enemy;
}

// Starts from the bare rival model and skips the fighter set-up, so it gets no motor, health or
// weapons from there.
Ref<Object> BuildRagdoll() {
    const Ref<Object> figure = NewTemplate("Ragdoll");
    figure->SetActive(false);
    BuildRivalModel(figure);
    // It stands in for a rival that was knocked out.
    Kelvro::ShowFace(*figure->FindDescendant("NPCBODY1")->Get<SkinnedModel>(), KnockedOutFace());
    figure->SetLayerOfTree(Layers::kCharacterLayer);
    // Thrown about, it may fly at the camera.
    figure->Add<Kelvro::KeepsOutOfTheLens>();
    Characters::PlayerRagDol& ragdoll = *figure->Add<Characters::PlayerRagDol>();
    // The bodies keep the order of the table, so the first is the hips.
    for (const Limb& limb : kLimbs) ragdoll.bodies.push_back(Loosen(*figure, limb));
    return figure;
}

}  // namespace zv::content
