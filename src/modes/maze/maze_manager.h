#pragma once

#include "engine/render/resources.h"
#include "story/level/level_mode.h"

namespace zv::Maze {

NAMED_ENUM(MAZESTATES, SCENE, SETUP, READY, GAMEPLAY, OFF, SUMMARY, SAVEME, INTROCUTSCENE)

/// Runs the scene "Maze": a hunt against the clock through a fresh maze. A new player's first level opens with the
/// tutorial, after which SETUP and READY run again.
class MazeManager : public Behaviour<MazeManager, Vantor::SteppedMode<MAZESTATES>> {
public:
    static inline Ref<MazeManager> instance;

    /// Templates of what the player carries: the line that shows the way, and the arrow on the map.
    Ref<Object> hint;
    Ref<Object> playerMapIndicator;
    /// On the HUD, and the picture in it, which the maze's map camera draws.
    Ref<Object> map;
    TexturePtr mapPicture;

    ModeKind kind() const override { return ModeKind::Maze; }
    void OnPlayerSpawned(Object& player) override;
    void BeforeEnemySpawn(int markerIndex) override;
    void OnTutorialEnded() override;

private:
    void OnCreate() override;
    Sequence RunStep(MAZESTATES target) override;
    Sequence Scene();
    Sequence Intro();
    Sequence Setup();
    Sequence Ready();
    void StartHunt();
    void GiveGuides(Object& player);

    bool isHunting_ = false;
};

}  // namespace zv::Maze
