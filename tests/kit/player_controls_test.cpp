/*
 * Plays the game's player through its controls and checks what the motor, the camera, the
 * crosshair and the gun make of them. Input goes in through a pad set up for touch or desk, or
 * straight into the input layer for keys, the wheel and buttons the HUD lacks; frames are then
 * stepped and the results read from the scene. A group of tests runs once for each kind of hands.
 * Many of the others concern the camera: what walls do to it, when bodies near it fade, and
 * whether the crosshair stays on the aim.
 */
#include <set>

#include "engine/core/json.h"
#include "engine/effects/line.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/ui/image.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/settings/tutorial_constants.h"
#include "kit/actors/actor.h"
#include "kit/actors/alerts.h"
#include "kit/camera/camera_object_fader.h"
#include "kit/camera/crosshair.h"
#include "kit/camera/third_person_camera.h"
#include "kit/common/util.h"
#include "kit/control/third_person_controller.h"
#include "kit/cover/cover.h"
#include "kit/grenades/grenade.h"
#include "kit/health/body_part_health.h"
#include "kit/stand_ins.h"
#include "kit/weapons/gun.h"
#include "support/game/fight_arena.h"
#include "support/game/play_pad.h"

namespace zv::Kelvro {
namespace {

using Hands = PlayPad::Hands;

/// The game's player, camera and controls on an empty floor.
class PlayerTest : public EngineTest {
protected:
    explicit PlayerTest(Hands hands = Hands::Desk, WorldSettings settings = {},
                        const FightArena::Weapons& weapons = {WEAPONMESH::RIFLE, WEAPONMESH::PISTOL, WEAPONMESH::SNIPER,
                                                              WEAPONMESH::KNIFE})
        : EngineTest(settings), motor(*arena.AddPlayer({}, 0, weapons)), pad(hands) {
        // Marks the tutorial as played before the first frame runs; the second that follows lets
        // the player and the camera settle before a test begins.
        StoryTutorial::TutorialConstants::SetStoryTutorialPlayed();
        RunFor(1);
    }

    // Two frames down and two up, so both the press and the release are seen by a running frame.
    void Tap(const std::string& button) {
        pad.Hold(button, true);
        Step(2);
        pad.Hold(button, false);
        Step(2);
    }
    void TapKey(std::string_view key) {
        // Down and up are fed before any frame runs, so the press has to register even though the
        // key is already released.
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
        Step(3);
    }
    /// A button that the HUD does not have.
    void TapHidden(std::string_view button) {
        Input::SetButton(button, true);
        Step();
        Input::SetButton(button, false);
        Step();
    }
    void AimAt(Vec3 point) {
        // Turning the camera also moves it round the player, which changes the angles from its new
        // place to the point. Each pass works them out again, and after twenty frames the aim has
        // closed in.
        for (int i = 0; i < 20; ++i, Step()) {
            camera.Horizontal = Util::HorizontalAngle(point - camera.object().position());
            camera.Vertical = Util::VerticalAngle(point - camera.object().position());
        }
    }
    // Returns the displacement at the moment the stick is let go. The player is still moving then,
    // so tests that need him at rest must let time run afterwards.
    Vec3 Travel(Vec2 tilt, float seconds) {
        const Vec3 start = position();
        pad.Tilt(tilt);
        RunFor(seconds);
        pad.Tilt({});
        return position() - start;
    }

    Vec3 position() const { return motor.object().position(); }
    // Needs a gun in hand; with a knife or nothing there is no gun to refer to.
    Gun& gun() const { return *motor.ActiveWeapon().Gun().As<Gun>(); }
    Camera& lens() const { return *camera.object().Get<Camera>(); }
    Crosshair& crosshair() const { return *camera.object().Get<Crosshair>(); }

    /// Whether the player's own body is the first thing on the line through the crosshair, or the lens is within it.
    bool SeesOnlyThePlayer() const {
        const Object& eye = camera.object();
        const auto isBody = [](const Collider& shape) {
            // A trigger counts as body only if it is a part that takes damage; other triggers are
            // looked through.
            return !shape.isTrigger() || shape.object().Get<BodyPartHealth>();
        };
        for (const Ref<Collider>& shape : motor.object().GetAllInTree<Collider>()) {
            // When a shape's closest point to the eye is the eye itself, the lens is inside that
            // shape.
            if (isBody(*shape) && Distance(shape->ClosestPoint(eye.position()), eye.position()) < 1e-4f) return true;
        }
        std::vector<RayHit> hits;
        // Triggers are included because body parts may be triggers. The search below takes the
        // first body it meets, so it relies on the hits being ordered from near to far.
        CastRayAll(hits, eye.position(), eye.forward(), 100, kAllLayers, Triggers::Include);
        const auto first = std::ranges::find_if(hits, [&](const RayHit& hit) { return isBody(*hit.collider); });
        return first != hits.end() && first->object().IsWithin(motor.object());
    }

