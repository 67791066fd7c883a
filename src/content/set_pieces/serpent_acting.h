#pragma once

#include "content/props/serpents.h"
#include "engine/animation/animation_clip.h"

// What the boss and the snake share: a way to direct them, the hole that they come out of, and their voice.
namespace zv::content {

/// A serpent's performance, keyed in seconds. Angles are degrees, and forward is positive.
struct SerpentAct {
    /// Metres under the ground.
    Curve<float> depth{};
    /// At the foot of the spine, and spread along the rest of it.
    Curve<float> lean{};
    Curve<float> bow{};
    /// Topples it to the side.
    Curve<float> keel{};
    /// How far down the head looks, whatever the spine does, and how far to the right.
    Curve<float> gaze{};
    Curve<float> turn{};
    Curve<float> jaw{};
    /// The size of the wave that runs up the body, and how many do so in the clip.
    Curve<float> wriggle{{0, 4}};
    float waves = 1;
    /// The size of the hole, and how much earth flies out of it.
    Curve<float> hole{{0, 1}};
    Curve<float> dust{{0, 0}};
};

/// For the parent of a serpent and its burrow. Add `Loop` or events before sharing it.
AnimationClip BakeSerpent(std::string name, float seconds, const SerpentAct& act);

/// "Burrow": a ring of earth of that radius, and the "Dust" that flies from it.
void AddBurrow(Ref<Object> parent, float radius);

/// Gives the object a `DragonSounds` with all its clips.
void AddSerpentSounds(Object& serpent);

}  // namespace zv::content
