/*
 * Creates characters from templates, with the picker and the group handing the request down to
 * what lies in their object tree. The wave trigger counts the living of one side each frame and
 * calls the spawner on its own object.
 */
#include "kit/ai/extras/spawners.h"

#include "kit/actors/actor.h"
#include "kit/actors/ai_messages.h"

namespace zv::Kelvro {

void SpawnPoint::Spawn(Ref<Actor> caller) {
    if (Templates.empty()) return;
    const Ref<Object> character = Instantiate(Random().Pick(Templates), object().position(), object().rotation());
    character->SetActive(true);
    character->Send(Msg::OnSpawn, caller);
}

void SpawnGroup::Spawn(Ref<Actor> caller) {
    for (const Ref<SpawnPoint>& point : object().GetAllInTree<SpawnPoint>()) point->Spawn(caller);
}

void SpawnPicker::Spawn(Ref<Actor> caller) {
    const std::vector<Ref<SpawnGroup>> groups = object().GetAllInTree<SpawnGroup>();
    if (!groups.empty()) Random().Pick(groups)->Spawn(caller);
}

void TriggerCountWave::OnUpdate() {
    const auto count = std::ranges::count_if(
        Actors::All(), [&](const Ref<Actor>& actor) { return actor->Side == TriggerSide && actor->IsAlive(); });
    // A single frame above the limit starts the wait afresh. With a limit of 0 and a delay of 2, a
    // wave comes just over 2 seconds after the last one dies, and another after as long again if
    // the side stays empty.
    fewFor_ = count <= TriggerCount ? fewFor_ + Time::delta() : 0;
    if (fewFor_ <= TriggerDelay) return;
    fewFor_ = 0;
    if (const Ref<Spawner> spawner = object().Get<Spawner>()) spawner->Spawn({});
}

}  // namespace zv::Kelvro
