#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/driver/autoplay_thumbs.h"
#include "drive/driver/game.h"
#include "engine/core/object.h"

// Plays a level through the touch controls alone. It reads the world and asks for paths, but changes nothing.
namespace zv::drive {

/// One way to play. To add one, give it a file `autoplay_NAME.cpp`, and list its maker below and in `Autopilot()`.
class PlayStyle {
public:
    virtual ~PlayStyle() = default;
    /// Asked every frame while there is a player; the first style that suits plays that frame.
    virtual bool Suits() const = 0;
    virtual void Play(Thumbs& thumbs, Object& player) = 0;
};

/// Does as the tutorial says.
std::unique_ptr<PlayStyle> MakePupil();
/// Stays down in a cover level, and comes up to fire once it has lined up a rival.
std::unique_ptr<PlayStyle> MakeSniper();
/// Shoots the dragon while it is quiet, and ducks its fire.
std::unique_ptr<PlayStyle> MakeDragonSlayer();
/// Does the lane tutorial of the flag-capture run, and keeps to the lane that is clear the farthest.
std::unique_ptr<PlayStyle> MakeRunner();
/// Shoots whoever is nearest to the flag that it protects.
std::unique_ptr<PlayStyle> MakeFlagGuard();
/// Walks to the nearest enemy and shoots it. It suits any level, so it is asked last.
std::unique_ptr<PlayStyle> MakeHunter();

// Steps for styles to share (autoplay_hunter.cpp).

/// The living enemies, nearest first.
std::vector<Ref<Object>> EnemiesOf(const Object& player);
/// A point on the enemy that the crosshair could rest on: its chest, else its head.
std::optional<Vec3> ExposedPoint(const Object& enemy);
/// Aims, and holds the trigger once the crosshair is near enough.
void ShootAt(Thumbs& thumbs, Vec3 point);
/// Takes a step along the way there, and returns the corner that it is heading for.
Vec3 WalkTo(Thumbs& thumbs, const Object& player, Vec3 goal);

/// Plays frame by frame, for a caller who runs the frames.
class Autopilot {
public:
    /// An immortal player's health is kept full.
    explicit Autopilot(bool immortal = false);
    /// Lifts its fingers.
    ~Autopilot() { thumbs_.Commit(); }

    /// Call it before each frame.
    void Think();

private:
    bool DealWithPopups();

    bool immortal_;
    Thumbs thumbs_;
    std::vector<std::unique_ptr<PlayStyle>> styles_;
};

/// Plays until a result menu opens, and returns its name. Throws `Failure` if none does in time.
std::string Autoplay(Game& game, float maxSeconds, bool immortal = false);

}  // namespace zv::drive
