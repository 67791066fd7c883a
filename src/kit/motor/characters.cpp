/*
 * Keeps one table of characters, which motors enter and leave, and tests whether a character shows
 * in the main camera's view. Leaving blanks a slot instead of erasing it, so other indices hold
 * and a later entry fills the gap. Walks by index must expect blanks.
 */
#include "kit/motor/characters.h"

#include "engine/render/camera.h"
#include "kit/actors/actor.h"
#include "kit/control/third_person_controller.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

Global<std::vector<Character>> slots;
Global<Character> mainPlayer;

}  // namespace

bool Character::IsInSight(float height, float delta) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Motor) return false;
    const Vec3 point = camera->WorldToViewport(Object->position() + kUp * (Motor->CurrentHeight() * height));
    // A point behind the camera can still project inside the rectangle.
    return point.z > 0 && Rect{Vec2(delta), Vec2(1 - delta)}.Contains(point);
}

bool Character::IsAnyInSight(float delta) const {
    return IsInSight(1, delta) || IsInSight(0.5f, delta) || IsInSight(0, delta);
}

void Characters::Register(CharacterMotor& motor) {
    // Registering twice must not leave two slots.
    Unregister(motor);
    const Character character = Get(motor.object());
    const auto free = std::ranges::find_if(*slots, [](const Character& each) { return !each.Object; });
    (free == slots->end() ? slots->emplace_back() : *free) = character;
    // The first motor with this controller stays main player while its `Object` is set.
    if (!mainPlayer->Object && motor.object().Get<ThirdPersonController>()) mainPlayer = character;
}

void Characters::Unregister(const CharacterMotor& motor) {
    for (Character& each : *slots) {
        if (each.Motor.get() == &motor) each = {};
    }
}

// Blank slots count too.
int Characters::Count() {
    return static_cast<int>(slots->size());
}

Character Characters::Get(int index) {
    return slots->at(index);
}

Character Characters::Get(Ref<Object> object) {
    if (!object) return {};
    const Ref<CharacterMotor> motor = object->Get<CharacterMotor>();
    return {static_cast<bool>(motor), object, motor, object->Get<Actor>()};
}

std::vector<Character> Characters::AllAlive() {
    std::vector<Character> alive;
    std::ranges::copy_if(*slots, std::back_inserter(alive),
                         [](const Character& each) { return each.Actor && each.Actor->IsAlive(); });
    return alive;
}

Character Characters::MainPlayer() {
    return *mainPlayer;
}

}  // namespace zv::Kelvro
