#pragma once

#include <string>

#include "engine/effects/particle_emitter.h"

// What the effects are put together from.
namespace zv::content {

/// The pictures of the one particle sheet. They are white or grey, to be coloured by the particle.
enum class Speck { Puff, Glow, Drop, Star, Ring, Cross, Flash, Paper };

/// The sheet's material, unlit and two-sided, and where each picture is on it.
MaterialPtr SpeckMaterial();
Rect RegionOf(Speck speck);

/// The root of a one-shot effect, which switches off when the layers under it have run out.
Ref<Object> NewOneShot(std::string name);
/// The root of a lasting effect, whose emitter passes `Play` and `Stop` on to the layers under it.
Ref<Object> NewLasting(std::string name);
/// An emitter on a new child.
Ref<ParticleEmitter> AddLayer(Ref<Object> effect, Speck speck, const Emission& emission, const ParticleMotion& motion,
                              ParticleLook look);

/// Curves over a particle's life.
std::vector<Color> FadingOut();
std::vector<Color> FadingInAndOut();
std::vector<float> Popping();
std::vector<float> Swelling();
std::vector<Color> PaintPalette();

}  // namespace zv::content
