#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace zv::LevelSystem {
class LevelAI;
}

namespace zv::Vantor {

/// On the root of a level's template: its spawn markers and named parts. It also counts the levels played, and ends a
/// trial whose level is over.
class LevelController : public Behaviour<LevelController> {
public:
    /// One for each enemy of the level. A remote enemy count cuts the list short or repeats it.
    std::vector<Ref<LevelSystem::LevelAI>> enemyTeamAI;
    Ref<LevelSystem::LevelAI> playerAI;
    /// The player's team-mates, in a team match.
    std::vector<Ref<LevelSystem::LevelAI>> playerTeamAI;
    Ref<Object> lastKill;
    /// Scenery that a roof-top or cover level does without.
    std::vector<std::string> hideObjectNames;
    /// Their children stop the dragon's fire.
    std::vector<Ref<Object>> dragonTargetObjects;
    /// The lanes and the cameras of the flag-capture run.
    Ref<Object> tracks;
    Ref<Object> vCams;

    void hideObjects() const;
    /// Hides them, and in a dragon level gives the fire its targets.
    void setupLevel();

private:
    void OnCreate() override;
    /// Cuts `enemyTeamAI` short or repeats it from its start to the remote count of this level, if there is one.
    void fitEnemiesToRemoteCount();
    void OnEnable() override;
    void OnDisable() override;
    Sequence PlaceDragonTargets();
};

}  // namespace zv::Vantor
