// The player's camera over whole levels: the crosshair never rests on the player, and the lens never in a wall.

#include "engine/render/camera.h"
#include "combat/looks/ragdoll.h"
#include "drive/driver/autoplay.h"
#include "drive/driver/commands.h"
#include "engine/animation/humanoid.h"
#include "engine/core/json.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/ui/image.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/shooting_constants.h"
#include "kit/actors/actor.h"
#include "kit/actors/ai_base.h"
#include "kit/camera/camera_object_fader.h"
#include "kit/camera/crosshair.h"
#include "kit/camera/third_person_camera.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"
#include "modes/maze/maze_spawner.h"
#include "story/tutorial/tutorial_manager.h"
#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

struct Level {
    const char* name;
    const char* scene;
    Save saved;
    /// Frames of play in a whole level, at the least.
    int frames = 1000;
};

struct Shape {
    const char* name;
    Size size;
};

void PrintTo(const Level& level, std::ostream* out) {
    *out << level.name;
}
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

// The maze with the tightest turns, a stadium level full of bunkers to fight round, and one crowded with rivals.
const Level kMaze{"maze_06", "Maze", Save().AtLevel(0, 5)};
const Level kStadium{"stadium_05", "STORY", Save().AtLevel(1, 4)};
const Level kCrowdedStadium{"stadium_10", "STORY", Save().AtLevel(1, 9)};
// The other places that the play camera follows the player through: a team match, the gunner's seat beside the roof,
// the flag run behind the runner and the yard round the flag that he defends.
const Level kTeamMatch{"team_match", "MULTIPLAYER", Save().With("MultiplayerWinKillCount", 8)};
const Level kRoofTop{"roof_top", "BOSS", Save().AtLevel(1, 11)};
const Level kFlagRun{"flag_run", "FLAGCAPTURE", Save()};
const Level kFlagDefence{"flag_defence", "FLAGPROTECTION", Save()};
const Level kTutorial{"tutorial", "Maze", Save().With("StoryTutorialPlayed", 0), 600};
const Level kDragon{"dragon", "DRAGON", Save().AtLevel(1, 5)};
const Level kCover{"cover_01", "COVER", Save().AtLevel(2, 0), 400};
/// Over the shoulder while aiming the player takes up to an eighth of the screen, and zooming at the narrow shape up to
/// a fifth; a helmet near the lens, more.
constexpr float kMostPlayerShare = 0.2f;
const Shape kWide{"1680x720", {1680, 720}};
const Shape kScreen{"1280x720", {1280, 720}};
const Shape kTablet{"1024x768", {1024, 768}};

class PlayCameras : public Journey {
protected:
    /// While he has his controls; not while a cover level's run carries him on to the next cover, nor while the dragon
    /// level's camera turns him towards the dragon.
    static bool IsPlaying() {
        const Ref<Object> hud = RunningMode() ? RunningMode()->hudPanel() : nullptr;
        return hud && hud->active();
    }
    /// While the aim mark is on the screen, whoever steers the camera.
    static bool IsCrosshairShown() {
        return std::ranges::any_of(FindAll<Kelvro::Crosshair>(), [](const Ref<Kelvro::Crosshair>& crosshair) {
            return crosshair->image && crosshair->image->running() && crosshair->image->color.a > 0;
        });
    }

    void Start(const Level& level, const Shape& shape) {
        Options options{.scene = level.scene, .saved = level.saved};
        options.world.screenSize = shape.size;
        Launch(std::move(options));
    }

