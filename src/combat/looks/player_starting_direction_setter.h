#pragma once

#include "engine/core/behaviour.h"

namespace zv::Characters {

/// On the play camera: when it is first enabled, turns the camera the way in which the nearest "Wall" is farthest.
class PlayerStartingDirectionSetter : public Behaviour<PlayerStartingDirectionSetter> {
public:
    bool hasSetPlayerDirection = false;

private:
    void OnEnable() override;
    Sequence FaceOpenWay();
};

}  // namespace zv::Characters
