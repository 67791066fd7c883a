/*
 * Photographs eight skies from one fixed view over the same floor, setting each just before its
 * shot, so that the pictures differ by the sky alone.
 */
#include "content/effects/skies.h"
#include "engine/render/sky.h"
#include "gallery/gallery.h"

namespace zv::gallery {

GALLERY_SHEET(skies) {
    studio.AddFloor();
    studio.Look({0, 2, -6}, {0, 3, 0}, 60);
    std::vector<Bitmap> shots;
    for (const auto make : {content::DaySky, content::SunsetSky, content::NightSky, content::MoonlitSky,
                            content::WinterSky, content::RainySky, content::DesertSky, content::CandySky}) {
        SetSky(make());
        shots.push_back(studio.Shoot({640, 360}));
    }
    studio.Save(Grid(shots, 3));
}

}  // namespace zv::gallery
