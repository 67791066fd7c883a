/*
 * Plays short scenes with a touch pad and photographs them through the play camera. Range sets up
 * the arena with a player, two puppets and a block behind them, and gathers the pictures. The
 * sheets hold buttons, tilt the stick or turn the camera directly, then call Snap, which lets time
 * pass before it shoots. Zoom and Crouch are switched by a tap, so a second tap is needed to leave
 * them. Pictures are laid out three to a row in the order taken.
 */
#include "engine/input/input.h"
#include "gallery/gallery.h"
#include "kit/camera/third_person_camera.h"
#include "kit/control/third_person_controller.h"
#include "kit/control/third_person_input.h"
#include "kit/cover/cover.h"
#include "kit/motor/character_motor.h"
#include "support/game/fight_arena.h"
#include "support/game/play_pad.h"

// What the player sees through the play camera.
namespace zv::gallery {
namespace {

constexpr Size kView{640, 360};

// The order of the members matters: player is a reference to a fighter made by arena, so arena has
// to be declared, and so built, before it.
struct Range {
    explicit Range(Studio& studio, const FightArena::Weapons& weapons = {WEAPONMESH::RIFLE})
        : studio(studio), player(*arena.AddPlayer({}, 0, weapons)) {
        studio.AddFloor();
        arena.overview->SetEnabled(false);
        arena.AddBlock({0, 0, 20}, {14, 3, 1});
        arena.AddPuppet({1.1f, 0, 12}, 180);
        arena.AddPuppet({-4, 0, 16}, 160);
        studio.Resize(kView);
        // This opening picture is the first cell of play_camera. Sheets that want rows of their
        // own pictures clear views before they start.
        Snap(1);
    }

    void Snap(float afterSeconds) {
        studio.RunFor(afterSeconds);
        views.push_back(studio.Shoot(kView));
    }
    // Held for two frames so that the press is noticed. No frame runs after the release, so the
    // caller must step before tapping the same button again, or the two taps run together.
    void Tap(const std::string& button) {
        pad.Hold(button, true);
        studio.Step(2);
        pad.Hold(button, false);
    }
    // The stick is centred again at the end, so that the player does not walk on into the next
    // picture.
    void Walk(Vec2 tilt, float seconds) {
        pad.Tilt(tilt);
        studio.RunFor(seconds);
        pad.Tilt({});
    }

