#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv::Kelvro {

class Actor;

/// Brings characters into the level. Each is sent "OnSpawn" with whoever called for it, who may be nobody.
class Spawner : public Component {
public:
    virtual void Spawn(Ref<Actor> caller) = 0;
};

/// One character, where this object stands.
class SpawnPoint : public Behaviour<SpawnPoint, Spawner> {
public:
    /// One of these is picked.
    std::vector<Ref<Object>> Templates;

    void Spawn(Ref<Actor> caller) override;
};

/// A character at every point below this object.
class SpawnGroup : public Behaviour<SpawnGroup, Spawner> {
public:
    void Spawn(Ref<Actor> caller) override;
};

/// One of the groups below this object.
class SpawnPicker : public Behaviour<SpawnPicker, Spawner> {
public:
    void Spawn(Ref<Actor> caller) override;
};

/// Sets off the spawner beside it whenever a side has been down to a few for a while.
class TriggerCountWave : public Behaviour<TriggerCountWave> {
public:
    int TriggerSide = 0;
    int TriggerCount = 0;
    float TriggerDelay = 2;

private:
    void OnUpdate() override;

    float fewFor_ = 0;
};

}  // namespace zv::Kelvro
