#pragma once

namespace zv::Characters {
struct ShootingCharacter;
}

namespace zv::content {

/// Gives a catalogue entry its avatar. Nothing is modelled or painted yet.
void DressCharacter(Characters::ShootingCharacter& character);

}  // namespace zv::content
