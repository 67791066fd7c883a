#pragma once

#include "kit/ai/brain/fighter_core.h"

namespace zv::Kelvro {

/// The brain of the rivals and bots who roam freely. In flag protection it makes for the flag whenever it is not
/// fighting.
class FighterBrain : public Behaviour<FighterBrain, FighterCore> {
private:
    void Receive(const Envelope& envelope) override;
    void ChooseHuntTarget() override;
    void GiveUpFight() override;
    void SearchWithoutThreat() override;
    void OnPointInvestigated(Vec3 position) override;
    void OnFriendHit(Ref<Actor> other);
};

}  // namespace zv::Kelvro
