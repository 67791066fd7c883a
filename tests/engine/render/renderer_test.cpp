/*
 * Draws small scenes into an offscreen window and reads pixels back, comparing the colour at a
 * world point with one worked out by hand. Models and cameras reach the renderer through the
 * world, while overlays and canvases come from the fixture itself, which registers as a flat
 * source. `Seen` projects with the fixture's first camera even when others draw. Draw calls,
 * shadow triangles and counters of painted pictures cover what pixels cannot tell, such as work
 * done twice or for nothing.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <thread>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/flat.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/photograph.h"
#include "engine/render/preloader.h"
#include "engine/render/render_scene.h"
#include "engine/render/texture.h"
#include "support/engine/engine_test.h"
#include "support/engine/meshes.h"
#include "support/engine/near.h"

namespace zv {
namespace {

constexpr int kSide = 96;
constexpr Color kRed = Rgb(0xff0000);
constexpr Color kGreen = Rgb(0x00ff00);
constexpr Color kBlue = Rgb(0x0000ff);

/// The camera is at (0, 0, -5) and sees 10 metres across at z = 0.
class RendererTest : public EngineTest, public FlatSource {
protected:
    RendererTest() : EngineTest({.screenSize = {kSide, kSide}}) {
        camera = AddCamera();
        Use<RenderScene>().flatSources.push_back(this);
    }
    // Runs before the members are destroyed, while the window is still there to ask, so a GL error
    // raised by a test fails it even if its pixels were right.
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}); }

    static Ref<Camera> AddCamera() {
        const Ref<Camera> added = NewObject("Camera", {}, {0, 0, -5})->Add<Camera>();
        added->fieldOfView = 90;
        added->background = Camera::Background::Color;
        return added;
    }

    // Each box gets a material of its own, so a test can edit one without recolouring another.
    // Unlit shading makes the pixel equal the given colour.
    static Ref<Model> AddBox(Color color, Vec3 position, int layer = 0) {
        const MaterialPtr material = NewMaterial({.shading = Shading::Unlit, .color = color});
        const Ref<Model> box = AddModel({}, "Box", BoxMesh({2, 2, 0.1f}), material, position);
        box->object().SetLayer(layer);
        return box;
    }

    // The reference points into `flats` and is good until another layer is added, which may move
    // them all.
    FlatLayer& AddFlat(Rect area, TexturePtr texture, Color color = kWhite, float z = 0) {
        FlatLayer& layer = flats.emplace_back();
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            // Positions grow upwards while a picture's rows count from the top, hence the flipped
            // second coordinate.
            layer.vertices.push_back({{area.min + area.size() * corner, z}, {corner.x, 1 - corner.y}, color});
        }
        layer.indices = {0, 1, 2, 0, 2, 3};
        layer.batches = {{.texture = texture, .indexCount = 6}};
        return layer;
    }

    /// Draws until that many pictures have been painted on other threads, and once more to hand them over.
    void DrawUntilPainted(const std::atomic<int>& painted, int count) {
        // The frames are bounded, so a picture that is not painted fails the count below and does
        // not hang the test.
        for (int frame = 0; frame < 200 && painted < count; ++frame) {
            renderer.Draw();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The counter goes up before the bitmap is complete, so the thread needs a moment to
        // finish. The wait also lets a surplus painting show in the count.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        renderer.Draw();
        EXPECT_EQ(painted, count);
    }

    // Capturing draws the world afresh as it is now; it does not read back what the last `Draw`
    // left in the window.
    Vec3 PixelAt(int x, int y) { return renderer.Capture().at(x, y).ToColor(); }
    Vec3 Seen(Vec3 point) {
        const Vec3 pixel = camera->WorldToScreen(point);
        return PixelAt(pixel.x, pixel.y);
    }
    testing::AssertionResult Shows(Vec3 point, Color color) { return IsNear(Seen(point), color, 0.03f); }

    void Collect(std::vector<FlatLayer>& layers) override { layers.insert(layers.end(), flats.begin(), flats.end()); }

    // Members are built in this order and destroyed in reverse, so the window outlives the
    // renderer that draws into it.
    Window window{{.size = {kSide, kSide}, .offscreen = true}};
    Renderer renderer;
    Ref<Camera> camera;
    std::vector<FlatLayer> flats;
};

TEST_F(RendererTest, TexturesStandUprightAndEditsToASharedMaterialShow) {
    Bitmap picture({16, 16}, kBlue);
    // The red quarter is the picture's upper left. On the box, which spans x 1 to 3 and y 0 to 2,
    // that is around (1.5, 1.5).
    picture.Paste(Bitmap({8, 8}, kRed), {0, 0});
    const Ref<Model> box = AddBox(kWhite, {2, 1, 0});
    EXPECT_TRUE(Shows({1.5f, 1.5f, 0}, kWhite));

    box->material->texture = Texture::FromPixels(picture);
    EXPECT_TRUE(Shows({1.5f, 1.5f, 0}, kRed));
    EXPECT_TRUE(Shows({1.5f, 0.5f, 0}, kBlue));
    // At x 2.5 the picture is read at 0.75 + 0.5 = 1.25, which wraps round to 0.25, in the red.
    box->material->offset = {0.5f, 0};
    EXPECT_TRUE(Shows({2.5f, 1.5f, 0}, kRed));
    for (const Color color : {kGreen, kRed, kBlue}) {
        // Letting go of the old texture first allows the next one to take its address. Were both
        // alive at once, the addresses would differ and the mix-up could not occur.
        box->material->texture = nullptr;
        box->material->texture = Texture::FromPixels(Bitmap({2, 2}, color));
        EXPECT_TRUE(Shows({2, 1, 0}, color)) << "a new texture was taken for the one that had its address";
    }
}

TEST_F(RendererTest, CopiesShareADrawCallAndAMirroredOneIsLitLikeTheRest) {
    const Ref<Model> box = AddModel({}, "Box", BoxMesh(Vec3(2)), NewMaterial({.gloss = 0}), {-3, 0, 1});
    // Without shadows the count holds the calls for the picture alone.
    camera->shadowDistance = 0;
    renderer.Draw();
    const int drawCalls = renderer.statistics().drawCalls;
    const Ref<Object> copy = Instantiate(box->object(), {3, 0, 1}, {});
    renderer.Draw();
    EXPECT_EQ(renderer.statistics().drawCalls, drawCalls);

    // A negative scale turns the triangles' winding round, so without a correction the box would
    // show its inside or be lit from the wrong side.
    copy->SetLocalScale({-1, 2, 1});
    EXPECT_GT(Seen({-3, 0, 0}).r, 0.7f);
    EXPECT_TRUE(IsNear(Seen({3, 0, 0}), Seen({-3, 0, 0}), 0.02f));
}

TEST_F(RendererTest, SeeThroughThingsBlendFromFarToNear) {
    // The boxes are added nearest first, so they come out right only if sorted. Over blue, the
    // green gives (0, 0.5, 0.5), and the red over that gives (0.5, 0.25, 0.25).
    AddBox(kRed, {0, 0, -1})->opacity = 0.5f;
    AddBox(Color(0, 1, 0, 0.5f), {0, 0, 0})->material->blend = Blend::Alpha;
    AddBox(kBlue, {0, 0, 1});
    EXPECT_TRUE(Shows({}, {0.5f, 0.25f, 0.25f, 1}));
    // Half green at half alpha adds 0.25 to the green and takes nothing from what lies behind.
    AddBox(kGreen * 0.5f, {0, 0, -2})->material->blend = Blend::Additive;
    EXPECT_TRUE(Shows({}, {0.5f, 0.5f, 0.25f, 1}));
}

// A figure whose parts lie over one another, as a helmet over a head, is seen through as one body: its near side alone.
TEST_F(RendererTest, AFadedSolidShowsOnlyItsNearSide) {
    MeshData layers;
    // The far red layer comes first in the mesh, so drawing the triangles in their order would let
    // it through: blended twice, the pixel would hold 0.25 red.
    for (const auto& [z, color] : {std::pair{0.5f, kRed}, std::pair{-0.5f, kGreen}}) {
        const auto first = static_cast<std::uint32_t>(layers.vertices.size());
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            layers.vertices.push_back({.position = {corner, z}, .normal = -kForward, .color = color});
        }
        for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) layers.indices.push_back(first + index);
    }
    const MaterialPtr material = NewMaterial({.shading = Shading::Unlit, .color = kWhite});
    AddModel({}, "Layers", Mesh::Create(std::move(layers)), material, {})->opacity = 0.5f;
    EXPECT_TRUE(Shows({}, {0, 0.5f, 0, 1}));
}

TEST_F(RendererTest, LaterCamerasDrawTheirLayersOverEarlierOnes) {
    AddBox(kRed, {0, 0, 0});
    AddBox(kGreen, {1, 0, 0.5f}, 5);
    camera->layers = MaskOf(0);
    // Green is in layer 5, which this camera leaves out, so its background shows.
    EXPECT_TRUE(Shows({1.5f, 0, 0}, kBlack));

    const Ref<Camera> top = AddCamera();
    top->layers = MaskOf(5);
    // The second camera clears the picture before drawing, which wipes out the first one's red.
    EXPECT_TRUE(Shows({-0.5f, 0, 0}, kBlack));
    top->background = Camera::Background::Keep;
    EXPECT_TRUE(Shows({-0.5f, 0, 0}, kRed));
    // The green box lies behind the red one, yet covers it: depth from the earlier camera does not
    // carry over.
    EXPECT_TRUE(Shows({0.5f, 0, 0}, kGreen));
    // Now it draws first, and the other camera clears its work away.
    top->order = -1;
    EXPECT_TRUE(Shows({0.5f, 0, 0}, kRed));
}

TEST_F(RendererTest, AShadowKeepsUpWithItsCasterEvenAfterALongRest) {
    CurrentSky()->toSun = {1, 0, -1};
    AddModel({}, "Wall", BoxMesh({12, 12, 0.1f}));
    const Ref<Model> caster = AddModel({}, "Caster", BoxMesh(), {}, {0, 0, -2});
    // Light travels one metre left for each metre ahead, so a caster 2 m before the wall shades it
    // at x -2, at its own height. The point at x 3.5 stays lit and serves as the measure.
    const auto shaded = [&](float y) { return Seen({-2, y, 0}).r < Seen({3.5f, y, 0}).r - 0.1f; };
    // Settled shadows are redone when the camera has gone some way.
    const auto settle = [&] {
        for (int frame = 0; frame < 40; ++frame) renderer.Draw();
        // A new distance forces one redraw with the scene at rest. The frame after it must draw no
        // shadow triangles, which proves that the shadows are being reused when the caster next
        // moves.
        camera->shadowDistance += 1;
        renderer.Draw();
        EXPECT_GT(renderer.statistics().shadowTriangles, 0);
        renderer.Draw();
        EXPECT_EQ(renderer.statistics().shadowTriangles, 0);
    };

    EXPECT_TRUE(shaded(0));
    for (const float y : {2.0f, -2.0f}) {
        const float before = caster->object().position().y;
        caster->object().SetPosition({0, y, -2});
        EXPECT_TRUE(shaded(y));
        // The old place must be lit again, or the caster would leave a stale shadow behind.
        EXPECT_FALSE(shaded(before));
        settle();
        EXPECT_TRUE(shaded(y));
    }
    caster->SetEnabled(false);
    EXPECT_FALSE(shaded(-2));
    caster->SetEnabled(true);
    SetQualityLevel(kLowEndQuality);
    // The lowest quality draws no shadows, even with the caster back.
    EXPECT_FALSE(shaded(-2));
}

// The sun shines past the camera's left shoulder, so a caster behind it may still throw a shadow ahead.
TEST_F(RendererTest, OnlyCastersWhoseShadowCanFallInViewAreDrawnForTheSun) {
    CurrentSky()->toSun = {1, 0, -1};
    // The wall casts nothing here, so any shadow triangles counted belong to the caster.
    AddModel({}, "Wall", BoxMesh({12, 12, 0.1f}))->castsShadow = false;
    const Ref<Model> caster = AddModel({}, "Caster", BoxMesh());
    const auto shaded = [&](Vec3 point) { return Seen(point).r < Seen({3.5f, point.y, 0}).r - 0.1f; };

    const struct {
        Vec3 place;
        bool drawn;
        Vec3 shadow;
    } cases[] = {
        {{0, 0, -2}, true, {-2, 0, 0}},
        {{8, 0, -8}, true, {0, 0, 0}},
        {{-8, 0, -8}, false, {}},
        {{0, 0, -30}, false, {}},
    };
    for (const auto& [place, drawn, shadow] : cases) {
        caster->object().SetPosition(place);
        renderer.Draw();
        EXPECT_EQ(renderer.statistics().shadowTriangles > 0, drawn) << place.x << " " << place.y << " " << place.z;
        if (drawn) {
            EXPECT_TRUE(shaded(shadow)) << place.x << " " << place.z;
        }
    }
}

TEST_F(RendererTest, TargetsAndPhotographsComeOutUpright) {
    const Ref<Model> subject = AddBox(kRed, {-3, 3, 0}, 5);
    // The main camera sees no models, so what appears on screen can come only from the flat layer.
    camera->layers = 0;
    const Ref<Camera> map = AddCamera();
    map->target = Texture::Target({32, 32});
    AddFlat({{0, 0}, {kSide, kSide}}, map->target);
    EXPECT_TRUE(Shows({-3, 3, 0}, kRed));
    EXPECT_TRUE(Shows({-3, -3, 0}, kBlack));

    AddModel(subject->object(), "Foot", subject->mesh, NewMaterial({.shading = Shading::Unlit}), {2, -2, 0});
    // The two boxes meet corner to corner and fill a square, so the photograph has red at the
    // upper left, white at the lower right and nothing in the other corners.
    flats[0].batches[0].texture = Photograph(subject->object(), {.from = -kForward});
    // The photograph must not need its subject any more, even though it has not been shown yet.
    DestroyNow(subject->object());
    camera->backgroundColor = kBlue;
    EXPECT_TRUE(Shows({-2, 2, 0}, kRed));
    EXPECT_TRUE(Shows({2, -2, 0}, kWhite));
    EXPECT_TRUE(Shows({2, 2, 0}, kBlue));
}

// Pictures are painted on other threads, photographs a frame's share at a time; none is made twice.
TEST_F(RendererTest, APreloaderSpreadsItsTexturesOverFramesAndShowingOneMakesItNoMore) {
    std::atomic<int> painted = 0;
    int photographed = 0;
    const std::vector<PhotoPiece> pieces = PiecesOf(AddBox(kRed, {0, 50, 0})->object());
    const auto picture = [&](Color color) {
        // The colour is captured by value because the painting happens after this lambda has
        // returned. The counter is atomic since painting runs on other threads.
        return Texture::Lazy({256, 256}, [&painted, color] { return ++painted, Bitmap({256, 256}, Color32(color)); });
    };
    const auto photo = [&] { return Photograph([&] { return ++photographed, pieces; }); };
    const TexturePtr green = picture(kGreen);
    NewObject("Loading")->Add<Preloader>()->textures = {photo(), picture(kBlue), nullptr, green, photo(), photo()};
    // Two photographs fit in a frame, so the three take two frames and the third frame has none
    // left to make. The empty entry among the textures is passed over.
    for (const int expected : {2, 3, 3}) {
        renderer.Draw();
        EXPECT_EQ(photographed, expected);
    }
    DrawUntilPainted(painted, 2);

    // Showing a picture that is ready must reuse it, so both counts below stay put.
    AddFlat({{0, 0}, {kSide, kSide}}, green);
    EXPECT_TRUE(Shows({0, 0, 0}, kGreen));
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(photographed, 3);
}

TEST_F(RendererTest, APictureThatCannotBePaintedAheadIsReportedOnceAndNotTriedAgain) {
    std::atomic<int> tries = 0;
    const TexturePtr broken = Texture::Lazy({8, 8}, [&tries]() -> Bitmap {
        ++tries;
        throw std::runtime_error("no such picture");
    });
    NewObject("Loading")->Add<Preloader>()->textures = {broken};
    DrawUntilPainted(tries, 1);
    // More frames give a retry its chance; the count and the single error show that none came.
    for (int frame = 0; frame < 5; ++frame) renderer.Draw();
    EXPECT_EQ(tries, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no such picture")));
}

TEST_F(RendererTest, HeldMaterialsHaveTheirPicturesReadyBeforeTheyAreFirstSeen) {
    std::atomic<int> made = 0;
    const auto red = [&] { return ++made, Bitmap({4, 4}, Color32(kRed)); };
    const MaterialPtr suit = NewMaterial({.shading = Shading::Unlit, .texture = Texture::Lazy({4, 4}, red)});
    const MaterialPtr chrome = NewMaterial({.shading = Shading::SphereMap, .sphereMap = Texture::Lazy({4, 4}, red)});
    // Nothing uses these materials yet. Holding them is enough to have both the texture and the
    // sphere map painted.
    DrawUntilPainted(made, 2);

    AddModel({}, "Rival", BoxMesh({2, 2, 0.1f}), suit);
    EXPECT_TRUE(Shows({0, 0, 0}, kRed));
    EXPECT_EQ(made, 2);
}

TEST_F(RendererTest, ACamerasCanvasSitsAmongTheModelsAndKeepsItsEdges) {
    AddBox(kRed, {-2, 0, -1});
    AddBox(kGreen, {2, 0, 1});
    FlatLayer& canvas = AddFlat({{-5, -5}, {5, 5}}, {}, kBlue);
    canvas.space = FlatLayer::Space::Camera;
    canvas.camera = camera;
    // A copy and not a reference, since it becomes a layer of its own. `canvas` is not used after
    // the layer is added, as that may move it.
    FlatLayer dot = canvas;
    for (FlatVertex& vertex : dot.vertices) vertex.color = kWhite;
    dot.batches[0].clip = Rect{{10, 10}, {12, 12}};
    flats.push_back(dot);

    EXPECT_TRUE(Shows({-2, 0, -1}, kRed));
    EXPECT_TRUE(Shows({2, 0, 1}, kBlue));
    // The clip counts pixels from the bottom and `PixelAt` from the top, so row 10 is kSide - 11.
    // Pixel 10 is the first inside and 9 the last outside, with no blending between them.
    EXPECT_TRUE(IsNear(PixelAt(10, kSide - 11), kWhite));
    EXPECT_TRUE(IsNear(PixelAt(9, kSide - 11), kBlue));
}

// The game takes its next step while a frame's pixels are still being shaded, so that step must not show in the frame.
TEST_F(RendererTest, TheWorldMovesOnOnceWhileAFrameIsFinishedAndTheFrameShowsItAsItWas) {
    const Ref<Model> box = AddBox(kRed, {0, 0, 0});
    FlatLayer& banner = AddFlat({{0, 0}, {kSide, kSide / 4}}, nullptr, kBlue);
    const auto windowPixel = [](int x, int y) {
        Color32 pixel;
        // The window's own framebuffer is read directly, because a capture would draw the world
        // again after its step. GL counts rows from the bottom, hence the flip.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(x, kSide - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel.ToColor();
    };
    const struct {
        const char* name;
        int quality;
        bool withCamera;
    } cases[] = {{"smoothed", kStandardQuality, true},
                 {"low end", kLowEndQuality, true},
                 {"no camera", kStandardQuality, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        SetQualityLevel(each.quality);
        camera->SetEnabled(each.withCamera);
        // The step of the previous case moved the box and recoloured the banner, so both are put
        // back.
        box->object().SetPosition({0, 0, 0});
        for (FlatVertex& vertex : banner.vertices) vertex.color = kBlue;
        int steps = 0;
        renderer.Draw([&] {
            ++steps;
            box->object().SetPosition({20, 0, 0});
            for (FlatVertex& vertex : banner.vertices) vertex.color = kGreen;
        });
        EXPECT_EQ(steps, 1);
        EXPECT_TRUE(IsNear(windowPixel(kSide / 2, kSide / 2), each.withCamera ? kRed : kBlack));
        EXPECT_TRUE(IsNear(windowPixel(2, kSide - 2), kBlue));
        // A fresh capture shows the step's green, which proves that the step did change the world
        // and the window was right to hold the older blue.
        EXPECT_TRUE(IsNear(PixelAt(2, kSide - 2), kGreen));
    }
}

TEST_F(RendererTest, AnOverlayNeedsNoCameraAndShowsLateGlyphsWithinItsSoftClip) {
    camera->SetEnabled(false);
    const TexturePtr atlas = Texture::Blank({3, 4});
    FlatLayer& text = AddFlat({{0, 0}, {kSide, kSide}}, atlas);
    text.batches[0].distanceField = true;
    EXPECT_TRUE(IsNear(PixelAt(50, 10), kBlack));

    // Fills the upper two of the atlas's four rows after it has been drawn once, so the change
    // must reach a texture already in use. Rows of three bytes also miss GL's default alignment of
    // four.
    atlas->Update({0, 0}, {3, 2}, std::vector<std::uint8_t>(6, 255));
    EXPECT_TRUE(IsNear(PixelAt(50, 10), kWhite));
    EXPECT_TRUE(IsNear(PixelAt(50, 90), kBlack));
    text.batches[0].clip = Rect{{40, 0}, {kSide, kSide}};
    text.batches[0].softness = {20, 0};
    // The pixel's centre is 10.5 past the clip's edge, and 10.5 / 20 = 0.525 of the way through
    // the soft border.
    EXPECT_TRUE(IsNear(PixelAt(50, 10), Vec3(0.525f), 0.02f));
}

TEST_F(RendererTest, EveryKindOfMaterialDrawsAndDegenerateThingsDoNoHarm) {
    camera->background = Camera::Background::Sky;
    // A sun without a direction cannot be normalised, and the models below bring an empty mesh, no
    // mesh, a scale of zero and a skin without bones.
    CurrentSky()->toSun = {};
    AddModel({}, "Empty", Mesh::Create({}));
    AddModel({}, "Without a mesh", {});
    AddModel({}, "Squashed", BoxMesh())->object().SetLocalScale({});
    NewObject("Boneless")->Add<SkinnedModel>()->mesh = Mesh::Create(JointedBoxMeshData());
    const Ref<Model> box = AddBox(kRed, {0, 0, -2});
    box->outline = {kWhite, 0.05f};
    // The white picture leaves the red as it is, so the same check holds for every shading.
    box->material->sphereMap = box->material->texture = Texture::FromPixels(Bitmap({2, 2}, kWhite));

    for (const Shading shading : {Shading::Lit, Shading::SelfLit, Shading::Unlit, Shading::SphereMap}) {
        for (const Blend blend : {Blend::CutOut, Blend::Alpha}) {
            box->material->shading = shading;
            box->material->blend = blend;
            box->material->twoSided = blend == Blend::CutOut;
            const Vec3 seen = Seen({0, 0, -2});
            EXPECT_GT(seen.r, seen.g + 0.3f) << static_cast<int>(shading);
        }
    }
    // A screen without pixels must still get through a frame, and `TearDown` then looks for GL
    // errors.
    world().SetScreenSize({0, 0});
    renderer.Draw();
}

}  // namespace
}  // namespace zv
