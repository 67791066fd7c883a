/*
 * Closes a level with a timed or skippable scene and then opens its result menu. The delay and the
 * skip both end in DestroyCutScene, where `ended_` lets the first through and stops later ones.
 * The celebration shares that ending and, when it is enabled, swaps two figures between timeline
 * tracks so that the player's one dances in the centre. The victory scene stands apart: it clears
 * a story level, waits for a time chosen by episode and removes itself without opening a menu.
 */
#include "story/cutscenes/ending_cutscenes.h"

#include "combat/pickups/pickable_manager.h"
#include "engine/animation/timeline.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/character_constant.h"
#include "foundation/settings/level_constants.h"
#include "foundation/util/helper_methods.h"

namespace zv::VantorCutScenes {
namespace {

using HelperMethods::ToLower;

constexpr float kRemovalDelay = 0.01f;

// Compares without regard to case but returns the timeline's own spelling, which is what Bind is
// later given.
std::optional<std::string> FindTrack(const Timeline& timeline, const std::string& name) {
    for (const std::string& track : timeline.TrackNames()) {
        if (ToLower(track) == ToLower(name)) return track;
    }
    return {};
}

/// Negative for no wait at all.
float VictorySeconds(LevelSystem::ModeCode episode) {
    using enum LevelSystem::ModeCode;
    if (episode == Mode1 || episode == Mode3) return 30;
    return episode == Mode2 ? 26 : -1;
}

}  // namespace

void OpenResultMenu(VantorUI::MenuState menu) {
    SoundManager::PlayMenuMusic();
    const Ref<ModeManager> mode = RunningMode();
    if (mode && mode->gameplayCamera) mode->gameplayCamera->SetActive(false);
    SoundManager::SetListening(true);
    VantorUI::SceneAndMenuManager::OpenMenu(menu);
}

void EndingCutscene::OnEnable() {
    playableDirector = object().Get<Timeline>();
    if (destoryDelay >= 0) CallAfter(destoryDelay, &EndingCutscene::OnSkip);
}

void EndingCutscene::DestroyCutScene() {
    // A skip at the last moment would otherwise open, and pay, the result twice.
    if (std::exchange(ended_, true)) return;
    OpenResultMenu(resultMenu_);
    Destroy(object(), kRemovalDelay);
}

void EndingCutscene::SetCelebrationToPlayerZoom(float timeToSet) const {
    playableDirector->Seek(timeToSet);
}

void CelebrationCutscene::OnEnable() {
    // The base goes first because it fills `playableDirector`, which BringToCentre dereferences.
    EndingCutscene::OnEnable();
    const CharacterName selected = *Characters::CharacterConstant::selectedCharacterState;
    BringToCentre(selected == CharacterName::OFF ? CharacterName::CAPTION : selected);
}

void CelebrationCutscene::BringToCentre(CharacterName celebrated) const {
    const auto ownTrack = FindTrack(*playableDirector, fmt::format("char{}", ToText(celebrated)));
    const auto centreTrack = FindTrack(*playableDirector, centerCharacterAnimationClipName);
    const auto info = std::ranges::find(charactersInfo, celebrated, &CharacterInfo::characterName);
    // Tested before anything changes, so a missing track or character leaves the scene as
    // authored. If both names find one track there is nothing to swap: the second Bind would put
    // the hidden centre figure on it.
    if (!ownTrack || !centreTrack || ownTrack == centreTrack || info == charactersInfo.end()) return;
    info->character->SetActive(true);
    centerCharacterInfo.character->SetActive(false);
    playableDirector->Bind(*centreTrack, info->character);
    playableDirector->Bind(*ownTrack, centerCharacterInfo.character);
}

Sequence VictoryCutscene1::Play() {
    if (IsRunning(ModeKind::Story)) {
        if (const Ref<Object> player = RunningMode()->player()) player->SetActive(false);
        Pickables::PickableManager::removeOldPickables();
    }
    co_await RealSeconds(VictorySeconds(LevelSystem::LevelConstants::GetCurrentMode()->modeCode));
    Destroy(object());
}

}  // namespace zv::VantorCutScenes
