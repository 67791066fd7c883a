#pragma once

#include "content/set_pieces/serpent_acting.h"
#include "foundation/catalogue/character_kinds.h"

// The boss fight with the fire-breathing cobra.
namespace zv::content {

/// From each of the dragon's stops to the player's cover: its fire is aimed that far.
inline constexpr float kDragonRange = 10;

/// The body with its burrow and its "Fire", for the fight and for the cutscene.
SerpentModel AddDragonBody(Ref<Object> root);
/// A new root of the scene, switched off, with neither a route nor a health bar.
Ref<Object> AddDragon();

/// A young cobra of the boss's brood, under a third of its size, that slithers round `path` and rests between legs. It
/// has no collider, health or tag: shots, the player and the fire go through it.
Ref<Object> AddHatchling(std::vector<Vec3> path);

/// Bursts out of the ground and roars.
AnimationClip DragonRiseClip();
ClipPtr DragonIdleClip();
/// Keeps the "Fire" on its mark, but does not light it.
ClipPtr DragonFireClip();
/// Goes under, and stays there throwing up earth.
ClipPtr DragonDiveClip();

/// A template, switched off, for a fight that starts at that place and heading, with the dragon at `lair`. Its hero is
/// that character in the look of `player`, a rig of it.
Ref<Object> BuildDragonIntro(Vec3 playerPosition, float heading, Vec3 lair, CharacterName hero, Ref<Object> player);

void BuildDragonScene();
/// The template "DragonLevel", from content/levels/dragon.json.
Ref<Object> BuildDragonLevel();

}  // namespace zv::content