    /// Plays the level through to its win and looks through the camera at every frame from the first, lead-in and
    /// cutscenes included: the lens is never in a wall, and while the crosshair shows it never rests on the player. A
    /// picture is saved of each frame that goes wrong, and one in every few of the whole level.
    void ExpectAClearViewThroughout(const Level& level, const Shape& shape) {
        Start(level, shape);
        Autopilot pilot(true);
        int frame = 0;
        int framesOfPlay = 0;
        std::vector<std::string> faults;
        const auto playOn = [&] {
            const std::vector<std::string> menus = OpenMenus();
            if (std::ranges::count(menus, "Story_Win") > 0 || std::ranges::count(menus, "Multiplayer_Gameover") > 0) {
                return true;
            }
            ++frame;
            framesOfPlay += IsPlaying();
            if (const std::optional<CameraInfo> camera = PlayCamera()) {
                const bool aiming = IsCrosshairShown();
                const char* fault = camera->inside                           ? "inside"
                                    : !aiming                                ? nullptr
                                    : camera->aim == "player"                ? "on_player"
                                    : camera->playerShare > kMostPlayerShare ? "crowded"
                                                                             : nullptr;
                if (fault) {
                    faults.push_back(fmt::format("{} at frame {} (step {})", fault, frame, ModeStep()));
                    Snap(fmt::format("{}_{}_{:05}_{}", level.name, shape.name, frame, fault));
                }
            }
            if (frame % kFilmEvery == 0) Snap(fmt::format("{}_{}_film_{:05}", level.name, shape.name, frame));
            pilot.Think();
            return false;
        };
        game().WaitUntil(playOn, "the win", 400);
        EXPECT_GT(framesOfPlay, level.frames) << "a whole level";
        EXPECT_THAT(faults, testing::IsEmpty()) << "of " << frame << " frames";
    }

private:
    /// A quarter of a second between the pictures of a level's film.
    static constexpr int kFilmEvery = 15;
};

// The state's camera entry is what the whole-level journeys rely on, so it is checked against views set up by hand.
TEST_F(PlayCameras, TheDriverTellsWhereTheCameraIsAndWhatItsCrosshairMeets) {
    Start(kMaze, kScreen);
    Tap("OnContinue");
    UntilStep("GAMEPLAY");
    Wait(2);
    const Object& player = *RunningMode()->player();
    std::vector<Ref<Kelvro::Actor>> rivals = FindAll<Kelvro::Actor>();
    std::erase_if(rivals, [](const Ref<Kelvro::Actor>& actor) { return actor->Side == Kelvro::kPlayerSide; });
    ASSERT_FALSE(rivals.empty());
    Object& rival = rivals.front()->object();
    const Bounds wall = Find<Maze::MazeSpawner>()->walls.front()->GetInTree<Collider>()->bounds();

    struct View {
        const char* name;
        Vec3 eye;
        Vec3 mark;
        bool inside;
        const char* aim;
    };
    const auto look = [&](const View& view) {
        Object& eye = Camera::Main()->object();
        eye.SetPose(view.eye, LookRotation(view.mark - view.eye));
        const Json camera = Json::Parse(RunCommand(game(), "state").json, "state")["camera"];
        EXPECT_EQ(camera["inside"].As<bool>(), view.inside) << view.name;
        EXPECT_EQ(camera["aim"].Dump(), view.aim) << view.name;
        EXPECT_EQ(camera["position"].As<std::vector<float>>(), (std::vector<float>{view.eye.x, view.eye.y, view.eye.z}))
            << view.name;
    };
    const Vec3 chest = player.position() + kUp * 1.2f;
    for (const View& view : {
             View{"at the player's back", chest - player.forward() * 1.5f, chest, false, "\"player\""},
             View{"from within the player", chest, chest + player.forward(), false, "\"player\""},
             View{"down at the rival", rival.position() + kUp * 2.8f, rival.position(), false, "\"rival\""},
             View{"from within a wall", wall.centre(), wall.centre() + kForward, true, "\"scenery\""},
             View{"at the floor", chest + player.right(), player.position() + player.right(), false, "\"scenery\""},
             View{"at the sky", player.position() + kUp * 30.0f, player.position() + kUp * 40.0f, false, "null"},
         }) {
        look(view);
    }

    Kelvro::CharacterHealth& beaten = *rival.Get<Kelvro::CharacterHealth>();
    beaten.Deal(5000);
    Wait(0.2f);
    const Object& ragdoll = beaten.fallenBody();
    ASSERT_TRUE(ragdoll.Get<Characters::PlayerRagDol>());
    const Vec3 limb = ragdoll.GetInTree<Collider>()->bounds().centre();
    look({"at the ragdoll", limb + Vec3(0, 1.5f, 0.5f), limb, false, "\"ragdoll\""});
}

/// How near the lens and how much of the view what flies about the level takes up.
struct Intrusion {
    float nearest = kInfinity;
    float share = 0;
};

