#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

// What a cover level asks of the creatures that may visit it. Each may be absent.
namespace zv::DrumelCoverSystem {

/// A component on the root of `CoverManager::dragon`.
class DragonBoss {
public:
    /// The player has reached a cover beyond the first.
    virtual void SetLookAtPlayer() = 0;
    virtual void AddParticlesCollicionPlane(Ref<Object> plane) = 0;
    /// Its fire is alive again and its route switched on; "isWon", "fire" and "isHurt" are cleared.
    virtual void OnPlayerRevived() = 0;
};

/// The pool of snakes. Any component of the scene may be it; it fills itself on `LevelMode::prepareSetPieces`.
class SnakePit {
public:
    /// False while a snake is at work.
    virtual bool ClaimSnake() = 0;
    virtual void FeedSnake(Object& character) = 0;
};

}  // namespace zv::DrumelCoverSystem
