#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/effects/paint.h"

// The game's effects. Each builder returns a new template, switched on: give it a parent or `Instantiate` it.
namespace zv::content {

inline constexpr Color kPaintMagenta = Rgb(0xff1f9c);
inline constexpr Color kPaintCyan = Rgb(0x10dcff);
inline constexpr Color kPaintLime = Rgb(0xb4ff14);
inline constexpr Color kPaintOrange = Rgb(0xff8410);
inline constexpr Color kPaintColors[] = {kPaintMagenta, kPaintCyan, kPaintLime, kPaintOrange};

/// Every splat shape in one colour, and in each of the paint colours.
std::vector<Splat> Splats(Color color);
std::vector<Splat> AllSplats();

/// A ball flying along +z with its trail, a `PaintDecal` and a disabled `SurfacePainter`, all on the root. The ball and
/// its trail take the decal's colour, and the painter throws droplets of it.
Ref<Object> BuildPaintBall();
/// Paints whatever is where a copy appears, `size` metres across.
Ref<Object> BuildPaintSplash(Color color, float size);

// One-shot effects. They play each time they are switched on and switch themselves off afterwards, so they can be
// pooled or kept as a child. The root has a `ParticleEmitter`; +z is the way they spray, where they have one.
Ref<Object> BuildMuzzlePuff();
Ref<Object> BuildPaintHit();
/// A large splash, for a knock-out or the slow-motion last kill.
Ref<Object> BuildPaintBurst();
/// A burst of paint and smoke of about that radius, which also splashes the ground.
Ref<Object> BuildExplosion(float radius = 4);
Ref<Object> BuildDustPuff(float size = 1);
Ref<Object> BuildConfettiBurst();
Ref<Object> BuildIceBreak();
/// Rising green crosses round a fighter's feet.
Ref<Object> BuildHeal();
Ref<Object> BuildSparkleBurst();
/// Makes a one-shot effect remove itself instead of switching off. Returns it.
Ref<Object> RemovedAfterPlaying(Ref<Object> effect);

// Lasting effects, which play while they are switched on.
/// Falls from the object over a few metres.
Ref<Object> BuildConfettiRain();
/// Twinkles round a pickup or a prize.
Ref<Object> BuildSparkles(float radius = 0.6f);
/// A crystal round a fighter standing at the origin.
Ref<Object> BuildIceBlock();
/// Streaks behind a running fighter, whose feet are at the origin.
Ref<Object> BuildSpeedTrails();
/// A jet along +z, which waits for `Play` on the root's emitter. That emitter collides and reports.
Ref<Object> BuildFireBreath(float reach = 14);
Ref<Object> BuildFlames(float size = 1);
Ref<Object> BuildSmokeColumn(Color color);
/// Weather, which keeps to the main camera wherever the object is put.
Ref<Object> BuildRain();
Ref<Object> BuildSnow();

}  // namespace zv::content
