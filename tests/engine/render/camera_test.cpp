/*
 * Places cameras in a world without a renderer and checks the arithmetic between world points,
 * pixels, viewport shares and rays, often by going there and back. The expected numbers rest on
 * the fixture's 1280 by 720 screen, unless a test resizes it, and on a lens 60 degrees high unless
 * one is set.
 */
#include "engine/render/camera.h"

#include "support/engine/engine_test.h"
#include "support/engine/near.h"

namespace zv {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsCountFromTheTopLeftAndViewportPointsFromTheBottomLeft) {
    const Ref<Camera> camera = NewObject("Camera", {}, {0, 0, -5})->Add<Camera>();
    camera->fieldOfView = 90;

    // At depth 5 a 90-degree view reaches 5 up, so 2.5 is half way to the edge: 640 + 180 = 820
    // across and 360 - 180 = 180 down.
    EXPECT_TRUE(IsNear(camera->WorldToScreen({2.5f, 2.5f, 0}), {820, 180, 5}, 0.01f));
    EXPECT_TRUE(IsNear(camera->WorldToViewport({0, 5, 0}), {0.5f, 1, 5}));
    EXPECT_LT(camera->WorldToScreen({0, 0, -6}).z, 0);
    // This point lies in the camera's own plane, where depth is zero and a plain perspective
    // division would give infinity.
    EXPECT_TRUE(IsFinite(camera->WorldToScreen({1, 0, -5})));
}

TEST_F(CameraTest, RaysAndConversionsAgreeWithWhatIsDrawn) {
    const Ref<Camera> camera = NewObject("Camera", {}, {3, 4, -2})->Add<Camera>();
    camera->object().SetRotation(Euler(20, 35, 10));
    camera->object().SetLocalScale(Vec3(3));
    const Vec3 point{8, 1, 3};

    for (const float parallelHeight : {0.0f, 12.0f}) {
        camera->parallelHeight = parallelHeight;
        const Vec3 pixel = camera->WorldToScreen(point);
        const Ray ray = camera->ScreenRay(pixel);
        const Vec4 clip = camera->view().worldToClip * Vec4(point, 1);
        EXPECT_TRUE(IsNear(camera->ScreenToWorld(pixel), point));
        // Walking the plain distance lands on the point only if the ray's direction has unit
        // length, whatever the camera's scale.
        EXPECT_TRUE(IsNear(ray.At(Distance(ray.origin, point)), point));
        EXPECT_TRUE(IsNear(camera->WorldToViewport(point), {Vec2(clip) / clip.w * 0.5f + 0.5f, pixel.z}));
    }
}

TEST_F(CameraTest, ANarrowestShapeKeepsTheWidthOnNarrowerScreensOnly) {
    const Ref<Camera> camera = NewObject("Camera", {}, {0, 0, -10})->Add<Camera>();
    camera->narrowestAspect = 16.0f / 9;
    // The right edge of a 16:9 view 10 m ahead, about 10.26. On 1680 pixels it falls at 0.5 +
    // 0.762 / 2 = 0.881.
    const Vec3 edge{10 * std::tan(Radians(30.0f)) * 16 / 9, 0, 0};
    for (const auto& [pixels, atEdge] :
         {std::pair{Size(1024, 768), 1.0f}, {Size(1280, 720), 1.0f}, {Size(1680, 720), 1280.0f / 1680}}) {
        world().SetScreenSize(pixels);
        EXPECT_NEAR(camera->WorldToViewport(edge).x, 0.5f + atEdge / 2, 0.001f) << pixels.x << "x" << pixels.y;
        EXPECT_TRUE(IsNear(camera->ScreenToWorld(camera->WorldToScreen(edge)), edge));
    }
}

TEST_F(CameraTest, ADegenerateScreenOrLensStillGivesARay) {
    const Ref<Camera> camera = NewObject("Camera")->Add<Camera>();
    world().SetScreenSize({0, 0});
    for (const float fieldOfView : {0.0f, -20.0f, 180.0f}) {
        camera->fieldOfView = fieldOfView;
        EXPECT_TRUE(IsNear(camera->ViewportRay({0.5f, 0.5f}).direction, kForward));
        EXPECT_TRUE(IsFinite(camera->WorldToScreen({1, 1, 1})));
    }
}

TEST_F(CameraTest, TheMainCameraIsTheTopmostRunningOneMarkedMain) {
    const Ref<Camera> cutscene = NewObject("Cutscene")->Add<Camera>();
    const Ref<Camera> play = NewObject("Play")->Add<Camera>();
    NewObject("Menus")->Add<Camera>()->order = 9;
    // The highest order does not count without the mark.
    EXPECT_FALSE(Camera::Main());

    cutscene->isMain = play->isMain = true;
    cutscene->order = 1;
    EXPECT_EQ(Camera::Main(), cutscene);
    cutscene->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), play);
}

}  // namespace
}  // namespace zv
