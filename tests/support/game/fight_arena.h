#pragma once

#include <vector>

#include "content/modelling/shape.h"
#include "engine/core/object.h"
#include "foundation/catalogue/weapon_kinds.h"

namespace zv {
class Camera;
namespace Kelvro {
class CharacterMotor;
class Cover;
class ThirdPersonCamera;
}  // namespace Kelvro

/// The look of a block: an inflatable bunker standing on its origin, banded near the top so that its height reads
/// beside a fighter.
content::Shape PaddedBlock(Vec3 size);

/// A small real level for the fighters of a test, a benchmark or a film strip: a square floor with its top at height 0,
/// and a main camera high above that sees all of it, since a fighter that no camera sees cannot aim.
///
///     FightArena arena;
///     const auto wall = arena.AddWall({0, 0, 2}, {4, 1, 0.5f});
///     const auto fighter = arena.AddPuppet({0, 0, 0});
class FightArena {
public:
    using Weapons = std::vector<WEAPONMESH>;

    explicit FightArena(float width = 60);

    /// A solid box standing on `foot`, with no covers.
    Ref<Object> AddBlock(Vec3 foot, Vec3 size, float yaw = 0);
    /// A block with a cover on each side that is wide enough. Returns the one that is taken by walking along `yaw`.
    Ref<Kelvro::Cover> AddWall(Vec3 foot, Vec3 size, float yaw = 0);
    /// Call it after the last block and before a rival moves.
    void BakeNavigation();

    // The game's own fighters, awake on return. The first weapon is in hand.

    /// A rival with no brain, on side 0, which does only what its motor is told. Like the player, it can be
    /// resurrected.
    Ref<Kelvro::CharacterMotor> AddPuppet(Vec3 position, float yaw = 0, const Weapons& weapons = {WEAPONMESH::RIFLE});
    Ref<Kelvro::CharacterMotor> AddRival(Vec3 position, float yaw = 0, const Weapons& weapons = {WEAPONMESH::RIFLE});
    /// Also brings the play camera, which becomes the main one. The player does not walk in by itself.
    Ref<Kelvro::CharacterMotor> AddPlayer(Vec3 position, float yaw = 0, const Weapons& weapons = {WEAPONMESH::RIFLE});
    /// Wakes a fighter template that the caller has built and adjusted.
    static Ref<Kelvro::CharacterMotor> Wake(Ref<Object> fighter, Vec3 position, float yaw = 0);
    /// The template of `AddPuppet`.
    static Ref<Object> BuildPuppet(const Weapons& weapons = {WEAPONMESH::RIFLE});

    Ref<Object> floor;
    Ref<Camera> overview;
    Ref<Kelvro::ThirdPersonCamera> playCamera;
};

}  // namespace zv
