#pragma once

#include <vector>

#include "engine/core/object.h"

namespace zv::Kelvro {

class Actor;
class CharacterMotor;

/// A character's object with the two components everyone asks it for.
struct Character {
    bool IsValid = false;
    Ref<zv::Object> Object;
    Ref<CharacterMotor> Motor;
    Ref<Kelvro::Actor> Actor;

    /// Whether the point at that fraction of its height is in the main camera's view, `delta` of the view inside it.
    bool IsInSight(float height, float delta) const;
    bool IsAnyInSight(float delta) const;
};

/// The living, enabled motors.
namespace Characters {

void Register(CharacterMotor& motor);
void Unregister(const CharacterMotor& motor);
/// The number of slots; one that was freed holds an invalid record.
int Count();
Character Get(int index);
/// Works for any object, registered or not.
Character Get(Ref<Object> object);
std::vector<Character> AllAlive();
/// The first registered character with a player's controller.
Character MainPlayer();

}  // namespace Characters
}  // namespace zv::Kelvro
