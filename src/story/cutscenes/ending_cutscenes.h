#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "foundation/catalogue/character_kinds.h"
#include "foundation/screens/screen_kinds.h"

namespace zv {
class Timeline;
}

namespace zv::VantorCutScenes {

/// Leaves the level's view and sound behind, and opens a result menu.
void OpenResultMenu(VantorUI::MenuState menu);

/// A scene between the end of a level and its result menu, beside its timeline.
class EndingCutscene : public Component {
public:
    /// Below 0 the scene waits for a skip button or a signal.
    float destoryDelay = -1;
    Ref<Timeline> playableDirector;

    void OnSkip() { DestroyCutScene(); }
    /// Opens the result menu, once.
    void DestroyCutScene();
    void SetCelebrationToPlayerZoom(float timeToSet) const;

protected:
    explicit EndingCutscene(VantorUI::MenuState resultMenu) : resultMenu_(resultMenu) {}
    void OnEnable() override;

private:
    VantorUI::MenuState resultMenu_;
    bool ended_ = false;
};

struct CharacterInfo {
    CharacterName characterName = CharacterName::OFF;
    Ref<Object> character;
};

/// The winners' dance. Each character has a track, "char" and its name; the player's swaps with the one in the centre.
class CelebrationCutscene : public Behaviour<CelebrationCutscene, EndingCutscene> {
public:
    CelebrationCutscene() : Behaviour(VantorUI::MenuState::Story_Win) {}

    /// The centre track.
    std::string centerCharacterAnimationClipName;
    CharacterInfo centerCharacterInfo;
    std::vector<CharacterInfo> charactersInfo;

private:
    void OnEnable() override;
    void BringToCentre(CharacterName celebrated) const;
};

class SadCelebrationCutScene : public Behaviour<SadCelebrationCutScene, EndingCutscene> {
public:
    SadCelebrationCutScene() : Behaviour(VantorUI::MenuState::Story_Defeat) {}
};

/// Clears a story level for a victory scene, and removes that scene after the episode's time.
class VictoryCutscene1 : public Behaviour<VictoryCutscene1> {
private:
    void OnStart() override { StartSequence(Play()); }
    Sequence Play();
};

}  // namespace zv::VantorCutScenes
