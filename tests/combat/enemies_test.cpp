// Waves, profiles and suits.

#include "combat/combat_test.h"
#include "combat/enemies/blast_look_at.h"
#include "combat/enemies/custom_ai.h"
#include "combat/hud/hud_widgets.h"
#include "combat/looks/male_character_customization.h"
#include "combat/looks/npc_customization.h"
#include "combat/looks/ragdoll.h"
#include "combat/pickups/explosive_barrel.h"
#include "combat/pickups/pickable_manager.h"
#include "combat/player/weapon_changer.h"
#include "content/fighters/fighter_models.h"
#include "content/places/arena_layout.h"
#include "content/places/stadium.h"
#include "content/templates/pickups.h"
#include "engine/animation/humanoid.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/ui/text.h"
#include "foundation/catalogue/character_inventory.h"
#include "kit/ai/parts/ai_fire.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/ai/search/zone.h"
#include "kit/cover/cover.h"
#include "kit/weapons/character_inventory.h"
#include "modes/flag_capture/npc_manager_flag_capture.h"
#include "support/engine/solids.h"

namespace zv {
namespace {

using namespace Kelvro;
using namespace Vantor;

// The helpers keep one order: open the level, add markers, begin the waves, then let time pass
// until enemies stand there. Meet leaves the opening to the test, which picks the mode.
class EnemiesTest : public CombatTest {
protected:
    void AddMarkers(int count, Profile profile = Profile::STATICAI) {
        // Ten to a row, three metres apart, with two metres between rows; the division drops the
        // remainder. Marker 23 lands at x = 3 * 3 - 14 = -5 and z = 18 + 2 * 2 = 22.
        for (int i = 0; i < count; ++i) level().AddMarker({i % 10 * 3 - 14, 0, 18 + i / 10 * 2}, profile);
    }

    /// Starts the waves against a player who cannot be hurt.
    void BeginUnharmed(int firstBatch = 1) {
        level().Begin(firstBatch);
        HealthOf(player()).IsTakingDamage = false;
    }

    /// Rows of static rivals, `count` in all, coming in `batches` against a player who cannot be hurt.
    void FightInBatches(int count, int batches) {
        Open();
        AddMarkers(count);
        // The number goes in as the size of the first batch: 24 rivals with 6 start with a batch
        // of six.
        BeginUnharmed(batches);
        // Enough for the first pair to arrive and too short for the second.
        RunFor(0.5f);
    }

    /// The level's one enemy, facing a player who cannot be hurt.
    Object& Meet(Profile profile, Vec3 position) {
        level().AddMarker(position, profile);
        BeginUnharmed();
        // A few frames let the enemy arrive, since front needs a list that is not empty.
        Step(3);
        return *PracticeLevel::Enemies().front();
    }

