/*
 * Puts a motor through its actions and photographs it at short intervals. FilmSet holds the arena,
 * the current fighter, the camera offset and the pictures taken so far. A sheet casts a fighter,
 * gives it orders, either once on the motor or as a function repeated before each frame, and films
 * the result. Cast has to come before Run or Film, which use the current motor, and Save comes
 * last to lay out what has been gathered.
 */
#include "content/clips/fighter_controller.h"
#include "content/rig/rig.h"
#include "content/templates/fighters.h"
#include "gallery.h"
#include "kit/health/character_health.h"
#include "kit/weapons/gun.h"
#include "support/game/fight_arena.h"
#include "support/game/puppeteer.h"

// Film strips of the real motor under orders: a row of pictures for each thing it does.
namespace zv::gallery {
namespace {

using namespace Kelvro;
using namespace puppeteer;
using enum WEAPONMESH;

constexpr int kColumns = 8;
constexpr Size kCell{240, 270};
constexpr Vec3 kAhead{0, 1.4f, 30};

// Pictures pile up across casts and are cut into rows of eight purely by count. The sheets below
// choose shot counts that add up to eight for a row, such as 5 and 3, so changing one count shifts
// the pictures after it unless its partner changes too.
class FilmSet {
public:
    using Orders = std::function<void(CharacterMotor&)>;

    explicit FilmSet(Studio& studio) : studio_(studio) {
        studio.AddFloor();
        arena.overview->SetEnabled(false);
    }

    /// Replaces the fighter. `from` is where the camera stands, from the fighter.
    CharacterMotor& Cast(const FightArena::Weapons& weapons, Vec3 from, Vec3 position = {}) {
        return Cast(FightArena::BuildPuppet(weapons), from, position);
    }
    // The old fighter is destroyed first, so a motor reference kept from an earlier Cast must not
    // be used afterwards. The 0.3 seconds let the new one settle before it gets orders. Once
    // WatchFace has been called, later casts stay in close-up with the new offset.
    CharacterMotor& Cast(Ref<Object> fighter, Vec3 from, Vec3 position = {}) {
        if (motor_) DestroyNow(motor_->object());
        motor_ = FightArena::Wake(fighter, position);
        from_ = from;
        Run(0.3f);
        return *motor_;
    }
    /// Films the head close up from now on, wherever it goes, from `from` away.
    void WatchFace(Vec3 from) {
        watchesFace_ = true;
        from_ = from;
    }

    // Orders are repeated before each step, as held input would be. Without orders the motor
    // carries on with what it was last told.
    void Run(float seconds, const Orders& orders = {}) {
        for (int frame = RoundToInt(seconds * 60); frame > 0; --frame) {
            if (orders) orders(*motor_);
            Follow();
            studio_.Step();
        }
    }

    /// Films that many seconds as `shots` pictures.
    void Film(float seconds, const Orders& orders = {}, int shots = kColumns) {
        // The time is split evenly and each part is rounded to whole frames. 0.7 seconds in eight
        // shots gives 5.25 frames a shot, rounded to 5, so the strip covers 40 frames and not 42.
        for (int shot = 0; shot < shots; ++shot) {
            Run(seconds / static_cast<float>(shots), orders);
            // The last step moved the fighter after the camera was aimed, so the camera is aimed
            // again before the shot.
            Follow();
            cells_.push_back(studio_.Shoot(kCell));
        }
    }

    // Walks in without taking pictures, for strips that start with the fighter already at the
    // wall.
    void TakeCover() {
        Run(0.7f, [](CharacterMotor& m) { WalkIntoCover(m, 0); });
    }
    void Save() const { studio_.Save(Grid(cells_, kColumns)); }

    FightArena arena;

private:
    void Follow() {
        if (watchesFace_) {
            // The bone is looked up on each call, so the camera keeps to the head while the body
            // ducks or falls.
            const Vec3 head = FindBone(motor_->object(), Bone::Head)->position() + kUp * 0.1f;
            return studio_.Look(head + from_, head, 14);
        }
        const Vec3 centre = motor_->object().position() + kUp;
        studio_.Look(centre + from_, centre, 32);
    }

