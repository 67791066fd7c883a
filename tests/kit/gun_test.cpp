/*
 * Fires guns in a small staged scene and checks what they hit, what a shot costs and what it
 * leaves behind. The fixture puts a bare gun in front of a wall that logs its hits, so a typical
 * test fires, lets time run and reads that log. Other tests give the gun balls to shoot, pallets
 * for ammunition, or a fighter and a game mode to obey. Later ones build the game's own weapons
 * and check their alerts, puffs, splashes and sounds. Hits and effects appear as frames run, so
 * the order of firing, waiting and reading matters throughout.
 */
#include "kit/weapons/gun.h"

#include "content/guns/gun_models.h"
#include "content/places/maze_looks.h"
#include "content/places/maze_pieces.h"
#include "content/sounds/sounds.h"
#include "content/templates/guns.h"
#include "engine/effects/line.h"
#include "engine/effects/particle_emitter.h"
#include "foundation/settings/pallets_constants.h"
#include "foundation/settings/tutorial_constants.h"
#include "kit/actors/alerts.h"
#include "kit/health/body_part_health.h"
#include "kit/health/hit_effect.h"
#include "kit/motor/character_effects.h"
#include "kit/motor/melee.h"
#include "kit/stand_ins.h"
#include "kit/weapons/character_inventory.h"
#include "kit/weapons/gun_companions.h"
#include "kit/weapons/laser.h"
#include "kit/weapons/projectile.h"

namespace zv::Kelvro {
namespace {

namespace Pallets = Vantor::PalletsSystem::PalletsConstants;

class NotingSupply : public Behaviour<NotingSupply>, public PalletsSupply {
public:
    int popups = 0;
    void ShowPalletsPopup() override { ++popups; }
};

/// A gun at eye height that points along +z at a wall 20 m away.
class GunTest : public EngineTest {
protected:
    // The wall and the gun come from member initialisers, so both exist before this body sets up
    // the gun. The tutorial is marked as played because a gun on pallets spends no rounds until
    // then.
    GunTest() {
        StoryTutorial::TutorialConstants::SetStoryTutorialPlayed();
        NewFloor(60);
        gun.Allow(true);
        // The rate test never reloads: its three passes of about 28 shots take some 84 of these
        // 100 rounds.
        gun.MagazineSize = gun.LoadedBullets = 100;
    }

    /// The game's own rifle, held up in the air and free to fire.
    WeaponDescription RaisedRifle() {
        content::DefineSounds();
        const WeaponDescription weapon =
            content::DescribeWeapon(WEAPONMESH::RIFLE, Place(content::BuildGunItem(WEAPONMESH::RIFLE)));
        weapon.RightItem->SetPosition({0, 1.5f, 0});
        weapon.RightItem->SetActive(true);
        weapon.Gun()->Allow(true);
        return weapon;
    }

    // The 0.2 s after each try is longer than the gap between shots, about 0.14 s at 7 shots a
    // second, so no try is lost to the rate of fire.
    void Fire(int shots = 1) {
        for (int i = 0; i < shots; ++i) {
            gun.TryFireNow();
            RunFor(0.2f);
        }
    }

    // Switching the gun off and on comes last, so that it fills up from the count and magazine
    // size set just before: 15 pallets become 10 loaded rounds and 5 in the inventory. The supply
    // sits on the gun's own object and counts the offers made to the player.
    NotingSupply& RunOnPallets(int pallets) {
        NewIdleHub().isPalletSystemOn = true;
        Pallets::SetCurrentPalletsCount(pallets);
        NotingSupply& supply = *gun.object().Add<NotingSupply>();
        gun.MagazineSize = 10;
        gun.SetEnabled(false);
        gun.SetEnabled(true);
        return supply;
    }

    // At 40 m/s a ball needs 0.5 s to cover the 20 m to the wall, so it is still in the air when
    // the 0.2 s wait in Fire ends.
    void LoadWithBalls() {
        gun.Bullet = NewTemplate("Bullet");
        gun.Bullet->Add<Projectile>()->Speed = 40;
    }