    static int Alive() { return static_cast<int>(PracticeLevel::Enemies().size()); }
    // Works on an enemy and on its ragdoll alike, since both carry a part of that name.
    static TexturePtr SuitOf(const Object& figure) {
        return figure.FindDescendant("NPCBODY3")->Get<Model>()->material->texture;
    }
};

// The 24 rivals split into batches of 6, 7, 7 and 4, the last being what remains.
TEST_F(EnemiesTest, BatchesGrowToSevenAndTheLastKillEndsTheLevel) {
    FightInBatches(24, 6);
    EXPECT_EQ(Alive(), 2) << "they come in pairs";
    RunFor(2);
    EXPECT_EQ(Alive(), 4);

    for (const int batch : {6, 7, 7, 4}) {
        EXPECT_FALSE(level().isOver);
        // The wait has to outlast the arrival of the largest batch, which comes in pairs as 2, 4,
        // 6 and then 7.
        RunFor(6.5f);
        ASSERT_EQ(Alive(), batch);
        level().killAllAliveEnemies();
    }
    Step(2);
    EXPECT_TRUE(level().isOver);
    EXPECT_EQ(hud().enemyCounter->currentNumber->text, "24");
}

// With a first batch of four, the second pair comes about two seconds after the first, and the
// batch closes about two seconds after that. The checks fall between those moments, so changing
// one wait shifts all the later ones.
TEST_F(EnemiesTest, ABatchKilledWhileItIsStillArrivingCallsTheNextOnlyOnceItIsComplete) {
    FightInBatches(20, 4);
    ASSERT_EQ(Alive(), 2);
    level().killAllAliveEnemies();
    RunFor(1);
    EXPECT_EQ(Alive(), 0) << "the second pair of the batch is still to come";
    RunFor(1);
    ASSERT_EQ(Alive(), 2);
    level().killAllAliveEnemies();
    RunFor(1);
    EXPECT_EQ(Alive(), 0) << "the batch closes two seconds after its last pair";
    RunFor(1.5f);
    EXPECT_EQ(Alive(), 2) << "the next batch begins";
    RunFor(4);
    EXPECT_EQ(Alive(), 5) << "one batch of five, no more";
    EXPECT_FALSE(level().isOver);
    // As the balloon escape asks once its set piece is over.
    level().npcManager->GenerateNPCs();
    RunFor(1);
    EXPECT_EQ(Alive(), 5) << "a batch was started while the last one lived";

    // Switched off mid-batch, it brings no more of that one, and the next comes once those who came are dead.
    level().killAllAliveEnemies();
    // The batch of five was complete, so its death calls the next one without delay, and the first
    // pair is there within a second.
    RunFor(1);
    ASSERT_EQ(Alive(), 2);
    level().npcManager->SetEnabled(false);
    RunFor(3);
    EXPECT_EQ(Alive(), 2) << "the batch went on arriving";
    level().npcManager->SetEnabled(true);
    // The pair that came now stands for the whole batch: its death brings a new pair within half a
    // second, with no wait for the missing rivals.
    level().killAllAliveEnemies();
    RunFor(0.5f);
    EXPECT_EQ(Alive(), 2);
}

TEST_F(EnemiesTest, TheKillThatLeavesOneEnemyDropsNothingAndInTheFlagRunTheLastKillDropsNothing) {
    struct Case {
        ModeKind mode;
        /// Whether each of two kills is offered a drop.
        bool firstOffered, lastOffered;
    };
    for (const Case& test : {Case{ModeKind::Story, false, true}, Case{ModeKind::FlagCapture, true, false}}) {
        SCOPED_TRACE(ToText(test.mode));
        // The second case must not inherit the level and the pickup switch of the first.
        Restart();
        Open(test.mode).level.haveWeaponPickables = true;
        Pickables::PickableManager& pickups = *level().pickableManager;
        const Ref<Object> holder = NewObject("Spawner");
        // The cast names the shared base, so that both branches give a WaveSpawner and the checks
        // below serve either mode.
        WaveSpawner& spawner = test.mode == ModeKind::Story
                                   ? static_cast<WaveSpawner&>(*holder->Add<NPCManager>())
                                   : *holder->Add<Activity::FlagCapture::NPCManagerFlagCapture>();
        spawner.setupNpcList(level().level, {nullptr, nullptr}, 1);
        // No enemies are spawned here. The count is set by hand, so the first call below stands
        // for the kill that leaves one enemy and the second for the last kill.
        spawner.aliveNPC = 2;
        // The pickup manager answers every second offer; its switch shows whether an offer was made.
        spawner.updateNpc(Ahead(5));
        // An offer flips the switch from true to false, so a false switch means that an offer was
        // made.
        EXPECT_EQ(!pickups.shouldGivePickable, test.firstOffered);
        // Set back by hand, or an offer at the first kill would leave the switch false and blur
        // what the second kill does.
        pickups.shouldGivePickable = true;
        spawner.updateNpc(Ahead(6));
        EXPECT_EQ(!pickups.shouldGivePickable, test.lastOffered);
    }
}

TEST_F(EnemiesTest, AnEnemyGetsItsMarkersGunAndSuitAndNoGrenades) {
    Open().AddMarker(Ahead(15), Profile::BASIC, WEAPONMESH::SHOTGUN);
    level().Begin();
    RunFor(3);
    const Object& enemy = *PracticeLevel::Enemies().front();
    EXPECT_EQ(MotorOf(enemy).EquippedWeapon().weaponMesh, WEAPONMESH::SHOTGUN);
    EXPECT_FALSE(MotorOf(enemy).Grenade.Left || MotorOf(enemy).Grenade.Right);
    const auto& packs = level().zavozOderNPCCustomization->weaponPacks;
    // The expected suit is looked up by the gun it belongs to, so the test holds whatever the
    // order of the packs.
    EXPECT_EQ(SuitOf(enemy), std::ranges::find(packs, WEAPONMESH::SHOTGUN, &ZavozoderNpcWeaponSuit::weapon)->suit);
}

// An attacker is used because it would otherwise set off toward the player, so eight seconds spent
// at its marker show that the freeze holds.
TEST_F(EnemiesTest, AnEnemyWhoArrivesDuringAFreezeStaysFrozen) {
    struct Freezer : Behaviour<Freezer>, EnemyFreezer {
        bool isFreezingEnemies() const override { return true; }
    };
    Open();
    // The freezer is in place before the enemy arrives, which is the case under test; one added
    // later would meet an enemy already at work.
    EnemyFreezer::current = NewObject("Freezer")->Add<Freezer>();
    const Object& enemy = Meet(Profile::ATTACKER, Ahead(15));
    RunFor(8);
    EXPECT_LT(Distance(enemy.position(), Ahead(15)), 0.1f);
    EXPECT_FALSE(enemy.Get<AIFire>()->enabled());
}

// The marker asks for an attacker, so the static profile found at the end has to come from the
// maze's own rule.
TEST_F(EnemiesTest, EverySecondMazeEnemyStandsStillAndShoots) {
    DataHolder::instance->enableStaticEnemiesInMaze = true;
    DataHolder::instance->staticEnemiesRatioWithTotalEnemiesInMaze = 2;
    DataHolder::instance->mazeLevelCurrentNPCNumber = 1;
    Open(ModeKind::Maze);
    const Object& enemy = Meet(Profile::ATTACKER, Ahead(12));
    RunFor(1.5f);
    // The spot is read once the enemy has had time to settle. The player can be hurt from just
    // after this, so the health lost shows that the enemy shoots while it stands.
    const Vec3 spot = enemy.position();
    HealthOf(player()).IsTakingDamage = true;
    RunFor(8);
    EXPECT_EQ(enemy.Get<CustomAI>()->characterType, Profile::STATICAI);
    EXPECT_LT(Distance(enemy.position(), spot), 0.5f);
    EXPECT_LT(HealthOf(player()).Fraction(), 1);
}

TEST_F(EnemiesTest, AnEnemyWhoFallsOutOfTheWorldIsPutBack) {
    Open();
    Object& enemy = Meet(Profile::STATICAI, Ahead(30));
    RunFor(0.5f);
    // Far below the floor and far off the field, where it could not walk back: ending within five
    // metres of its marker means that it was put back.
    enemy.SetPosition({0, -50, 500});
    RunFor(6);
    EXPECT_LT(Distance(enemy.position(), Ahead(30)), 5);
}

TEST_F(EnemiesTest, AnAttackerWhoCannotSeeThePlayerYetSetsOffAtOnce) {
    Open();
    const Object& enemy = Meet(Profile::ATTACKER, Ahead(40));
    RunFor(3);
    // It starts 40 metres away, so it must have covered more than six metres in about three
    // seconds.
    EXPECT_LT(Distance(enemy.position(), player().position()), 34);
}

// The open field has no bunkers. The player is spared for the first seven seconds, so the health
// lost comes from shots fired after the defender has had time to look for cover and find none.
TEST_F(EnemiesTest, ADefenderWithNoCoverToHopToKeepsFighting) {
    Open();
    Meet(Profile::DEFENDER, Ahead(9));
    RunFor(7);
    HealthOf(player()).IsTakingDamage = true;
    RunFor(4);
    EXPECT_LT(HealthOf(player()).Fraction(), 1);
}

TEST_F(EnemiesTest, AnEnemyWhoRunsAgainstAWallIsSentToASearchZoneAndAWalkerIsLeftAlone) {
    Open().Begin();
    const Ref<Object> zone = NewBlock(Ahead(30, 12) + kUp, {6, 2, 6}, "Zone");
    zone->Get<Collider>()->SetTrigger(true);
    zone->Add<SearchZone>();
    // The navigation mesh knows nothing of it.
    NewBlock(Ahead(20) + kUp, {8, 2, 1}, "Wall");
    // The return type is spelled out because a lambda would otherwise deduce a copy of the part
    // instead of a reference to it.
    const auto setOff = [&](Vec3 from, Vec3 to) -> AIMovement& {
        // AddDummy switched the AI parts off and movement alone comes back on, so that no other
        // part gives the enemy a new destination.
        AIMovement& legs = *AddDummy(from).Get<AIMovement>();
        legs.SetEnabled(true);
        legs.ToRunTo(to);
        return legs;
    };
    // This one has to get from 22 metres to 10, straight through the wall at 20. The walker passes
    // 14 metres aside, well clear of a wall that reaches four metres to each side.
    AIMovement& blocked = setOff(Ahead(22), Ahead(10));
    AIMovement& walker = setOff(Ahead(0, -14), Ahead(40, -14));
    // Both are looked at as they set off; the blocked one reaches the wall within a second, so it is the second look
    // that finds it where it was.
    RunFor(3.2f);
    EXPECT_EQ(blocked.Destination(), Ahead(10));
    RunFor(3);
    EXPECT_EQ(blocked.Destination(), zone->position());
    EXPECT_TRUE(walker.IsMoving());
    EXPECT_EQ(walker.Destination(), Ahead(40, -14)) << "a walker is never taken for a stuck one";
}

// The marker asks for a runner, so a static profile at the end shows that the marker's own was not
// taken over.
TEST_F(EnemiesTest, RoofTopEnemiesAreLargerAndKeepTheProfileOfTheirTemplate) {
    Open(ModeKind::RoofTop);
    const Object& enemy = Meet(Profile::RUNNER, Ahead(20));
    EXPECT_EQ(enemy.scale(), Vec3(1.5f));
    EXPECT_EQ(enemy.Get<CustomAI>()->characterType, Profile::STATICAI);
}

TEST_F(EnemiesTest, AWatcherFindsThePlayerAndTurnsToItsFeet) {
    Open().Begin();
    // Hanging four metres up makes looking at the feet differ from looking level, so the check on
    // the angle covers the downward tilt as well as the turn.
    const Ref<Object> watcher = NewObject("Watcher", {}, Ahead(10, 10) + kUp * 4.0f);
    watcher->Add<BlastLookAt>();
    RunFor(5.2f);
    EXPECT_LT(Angle(watcher->forward(), Flat(player().position()) - watcher->position()), 1);
}

// The second pack has a belt and no bag, and the objects start in the state opposite to the one
// expected: belt shown, bag and hat hidden. A dresser that did nothing, or took the second pack,
// would fail.
TEST_F(EnemiesTest, AModelShowsTheAccessoriesOfItsFirstPack) {
    const Ref<Object> model = NewTemplate("Model");
    MaleCharacterCustomization& looks = *model->Add<MaleCharacterCustomization>();
    looks.characterPack = {{.propName = "Hat", .hasBag = true}, {.propName = "Hat", .hasBelt = true}};
    const Ref<Object> spine = NewObject("Spine", model);
    NewObject(looks.beltName, spine);
    for (const std::string& name : {looks.bagName, std::string("Hat")}) NewObject(name, spine)->SetActive(false);

    const Ref<Object> dressed = Place(model);
    EXPECT_TRUE(dressed->FindDescendant("Hat")->activeSelf());
    EXPECT_TRUE(dressed->FindDescendant(looks.bagName)->activeSelf());
    EXPECT_FALSE(dressed->FindDescendant(looks.beltName)->activeSelf());
}

TEST_F(EnemiesTest, MaleCharactersWearTheirGearAsObjectsThatTheirDresserShows) {
    using Accessory = MaleAccessory;
    for (const Characters::ShootingCharacter& character : DataHolder::instance->characterInventory->characters) {
        SCOPED_TRACE(character.characterGameName);
        const Ref<Object> model = NewTemplate("Model");
        content::BuildCharacterModel(character.characterState, model);
        const Ref<MaleCharacterCustomization> dresser = model->Get<MaleCharacterCustomization>();
        ASSERT_EQ(static_cast<bool>(dresser), character.isMale);
        if (!dresser) {
            EXPECT_EQ(model->GetAllInTree<SkinnedModel>(Inactive::Include).size(), 1u) << "all in one mesh";
            continue;
        }
        // Hidden in the template, every piece is back on once the model is.
        std::vector<std::string> gear;
        // Children without a skinned model, such as bones, are passed over, and so is the body
        // itself, which stays shown.
        for (Object* piece : model->children()) {
            if (!piece->Get<SkinnedModel>() || piece->name() == "Body") continue;
            gear.push_back(piece->name());
            piece->SetActive(false);
        }
        // Also guards the loop below, which would check nothing if no gear had been found.
        EXPECT_THAT(gear, testing::Contains(dresser->characterPack.front().propName));
        const Ref<Object> dressed = Place(model);
        for (const std::string& name : gear) EXPECT_TRUE(dressed->FindDescendant(name)->activeSelf()) << name;
        if (character.characterState == CharacterName::ROBERT) {
            EXPECT_THAT(gear, testing::IsSupersetOf({Accessory::kScarf, Accessory::kPouch}));
        }
    }
}

struct ProfileCase {
    LevelSystem::CHARACTERTYPE profile;
    // Checked when true; a profile marked false may take cover or not.
    bool takesCover;
    /// The nearest that it comes to the player lies between these.
    float least, most;
};

class Profiles : public EnemiesTest, public testing::WithParamInterface<ProfileCase> {};

TEST_P(Profiles, FightInTheirOwnWay) {
    const ProfileCase& expected = GetParam();
    Ref<Object> field = NewObject("Bunkers");
    for (const Vec3 place : {Ahead(16), Ahead(9, 5), Ahead(11, -6)}) {
        content::AddBunker(field, content::Bunker::Brick, place);
    }
    Open();
    // The enemy starts 0.4 metres behind the far face of the bunker at 16 metres: with a depth of
    // 1 metre that face is at 16.5 and the enemy at 16.9.
    const Object& enemy = Meet(expected.profile, Ahead(16.4f + content::BunkerSize(content::Bunker::Brick).z / 2));
    HealthOf(player()).IsTakingDamage = true;
    // The maximum is raised along with the health, so that the player can outlast a long fight and
    // Fraction still starts at 1.
    HealthOf(player()).Health = HealthOf(player()).MaxHealth = 3000;

    float nearest = kInfinity;
    bool tookCover = false;
    // A hundred looks a quarter of a second apart cover 25 seconds. The first nine do not count
    // for cover, since the enemy starts right behind a bunker; the first that counts comes 2.5
    // seconds in.
    for (int look = 0; look < 100; ++look) {
        RunFor(0.25f);
        nearest = std::min(nearest, Distance(enemy.position(), player().position()));
        tookCover |= look > 8 && MotorOf(enemy).IsInCover();
    }
    EXPECT_GT(nearest, expected.least);
    EXPECT_LT(nearest, expected.most);
    EXPECT_TRUE(tookCover || !expected.takesCover);
    EXPECT_LT(HealthOf(player()).Fraction(), 1);
}

// The bounds tell the styles apart: one that holds its position stays between 15 and 18 metres,
// near its start, while an attacker has to come within 10. A least of 0 sets no real limit.
INSTANTIATE_TEST_SUITE_P(All, Profiles,
                         testing::Values(ProfileCase{LevelSystem::CHARACTERTYPE::HOLDPOSITION, true, 15, 18},
                                         ProfileCase{LevelSystem::CHARACTERTYPE::DEFENDER, true, 0, 14},
                                         ProfileCase{LevelSystem::CHARACTERTYPE::ATTACKER, false, 0, 10},
                                         ProfileCase{LevelSystem::CHARACTERTYPE::BASIC, false, 0, 10},
                                         ProfileCase{LevelSystem::CHARACTERTYPE::BASICCROUCH, false, 0, 12},
                                         ProfileCase{LevelSystem::CHARACTERTYPE::RUNNER, false, 6, 18},
                                         ProfileCase{LevelSystem::CHARACTERTYPE::OFF, false, 0, 18}),
                         [](const auto& info) { return std::string(ToText(info.param.profile)); });

class Holders : public CombatTest, public testing::WithParamInterface<int> {};

// The arena supplies the cover and the markers, but the enemies are made here straight from the
// prefab and not by the waves, so that all the holders are on the field together.
TEST_P(Holders, OfAStoryArenaAreInCoverFromTheStart) {
    const std::string name = fmt::format("bubble_{}", GetParam());
    const Ref<Object> arena = Place(content::BuildArena(name, content::LoadArenaLayout(name)));
    Open().Begin();
    std::vector<Ref<Object>> holders;
    for (const auto& marker : arena->GetAllInTree<LevelSystem::LevelAI>()) {
        if (marker->characterType != Profile::HOLDPOSITION) continue;
        holders.push_back(
            Instantiate(level().npcManager->npcPrefab, marker->object().position(), marker->object().rotation()));
        // Set before the object is switched on, so that the AI starts as a holder and not with the
        // template's profile.
        holders.back()->Get<CustomAI>()->characterType = Profile::HOLDPOSITION;
        holders.back()->SetActive(true);
    }
    for (const Ref<Object>& holder : holders) {
        // RunUntil returns as soon as the holder is in cover, or gives up after four seconds. The
        // holders are waited for in turn, so time spent on one also passes for the rest.
        EXPECT_TRUE(RunUntil([&] { return MotorOf(*holder).IsInCover(); }, 4))
            << holder->position().x << ", " << holder->position().z;
    }
}

// The number picks the layout by name: 7 loads bubble_7.
INSTANTIATE_TEST_SUITE_P(All, Holders, testing::Values(2, 3, 5, 6, 7, 9, 10, 11));

TEST_F(EnemiesTest, ARagdollWearsTheSuitAndTheKnockedOutFaceAndFallsTheWayItIsPushed) {
    Open();
    Object& enemy = Meet(Profile::STATICAI, Ahead(12));
    // Read first, because making the ragdoll moves the enemy more than 100 metres away.
    const Vec3 spot = enemy.position();
    level().ragDolCreator->generateRagdol(enemy, kRight);
    const Object& ragdoll = *level().ragDolCreator->holder;
    EXPECT_EQ(SuitOf(ragdoll), SuitOf(enemy));
    EXPECT_EQ(ragdoll.FindDescendant("NPCBODY1")->Get<SkinnedModel>()->morph("CloseEyes"), 1);
    EXPECT_GT(Distance(enemy.position(), spot), 100);

    RunFor(3);
    // Measured from where the enemy stood: a positive x is the way of the push, and a head lower
    // than 0.8 metres belongs to a body that lies down.
    const Vec3 head = FindBone(ragdoll, Bone::Head)->position() - spot;
    EXPECT_THAT(head.x, testing::AllOf(testing::Gt(0.5f), testing::Lt(6)));
    EXPECT_THAT(head.y, testing::AllOf(testing::Gt(0), testing::Lt(0.8f)));
}

TEST_F(EnemiesTest, ARagdollIsPushedHarderTheHeavierThePlayersGun) {
    Open().Begin();
    Step(3);
    for (const auto& [type, push] : {std::pair{WeaponType::Pistol, 2},
                                     {WeaponType::Rifle, 4},
                                     {WeaponType::Sniper, 7},
                                     {WeaponType::Shotgun, 9}}) {
        const auto& carried = player().Get<CharacterInventory>()->Weapons;
        const auto gun = std::ranges::find_if(
            carried, [type](const WeaponDescription& weapon) { return weapon.Gun() && weapon.Gun()->Type == type; });
        // The iterator is used just below, so a player who carries no gun of this type has to end
        // the test here.
        ASSERT_NE(gun, carried.end()) << ToText(type);
        player().Get<WeaponChanger>()->selectedChangeWeapon(gun->weaponMesh);
        // PushFactor goes by the gun in use, so the change gets a second to finish.
        RunFor(1);
        EXPECT_EQ(Characters::PlayerRagDol::PushFactor(), push) << ToText(type);
    }
    DestroyNow(player());
    EXPECT_EQ(Characters::PlayerRagDol::PushFactor(), 3) << "without a gun";
}

class Ragdolls : public EnemiesTest, public testing::WithParamInterface<ModeKind> {};

TEST_P(Ragdolls, AShotRivalFallsAsOneAwayFromTheShooterThatGoesWithTheBody) {
    Open(GetParam());
    Object& enemy = Meet(Profile::STATICAI, Ahead(8, 3));
    const Vec3 spot = enemy.position();
    // From the player to the enemy, with the height taken out: offsets of 3 aside and 8 ahead give
    // about (0.35, 0, 0.94).
    const Vec3 away = Normalized(Flat(spot - player().position()));
    // The hit names its attacker and its position, which a plain Deal does not, and the fall is
    // judged by where the shot came from.
    HealthOf(enemy).OnTakenHit({.Position = spot + kUp, .Damage = 5000, .Attacker = level().player(), .Target = enemy});
    Step(2);
    const Object& ragdoll = HealthOf(enemy).fallenBody();
    // fallenBody can be the enemy itself, so the test goes on only if there is a separate ragdoll.
    ASSERT_NE(&ragdoll, &enemy);
    EXPECT_EQ(SuitOf(ragdoll), SuitOf(enemy));
    EXPECT_GT(Distance(enemy.position(), spot), 100) << "the body is parked";

    RunFor(2);
    const Vec3 fall = FindBone(ragdoll, Bone::Head)->position() - spot;
    EXPECT_GT(Dot(fall, away), 0.5f);
    // The cross product with up gives the sideways axis, so the head may stray less than a metre
    // to either side of the line of fire.
    EXPECT_LT(std::abs(Dot(fall, Cross(kUp, away))), 1);
    EXPECT_GT(fall.y, 0);
    RunFor(1);
    // About three seconds after the hit the ragdoll is gone, so the reference to it above must not
    // be used from here on.
    EXPECT_FALSE(level().ragDolCreator->holder);
}

TEST_F(EnemiesTest, ABarrelBlastThrowsTheRagdollAwayFromTheBarrel) {
    Open();
    Object& enemy = Meet(Profile::STATICAI, Ahead(10));
    const Vec3 spot = enemy.position();
    // The barrel stands two metres to the right of the enemy, so a throw away from it goes toward
    // negative x, across the line from the player.
    const Ref<Object> barrel = Instantiate(content::BuildBarrel(), spot + kRight * 2.0f, Quat());
    barrel->SetActive(true);
    barrel->Get<Pickables::ExplosiveBarrel>()->explode(true);
    Step(2);
    ASSERT_NE(&HealthOf(enemy).fallenBody(), &enemy);
    RunFor(2);
    const Vec3 fall = FindBone(HealthOf(enemy).fallenBody(), Bone::Head)->position() - spot;
    EXPECT_LT(fall.x, -0.5f) << "not away from the player, along +z";
}

// The text of the mode becomes part of the test's name, which has to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(EveryMode, Ragdolls,
                         testing::Values(ModeKind::Story, ModeKind::Maze, ModeKind::Cover, ModeKind::RoofTop,
                                         ModeKind::TeamMatch),
                         [](const auto& info) { return std::string(ToText(info.param)); });

TEST_F(EnemiesTest, RagdollsOfRivalsKnockedOutSideBySideLieOnTheFloorAndNotInEachOther) {
    Open(ModeKind::RoofTop);
    for (const float aside : {-0.8f, 0.0f, 0.8f}) level().AddMarker(Ahead(6, aside), Profile::STATICAI);
    BeginUnharmed(3);
    // All three form the first batch, but they arrive as a pair and then one more about two
    // seconds later, so the wait has to outlast that.
    RunFor(2.5f);
    ASSERT_EQ(Alive(), 3);
    level().killAllAliveEnemies();
    RunFor(2);

    std::vector<Ref<Collider>> limbs;
    const auto ragdolls = FindAll<Characters::PlayerRagDol>();
    ASSERT_EQ(ragdolls.size(), 3u);
    for (const auto& ragdoll : ragdolls) {
        for (const Ref<RigidBody>& body : ragdoll->bodies) {
            limbs.push_back(body->object().Get<Collider>());
            // Three centimetres of sinking are allowed, here as between the limbs below.
            EXPECT_GT(limbs.back()->bounds().min.y, -0.03f) << body->object().name();
        }
    }
    for (const Ref<Collider>& limb : limbs) {
        for (const Ref<Collider>& other : limbs) {
            // Limbs of one ragdoll meet at their joints, so pairs under the same root are passed
            // over, which also keeps a limb from being compared with itself.
            if (&limb->object().root() == &other->object().root()) continue;
            // A negative distance means that the two shapes overlap by that much.
            EXPECT_GT(GapBetween(limb->shape(), other->shape()).distance, -0.03f)
                << limb->object().name() << " in " << other->object().name();
        }
    }
}

}  // namespace
}  // namespace zv
