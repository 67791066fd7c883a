#include "content/scenes/scenes.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/ranges.h>

#include "content/cover/cover_mode.h"
#include "content/dragon/dragon.h"
#include "content/flag/flag_scenes.h"
#include "content/match3d/match3d_scene.h"
#include "content/maze/maze_scenes.h"
#include "content/scenes/start_up_scenes.h"
#include "content/scenes/story_scenes.h"
#include "content/scenes/tables.h"
#include "content/sounds/sounds.h"
#include "content/team/team_match.h"
#include "devtools/testing/testing_panels.h"
#include "engine/core/scenes.h"
#include "foundation/campaign/activities_manager.h"
#include "foundation/data_holder.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/level_constants.h"
#include "menus/front/small_menus.h"

namespace zv::content {
namespace {

namespace LevelConstants = LevelSystem::LevelConstants;
using Activity::ActivitiesManager;
using Activity::ActivityState;
using LevelSystem::MODETYPE;

/// Surroundings that another scene brings in beside itself: on their own they show no game.
constexpr bool kSurroundings = true;

struct SceneEntry {
    const char* name;
    void (*build)();
    /// The mode to select when the game is started in this scene.
    int mode = 0;
    bool isSurroundings = false;
    /// The kind of level the menus play in this scene, where its episode mixes kinds; none where any level will do.
    std::optional<MODETYPE> levelType;
};

/// Every scene after the two of the launch. One line each.
constexpr SceneEntry kScenes[] = {
    {"UIScene", BuildUIScene},
    {"Maze", BuildMazeScene},
    {"MazeEnv", BuildMazeEnvScene, 0, kSurroundings},
    {"STORY", BuildStoryScene, 1, !kSurroundings, MODETYPE::STORY},
    {"BOSS", BuildBossScene, 1, !kSurroundings, MODETYPE::ROOFTOP},
    {"BUBBLE", BuildBubbleScene, 1, kSurroundings},
    {"COVER", BuildCoverScene, 2},
    {"ENV1", BuildTownScene, 0, kSurroundings},
    {"MULTIPLAYER", BuildTeamMatchScene, 3},
    {"DRAGON", BuildDragonScene, 1, !kSurroundings, MODETYPE::DRAGON},
    {"FLAGCAPTURE", BuildFlagCaptureScene, 1, !kSurroundings, MODETYPE::FLAGCAPTURE},
    {"RUNNER", BuildRunnerScene, 0, kSurroundings},
    {"FLAGPROTECTION", BuildFlagProtectionScene, 1},
    {"MATCH3D", BuildMatch3DScene},
};

std::optional<ActivityState> ActivityOf(MODETYPE type) {
    switch (type) {
        case MODETYPE::DRAGON: return ActivityState::Dragon;
        case MODETYPE::FLAGCAPTURE: return ActivityState::FlagCapture;
        case MODETYPE::ROOFTOP: return ActivityState::RoofTop;
        default: return std::nullopt;
    }
}

/// The latest level up to the latest unlocked one that is of this kind: one the level list would let the player pick.
std::optional<int> LatestLevelOfType(const LevelSystem::Episode& episode, int latest, MODETYPE type) {
    for (int level = latest; level >= 0; --level) {
        if (episode.levels[level].modeType == type) return level;
    }
    return std::nullopt;
}

/// The level the menus would play in this scene. The episode's latest level may be of another kind, which plays in
/// another scene; an activity scene with none of its kind unlocked is the home screen's bonus mission, which moves no
/// level on.
void ChooseLevel(const SceneEntry& scene) {
    const LevelSystem::Episode& episode = *LevelConstants::GetCurrentMode();
    const int latest = std::clamp(episode.LatestUnlockedLevel(), 0, episode.MaxNoOfLevels0Based());
    const std::optional<int> level = scene.levelType ? LatestLevelOfType(episode, latest, *scene.levelType) : latest;
    LevelConstants::SetCurrentLevel(level.value_or(latest));
    const std::optional<ActivityState> activity = scene.levelType ? ActivityOf(*scene.levelType) : std::nullopt;
    if (!activity) return;
    ActivitiesManager::instance->lastPlayedActivity = *activity;
    ActivitiesManager::instance->isActivityPlayedFromMainMenu = !level;
}

Sequence RestartWithManagers(SceneEntry scene) {
    co_await EndOfFrame();
    // The launch's own road passes the privacy menu on a new save. Skipped, the start canvas would open that menu, and
    // then home, on the first way back through "UIScene", in place of what was asked for: a restart's loading screen,
    // or the gift's new gun.
    if (!GameConstants::IsPrivacyPolicyAccepted()) VantorUI::PrivacyPolicyMenuController::Accept();
    if (scene.mode != 0) LevelConstants::SetCurrentMode(scene.mode);
    if (!LevelConstants::IsMultiplayerMode()) ChooseLevel(scene);
    Scenes::Load(scene.name);
}

/// Brings up the managers of a game that was started in this scene, then opens the scene again with them.
class StartWithManagers : public Behaviour<StartWithManagers> {
public:
    SceneEntry scene{};

private:
    void OnEnable() override {
        BuildPersistentManagers();
        StartDetached(RestartWithManagers(scene));
    }
};

// Every scene looks whether the game came through its start-up. One that the game is started in first brings up the
// managers, so that every builder can count on them.
void Build(const SceneEntry& scene) {
    const bool isOpenedDirectly = !DataHolder::instance;
    const Ref<Object> check = NewObject("EnableIfDirect");
    const Ref<Object> start = NewObject("StartWithManagers", check);
    start->SetActive(false);
    start->Add<StartWithManagers>()->scene = scene;
    check->Add<Testing::EnableIfDirect>()->holder = start;
    if (!isOpenedDirectly) scene.build();
}

}  // namespace

std::vector<std::string> SceneNames() {
    std::vector<std::string> names = {"ConsentScene", "LoadingScene"};
    for (const SceneEntry& scene : kScenes) {
        if (!scene.isSurroundings) names.emplace_back(scene.name);
    }
    return names;
}

std::string SceneNamed(std::string_view name) {
    const auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const std::string& scene : SceneNames()) {
        if (std::ranges::equal(scene, name, same)) return scene;
    }
    return {};
}

bool CanStartIn(const std::string& scene) {
    if (scene.empty() || !SceneNamed(scene).empty()) return true;
    fmt::print(stderr, "There is no scene \"{}\". The scenes are: {}\n", scene, fmt::join(SceneNames(), ", "));
    return false;
}

void DefineScenes(SceneStandIns standIns) {
    DefineSounds();
    DefineTemplates();
    Scenes::Define("ConsentScene", BuildConsentScene);
    Scenes::Define("LoadingScene", BuildLoadingScene);
    for (const auto& [name, build] : standIns) Scenes::Define(name, build);
    for (const SceneEntry& scene : kScenes) {
        if (!standIns.contains(scene.name)) Scenes::Define(scene.name, [scene] { Build(scene); });
    }
}

void StartGame(const std::string& scene, SceneStandIns standIns) {
    DefineScenes(std::move(standIns));
    if (scene.empty()) {
        Scenes::Load(0);
    } else if (const std::string known = SceneNamed(scene); !known.empty()) {
        Scenes::Load(known);
    } else {
        Scenes::Load(scene);
    }
}

}  // namespace zv::content