    // The block is 1 thick and centred at z = 20.5, so its near face is at z = 20, the depth that
    // the tests expect for a hit.
    HitLog& wall = *NewBlock({0, 5, 20.5f}, {20, 10, 1})->Add<HitLog>();
    Gun& gun = *NewObject("Gun", {}, {0, 1.5f, 0})->Add<Gun>();
};

TEST_F(GunTest, KeepsItsRateAtAnyFrameRate) {
    // The slowest frame is 0.25 s, which gives only 16 frames in 4 s. To reach 28 hits the gun
    // must fire more than once in some frames, so a rate held back to one shot a frame would fail
    // here.
    for (const float frame : {0.5f / 2, 1 / 30.0f, 1 / 144.0f}) {
        frameSeconds = frame;
        wall.hits.clear();
        for (const float end = Time::now() + 4; Time::now() < end; Step()) gun.TryFireNow();
        EXPECT_NEAR(wall.hits.size(), 28, 1) << frame;
        RunFor(2);
    }
}

TEST_F(GunTest, PelletsCostOneRoundOrOneEachAndStayWithinTheSpread) {
    // Raised to the middle of the 10 m high wall, the gun can spread its pellets without missing:
    // 5 degrees over 20 m is about 1.75 m.
    gun.object().SetPosition({0, 5, 0});
    gun.BulletsPerShot = 60;
    gun.Error = 10;
    gun.LoadedBullets = 1;
    // The second try finds the magazine empty, so 60 hits prove that the whole first burst cost a
    // single round.
    Fire(2);
    ASSERT_EQ(wall.hits.size(), 60u);
    float widest = 0;
    // The hit's normal runs back along the pellet's path, not out of the wall's face, which would
    // give 0 for every pellet. An Error of 10 is the full width of the cone, hence at most 5
    // degrees to either side.
    for (const Hit& hit : wall.hits) widest = std::max(widest, Angle(-hit.Normal, kForward));
    EXPECT_TRUE(widest > 4 && widest <= 5.01f) << widest;

    gun.ConsumeSingleBulletPerShot = false;
    gun.LoadedBullets = 4;
    // Now each pellet costs a round, so 4 rounds let only 4 of the 60 pellets out: 60 + 4 = 64.
    Fire();
    EXPECT_EQ(wall.hits.size(), 64u);
}

TEST_F(GunTest, StrikesOnlyWhatCountsAsATarget) {
    const auto trigger = [](float z) {
        const Ref<Object> block = NewBlock({0, 1.5f, z}, Vec3(0.4f));
        block->Get<Collider>()->SetTrigger(true);
        return block;
    };
    // A plain trigger in the line of fire is looked through, and the wall behind it is the target.
    trigger(2);
    EXPECT_EQ(gun.FindCurrentAimedTarget().get(), &wall.object());

    const Ref<Object> rival = NewBareFighter({0, 0, 10}, 0);
    EXPECT_EQ(gun.FindCurrentAimedTarget(), rival);
    const Ref<Object> part = trigger(10);
    // A trigger does count once it is a body part. With the rival's own body no longer registering
    // hits, the ray finds the part, while the health target is still the rival that owns it.
    part->SetParent(rival);
    part->Add<BodyPartHealth>();
    rival->Get<CharacterHealth>()->IsRegisteringHits = false;
    EXPECT_EQ(gun.FindCurrentAimedTarget(), part);
    EXPECT_EQ(gun.FindCurrentAimedHealthTarget(), rival);

    // The shield stands at z = 5, nearer than the part. Unturned, it faces the same way as the
    // shot and lets it through; turned by 180 degrees it faces the gun and stops it.
    const Ref<Object> shield = trigger(5);
    shield->Add<BulletShield>();
    EXPECT_EQ(gun.FindCurrentAimedTarget(), part) << "from behind";
    shield->SetRotation(Euler(0, 180, 0));
    EXPECT_EQ(gun.FindCurrentAimedTarget(), shield);
}

TEST_F(GunTest, TheFirstRayOfAFrameWinsAndSkipsWhatIsBehindTheMuzzle) {
    NewBlock({0, 1.5f, -2}, Vec3(0.5f));
    // This ray starts at z = -3 and crosses the block at z = -2, which must be ignored because the
    // muzzle is at z = 0. The second ray points straight up and would miss the wall, so finding
    // the wall also proves that the first call was kept.
    gun.SetupRaycastThisFrame({0, 1.5f, -3}, {0, 1.5f, 7});
    gun.SetupRaycastThisFrame({0, 1.5f, 0}, {0, 9, 0});
    EXPECT_EQ(gun.FindCurrentAimedTarget().get(), &wall.object());

    const Ref<Object> beam = NewObject("Laser");
    const Line& line = *beam->Add<Line>();
    gun.LaserOverwrite = beam->Add<Laser>();
    // The custom ray lasts until the frame has run. The laser's line must end on the wall's face
    // at z = 20.
    Step();
    EXPECT_FALSE(gun.HasCustomRay());
    EXPECT_TRUE(IsNear(line.points.at(1), {0, 1.5f, 20}));
}

TEST_F(GunTest, AShotAtAFriendIsRefusedAndCostsNothing) {
    const Ref<Object> mate = NewBareFighter({0, 0, 10}, 2);
    // The condition names the side that must not be shot, here the mate's own side 2. With 0 the
    // same shot goes off, taking one round and 10 health.
    gun.SetFireCondition(2);
    Fire();
    EXPECT_TRUE(gun.LoadedBullets == 100 && HealthOf(mate) == 100);
    gun.SetFireCondition(0);
    Fire();
    EXPECT_TRUE(gun.LoadedBullets == 99 && HealthOf(mate) == 90);
}

TEST_F(GunTest, ABallCarriesItsHitAndAReusedOneForgetsIt) {
    LoadWithBalls();
    gun.Character = NewBarePlayer({5, 0, 0})->Get<CharacterMotor>();
    Fire();
    EXPECT_TRUE(wall.hits.empty());
    // With the 0.2 s inside Fire this makes 0.6 s of flight, just past the 0.5 s that the ball
    // needs.
    RunFor(0.4f);
    ASSERT_EQ(wall.hits.size(), 1u);
    EXPECT_TRUE(wall.hits[0].isByPlayer);
    const Ref<Projectile> ball = Find<Projectile>();
    EXPECT_TRUE(IsNear(ball->object().position(), {0, 1.5f, 20}));

    RunFor(1.1f);
    // Tilted by 80 degrees, the second shot cannot reach the wall. The same ball flies again, so a
    // second logged hit could only be the one it carried before.
    gun.object().SetRotation(Euler(-80, 0, 0));
    Fire();
    EXPECT_EQ(Find<Projectile>(), ball);
    RunFor(3);
    EXPECT_EQ(wall.hits.size(), 1u);
}

TEST_F(GunTest, BallsThatTheSlowMotionHidesGoBackToThePool) {
    LoadWithBalls();
    NotingSlowMotion& slowMotion = NewStandIn<NotingSlowMotion>();
    // The slow motion takes over the shown bullet, so nothing strikes the wall. The second shot
    // gets the same ball as the first, which must therefore be back in the pool within 0.2 s.
    slowMotion.shouldDoSlowmoBullet = true;
    Fire(2);
    RunFor(1);
    EXPECT_TRUE(wall.hits.empty());
    EXPECT_EQ(slowMotion.bullets.at(0), slowMotion.bullets.at(1));
}

TEST_F(GunTest, EveryOwnedPalletCanBeFiredBeforeMoreAreOffered) {
    const NotingHud& hud = NewStandIn<NotingHud>();
    const NotingSupply& supply = RunOnPallets(15);
    EXPECT_TRUE(gun.LoadedBullets == 10 && gun.BulletInventory == 5);
    Fire(3);
    EXPECT_FLOAT_EQ(hud.palletsFill, 0.7f);
    // Three shots leave 12 owned pallets, 7 loaded and 5 spare. The load takes the 5 spare ones
    // and the 7 are not lost: the next load brings them back.
    EXPECT_TRUE(gun.LoadMagazine());
    EXPECT_TRUE(gun.LoadedBullets == 5 && gun.BulletInventory == 0);

    Fire(5);
    EXPECT_EQ(supply.popups, 0);
    EXPECT_TRUE(gun.LoadMagazine());
    // Seven rounds are left for eight tries, so the hits add up to 3 + 5 + 7 = 15 and the offer
    // comes once the pallets are gone.
    Fire(8);
    EXPECT_EQ(wall.hits.size(), 15u);
    EXPECT_TRUE(supply.popups == 1 && Pallets::GetCurrentPalletsCount() == 0 && !gun.CanLoad());
}

TEST_F(GunTest, PalletsAreSparedInTheTutorialAndTheFlagCaptureRun) {
    RunOnPallets(15);
    StoryTutorial::TutorialConstants::kPlayed.Set(false);
    Fire();
    EXPECT_EQ(gun.LoadedBullets, 10);

    StoryTutorial::TutorialConstants::SetStoryTutorialPlayed();
    NewStandIn<NotingMode>(ModeKind::FlagCapture);
    RunOnPallets(15);
    Fire();
    // In this mode the magazine still empties, but the owned count stays at 15.
    EXPECT_TRUE(gun.LoadedBullets == 9 && Pallets::GetCurrentPalletsCount() == 15);
}

TEST_F(GunTest, ACoverEnemyFiresByItselfOnlyWhenNothingHoldsItBack) {
    CharacterMotor& player = *NewBarePlayer({5, 0, 0})->Get<CharacterMotor>();
    NewStandIn<NotingMode>(ModeKind::Cover).hero = player.object();
    CharacterMotor& enemy = *NewBareFighter({-5, 0, 0}, 0)->Get<CharacterMotor>();
    gun.Character = enemy;
    // With the ordinary permission withdrawn, any hit comes from the gun firing by itself for its
    // enemy.
    gun.Allow(false);
    const auto fires = [&] {
        wall.hits.clear();
        RunFor(0.3f);
        return !wall.hits.empty();
    };

    EXPECT_FALSE(fires());
    enemy.canEnemyFire = true;
    EXPECT_TRUE(fires());
    enemy.canEnemyFire = false;
    // Either flag is enough: the enemy's own permission is off again, and the player's firing now
    // sets it off.
    player.isPlayerFiring = true;
    for (bool* gate :
         {&enemy.isEnemyHit, &enemy.isEnemyReloading, &enemy.isEnemyJustInitialized, &enemy.isEnemyThrowingGrenade}) {
        // Firing is checked afresh before each gate closes, so a silent gun can be blamed on that
        // gate alone and opening the last one is proved to work.
        EXPECT_TRUE(fires());
        *gate = true;
        EXPECT_FALSE(fires());
        *gate = false;
    }
    enemy.Die();
    EXPECT_FALSE(fires());
    gun.Character = player;
    EXPECT_FALSE(fires());
}

TEST_F(GunTest, AnInventoryShowsOnlyTheWeaponInHandAndHolsteredPistols) {
    std::vector<WeaponDescription> weapons(3);
    NewBareFighter({}, 0, [&](Object& fighter) {
        // The first weapon is the rifle in hand and has no holster, the second a holstered pistol,
        // the third a holstered rifle. The loop works on references, so the vector outside still
        // holds the items for the checks below.
        for (WeaponDescription& weapon : weapons) {
            weapon.RightItem = NewObject("Item", fighter);
            weapon.RightItem->Add<Gun>()->Type = &weapon == &weapons[1] ? WeaponType::Pistol : WeaponType::Rifle;
            if (&weapon != &weapons[0]) weapon.RightHolster = NewObject("Holster", fighter);
        }
        fighter.Get<CharacterMotor>()->Weapon = weapons[0];
        fighter.Add<CharacterInventory>()->Weapons = weapons;
    });
    EXPECT_TRUE(weapons[0].RightItem->active() && weapons[1].RightHolster->active());
    EXPECT_FALSE(weapons[1].RightItem->active() || weapons[2].RightItem->active() || weapons[2].RightHolster->active());
}

class Ears : public Behaviour<Ears>, public IAlertListener {
public:
    int heard = 0;
    // Adds one only for an alert that is both hostile and direct; other alerts leave the count as
    // it is.
    void OnAlert(const GeneratedAlert& alert) override { heard += alert.IsHostile && alert.IsDirect; }
};

TEST_F(GunTest, AGunIsHeardAsFarAsItsAlertsReachAndItsPuffsGoWithIt) {
    const WeaponDescription weapon = RaisedRifle();
    Object& item = *weapon.RightItem;
    BaseGun& rifle = *weapon.Gun();
    GunAlerts& alerts = *item.Get<GunAlerts>();
    alerts.Fire = 12;
    alerts.Reload = 6;
    const auto listener = [](Vec3 feet) {
        return NewBareFighter(feet, 0,
                              [](Object& rival) {
                                  rival.Add<Ears>();
                                  rival.Add<AIListener>();
                              })
            ->Get<Ears>();
    };
    // The listeners are about 4, 9 and 15 m away. A shot with a range of 12 reaches the first two
    // and a reload with a range of 6 only the first. They stand at z = -1, behind the line of
    // fire.
    Ears& near = *listener({4, 0, -1});
    Ears& middle = *listener({-9, 0, -1});
    Ears& far = *listener({15, 0, -1});

    rifle.TryFireNow();
    RunFor(0.1f);
    EXPECT_EQ(std::tuple(near.heard, middle.heard, far.heard), std::tuple(1, 1, 0)) << "a shot";
    const Object& muzzle = *rifle.Aim;
    EXPECT_GT(muzzle.childCount(), 0) << "the puff shows at the muzzle";

    rifle.NotifyMagazineLoadStart();
    EXPECT_EQ(std::tuple(near.heard, middle.heard, far.heard), std::tuple(2, 1, 0)) << "a reload is quieter";

    alerts.Fire = 0;
    rifle.TryFireNow();
    RunFor(0.1f);
    EXPECT_EQ(near.heard, 2) << "a range of 0 is silent";

    // Without puffs here, the count of 0 after switching the gun off would prove nothing.
    ASSERT_GT(muzzle.childCount(), 0);
    item.SetActive(false);
    RunFor(0.1f);
    EXPECT_EQ(muzzle.childCount(), 0) << "puffs are taken back with the gun";
}

/// Grows by one for each of these sounds that starts to play: the mixer holds a sound while it plays it.
long Holds(const std::vector<Sound>& sounds) {
    // References held by the scenery and by the list itself are counted too, so a total means
    // nothing alone. Compare it with one taken in silence.
    long count = 0;
    for (const Sound& sound : sounds) count += sound.use_count();
    return count;
}

TEST_F(GunTest, ABallSplashesAndSplatsOnSceneryButLeavesFightersToTheirOwnHitEffects) {
    const WeaponDescription weapon = RaisedRifle();
    BaseGun& rifle = *weapon.Gun();
    // Without spread the ball flies straight, so the place of the splash can be foretold: the face
    // is at 9.8 and the splash 0.1 in front of it.
    rifle.Error = 0;
    // Its face is 0.2 in front of its origin.
    Object& wallPiece = *Place(content::BuildMazeWall(content::MazeLooks().front()));
    wallPiece.SetPosition({0, 0, 10});
    const Ref<Object> splash = wallPiece.Get<HitEffect>()->Bullet;
    const std::vector<Sound> splats = wallPiece.Get<HitSounds>()->Bullet;
    ASSERT_TRUE(splash && !splats.empty());
    const auto splashes = [&] {
        std::vector<Ref<Object>> shown;
        for (const Ref<ParticleEmitter>& emitter : FindAll<ParticleEmitter>()) {
            Object& effect = emitter->object();
            if (effect.name() == splash->name() && !effect.parent()) shown.push_back(effect);
        }
        return shown;
    };
    const long quiet = Holds(splats);

    rifle.TryFireNow();
    RunFor(0.3f);
    ASSERT_EQ(splashes().size(), 1u) << "one splash, shown by the scenery and not by the ball as well";
    EXPECT_NEAR(splashes().front()->position().z, 9.7f, 0.02f) << "just off the face";
    EXPECT_EQ(Holds(splats), quiet + 1) << "one splat";
    // The splash and the splat must both be over before the second shot, which expects no splash
    // and the quiet count.
    RunFor(4);

    wallPiece.SetActive(false);
    NewBareFighter({0, 0, 6}, 0);
    rifle.TryFireNow();
    RunFor(0.3f);
    EXPECT_TRUE(splashes().empty()) << "a fighter's own effects show where it is struck";
    EXPECT_EQ(Holds(splats), quiet);
}

TEST_F(GunTest, EveryAuthoredGunFiresAndLeavesNothingBehind) {
    content::DefineSounds();
    for (const WEAPONMESH kind : content::GunKinds()) {
        SCOPED_TRACE(ToText(kind));
        const WeaponDescription weapon = content::DescribeWeapon(kind, Place(content::BuildGunItem(kind)));
        EXPECT_EQ(weapon.isMelleWeapon, weapon.HasMelee());
        EXPECT_EQ(static_cast<bool>(weapon.RightItem->GetInTree<Laser>()), kind == WEAPONMESH::LASERRIFLE);
        if (weapon.isMelleWeapon) continue;

        weapon.RightItem->SetPosition({0, 5, 0});
        weapon.RightItem->SetActive(true);
        weapon.Gun()->Allow(true);
        weapon.Gun()->TryFireNow();
        // The hits land during the run that follows, not inside TryFireNow, so clearing the log
        // here drops only those of earlier guns.
        wall.hits.clear();
        RunFor(2);
        EXPECT_EQ(std::ssize(wall.hits), weapon.Gun()->BulletsPerShot);
        EXPECT_FALSE(Find<Projectile>());
    }
    EXPECT_FALSE(Logged("no sound"));
}

}  // namespace
}  // namespace zv::Kelvro