    Studio& studio;
    FightArena arena;
    Kelvro::CharacterMotor& player;
    PlayPad pad{PlayPad::Hands::Touch};
    std::vector<Bitmap> views;
};

}  // namespace

GALLERY_SHEET(play_camera) {
    Range range(studio);
    // The camera's angles are set directly, so the view does not depend on a swipe.
    range.arena.playCamera->Vertical = 2;
    range.pad.Hold("Fire", true);
    range.Snap(0.42f);
    range.Tap("Zoom");
    range.Snap(0.7f);
    range.pad.Hold("Fire", false);
    range.Tap("Zoom");
    range.pad.Tilt({-1, 1});
    range.Snap(0.7f);
    range.pad.Tilt({});
    range.Tap("Crouch");
    range.Snap(0.7f);
    range.Tap("Zoom");
    range.Snap(0.7f);
    range.Tap("Zoom");
    range.Tap("Crouch");
    // Placed from where the player stands now, since the tilted stick has moved him from his
    // start.
    range.arena.AddBlock(range.player.object().position() - kForward, {6, 3, 0.4f});
    range.Snap(0.7f);
    range.arena.playCamera->Horizontal = -80;
    range.Snap(0.7f);
    range.player.Die();
    range.Snap(1.5f);
    studio.Save(Grid(range.views, 3));
}

GALLERY_SHEET(play_cover) {
    Range range(studio);
    range.views.clear();
    range.arena.AddWall({0, 0, 2}, {3, 1, 0.6f});
    range.arena.AddWall({-6, 0, 2}, {4, 2.3f, 0.6f});
    // Takes three pictures, one row of the grid: in cover, firing, and firing while zoomed. Each
    // call first undoes the last one by leaving cover, moving the player and levelling the camera,
    // then walks forward for a second to reach the wall.
    const auto takeAndFire = [&](Vec3 from, Vec2 along) {
        range.player.InputLeaveCover();
        range.player.object().SetPosition(from);
        range.arena.playCamera->Horizontal = range.arena.playCamera->Vertical = 0;
        studio.RunFor(0.5f);
        range.Walk({0, 1}, 1);
        range.pad.Tilt(along);
        // Slides along the wall until a corner is near. The limit of 120 steps ends the loop when
        // no corner is reached, as when along is zero and the player stays where he is.
        for (int i = 0; i < 120 && !range.player.IsNearLeftCorner() && !range.player.IsNearRightCorner(); ++i)
            studio.Step();
        range.pad.Tilt({});
        range.Snap(1);
        range.pad.Hold("Fire", true);
        range.Snap(1);
        range.Tap("Zoom");
        range.Snap(1);
        range.Tap("Zoom");
        range.pad.Hold("Fire", false);
        studio.RunFor(1.5f);
    };
    takeAndFire({}, {});
    takeAndFire({-6, 0, 0}, {1, 0});
    takeAndFire({-6, 0, 0}, {-1, 0});
    studio.Save(Grid(range.views, 3));
}

GALLERY_SHEET(play_weapons) {
    Range range(studio, {WEAPONMESH::PISTOL, WEAPONMESH::BENELLI, WEAPONMESH::AWP009});
    range.views.clear();
    Kelvro::ThirdPersonInput& input = *range.player.object().Get<Kelvro::ThirdPersonInput>();
    // Weapon places count from 1. Two seconds let the change of weapon finish, and the picture
    // follows the shot by 0.07 seconds to catch it while it is fresh.
    for (int place = 1; place <= 3; ++place) {
        input.inputWeapon(place);
        studio.RunFor(2);
        range.Tap("Fire");
        range.Snap(0.07f);
    }
    range.Tap("Zoom");
    studio.RunFor(0.5f);
    Input::SetButton("Scope", true);
    range.Snap(1);
    range.Tap("Zoom");
    studio.RunFor(1);
    range.arena.playCamera->Vertical = 8;
    input.controller()->InputTakeGrenade();
    range.Snap(1.5f);
    range.Tap("Fire");
    // The waits add up, so the pictures fall about 0.8, 2.5, 3.6 and 5.1 seconds after the tap.
    for (const float wait : {0.8f, 1.7f, 1.1f, 1.5f}) range.Snap(wait);
    studio.Save(Grid(range.views, 3));
}

// The laser rifle's beam: none from the hip, on the target while zoomed, and along the aim as it swings.
GALLERY_SHEET(play_laser) {
    Range range(studio, {WEAPONMESH::LASERRIFLE});
    range.views.clear();
    range.arena.playCamera->Vertical = 4;
    range.Snap(1);
    range.Tap("Zoom");
    range.Snap(1);
    range.pad.Hold("Fire", true);
    range.Snap(0.3f);
    range.pad.Hold("Fire", false);
    // Fire has been released but zoom is still on, so the swings to -25 and then 35 show the beam
    // without shots.
    range.arena.playCamera->Horizontal = -25;
    range.Snap(1);
    range.arena.playCamera->Horizontal = 35;
    range.arena.playCamera->Vertical = 12;
    range.Snap(1);
    range.Tap("Zoom");
    range.Snap(1);
    studio.Save(Grid(range.views, 3));
}

// A wall right behind the player, nearer each time: the camera must come in and still show the player, from beside the
// helmet when the wall is nearest, where he is drawn see-through lest the helmet fill the view. Only in the corner of
// the last row is there no room outside him, and he is hidden.
GALLERY_SHEET(play_wall_behind) {
    Range range(studio);
    range.views.clear();
    const Vec3 start = range.player.object().position();
    for (const auto [gap, isCorner] : {std::pair{1.5f, false}, {0.8f, false}, {0.5f, false}, {0.5f, true}}) {
        // The block is 0.4 thick, so adding half of that puts its near face exactly gap behind the
        // player: a gap of 1.5 centres it at 1.7. In the corner case a second block, turned a
        // quarter, stands as close on his right.
        std::vector<Ref<Object>> walls{range.arena.AddBlock(start - kForward * (gap + 0.2f), {6, 3, 0.4f})};
        if (isCorner) walls.push_back(range.arena.AddBlock(start + kRight * (gap + 0.2f), {0.4f, 3, 6}));
        range.Snap(1);
        // Crouch and zoom are each switched off again, so that the next round starts from the same
        // stance. The three pictures, standing, crouched and zoomed, fill one row.
        range.Tap("Crouch");
        range.Snap(1);
        range.Tap("Crouch");
        range.Tap("Zoom");
        range.Snap(1);
        range.Tap("Zoom");
        studio.RunFor(0.5f);
        // start is fixed, so a wall left standing would still be there when the next one is placed
        // nearer.
        for (const Ref<Object>& wall : walls) DestroyNow(*wall);
    }
    studio.Save(Grid(range.views, 3));
}

}  // namespace zv::gallery
