#pragma once

#include <string_view>
#include <vector>

#include "combat/player/player_generator.h"

namespace zv {
class VirtualCamera;
}
namespace zv::Vantor {
class LevelMode;
}

namespace zv::DrumelCoverSystem {

/// On every player: what its puppet may hold in a cutscene.
class CoverCutSceneGunHolder : public Behaviour<CoverCutSceneGunHolder>, public Characters::PuppetPart {
public:
    Ref<Object> gun;
    Ref<Object> vfx;
    Ref<Object> GrenadeRight;
    Ref<Object> GrenadeLeft;

    void HideGrenades() const;
};

}  // namespace zv::DrumelCoverSystem

namespace zv::VantorCutScenes {

/// A prop of a cutscene that its puppet carries.
struct ChildInfo {
    Ref<Object> childObj;
    /// It goes on the puppet's bone with the name of `parentBone`, instead of on the puppet's root.
    bool isBoneNameNeeded = false;
    Ref<Object> parentBone{};
    /// On a bone it takes the pose below, instead of keeping its own local one.
    bool setCustomTransform = false;
    Vec3 position{};
    Vec3 rotation{};
    Vec3 scale{1};
};

/// On the root of a cutscene: where the puppet of the player's character goes.
class PlayerSetupForCustscene : public Behaviour<PlayerSetupForCustscene> {
public:
    std::vector<Ref<VirtualCamera>> lookAtObjects;
    std::vector<Ref<VirtualCamera>> followObjects;
    Ref<Object> parent;
    std::vector<ChildInfo> children;

    void SetParent(Ref<Object> target) const;
    void SetChildren(Ref<Object> target) const;
    void SetupFollowAndLookAt(Ref<Object> target) const;
    /// Depth first, starting with `current` itself.
    static Ref<Object> SearchHierarchyForBone(Ref<Object> current, std::string_view name);
};

/// Which tracks of a cutscene the puppet takes.
enum class Casting {
    /// Those with "char" in their names; its gun takes those with "rif".
    Intro,
    /// Only "charPlayer".
    Story
};

/// Makes a puppet of the player's character, gives it its part in the cutscene and switches it on.
Ref<Object> CastPuppet(Characters::PlayerGenerator& generator, Object& cutscene, Casting casting = Casting::Intro);
/// The same for a cutscene whose child 0 has the timeline and whose child 4 is the seat.
Ref<Object> SeatPuppet(Characters::PlayerGenerator& generator, Object& helicopter);
bool IsHelicopterCutscene(const Object& cutscene);

/// Hides the mode's HUD, camera and curtain while the selected cutscene holds, then stops its sounds. A whole intro is
///
///     cutSceneManager->setupCutscene(CUTSCENESTATE::COVER, CUTSCENEENVIROMENT::DUST, TakeCutSceneVariant());
///     CastPuppet(*playerGenerator, *cutSceneManager->generateSelectedCutscene());
///     co_await WatchCutscene(self());
Sequence WatchCutscene(Ref<Vantor::LevelMode> mode, float firstWait = 0.05f);
/// The same for a helicopter's intro, with `SeatPuppet` and the boss music.
Sequence WatchHelicopter(Ref<Vantor::LevelMode> mode, Ref<Object> helicopter);

}  // namespace zv::VantorCutScenes
