#pragma once

#include "kit/health/death_set_pieces.h"
#include "modes/set_pieces/set_piece.h"

// A beaten enemy floats away under a bunch of balloons.
namespace zv::BallonEscape {

class BalloonSounds : public Behaviour<BalloonSounds, SetPieceSounds> {
public:
    Sound balloonEscape;
    Sound ohNo;
    Sound pop;

    void PlayBalloonEscapeSound() { Play(balloonEscape); }
    void PlayOhNoSound() { Play(ohNo); }
    void PlayPopSound() { Play(pop); }
};

/// On a balloon figure, which its clip lifts and at last switches off. When a cover level has asked for it, the camera
/// watches the figure go and the player is then sent on.
class BalloonEscapeSystem : public Behaviour<BalloonEscapeSystem> {
public:
    Ref<Object> vCamBalloon;
    Ref<Object> vCamPlayer;
    Ref<BalloonSounds> balloonSounds;
    bool isFirstTimeEnabled = true;

    void EnableBalloonVCam();
    void EnableVibration();
    void DisableBalloonVCam() { vCamBalloon->SetActive(false); }
    void DisableTransition();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SwitchCamerasOff();
};

class BallonEscapeCreator : public Behaviour<BallonEscapeCreator, SetPieceCreator> {
public:
    /// Switched on. The figure's body is the first child of its first child.
    Ref<Object> ballonNpc;

    /// A spare figure for the pool.
    Ref<Object> generateBallonNpc() { return MakeSpare(ballonNpc); }
    /// The figure takes the place and the suit of the enemy, whose body is put out of sight.
    void generateBallonNpc(Object& target, Object& figure);
    /// The same with a new figure.
    void generateBallonNpc(Object& target);

private:
    void TakePoseAndPark(Object& target) const;
};

/// The level's pool of balloon figures.
class BallonEscapeSystemManager : public Behaviour<BallonEscapeSystemManager>, public Kelvro::BalloonEscapes {
public:
    Ref<BallonEscapeCreator> ballonCreator;
    std::vector<Ref<Object>> ballonNPCs;

    /// As many as the running mode needs, which may be none.
    void GenerateBallonNPCs();
    void FloatAway(Object& character) override;
};

}  // namespace zv::BallonEscape
