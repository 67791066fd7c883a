#pragma once

#include "story/cutscenes/cut_scene_manager.h"
#include "story/level/level_mode.h"

namespace zv::Vantor {

NAMED_ENUM(STORYSTATES, SCENE, HELICOPTER, SETUP, READY, GAMEPLAY, OFF, SUMMARY, SAVEME, INTROCUTSCENE, CHESTSTEALING,
           KIDNAPING)

/// Runs a story level in the scene "STORY": an intro, waves of rivals in the stadium, and a dance or a sulk.
class StoryManager : public Behaviour<StoryManager, SteppedMode<STORYSTATES>> {
public:
    static inline Ref<StoryManager> instance;
    // The levels, counted from 1, that open with a scene of the story.
    static constexpr int kChestLevel = 1;
    static constexpr int kKidnappingLevel = 5;

    /// The intro, while it is a helicopter's.
    Ref<Object> heliCutScene;

    ModeKind kind() const override { return ModeKind::Story; }
    void OnTutorialEnded() override { doChangeState(STORYSTATES::SETUP); }

private:
    void OnCreate() override;
    Sequence RunStep(STORYSTATES target) override;
    void ShowResult() override;

    Sequence Scene();
    Sequence IntroCutscene();
    Sequence StoryCutscene(VantorCutScenes::CUTSCENESTATE story);
    Sequence Helicopter();
    Sequence Setup();
    Sequence Ready();
    /// Such an episode has snowy intros and no ending scenes.
    bool IsSnowEpisode() const;
};

}  // namespace zv::Vantor
