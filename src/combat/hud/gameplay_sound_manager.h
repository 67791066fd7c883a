#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/behaviour.h"

namespace zv::Vantor {

/// A level's whistle, kill sounds and radio chatter.
class GameplaySoundManager : public Behaviour<GameplaySoundManager> {
public:
    /// Played in order for the first kills; the next two lists serve the later ones.
    std::vector<Sound> enemyKills;
    std::vector<Sound> enemyKillsRepeatingSound;
    std::vector<Sound> headshoots;
    std::vector<Sound> go;
    std::vector<Sound> radio;
    float minRadioDelay = 9;
    float maxRadioDelay = 18;
    int killSoundIndex = 0;

    void playEnemyKillSound(bool isHeadshoot);
    void playGoSound() const;
    void playRadio();
    void stopRadio() { Stop(radioCalls_); }

private:
    Sequence Chatter();

    SequenceId radioCalls_{};
};

}  // namespace zv::Vantor
