// The player's camera over whole levels: the crosshair never rests on the player, and the lens never in a wall.

#include "engine/render/camera.h"
#include "combat/looks/ragdoll.h"
#include "drive/driver/autoplay.h"
#include "drive/driver/commands.h"
#include "engine/core/json.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "foundation/modes/mode_manager.h"
#include "kit/actors/actor.h"
#include "kit/camera/third_person_camera.h"
#include "kit/health/character_health.h"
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
// and the flag run behind the runner.
const Level kTeamMatch{"team_match", "MULTIPLAYER", Save().With("MultiplayerWinKillCount", 8)};
const Level kRoofTop{"roof_top", "BOSS", Save().AtLevel(1, 11)};
const Level kFlagRun{"flag_run", "FLAGCAPTURE", Save()};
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
    /// While the player sees through the camera that follows him, not a cutscene's.
    static bool IsLookingThroughThePlayCamera() {
        const Ref<Camera> lens = Camera::Main();
        return RunningMode() && lens && lens->object().Get<Kelvro::ThirdPersonCamera>();
    }
    /// While he also has his controls; not while a cover level's run carries him on to the next cover, nor while the
    /// dragon level's camera turns him towards the dragon.
    static bool IsPlaying() {
        const Ref<Object> hud = RunningMode()->hudPanel();
        return hud && hud->active();
    }

    void Start(const Level& level, const Shape& shape) {
        Options options{.scene = level.scene, .saved = level.saved};
        options.world.screenSize = shape.size;
        Launch(std::move(options));
    }

    /// Plays the level through to its win and looks through the camera at every frame of play. A picture is saved of
    /// each frame that goes wrong.
    void ExpectAClearViewThroughout(const Level& level, const Shape& shape) {
        Start(level, shape);
        Autopilot pilot(true);
        int frame = 0;
        std::vector<std::string> faults;
        const auto playOn = [&] {
            const std::vector<std::string> menus = OpenMenus();
            if (std::ranges::count(menus, "Story_Win") > 0 || std::ranges::count(menus, "Multiplayer_Gameover") > 0) {
                return true;
            }
            const std::optional<CameraInfo> camera = PlayCamera();
            if (camera && IsLookingThroughThePlayCamera()) {
                const bool playing = IsPlaying();
                frame += playing;
                const char* fault = camera->inside                           ? "inside"
                                    : !playing                               ? nullptr
                                    : camera->aim == "player"                ? "on_player"
                                    : camera->playerShare > kMostPlayerShare ? "crowded"
                                                                             : nullptr;
                if (fault) {
                    faults.push_back(fmt::format("{} at frame {} of play", fault, frame));
                    Snap(fmt::format("{}_{}_{:05}_{}", level.name, shape.name, frame, fault));
                }
            }
            pilot.Think();
            return false;
        };
        game().WaitUntil(playOn, "the win", 400);
        EXPECT_GT(frame, level.frames) << "a whole level";
        EXPECT_THAT(faults, testing::IsEmpty()) << "of " << frame << " frames";
    }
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
                                                          kFlagRun, kTutorial, kCover, kDragon),
                                          testing::Values(kWide, kScreen, kTablet)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param).name, std::get<1>(info.param).size.x);
                         });

}  // namespace
}  // namespace zv::drive