Intrusion IntrusionOfFlyingThings() {
    const Camera& lens = *Camera::Main();
    const Vec3 eye = lens.object().position();
    Intrusion worst;
    for (const Ref<Kelvro::KeepsOutOfTheLens>& thing : FindAll<Kelvro::KeepsOutOfTheLens>()) {
        Vec2 low(1), high(0);
        std::vector<Bounds> boxes;
        for (const Ref<Collider>& limb : thing->object().GetAllInTree<Collider>()) boxes.push_back(limb->bounds());
        if (boxes.empty()) {
            for (const Ref<Model>& model : thing->object().GetAllInTree<Model>()) boxes.push_back(model->WorldBounds());
        }
        for (const Bounds& box : boxes) {
            worst.nearest = std::min(worst.nearest, Distance(eye, glm::clamp(eye, box.min, box.max)));
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 point((corner & 1 ? box.max : box.min).x, (corner & 2 ? box.max : box.min).y,
                                 (corner & 4 ? box.max : box.min).z);
                const Vec3 seen = lens.WorldToViewport(point);
                if (seen.z <= 0) continue;
                low = glm::min(low, Vec2(seen));
                high = glm::max(high, Vec2(seen));
            }
        }
        const Vec2 size = glm::max(glm::min(high, Vec2(1)) - glm::max(low, Vec2(0)), Vec2(0));
        worst.share = std::max(worst.share, size.x * size.y);
    }
    return worst;
}

// A rival knocked out by a head shot a metre or two from the player, with the guns that push hardest, ahead of him,
// beside him and just behind him. While its ragdoll lies there and the balloons take it, nothing of it comes within a
// metre of the lens, nor spreads over a quarter of the view, unless the rival already stood so near.
class CloseKills : public PlayCameras, public testing::WithParamInterface<Shape> {};

