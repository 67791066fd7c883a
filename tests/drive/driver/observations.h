#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/driver/game.h"

// What can be read off the running game, without changing it.
namespace zv::drive {

/// Enumerator names, in the order they were opened.
std::vector<std::string> OpenMenus();
std::vector<std::string> OpenPopups();
/// The loading overlays that take the screen while an advert is asked for, by object name.
std::vector<std::string> OpenOverlays();
/// The running mode's step; empty outside a level.
std::string ModeStep();
/// The scene, menus, popups, overlays and step in a line, for messages.
std::string Whereabouts();

struct FighterInfo {
    Vec3 position;
    float health = 0;
    bool alive = false;
};

std::optional<FighterInfo> Player();
std::vector<FighterInfo> Enemies();

/// What the player looks through: the main camera.
struct CameraInfo {
    Vec3 position;
    /// Its point is within solid scenery.
    bool inside = false;
    /// What the line from it through the crosshair meets first within 100 m: "player" (any part of the player's own
    /// body, also when the camera is within it), "rival" (any other fighter), "ragdoll" or "scenery"; empty for
    /// nothing.
    std::string aim;
    /// The share of the screen that the player's body covers, sampled on a grid, while most of him is drawn at least
    /// half solid; 0 while he is fainter.
    float playerShare = 0;
};

std::optional<CameraInfo> PlayCamera();

/// Saves the frame as a player sees it.
void Shot(Game& game, const std::string& pngPath);

struct Timings {
    double mean = 0;
    double median = 0;
    double p99 = 0;
    double worst = 0;
};

struct BenchResult {
    Timings simulationMs;
    /// From the end of one frame to the end of the next: drawing, with the next step taken while the rasteriser
    /// finishes, as in the game.
    Timings frameMs;
    /// The processor time of the game's own thread over a whole frame; the rasteriser's threads are not in it.
    Timings mainThreadMs;
    /// The most in any one frame.
    int triangles = 0;
    int drawCalls = 0;
    int rssMb = 0;
};

/// Runs and draws that many frames. `beforeFrame` runs just before each step, and is not timed.
BenchResult Bench(Game& game, int frames, const std::function<void()>& beforeFrame = {});

}  // namespace zv::drive
