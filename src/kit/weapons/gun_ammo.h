#pragma once

#include "engine/core/behaviour.h"

namespace zv::Kelvro {

class CharacterMotor;

/// Writes the rounds in a fighter's magazine into the `ui::Text` beside it.
class GunAmmo : public Behaviour<GunAmmo> {
public:
    Ref<CharacterMotor> Motor;

private:
    void OnLateUpdate() override;
};

}  // namespace zv::Kelvro
