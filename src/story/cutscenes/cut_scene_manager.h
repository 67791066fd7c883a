#pragma once

#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "foundation/util/lazy_template.h"

namespace zv::VantorCutScenes {

NAMED_ENUM(CUTSCENESTATE, COVER, DRAGON, FLAGPROTECTION, HELICOPTER, MULTIPLAYER, STROY, COVERBOSS, CELEBRATION,
           SADCELEBRATION, CHESTSTEALING, KIDNAPING)
NAMED_ENUM(CUTSCENEENVIROMENT, DUST, SNOW, TOWN, SHIPMENT, POOL, STADIUM, BUBBLE)

/// On the root of every cutscene.
inline constexpr const char* kCutsceneTag = "Gameplay/Cutscene";

struct EnviromentCutSceneVariants {
    LazyTemplate cutSceneHolder;
    /// How long the mode waits before it sets the level up.
    float cutSceneHoldTime = 0;
    Vec3 cutScenePosition{};
    Quat cutSceneRotation{};
};

struct EnviromentCutScene {
    CUTSCENESTATE state = CUTSCENESTATE::HELICOPTER;
    /// An intro needs two, because they alternate.
    std::vector<EnviromentCutSceneVariants> variants;
};

struct EpisodeCutScene {
    CUTSCENEENVIROMENT enviroment = CUTSCENEENVIROMENT::BUBBLE;
    std::vector<EnviromentCutScene> cutScenes;
};

/// Chooses and makes a level's cutscenes. Surroundings or a kind that has no record falls back to the first one.
class CutSceneManager : public Behaviour<CutSceneManager> {
public:
    std::vector<EpisodeCutScene> allEpisodeCutScene;
    std::optional<EnviromentCutSceneVariants> selectedCutSceneVariant;
    /// The cutscene made last.
    Ref<Object> selectedCutSceneHolder;

    /// Removes all cutscenes and selects a variant: without a number, one at random.
    void setupCutscene(CUTSCENESTATE target, CUTSCENEENVIROMENT enviroment, std::optional<int> variantNo = {});
    const EnviromentCutSceneVariants& getSelectedCutscene(CUTSCENESTATE target, CUTSCENEENVIROMENT enviromentTarget,
                                                          std::optional<int> variantNo = {}) const;
    /// Starts the selected variant. With none selected it returns the cutscene made last.
    Ref<Object> generateSelectedCutscene();
    static void deleteAllCutscene();
};

}  // namespace zv::VantorCutScenes
