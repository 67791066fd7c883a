/*
 * Lists the cutscenes by surroundings and kind, pairing a builder function with its running time.
 * The bubble episode is put together here and the dust episode comes ready-made from its own
 * module.
 */
#include "content/cutscenes/cutscene_table.h"

#include "content/cover/dust_cutscenes.h"
#include "content/cutscenes/roof_top_intros.h"
#include "content/cutscenes/stadium_cutscenes.h"
#include "content/team/team_match.h"

namespace zv::content {
namespace {

using namespace VantorCutScenes;
using enum CUTSCENESTATE;

EpisodeCutScene BubbleCutscenes() {
    EpisodeCutScene episode{CUTSCENEENVIROMENT::BUBBLE, {}};
    auto& scenes = episode.cutScenes;
    // Two entries are alternatives for the same kind. The length must be the constant that belongs
    // to the builder beside it.
    scenes.push_back({STROY, {{BuildGatecrashIntro, kGatecrashSeconds}, {BuildRopeDropIntro, kRopeDropSeconds}}});
    scenes.push_back({HELICOPTER, {{BuildFlyByIntro, kRoofTopIntroSeconds}, {BuildRisingIntro, kRoofTopIntroSeconds}}});
    scenes.push_back({CHESTSTEALING, {{BuildChestTheft, kChestTheftSeconds}}});
    scenes.push_back({KIDNAPING, {{BuildKidnapping, kKidnappingSeconds}}});
    // No length is given for the two celebrations: their own ending components hold the delay.
    scenes.push_back({CELEBRATION, {{BuildCelebration}}});
    scenes.push_back({SADCELEBRATION, {{BuildSadCelebration}}});
    scenes.push_back({MULTIPLAYER, {{BuildTeamIntro, kTeamIntroSeconds}}});
    return episode;
}

}  // namespace

std::vector<EpisodeCutScene> AllCutscenes() {
    std::vector<EpisodeCutScene> episodes;
    episodes.push_back(BubbleCutscenes());
    episodes.push_back(DustCutscenes());
    return episodes;
}

}  // namespace zv::content
