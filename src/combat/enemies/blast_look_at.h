#pragma once

#include "engine/core/behaviour.h"

namespace zv::Vantor {

/// Now and then turns its object to the ground under the player.
class BlastLookAt : public Behaviour<BlastLookAt> {
public:
    float findTimeInterval = 5;
    float lookTimeInterval = 2;
    Ref<Object> player;

private:
    void OnEnable() override { StartSequence(Watch()); }
    Sequence Watch();
    void getPlayer();
};

}  // namespace zv::Vantor
