/*
 * Films real levels into contact sheets. A sheet passes a scene name and a set of saved values to
 * FilmLevel, which writes them to the preferences before the game starts, so that the scene opens
 * on the wanted level. The autopilot then plays through whatever comes before the gameplay step,
 * and four evenly spaced shots go into a two-column grid.
 */
#include "content/scenes/scenes.h"
#include "drive/driver/autoplay.h"
#include "drive/driver/observations.h"
#include "engine/platform/outside/house_adverts.h"
#include "gallery/gallery.h"
#include "support/game/save.h"

// Each place as the player meets it: the real level, played by the autopilot, through the play camera and the HUD.
namespace zv::gallery {
namespace {

using drive::Save;

constexpr Size kView{960, 540};
constexpr int kShots = 4;
constexpr int kLongestIntroFrames = 60 * 60;

void FilmLevel(Studio& studio, const std::string& scene, const drive::SavedValues& saved, float secondsApart) {
    for (const auto& [key, value] : saved) Preferences::Set(key, value);
    Use<HouseAdverts>().script = AdvertScript::Reward;
    studio.Resize(kView);
    content::StartGame(scene);

    drive::Autopilot pilot(true);
    const auto play = [&](int frames) {
        // The pilot thinks before the step, so what it decides is in place for the frame about to
        // run.
        for (; frames > 0; --frames) {
            pilot.Think();
            studio.Step();
        }
    };
    for (int frame = 0; drive::ModeStep() != "GAMEPLAY"; ++frame) {
        // 3600 frames are a minute at 60 a second. Giving up here saves no sheet, and the logged
        // error makes the whole run report failure.
        if (frame == kLongestIntroFrames) return Log::Error("Play never began: {}", drive::Whereabouts());
        play(1);
    }
    std::vector<Bitmap> views;
    for (int shot = 0; shot < kShots; ++shot) {
        // The wait comes before the first shot too: with 3 seconds, 180 frames run each time and
        // the shots fall 3, 6, 9 and 12 seconds into play.
        play(RoundToInt(secondsApart * 60));
        views.push_back(studio.Shoot(kView));
    }
    studio.Save(Grid(views, 2));
}

}  // namespace

GALLERY_SHEET(level_maze) {
    FilmLevel(studio, "Maze", Save().AtLevel(0, 5), 3);
}
GALLERY_SHEET(level_stadium) {
    FilmLevel(studio, "STORY", Save().AtLevel(1, 4), 3);
}
GALLERY_SHEET(level_town) {
    FilmLevel(studio, "COVER", Save().AtLevel(2, 4), 4);
}
GALLERY_SHEET(level_track) {
    FilmLevel(studio, "FLAGCAPTURE", Save().AtLevel(1, 7), 4);
}
GALLERY_SHEET(level_roof_tops) {
    FilmLevel(studio, "BOSS", Save().AtLevel(1, 11), 2);
}
GALLERY_SHEET(level_team) {
    FilmLevel(studio, "MULTIPLAYER", Save().With("MultiplayerWinKillCount", 30), 4);
}
GALLERY_SHEET(level_dragon) {
    FilmLevel(studio, "DRAGON", Save().AtLevel(1, 5), 4);
}

}  // namespace zv::gallery
