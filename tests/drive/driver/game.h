#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/scenes/scenes.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "support/engine/temporary_folder.h"

namespace zv {
class Renderer;
}

namespace zv::drive {

/// What was asked of the driver could not be done.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How adverts turn out. With all but `Manual` the driver accepts the consent form and deals with every advert.
enum class Adverts { Reward, Cancel, NoFill, DisplayFailure, Offline, Manual };

using SavedValues = std::vector<std::pair<std::string, Preferences::Value>>;

struct Options {
    /// Without a data folder the game gets a temporary one; without a wall clock, a fixed date.
    WorldSettings world;
    std::string scene;
    /// Saved before the game starts.
    SavedValues saved;
    Adverts adverts = Adverts::Reward;
    /// Prints every log entry to standard error.
    bool echoLog = false;
    content::SceneStandIns standIns{};
};

/// The real game on a simulated clock, with no display. The functions of actions.h and observations.h work it.
class Game {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit Game(Options options = {});
    ~Game();

    /// Ends the game as a player quitting would.
    void Quit();
    /// Quits and launches again on the same save, that much later.
    void Relaunch(std::chrono::milliseconds later = {});
    /// As `Relaunch`, but the game is killed rather than quit: the save holds what the last frame committed, and
    /// nothing that the scenes would have written on their way out.
    void Kill(std::chrono::milliseconds later = {});

    /// Runs one frame, unless the game has asked to quit.
    void Step();
    void Wait(float seconds);
    /// Runs until the condition holds and returns how long that took. Throws `Failure` if it does not in time.
    float WaitUntil(const std::function<bool()>& condition, std::string_view what, float maxSeconds = 60);

    void SetAdverts(Adverts adverts);
    World& world() { return *world_; }
    /// Made when it is first needed.
    Renderer& renderer();
    /// Every error logged since the first launch.
    const std::vector<std::string>& errors() const { return errors_; }

private:
    void Launch();

    Options options_;
    std::optional<TemporaryFolder> temporaryFolder_;
    std::vector<std::string> errors_;
    LogSink sink_;
    std::unique_ptr<World> world_;
};

}  // namespace zv::drive
