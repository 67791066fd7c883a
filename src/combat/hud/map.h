#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv::ui {
class Frame;
}

// The HUD's map: the player in the middle, the way the camera looks upwards.
namespace zv::Vantor {

/// Puts its object on the map. One without a colour is shown by its actor's side, for as long as that lives.
class MapMarker : public Behaviour<MapMarker> {
public:
    bool isActive = true;
    Color color = kClear;
};

/// On the player: the map's arrow points the way this object faces.
class MapArrow : public Behaviour<MapArrow> {};

/// Lays the level's obstacles and markers out on the map. Markers beyond its reach wait on the rim. Obstacles low
/// enough to shoot over are cover and stand out from the walls; each has a rim drawn under all of them, so that
/// touching ones read as one block.
class MapCanvasController : public Behaviour<MapCanvasController> {
public:
    Ref<Object> playerTransform;
    /// Metres from the middle to the rim, and the same in canvas units.
    float radarDistance = 24;
    float radius = 64;
    Color rivalColor = kWhite;
    Color friendColor = kWhite;

    Ref<Object> arrow;
    /// Switched-off, centred widgets with an `Image`, which are copied beside themselves as needed.
    Ref<Object> blipTemplate;
    Ref<Object> obstacleTemplate;
    Ref<Object> coverTemplate;
    /// Laid under each obstacle, larger than it by `rimWidth` all round.
    Ref<Object> rimTemplate;
    float rimWidth = 1.5f;

private:
    /// Copies of one widget, handed out afresh each frame.
    struct Stock {
        ui::Frame& Next(Ref<Object> original);
        void HideRest();

        std::vector<Ref<ui::Frame>> frames;
        std::size_t used = 0;
    };

    void OnLateUpdate() override;
    void ShowObstacles();
    void ShowMarkers();
    void Lay(ui::Frame& frame, Vec2 place, Vec2 size, float yaw) const;
    Vec2 ToMap(Vec3 position) const;

    Stock blips_;
    Stock obstacles_;
    Stock covers_;
    Stock rims_;
    float heading_ = 0;
};

}  // namespace zv::Vantor
