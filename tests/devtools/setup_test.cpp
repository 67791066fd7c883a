/*
 * Runs the character setup tools on freshly built figures and checks what they add, copy or move,
 * and then how extra levels are spread through an episode. NewPlayer is the shared path: it points
 * the one setup component at a new figure, builds the rig and runs the setup, so setup->target
 * remains the player made last.
 */
#include "content/rig/rig.h"
#include "devtools/setup/array_objects_assigner.h"
#include "devtools/setup/copy_character.h"
#include "devtools/setup/shooting_character_setup.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/character_inventory.h"
#include "story/cutscenes/puppets.h"
#include "support/engine/engine_test.h"
#include "support/engine/near.h"

namespace zv::EditorSetup {
namespace {

using namespace Kelvro;

class SetupScripts : public EngineTest {
protected:
    Ref<Object> NewPlayer() {
        setup->target = NewTemplate("Figure");
        // The rig comes before the setup, which attaches things to its bones, such as the sight
        // override to rig:HeadTop_End.
        content::BuildRig(*setup->target);
        setup->setupCharacter();
        return setup->target;
    }

    // Has to be declared before setup, whose initialiser uses it, because members are initialised
    // in the order of their declaration.
    const Ref<Object> bench = NewTemplate("Bench");
    const Ref<ShootingCharacterSetup> setup = bench->Add<ShootingCharacterSetup>();
};

TEST_F(SetupScripts, ASecondRunAddsNoComponents) {
    const Ref<Object> player = NewPlayer();
    const std::size_t count = player->components().size();
    setup->setupCharacter();
    EXPECT_EQ(player->components().size(), count);
    EXPECT_EQ(player->Get<CharacterMotor>()->IK.SightOverride->parent()->name(), "rig:HeadTop_End");
}

TEST_F(SetupScripts, TheGunHolderIsAStepOfItsOwnAndKeepsWhatItCannotFind) {
    using DrumelCoverSystem::CoverCutSceneGunHolder;
    const Ref<Object> player = NewPlayer();
    ASSERT_FALSE(player->Get<CoverCutSceneGunHolder>());
    const Ref<CoverCutSceneGunHolder> holder = player->Add<CoverCutSceneGunHolder>();
    // Nothing on this rig lets the setup find a left grenade, so the value given here must survive
    // the run. The rifle under the right hand can be found and must end up in gun.
    holder->GrenadeLeft = NewObject("Egg", player);
    const Ref<Object> rifle = NewObject("Rifle", player->FindDescendant("rig:RightHand"));
    setup->setupCoverCutSceneGunHolder();
    EXPECT_EQ(holder->gun, rifle);
    EXPECT_TRUE(holder->GrenadeLeft);
}

TEST_F(SetupScripts, ALookIsCopiedByName) {
    CopyCharacter& tool = *bench->Add<CopyCharacter>();
    // Run with neither character set, the tool must report one error and no more.
    tool.setupCharacter();
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("Origin or target missing")));

    // Each call retargets the setup to a figure of its own, so origin and target are separate
    // objects.
    tool.OriginCharacter = NewPlayer();
    tool.targetCharacter = NewPlayer();
    // The hats hang at different depths, under the head bone in the origin and directly on the
    // character in the target. They can therefore be matched by name but not by path.
    const Ref<Model> from =
        AddModel(tool.OriginCharacter->FindDescendant("rig:Head"), "Hat", {}, std::make_shared<Material>());
    const Ref<Model> to = AddModel(tool.targetCharacter, "Hat", {});
    from->object().SetActive(false);
    // A mesh and a skinned mesh of the same name are different things: only the switch goes over.
    AddModel(tool.OriginCharacter, "Boot", {}, std::make_shared<Material>());
    const MaterialPtr laces = std::make_shared<Material>();
    const Ref<SkinnedModel> boot =
        NewObject("Boot", tool.targetCharacter)->Add<SkinnedModel>(nullptr, laces, std::vector<Ref<Object>>{});
    // Off here and on in the origin, so the run has to switch it on while the laces stay as they
    // were.
    boot->object().SetActive(false);
    tool.setupCharacter();
    EXPECT_EQ(to->material, from->material);
    EXPECT_FALSE(to->object().activeSelf());
    EXPECT_EQ(boot->material, laces);
    EXPECT_TRUE(boot->object().activeSelf());
}

TEST_F(SetupScripts, AWeaponMovesToTheOtherRigWhereItHasTheBone) {
    CopyLeftRightWeaponWithSettings& tool = *bench->Add<CopyLeftRightWeaponWithSettings>();
    tool.OriginCharacter = NewPlayer();
    tool.targetCharacter = NewPlayer();
    const Ref<Object> left = NewObject("Twin", tool.OriginCharacter->FindDescendant("LeftHandHolder"));
    const Ref<Object> right = NewObject("Twin", tool.OriginCharacter->FindDescendant("RightHandHolder"));
    // Changing the parent must not shift the weapon, so its position is kept for comparison.
    const Vec3 before = right->position();
    tool.isForSpecificWeapon = true;
    tool.weaponToCopyName = "Twin";
    // One missing bone must not hold up the other hand: the left weapon stays with the origin
    // while the right one moves and is entered in the target's inventory.
    tool.weaponLeftParentBoneName = "no such bone";
    tool.weaponRightParentBoneName = "rig:RightHand";
    tool.copy();

    EXPECT_TRUE(right->IsWithin(*tool.targetCharacter) && left->IsWithin(*tool.OriginCharacter));
    EXPECT_TRUE(IsNear(right->position(), before));
    EXPECT_EQ(tool.targetCharacter->Get<CharacterInventory>()->Weapons.at(0).RightItem, right);
}

TEST(LevelMixing, GoesRoundTheIntegratedLevels) {
    LevelSystem::Episode episode;
    episode.levels.resize(10);
    std::vector<LevelSystem::Level> extras(2);
    extras[0].name = "a";
    extras[1].name = "b";
    // The result has every third level replaced, at indices 2, 5 and 8, which fits the 3 given to
    // the second run, while the run with 0 leaves no mark. The two extras take turns, so the third
    // place gets "a" again. A dot stands for a level that has kept its empty name.
    ArrayObjectsAssigner{episode, extras, 0}.OnAssign();
    ArrayObjectsAssigner{episode, extras, 3}.OnAssign();

    std::string names;
    for (const LevelSystem::Level& level : episode.levels) names += level.name.empty() ? "." : level.name;
    EXPECT_EQ(names, "..a..b..a.");
}

}  // namespace
}  // namespace zv::EditorSetup
