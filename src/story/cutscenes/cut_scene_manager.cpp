/*
 * Picks a cutscene record by surroundings, then by kind, then by number, and makes its object.
 * setupCutscene has to come before generateSelectedCutscene, which works from the stored
 * selection.
 */
#include "story/cutscenes/cut_scene_manager.h"

namespace zv::VantorCutScenes {
namespace {

template <class Record, class Key>
const Record& MatchOrFirst(const std::vector<Record>& records, Key Record::*field, Key key) {
    // An empty list has no first record to fall back on, so at(0) throws.
    const auto match = std::ranges::find(records, key, field);
    return match != records.end() ? *match : records.at(0);
}

}  // namespace

void CutSceneManager::setupCutscene(CUTSCENESTATE target, CUTSCENEENVIROMENT enviroment, std::optional<int> variantNo) {
    deleteAllCutscene();
    // Stores a copy, so later changes to the records do not reach the selection.
    selectedCutSceneVariant = getSelectedCutscene(target, enviroment, variantNo);
}

const EnviromentCutSceneVariants& CutSceneManager::getSelectedCutscene(CUTSCENESTATE target,
                                                                       CUTSCENEENVIROMENT enviromentTarget,
                                                                       std::optional<int> variantNo) const {
    // The two fallbacks are separate: unknown surroundings use the first episode, which is still
    // searched for the wanted kind.
    const EpisodeCutScene& episode = MatchOrFirst(allEpisodeCutScene, &EpisodeCutScene::enviroment, enviromentTarget);
    const auto& variants = MatchOrFirst(episode.cutScenes, &EnviromentCutScene::state, target).variants;
    // The upper bound is left out, so 2 variants draw 0 or 1. A given number past the end throws.
    return variants.at(variantNo ? *variantNo : Random().Range(0, static_cast<int>(variants.size())));
}

Ref<Object> CutSceneManager::generateSelectedCutscene() {
    // The selection is kept afterwards, so each further call makes another copy.
    if (!selectedCutSceneVariant) return selectedCutSceneHolder;
    EnviromentCutSceneVariants& variant = *selectedCutSceneVariant;
    selectedCutSceneHolder =
        Instantiate(variant.cutSceneHolder.Get(), variant.cutScenePosition, variant.cutSceneRotation);
    selectedCutSceneHolder->SetActive(true);
    return selectedCutSceneHolder;
}

void CutSceneManager::deleteAllCutscene() {
    // Goes by tag, so it also finds cutscenes that this manager did not make.
    for (const Ref<Object>& cutscene : FindAllTagged(kCutsceneTag)) Destroy(cutscene);
}

}  // namespace zv::VantorCutScenes
