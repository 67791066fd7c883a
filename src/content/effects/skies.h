#pragma once

#include "engine/render/resources.h"

// Each call makes a new sky, which the caller may adjust.
namespace zv::content {

SkyPtr DaySky();
SkyPtr SunsetSky();
/// Bright enough to play by, as under floodlights.
SkyPtr NightSky();
SkyPtr MoonlitSky();
SkyPtr WinterSky();
SkyPtr RainySky();
SkyPtr DesertSky();
SkyPtr CandySky();

}  // namespace zv::content