    // The order of these members matters: the motor is made by the arena, the input is found on
    // the motor, the controller on the input, and the camera in the arena. Members are initialised
    // as they are declared, so none may move ahead of what it reads.
    FightArena arena;
    CharacterMotor& motor;
    ThirdPersonInput& input = *motor.object().Get<ThirdPersonInput>();
    ThirdPersonController& controller = *input.controller();
    ThirdPersonCamera& camera = *arena.playCamera;
    PlayPad pad;
};

// Repeats each of its tests with touch and with desk controls.
class EitherHandsTest : public PlayerTest, public ::testing::WithParamInterface<Hands> {
protected:
    EitherHandsTest() : PlayerTest(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Player, EitherHandsTest, ::testing::Values(Hands::Touch, Hands::Desk),
                         [](const auto& hands) { return hands.param == Hands::Touch ? "Touch" : "Desk"; });

TEST_P(EitherHandsTest, RunsWhereTheViewPointsAndStopsPromptly) {
    const Vec3 run = Travel({0, 1}, 2);
    // An average of 3.4 m/s, start included.
    EXPECT_NEAR(Length(run), 6.8f, 0.4f);
    EXPECT_LT(Angle(run, Flat(camera.object().forward())), 0.5f);
    const Vec3 letGoAt = position();
    RunFor(1);
    EXPECT_TRUE(IsNear(position(), letGoAt, 0.5f));

    // Turns the view by small swings until it has gone 90 degrees. The cap of 200 frames makes a
    // view that does not turn fail below instead of looping for ever.
    for (int i = 0; i < 200 && camera.Horizontal < 90; ++i, Step()) pad.Look({10, 1});
    RunFor(0.3f);
    EXPECT_TRUE(camera.Horizontal >= 90 && camera.Vertical > 0);
    // Pushing the stick to the right must go 90 degrees to the right of the new view, not of the
    // old one.
    EXPECT_LT(Angle(Travel({1, 0}, 2), Util::HorizontalVector(camera.Horizontal + 90)), 1);
}

TEST_P(EitherHandsTest, CrouchesJumpsAndZooms) {
    Tap("Crouch");
    RunFor(0.5f);
    EXPECT_TRUE(motor.IsCrouching() && camera.State() == "Crouch");
    Tap("Crouch");
    RunFor(0.5f);
    EXPECT_FALSE(motor.IsCrouching());

    Tap("Jump");
    EXPECT_TRUE(RunUntil([&] { return position().y > 0.8f; }, 1));
    // Time to land, so that the zoom does not start in the air.
    RunFor(2);

    Tap("Zoom");
    RunFor(1);
    EXPECT_TRUE(motor.IsZooming() && motor.canPlayerGetHit && lens().fieldOfView < 40);
    // A run covers about 3.4 m in a second, so less than 2 m means walking.
    EXPECT_LT(Length(Travel({0, 1}, 1)), 2) << "walks while zoomed";
    Tap("Zoom");
    RunFor(1);
    // All three must be over: the zoom, the chance of being hit that came with it, and the
    // narrowed view.
    EXPECT_FALSE(motor.IsZooming() || motor.canPlayerGetHit || lens().fieldOfView < camera.States.Aim.FOV - 1);
}

TEST_P(EitherHandsTest, FiresAtOnceAndReloadsWhenDryOrAsked) {
    const int full = gun().MagazineSize;
    pad.Hold("Fire", true);
    // Four frames with the button down give exactly one shot.
    Step(4);
    EXPECT_EQ(gun().LoadedBullets, full - 1);
    // Allows the time a full magazine takes at the gun's rate; a magazine of 30 at 10 a second
    // would get 3 s.
    EXPECT_TRUE(RunUntil([&] { return gun().LoadedBullets == 0; }, static_cast<float>(full) / gun().Rate));
    // The button is still down, so passing from empty to two short of full takes both a reload
    // nobody asked for and two more shots after it.
    EXPECT_TRUE(RunUntil([&] { return gun().LoadedBullets == full - 2; }, 2.5f));
    pad.Hold("Fire", false);
    Tap("Reload");
    RunFor(2);
    EXPECT_EQ(gun().LoadedBullets, full);
}

TEST_P(EitherHandsTest, FireLetGoWhileSwitchedOffDoesNotStick) {
    pad.Hold("Fire", true);
    Step(4);
    motor.object().SetActive(false);
    // The release happens while the player is switched off and cannot notice it. Once switched on
    // again he must look at the button as it is now, or he would go on firing.
    pad.Hold("Fire", false);
    Step(4);
    motor.object().SetActive(true);
    const int loaded = gun().LoadedBullets;
    RunFor(1);
    EXPECT_EQ(gun().LoadedBullets, loaded);
    EXPECT_FALSE(motor.isPlayerFiring);
}

TEST_P(EitherHandsTest, BallsLandUnderTheCrosshairAndHeadsCountDouble) {
    // Takes the spread away, so each ball goes exactly where the gun points.
    gun().Error = 0;
    // The block is 1 m thick around z = 25, so its face is at 24.5, which is the depth of the
    // marks.
    const HitLog& wall = *arena.AddBlock({0, 0, 25}, {60, 12, 1})->Add<HitLog>();
    for (const Vec3 mark : {Vec3(0, 2, 24.5f), Vec3(-20, 9, 24.5f), Vec3(15, 0.4f, 24.5f)}) {
        AimAt(mark);
        Tap("Fire");
        // Leaves the ball time to reach the wall before the log is read.
        RunFor(1);
        ASSERT_FALSE(wall.hits.empty());
        EXPECT_TRUE(IsNear(wall.hits.back().Position, mark, 0.1f));
    }

    CharacterHealth& rival = *arena.AddPuppet({3, 0, 10}, 180)->object().Get<CharacterHealth>();
    // The head comes first, so the second shot also proves that the head flag is cleared again.
    for (const bool isHead : {true, false}) {
        const float before = rival.Health;
        AimAt(rival.object().position() + kUp * (isHead ? 1.7f : 1));
        Tap("Fire");
        RunFor(1.5f);
        // Health is read anew before each shot; the loss must be exactly the gun's damage, or
        // twice that for the head.
        EXPECT_EQ(before - rival.Health, gun().Damage * (isHead ? 2 : 1));
        EXPECT_TRUE(rival.killedByHeadShoot == isHead && rival.isKilledByPlayer);
    }
}

TEST_P(EitherHandsTest, TheCameraNeverPassesThroughAWallNorLooksThroughThePlayer) {
    // Closes the player into a room 2.8 m wide and 7.8 m long, with a slanted pillar near him, so
    // that the camera is pressed from several sides.
    for (const float side : {-1.0f, 1.0f}) {
        arena.AddBlock({side * 1.5f, 0, 0}, {0.2f, 3, 8});
        arena.AddBlock({0, 0, side * 4}, {3, 3, 0.2f});
    }
    arena.AddBlock({0.6f, 0, 1.5f}, {0.5f, 3, 0.5f}, 30);
    // A fixed seed, so a failing frame comes round again on the next run.
    Generator whim(7);
    Vec2 swing;
    for (int frame = 0; frame < 1800; ++frame) {
        if (frame % 30 == 0) pad.Tilt(Vec2(whim.Range(-1, 2), whim.Range(-1, 2)));
        if (frame % 10 == 0) swing = whim.InCircle() * Vec2(250, 60);
        // Every 200 frames a button is pressed on the even frame and let go on the odd one. Crouch
        // comes at 0, 600 and 1200, Zoom at 200, 400, 800 and so on, so zooming goes on and off
        // while the player crouches or stands.
        if (frame % 200 < 2) pad.Hold(frame % 600 < 2 ? "Crouch" : "Zoom", frame % 2 == 0);
        pad.Look(swing);
        Step();
        const Vec3 eye = camera.object().position();
        // Nothing solid may stand between a point half a metre above the player's head and the
        // camera.
        ASSERT_FALSE(CastLine(motor.Top() + kUp * 0.5f, eye, Layers::Geometry)) << "frame " << frame;
        // The view begins at the near plane, not at the eye. Its four corners must be on the same
        // side of each wall as the eye, or the wall would be cut open at the edge of the screen.
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
            ASSERT_FALSE(CastLine(eye, lens().ViewportRay(corner).origin, Layers::Geometry)) << "frame " << frame;
        }
        ASSERT_FALSE(SeesOnlyThePlayer()) << "frame " << frame << ", " << camera.State();
    }
}

// Pressed in by a wall at its back, the camera comes in beside the helmet rather than over it.
TEST_F(PlayerTest, AWallAtTheBackKeepsTheHelmetOnScreen) {
    for (const bool crouched : {false, true}) {
        for (const float gap : {1.5f, 0.8f}) {
            // The block is 0.4 m thick and centred 0.2 m further back than the gap, so its face is
            // exactly the gap away.
            const Ref<Object> wall = arena.AddBlock(position() - kForward * (gap + 0.2f), {6, 3, 0.4f});
            RunFor(1);
            // Uses the current height, so the point is at the helmet whether he stands or
            // crouches.
            const Vec3 helmet = lens().WorldToViewport(position() + kUp * (motor.CurrentHeight() - 0.1f));
            EXPECT_TRUE(helmet.z > 0 && helmet.x > 0 && helmet.x < 1 && helmet.y > 0 && helmet.y < 1)
                << "crouched " << crouched << ", wall " << gap << " m behind: " << helmet.x << ", " << helmet.y;
            const Object& eye = camera.object();
            // A cosine above 0.9999 allows less than one degree between the view and the aim.
            EXPECT_GT(Dot(Normalized(camera.CalculateAimTarget(false) - eye.position()), eye.forward()), 0.9999f)
                << "the crosshair has left the aim";
            DestroyNow(*wall);
            // The camera eases back out before the next wall goes up.
            RunFor(1);
        }
        Tap("Crouch");
    }
}

// With its back to a wall the camera finds room beside the helmet, but so near that the player is drawn see-through, at
// once, lest his helmet fill the view; in a corner, with walls behind and on the camera's side, there is no room and he
// goes altogether. Either way he comes back gently, never popping in and out, as the camera eases out again.
TEST_F(PlayerTest, TheNearerWallsPushTheCameraTheFainterThePlayerAndHeComesBackGently) {
    // Gathers the distinct opacities of the player's models. A size of 1 means that they all fade
    // together; no models at all would give 0 and fail as well.
    const auto opacities = [&] {
        std::set<float> seen;
        for (const Ref<Model>& model : motor.object().GetAllInTree<Model>()) seen.insert(model->opacity);
        return seen;
    };
    // The distance is to the middle of a block 0.4 m thick, so its face is 0.2 m nearer: 0.6
    // stands for a gap of 0.4 m.
    struct Case {
        float wallsAt;
        bool isCorner;
        float least;
        float most;
    };
    // Frames at the walls, then frames to step back out, with no more than this change of opacity from one to the next.
    constexpr int kFrames = 2;
    // At 0.05 a frame, coming back from nothing takes at least 20 frames; the small addition is
    // for rounding.
    constexpr float kGentlest = 3.0f / 60 + 1e-4f;
    for (const Case& what : {Case{0.6f, false, 0.01f, 0.25f}, Case{0.6f, true, 0, 0}, Case{0.7f, true, 0, 0}}) {
        const std::string name = fmt::format("{} m, corner {}", what.wallsAt, what.isCorner);
        std::vector<Ref<Object>> walls{arena.AddBlock(position() - kForward * what.wallsAt, {6, 3, 0.4f})};
        if (what.isCorner) walls.push_back(arena.AddBlock(position() + kRight * what.wallsAt, {0.4f, 3, 6}));
        // Only two frames, as the fading has to happen at once. Coming back is what takes time.
        Step(kFrames);
        ASSERT_EQ(opacities().size(), 1) << name;
        float opacity = *opacities().begin();
        EXPECT_GE(opacity, what.least) << name;
        EXPECT_LE(opacity, what.most) << name;
        for (const Ref<Object>& wall : walls) DestroyNow(*wall);
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            ASSERT_EQ(opacities().size(), 1) << name;
            const float next = *opacities().begin();
            // The opacity may stand still or rise, never fall, so a flicker on the way back fails.
            ASSERT_GE(next, opacity) << name << ", frame " << frame;
            ASSERT_LE(next - opacity, kGentlest) << name << ", frame " << frame;
            opacity = next;
        }
        EXPECT_EQ(opacity, 1) << name;
    }
}

// The camera's own framings for crouching and zooming, unlike the game's, come nearer than walls may push it before the
// player fades; in the open he stays solid in them, looking level, up or down.
TEST_F(PlayerTest, NearFramingsInTheOpenKeepThePlayerSolid) {
    // Replaces the framings the game has set up with the ones the type has by default.
    camera.States = CameraStates();
    const auto expectSolid = [&](const char* framing) {
        for (const float pitch : {0.0f, -40.0f, 40.0f}) {
            camera.Vertical = pitch;
            RunFor(0.5f);
            for (const Ref<Model>& model : motor.object().GetAllInTree<Model>()) {
                ASSERT_EQ(model->opacity, 1) << framing << ", pitch " << pitch;
            }
        }
    };
    Tap("Crouch");
    RunFor(0.5f);
    ASSERT_EQ(camera.State(), "Crouch");
    expectSolid("crouching");
    // Stands up again first, so that the state checked below is the zoom and not the crouch.
    Tap("Crouch");
    Tap("Zoom");
    RunFor(0.5f);
    ASSERT_EQ(camera.State(), "Zoom");
    expectSolid("zooming");
}

// Walking round a corner of a corridor, past the pillar at its inside, the camera glides across to the free shoulder
// instead of snapping into the helmet.
TEST_F(PlayerTest, PastACornerPillarTheCameraKeepsThePlayerSolidAndInView) {
    // The blocks make a corridor that runs forward between x = -2.4 and 2.4 and turns right beyond
    // z = 5.6, with the pillar standing on the inner corner.
    arena.AddBlock({-2.5f, 0, 3.5f}, {0.2f, 2.8f, 13});
    arena.AddBlock({2.5f, 0, 1.3f}, {0.2f, 2.8f, 8.6f});
    arena.AddBlock({5, 0, 10.6f}, {15, 2.8f, 0.2f});
    arena.AddBlock({7, 0, 5.6f}, {9, 2.8f, 0.2f});
    arena.AddBlock({2.5f, 0, 5.6f}, {0.6f, 3.2f, 0.6f});
    // Forward and somewhat to the right, which takes him close past the pillar.
    pad.Tilt({0.6f, 1});
    Vec3 before = camera.object().position();
    for (int frame = 0; frame < 140; ++frame) {
        Step();
        const Vec3 eye = camera.object().position();
        // A running player moves about 0.06 m in a frame. The limit of 0.3 m leaves room for the
        // camera to change shoulders, but not to jump there.
        ASSERT_LT(Distance(eye, before), 0.3f) << "frame " << frame;
        before = eye;
        const Vec3 helmet = lens().WorldToViewport(motor.Top() - kUp * 0.1f);
        ASSERT_TRUE(helmet.z > 0 && helmet.x > 0 && helmet.x < 1 && helmet.y > 0 && helmet.y < 1)
            << "frame " << frame << ": " << helmet.x << ", " << helmet.y;
        for (const Ref<Model>& model : motor.object().GetAllInTree<Model>()) ASSERT_EQ(model->opacity, 1) << frame;
    }
    // Makes sure that he really got to the corner; otherwise the checks in the loop would have
    // proved nothing about it.
    EXPECT_GT(position().z, 6) << "abreast of the pillar";
}

// A bunker at the player's back that is lower than his head still stands between the camera and his body.
TEST_F(PlayerTest, ALowBunkerBehindThePlayerNeverHidesHisBody) {
    for (const float height : {0.8f, 1.3f}) {
        // The bunker is 1.2 m deep, so it reaches from 0.7 to 1.9 m behind him.
        const Ref<Object> bunker = arena.AddBlock(position() - kForward * 1.3f, {3, height, 1.2f});
        RunFor(1);
        const Vec3 eye = camera.object().position();
        // Half the current height stands for the middle of the body.
        const Vec3 hips = position() + kUp * (motor.CurrentHeight() / 2);
        EXPECT_FALSE(CastLine(eye, hips, Layers::Geometry)) << "a bunker " << height << " m high";
        const Vec3 helmet = lens().WorldToViewport(motor.Top() - kUp * 0.1f);
        EXPECT_TRUE(helmet.z > 0 && helmet.x > 0 && helmet.x < 1 && helmet.y > 0 && helmet.y < 1)
            << helmet.x << ", " << helmet.y;
        DestroyNow(*bunker);
        RunFor(1);
    }
}

TEST_F(PlayerTest, HuggingAWallStillFiresDownTheCorridor) {
    gun().Error = 0;
    // The wall's near face is at x = 1, and the wall runs alongside him for the whole way to the
    // end block.
    arena.AddBlock({1.5f, 0, 0}, {1, 3, 30});
    const HitLog& end = *arena.AddBlock({0, 0, 15}, {8, 6, 1})->Add<HitLog>();
    Travel({1, 0}, 1);
    RunFor(1);
    // Confirms that he is pressed against the wall; a shot from the middle of the corridor would
    // prove nothing.
    ASSERT_GT(position().x, 0.6f);
    Tap("Fire");
    RunFor(1);
    // The ball has to reach the far block and not the wall beside the gun.
    EXPECT_EQ(end.hits.size(), 1u);
}

TEST_F(PlayerTest, KeysAndWheelReachOnlyOwnedOrHandedOutWeapons) {
    DataHolder& hub = NewIdleHub();
    hub.weaponInventory = std::make_shared<Weapons::ShootingWeaponInventory>(
        Json::Load("catalogues/weapons.json").As<Weapons::ShootingWeaponInventory>());
    // Only the rifle and the sniper are unlocked. The pistol and the knife are carried but not
    // owned, so they have to be passed over.
    for (const char* owned : {"RIFLE_M4A1S", "SNIPER_SCAR20"})
        Weapons::WeaponsConstants::SetWeaponLockedValue(owned, false);
    const auto scroll = [&](float notches) {
        Input::FeedWheel(notches);
        Step(2);
        return input.currentWeapon();
    };

    // Key 1 stands for empty hands, so key 3 asks for the second weapon, the pistol, and is
    // refused. The wheel then goes from 1 past 2 to 3, past the knife to 0, and backwards from 0
    // to 3.
    TapKey("3");
    EXPECT_EQ(input.currentWeapon(), 1);
    EXPECT_EQ(scroll(1), 3);
    EXPECT_EQ(scroll(1), 0);
    EXPECT_EQ(scroll(-1), 3);

    // Handing the pistol out makes it reachable by key without unlocking it.
    input.inputWeapon(WEAPONMESH::PISTOL);
    Step();
    TapKey("1");
    // Long enough for the weapon in hand to be put away.
    RunFor(3);
    EXPECT_TRUE(motor.EquippedWeapon().IsNull());
    EXPECT_TRUE(Logged("inputWeapon 0")) << "each choice is logged with its place";
    TapKey("3");
    RunFor(3);
    EXPECT_EQ(motor.EquippedWeapon().weaponMesh, WEAPONMESH::PISTOL);
    Tap("Fire");
    RunFor(1);
    EXPECT_EQ(gun().LoadedBullets, gun().MagazineSize - 1) << "a tap is one shot";
}

TEST_F(PlayerTest, IsLedInAtFirstAndDeafWhileDisabled) {
    // For its first second the game walks the player forward by itself, so he must gain ground
    // even with the stick pulled back.
    input.initalWalkTime = 1;
    EXPECT_GT(Travel({0, -1}, 1).z, 2.5f);
    RunFor(1);
    // As long as this object exists, neither the button nor the stick may have an effect.
    input.Disabler = NewObject("Disabler");
    Tap("Fire");
    EXPECT_TRUE(Length(Travel({0, 1}, 1)) < 0.01f && gun().IsFullyLoaded());
}

TEST_F(PlayerTest, ModesLimitTheView) {
    // Swings the view for one frame and returns both angles rounded, so they can be compared
    // exactly.
    const auto swing = [&](Vec2 pixels) {
        pad.Look(pixels);
        Step();
        return std::pair(RoundToInt(camera.Horizontal), RoundToInt(camera.Vertical));
    };
    // Far more than the range allows, so the view comes to rest at its limit.
    swing({0, 9000});
    RunFor(1.5f);
    EXPECT_NEAR(camera.Vertical, 65, 0.1f);

    NotingMode& cover = NewStandIn<NotingMode>(ModeKind::Cover);
    cover.crosshair = crosshair();
    // Set outright, so that the limits of the mode take effect from a known angle.
    camera.Horizontal = 100;
    Step();
    EXPECT_EQ(swing({900, 900}), std::pair(120, 25));
    // With this flag the same mode lets the view go down to -30; sideways it stops at 80.
    cover.isDragonMode = true;
    EXPECT_EQ(swing({-900, -2000}), std::pair(80, -30));

    crosshair().SetEnabled(false);
    EXPECT_FALSE(crosshair().image->object().active());
    // Only hands over the angles. They take hold once shouldMatch is set, and from then on the
    // swing is ignored.
    camera.GetPlayerCameraTransform(200, 7);
    swing({300, 50});
    camera.shouldMatch = true;
    EXPECT_EQ(swing({300, 50}), std::pair(200, 7));

    // The first mode is removed before the second is made, so that its limits do not mix with
    // those of the roof top.
    DestroyNow(cover.object());
    NewStandIn<NotingMode>(ModeKind::RoofTop).step = "HELICOPTER";
    EXPECT_EQ(swing({9000, 0}), std::pair(326, 33));
    Tap("Crouch");
    EXPECT_TRUE(motor.IsCrouching());
}

TEST_F(PlayerTest, ZoomingKeepsTheCrosshairOnItsMarkAndTheScopeReplacesIt) {
    input.inputWeapon(WEAPONMESH::SNIPER);
    RunFor(3);
    arena.AddBlock({0, 0, 8}, {20, 6, 1});
    // The point in the middle of the view. The result is used without a check, so there must be
    // something to hit; the wall provides it.
    const auto mark = [&] { return CastRay(camera.object().position(), camera.object().forward())->point; };
    const Vec3 before = mark();
    Tap("Zoom");
    RunFor(1.5f);
    EXPECT_TRUE(IsNear(mark(), before, 0.1f));

    TapHidden("Scope");
    RunFor(1);
    // The scope narrows the view by the gun's own zoom, on top of what the zoomed state has done
    // already.
    EXPECT_NEAR(lens().fieldOfView, camera.StateFOV() - gun().Zoom, 0.1f);
    EXPECT_TRUE(controller.Scope->object().active() && !crosshair().image->object().active());
    // While the scope is up, the player's model is on a layer of its own.
    EXPECT_EQ(motor.object().GetInTree<Model>()->object().layer(), Layers::kScopeLayer);
    // Ending the zoom must also put the scope away and bring the crosshair back, without a second
    // press of the scope button.
    Tap("Zoom");
    RunFor(1);
    EXPECT_TRUE(!controller.Scope->object().active() && crosshair().image->object().active());
}

TEST_F(PlayerTest, TheCrosshairOpensOnTheMoveAndBlastsShakeByDistance) {
    const float atRest = crosshair().image->frame().size.x;
    Travel({0, 1}, 1);
    // Read as soon as the stick is let go, before the crosshair has had time to close again.
    EXPECT_GT(crosshair().image->frame().size.x, atRest * 1.2f);

    // The same blast is tried from 10.1 m, where it must not be felt at all, and then from 1 m.
    ThirdPersonCamera::Shake(camera.object().position() + kUp * 10.1f, 1, 1);
    Step(5);
    EXPECT_EQ(camera.ShakeOffset(), 0);
    ThirdPersonCamera::Shake(camera.object().position() + kUp, 1, 1);
    Step(5);
    EXPECT_GT(camera.ShakeOffset(), 0);
}

TEST_F(PlayerTest, WhoeverStepsInFrontOfTheCameraFades) {
    // A metre and a half in front of the lens and a metre below it, so that the body stands in the
    // view.
    Object& mate = arena.AddPuppet(camera.object().PointToWorld({0, -1, 1.5f}))->object();
    // Without its motor the figure stays where it is put.
    mate.Get<CharacterMotor>()->SetEnabled(false);
    RunFor(1);
    EXPECT_LT(mate.GetInTree<Model>()->opacity, 0.4f);
    mate.SetPosition({5, 0, 5});
    RunFor(1);
    EXPECT_EQ(mate.GetInTree<Model>()->opacity, 1);
}

// A ragdoll or a balloon figure that comes up beside the lens would fill the view: it is gone in that very frame, and
// back once it has moved off.
TEST_F(PlayerTest, WhatKeepsOutOfTheLensGoesTheMomentItComesNear) {
    RunFor(1);
    // A point to the left of the lens and a little in front of it, lowered to the floor because
    // figures are placed by their feet.
    const auto beside = [&](float aside) {
        Vec3 at = camera.object().PointToWorld({-aside, 0, 0.3f});
        at.y = 0;
        return at;
    };
    Object& flier = arena.AddPuppet(beside(2.5f))->object();
    flier.Get<CharacterMotor>()->SetEnabled(false);
    flier.Add<KeepsOutOfTheLens>();
    RunFor(0.5f);
    EXPECT_EQ(flier.GetInTree<Model>()->opacity, 1) << "2.5 m aside";
    flier.SetPosition(beside(0.8f));
    // A single frame: a fade over several would still show the figure here.
    Step();
    EXPECT_EQ(flier.GetInTree<Model>()->opacity, 0) << "0.8 m aside";
    flier.SetPosition(beside(2.5f));
    // Coming back may take its time, so it gets a second.
    RunFor(1);
    EXPECT_EQ(flier.GetInTree<Model>()->opacity, 1);
}

TEST_F(PlayerTest, TakesCoverByWalkingInAndKeepsToItsOpenSide) {
    // The wall reaches from x = -1.5 to 0.5, so the player, coming up at x = 0, stands near its
    // right end.
    const Ref<Cover> wall = arena.AddWall({-0.5f, 0, 3}, {2, 2.4f, 0.5f});
    Travel({0, 1}, 1.5f);
    RunFor(0.5f);
    ASSERT_EQ(motor.Cover(), wall);
    camera.checkCoverState = true;
    // With the right side closed he has to turn to the left, and the camera changes shoulders with
    // him. Opening it again turns him back.
    wall->OpenRight = false;
    RunFor(0.5f);
    EXPECT_TRUE(motor.IsStandingLeftInCover());
    EXPECT_LT(camera.object().position().x, position().x) << "over the left shoulder";
    wall->OpenRight = true;
    RunFor(0.5f);
    EXPECT_FALSE(motor.IsStandingLeftInCover());
}

TEST_F(PlayerTest, TheClimbButtonVaultsTheWallAhead) {
    arena.AddWall({0, 0, 2}, {4, 1, 0.5f});
    Travel({0, 1}, 1);
    // Travel has let the stick go, so it is pushed forward again before the climb is asked for.
    pad.Tilt({0, 1});
    Step(5);
    TapHidden("Climb");
    EXPECT_TRUE(motor.IsVaulting());
    RunFor(2);
    // The far face is at 2.25, so this means landing clear of the wall.
    EXPECT_GT(position().z, 2.5f);
}

TEST_F(PlayerTest, AGrenadeLandsInItsPreviewRing) {
    controller.InputTakeGrenade();
    RunFor(1.5f);
    // Read before the throw, since the preview goes away with it.
    const Vec3 ring = FindNamed("Blast ring")->position();
    TapKey("G");
    ASSERT_TRUE(RunUntil([] { return GrenadeList::Count() == 1; }, 2));
    EXPECT_FALSE(FindNamed("Throw arc"));
    // Time for the grenade to land and come to rest while it still exists; it is looked up again
    // right after.
    RunFor(2.7f);
    EXPECT_TRUE(IsNear(GrenadeList::Get(0)->object().position(), ring, 0.6f));
    RunFor(1);
    EXPECT_EQ(controller.mode(), ThirdPersonController::Mode::Default);
}

TEST_F(PlayerTest, SprintsRollsOnADoubleTapAndSquaresUpForMelee) {
    // Holding this button is what makes him sprint: more than 9 m in two seconds, against about
    // 6.8 m at a run.
    Input::SetButton("Move Object", true);
    EXPECT_GT(Travel({0, 1}, 2).z, 9);
    Input::SetButton("Move Object", false);
    RunFor(1);

    TapHidden("RollLeft");
    RunFor(0.4f);
    // Comes 0.4 s after the first tap, too late to make a pair with it. It counts as the start of
    // a new pair instead, which the tap straight after completes.
    TapHidden("RollLeft");
    EXPECT_FALSE(motor.IsRolling());
    TapHidden("RollLeft");
    EXPECT_TRUE(motor.IsRolling());

    input.inputWeapon(WEAPONMESH::KNIFE);
    RunFor(4);
    // Placed to his right while he faces ahead, so the body has to turn by itself to square up.
    const Ref<Object> rival = arena.AddPuppet(position() + kRight * 1.6f)->object();
    RunFor(1);
    EXPECT_TRUE(camera.State() == "Melee" && Angle(motor.object().forward(), kRight) < 15);
    pad.Hold("Fire", true);
    EXPECT_TRUE(RunUntil([&] { return HealthOf(rival) < 100; }, 3));
}

/// The player with the laser rifle in hand.
class LaserRifleTest : public PlayerTest {
protected:
    LaserRifleTest() : PlayerTest(Hands::Desk, {}, {WEAPONMESH::LASERRIFLE}) {}
};

TEST_F(LaserRifleTest, TheBeamReachesWhatTheGunPointsAtOnlyWhileZoomed) {
    // The block is 1 m thick around z = 8, so the beam must end at 7.5.
    arena.AddBlock({0, 0, 8}, {20, 6, 1});
    RunFor(1);
    const Line& beam = *gun().object().GetInTree<Line>();
    EXPECT_FALSE(beam.enabled()) << "hip fire shows no beam";

    Tap("Zoom");
    RunFor(1);
    ASSERT_TRUE(beam.enabled() && beam.points.size() == 2);
    // The beam starts at the gun's aim point, not at the camera.
    EXPECT_TRUE(IsNear(beam.points[0], gun().Aim->position(), 0.05f));
    EXPECT_NEAR(beam.points[1].z, 7.5f, 0.05f) << "it stops on the wall's face";

    Tap("Zoom");
    RunFor(0.5f);
    EXPECT_FALSE(beam.enabled());
}

/// Writes down the alerts it hears.
class Ears : public Behaviour<Ears>, public IAlertListener {
public:
    std::vector<GeneratedAlert> alerts;
    void OnAlert(const GeneratedAlert& alert) override { alerts.push_back(alert); }
};

TEST_F(LaserRifleTest, RivalsBesideAStruckRivalHearWhoShotIt) {
    const Object& target = arena.AddPuppet({0, 0, 12}, 180)->object();
    // Both components are added in the set-up function, the ears before the listener.
    const auto listener = [](Vec3 feet) -> const Ears& {
        return *NewBareFighter(feet, 0, [](Object& rival) {
                    rival.Add<Ears>();
                    rival.Add<AIListener>();
                })->Get<Ears>();
    };
    // This rival is 6 m from the target and the next about 14.6 m, which puts it beyond the sound
    // of the hit.
    const Ears& beside = listener({6, 0, 12});
    const Ears& far = listener({14, 0, 16});
    gun().Error = 0;
    AimAt(target.position() + kUp);
    Tap("Fire");
    RunFor(1);

    const auto thuds = [](const Ears& ears) {
        return std::ranges::count_if(ears.alerts, [](const GeneratedAlert& alert) { return !alert.IsDirect; });
    };
    // Picks out the first alert that is not direct, which is the one made by the impact; direct
    // alerts are passed over.
    const auto thud = std::ranges::find_if(beside.alerts, [](const GeneratedAlert& alert) { return !alert.IsDirect; });
    ASSERT_NE(thud, beside.alerts.end()) << "the ball's smack on the body";
    // The sound comes from where the ball struck, but it must be put down to the player who fired.
    EXPECT_TRUE(thud->IsHostile && thud->Actor == motor.object().Get<Actor>());
    EXPECT_LT(Distance(thud->Position, target.position() + kUp), 0.5f) << "heard where it landed";
    EXPECT_EQ(thuds(far), 0) << "out of earshot of the hit";
}

}  // namespace
}  // namespace zv::Kelvro