TEST_P(CloseKills, NeverThrowARagdollAcrossTheView) {
    const Shape& shape = GetParam();
    Start(kStadium, shape);
    UntilPopup("PowerUpsPopup");
    Tap("OnContinue");
    UntilStep("GAMEPLAY");
    Wait(2);
    // The shot is the test's own, at the moment it chooses.
    ShootingConstants::setAutoFire(false);
    Object& player = *RunningMode()->player();
    Kelvro::ThirdPersonCamera& camera = *Camera::Main()->object().Get<Kelvro::ThirdPersonCamera>();
    struct Kill {
        const char* gun;
        Kelvro::WeaponType type;
        const char* spot;
        float ahead;
        float aside;
    };
    std::vector<std::string> faults;
    for (const Kill kill : {Kill{"shotgun", Kelvro::WeaponType::Shotgun, "ahead", 1.5f, 0},
                            Kill{"shotgun", Kelvro::WeaponType::Shotgun, "beside", 0.2f, 1.3f},
                            Kill{"shotgun", Kelvro::WeaponType::Shotgun, "behind", -0.8f, -1.2f},
                            Kill{"sniper", Kelvro::WeaponType::Sniper, "ahead", 1, 1},
                            Kill{"sniper", Kelvro::WeaponType::Sniper, "beside", 0.2f, -1.3f},
                            Kill{"sniper", Kelvro::WeaponType::Sniper, "behind", -0.8f, 1.2f}}) {
        std::vector<Ref<Kelvro::Actor>> rivals = FindAll<Kelvro::Actor>();
        std::erase_if(rivals, [](const Ref<Kelvro::Actor>& actor) {
            const auto health = actor->object().Get<Kelvro::CharacterHealth>();
            return actor->Side == Kelvro::kPlayerSide || !health || health->Health <= 0 || !actor->object().active();
        });
        ASSERT_FALSE(rivals.empty()) << kill.spot;
        Object& rival = rivals.front()->object();
        for (const auto& part : rival.GetAll<Kelvro::AIBase>()) part->SetEnabled(false);
        camera.Vertical = 5;
        Wait(0.3f);
        const Vec3 sight = Normalized(Flat(camera.object().forward()));
        const Vec3 right = Cross(kUp, sight);
        rival.SetPosition(player.position() + sight * kill.ahead + right * kill.aside);
        Kelvro::BaseGun& held = *player.Get<Kelvro::CharacterMotor>()->EquippedWeapon().Gun();
        held.Type = kill.type;
        const Kelvro::CharacterHealth& health = *rival.Get<Kelvro::CharacterHealth>();
        for (int frame = 0; frame < 20; ++frame) {
            const Vec3 line = FindBone(rival, Bone::Head)->position() - camera.object().position();
            camera.Horizontal = Yaw(line);
            camera.Vertical = Angle(kUp, line) - 90;
            Wait(1 / 60.0f);
        }
        // The ball as the player's gun sends it, along the line from the lens through the crosshair.
        Object& head = *rival.FindDescendant("HeadCollider");
        const Vec3 line = Normalized(head.position() - camera.object().position());
        head.Send(Kelvro::Msg::OnHit, {.Position = head.position(),
                                       .Normal = -line,
                                       .Damage = 5000,
                                       .Attacker = player,
                                       .Target = head,
                                       .Type = Kelvro::HitType::Shotgun,
                                       .isByPlayer = true,
                                       .headShot = true});
        Wait(1 / 60.0f);
        Snap(fmt::format("close_kill_{}_{}_{}_shot", shape.name, kill.gun, kill.spot));
        ASSERT_LE(health.Health, 0) << kill.gun << " " << kill.spot;
        // Where the rival stood when it fell, the ragdoll may be as near as he was; from there it may only move off.
        Wait(2 / 60.0f);
        const Intrusion start = IntrusionOfFlyingThings();
        Intrusion worst = start;
        for (int frame = 0; frame < 240; ++frame) {
            const Intrusion now = IntrusionOfFlyingThings();
            worst.nearest = std::min(worst.nearest, now.nearest);
            worst.share = std::max(worst.share, now.share);
            if (frame % 3 == 0) Snap(fmt::format("close_kill_{}_{}_{}_{:03}", shape.name, kill.gun, kill.spot, frame));
            Wait(1 / 60.0f);
        }
        if (worst.nearest < std::min(start.nearest, 1.0f) || worst.share > std::max(start.share, 0.25f)) {
            faults.push_back(fmt::format("{} {}: {:.2f} m ({:.2f} m at first), {:.0f}% of the view ({:.0f}%)", kill.gun,
                                         kill.spot, worst.nearest, start.nearest, worst.share * 100,
                                         start.share * 100));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(PlayCameras, CloseKills, testing::Values(kWide, kScreen, kTablet),
                         [](const auto& info) { return std::to_string(info.param.size.x); });

// The first lesson's ring has an arrow over it at head height. Once the player stands in the ring, the arrow would hang
// right before the lens and fill a corner of the view until the ring goes.
TEST_F(PlayCameras, TheArrowOfAReachedRingLeavesTheView) {
    Start(kTutorial, kTablet);
    Autopilot pilot(true);
    const auto lesson = [] {
        const Ref<StoryTutorial::TutorialManager> tutorial = StoryTutorial::TutorialManager::instance;
        return tutorial ? tutorial->tutorialState : StoryTutorial::TutorialStates::Off;
    };
    game().WaitUntil(
        [&] {
            pilot.Think();
            return lesson() == StoryTutorial::TutorialStates::SwipeTutorial;
        },
        "the first ring", 30);
    const Ref<Object> ring = StoryTutorial::TutorialManager::instance->MoveDestination;
    const Camera& lens = *Camera::Main();
    for (int frame = 0; frame < 60 && ring; ++frame, Wait(1.0f / 60)) {
        for (const Ref<Model>& part : ring->child(0)->GetAllInTree<Model>()) {
            if (!part->running()) continue;
            const Vec3 at = lens.WorldToViewport(part->WorldBounds().centre());
            EXPECT_FALSE(at.z > lens.nearPlane && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1)
                << "frame " << frame << " after reaching the ring, at " << at.x << ", " << at.y;
        }
    }
}

// Each level at each shape; a level plays in well under a second.
class WholeLevels : public PlayCameras, public testing::WithParamInterface<std::tuple<Level, Shape>> {};

TEST_P(WholeLevels, NeverLookThroughThePlayerNorFromInsideAWall) {
    ExpectAClearViewThroughout(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(PlayCameras, WholeLevels,
                         testing::Combine(testing::Values(kMaze, kStadium, kCrowdedStadium, kTeamMatch, kRoofTop,
                                                          kFlagRun, kFlagDefence, kTutorial, kCover, kDragon),
                                          testing::Values(kWide, kScreen, kTablet)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param).name, std::get<1>(info.param).size.x);
                         });

}  // namespace
}  // namespace zv::drive
