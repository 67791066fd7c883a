#pragma once

#include "engine/core/behaviour.h"

namespace zv::Kelvro {
class CharacterMotor;
}

namespace zv::LevelSystem {
class LevelAI;
}

namespace zv::Vantor {

/// A mode manager's handle on the player. Every operation does nothing while there is no player.
class PlayerManager : public Behaviour<PlayerManager> {
public:
    Ref<Object> player;

    Ref<Object> getPlayerObject() const { return player; }
    void setPlayerObject(Ref<Object> target) { player = target; }
    Ref<Kelvro::CharacterMotor> getPlayerMotor() const;
    Vec3 getPlayerPositon() const { return player ? player->position() : Vec3(0); }
    bool isPlayerAlive() const;

    /// Places the player, on the floor in story and maze levels, and keeps its gun raised from then on.
    void setupPlayer(Vec3 position, Quat rotation);
    void setupPlayerRespawnLocaion(const LevelSystem::LevelAI& target);
    void enablePlayer();
    void killPlayer();
    /// Hands over the machine gun.
    void doBossWeapon();
    void clearAllPaintOnPlayer();
    void updatePlayerInventory();

private:
    void OnEnable() override;

    template <class T>
    Ref<T> OnPlayer() const {
        return player ? player->Get<T>() : nullptr;
    }
};

}  // namespace zv::Vantor