    Studio& studio_;
    Ref<CharacterMotor> motor_;
    Vec3 from_;
    bool watchesFace_ = false;
    std::vector<Bitmap> cells_;
};

constexpr Vec3 kSide{5, 0.8f, 0};
constexpr Vec3 kFront{3.2f, 0.8f, 3.8f};

FilmSet::Orders Firing(Vec3 point) {
    // The point is captured by value because the returned function outlives this call.
    return [point](CharacterMotor& m) { FireAt(m, point); };
}

// Heading is in degrees: 0 leads along +z and 90 along +x.
FilmSet::Orders Moving(float heading, float magnitude = 1) {
    return [=](CharacterMotor& m) { Move(m, heading, magnitude); };
}

}  // namespace

GALLERY_SHEET(motor_moving) {
    FilmSet set(studio);
    CharacterMotor& motor = set.Cast({RIFLE}, kSide, {0, 0, -20});
    set.Film(0.7f, Moving(0));
    set.Film(0.5f, Moving(0, 2), 4);
    set.Film(0.4f, {}, 4);
    set.Film(0.7f, [](CharacterMotor& m) { Move(m, 0), m.InputCrouch(); });
    // A jump or roll is ordered once and then filmed without orders, so that the motor carries it
    // through by itself. Walking and crouching above are repeated each frame instead.
    motor.InputJump(0, 1);
    set.Film(1.4f);
    motor.InputRoll(0);
    set.Film(1);
    set.Save();
}

GALLERY_SHEET(motor_aiming) {
    FilmSet set(studio);
    set.Cast({RIFLE}, kFront);
    set.Film(0.27f, Firing(kAhead));
    for (const Vec3 target : {Vec3(0, 9, 6), Vec3(0, 0, 2.5f), Vec3(9, 1.4f, 6), Vec3(-9, 1.4f, 6)}) {
        // SetAimTarget comes after AimAt, so in each frame the high, low, right or left point is
        // the later order.
        set.Film(
            0.6f, [=](CharacterMotor& m) { AimAt(m, kAhead), m.SetAimTarget(target); }, 2);
    }
    set.Cast({PISTOL}, kFront);
    set.Film(0.8f, [](CharacterMotor& m) { Move(m, 90), FireAt(m, kAhead); });
    CharacterMotor& motor = set.Cast({RIFLE, BENELLI}, kFront);
    // Emptied by hand so that the reload ordered next has a magazine to fill.
    motor.Weapon.Gun().As<Gun>()->LoadedBullets = 0;
    motor.InputReload();
    set.Film(1.4f);
    motor.Weapon = motor.Weapons[1];
    set.Film(1.1f);
    set.Save();
}

GALLERY_SHEET(motor_cover) {
    FilmSet set(studio);
    // Two walls far enough apart to be used separately: a low one, 1 high, around x = 0 and a tall
    // one, 2.3 high, around x = 10. The fighter's starting x decides which one he walks into.
    set.arena.AddWall({0, 0, 1.75f}, {5, 1, 0.5f});
    set.arena.AddWall({10, 0, 1.75f}, {4, 2.3f, 0.5f});
    set.Cast({RIFLE}, {3.6f, 1.4f, -3.4f});
    set.Film(
        0.8f, [](CharacterMotor& m) { WalkIntoCover(m, 0); }, 4);
    set.Film(0.7f, Moving(90), 4);
    set.Film(0.6f, Firing(kAhead), 5);
    set.Film(0.8f, {}, 3);

    // The sign mirrors the start, the camera, the walk and the target. The tall wall runs from x =
    // 8 to 12; with side 1 the fighter starts at 11, goes right and fires at x = 12.6, and with -1
    // he starts at 9, goes left and fires at 7.4, so both targets lie past an end.
    for (const float side : {1.0f, -1.0f}) {
        set.Cast({RIFLE}, {side * 2.4f, 1.2f, -4.4f}, {10 + side * 1.0f, 0, 0});
        set.TakeCover();
        set.Film(side > 0 ? 0.77f : 0.5f, Moving(side * 90), 2);
        set.Run(0.3f);
        set.Film(0.5f, Firing({10 + side * 2.6f, 1.3f, 14}), 4);
        set.Film(0.8f, {}, 2);
    }
    set.Cast({PISTOL}, {4.4f, 1, -2.4f}, {10, 0, 0});
    set.TakeCover();
    set.Film(
        0.6f,
        [](CharacterMotor& m) {
            AimAt(m, {16, 1.4f, 14});
        },
        5);
    set.Film(0.8f, {}, 3);
    set.Save();
}

GALLERY_SHEET(motor_climbing) {
    FilmSet set(studio);
    float x = -12;
    for (const auto& [size, seconds] : {std::pair{Vec3(2, 1, 0.5f), 1.1f},
                                        {Vec3(2, 1, 3), 1.1f},
                                        {Vec3(2, 1.8f, 3), 1.4f},
                                        {Vec3(2, 2.9f, 3), 1.9f}}) {
        // The increment inside the braces takes effect before the next line reads x, so the
        // fighter stands in front of his own wall, at -4, 4, 12 and 20 in turn. Adding half the
        // depth keeps the near face at z = 0.5: a depth of 0.5 is centred at 0.75 and a depth of 3
        // at 2.
        const Ref<Cover> wall = set.arena.AddWall({x += 8, 0, 0.5f + size.z / 2}, size);
        set.Cast({RIFLE}, {5.4f, 0.6f, -1}, {x, 0, 0}).InputClimbOrVault(wall);
        set.Film(seconds);
    }
    set.Save();
}

GALLERY_SHEET(motor_fighting) {
    FilmSet set(studio);
    CharacterMotor& thrower = set.Cast({RIFLE}, {4.2f, 1, 1});
    // Taking the grenade is filmed for half a second before the throw is ordered, so that it is in
    // hand by then.
    thrower.InputTakeGrenade();
    set.Film(0.5f, {}, 2);
    thrower.InputThrowGrenade({0, 0, 12});
    set.Film(0.9f, {}, 6);

    set.Cast({PAN}, kFront, {10, 0, 0});
    set.Film(1.1f, [](CharacterMotor& m) { m.InputMelee(); });

    CharacterMotor& victim = set.Cast({RIFLE}, kFront, {-10, 0, 0});
    victim.OnHit({.Position = victim.Top() - kUp * 0.6f, .Normal = kForward, .Damage = 10});
    set.Film(0.5f, {}, 3);
    CharacterHealth& health = *victim.object().Get<CharacterHealth>();
    // Both death clips are set to the same controller, so the film does not depend on which of
    // them is picked. This must be done before the damage that kills.
    health.death1 = health.death2 = content::Death2Controller();
    health.Deal(1000);
    set.Film(1.2f, {}, 5);

    CharacterMotor& player = set.Cast({RIFLE}, kFront, {-20, 0, 0});
    player.Die();
    set.Film(1.2f, {}, 3);
    player.InputResurrect();
    set.Film(1.4f, {}, 5);
    set.Save();
}

// A rival and a hero that zoom, fire while zoomed, and are knocked out, seen from the front.
GALLERY_SHEET(motor_face) {
    FilmSet set(studio);
    const Vec3 front{0.5f, 0.1f, 2.4f};
    // The braces build both fighters before the first pass, and Cast wakes each one when its turn
    // comes.
    for (const Ref<Object> fighter :
         {FightArena::BuildPuppet(), content::BuildRunningMate(CharacterName::LISA, {RIFLE})}) {
        CharacterMotor& motor = set.Cast(fighter, front);
        set.WatchFace(front);
        set.Film(0.3f, {}, 2);
        set.Film(
            0.6f, [](CharacterMotor& m) { AimAt(m, kAhead), m.InputZoom(); }, 2);
        set.Film(
            0.6f, [](CharacterMotor& m) { FireAt(m, kAhead), m.InputZoom(); }, 2);
        motor.Die();
        set.Run(1.2f);
        // After the fall the face no longer points to the front, so the camera moves to almost
        // straight above the head.
        set.WatchFace({0, 2.6f, 0.3f});
        set.Film(0.6f, {}, 2);
    }
    set.Save();
}

}  // namespace zv::gallery
