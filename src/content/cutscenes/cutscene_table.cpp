#include "content/cutscenes/cutscene_table.h"

namespace zv::content {
namespace {

using namespace VantorCutScenes;
using enum CUTSCENESTATE;

EpisodeCutScene BubbleCutscenes() {
    EpisodeCutScene episode{CUTSCENEENVIROMENT::BUBBLE, {}};
    return episode;
}

}  // namespace

std::vector<EpisodeCutScene> AllCutscenes() {
    std::vector<EpisodeCutScene> episodes;
    episodes.push_back(BubbleCutscenes());
    return episodes;
}

}  // namespace zv::content
