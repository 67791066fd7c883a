/*
 * Sets up the maze mode in three steps. DefineMazeLevels registers a template of start markers for
 * each plan, BuildMazeScene makes the manager, the HUD and the rivals' extras, and
 * BuildMazeEnvScene builds the pieces from which the spawner lays out a maze. The last step reads
 * the level number and the map texture from MazeManager::instance, so it has to run after the
 * second. The texture links the two scenes: the HUD shows it, and a camera high over the maze
 * draws into it.
 */
#include "content/maze/maze_scenes.h"

#include "combat/waves/npc_manager.h"
#include "content/effects/effects.h"
#include "content/maze/tutorial.h"
#include "content/modelling/meshing.h"
#include "content/modelling/painter.h"
#include "content/modelling/primitives.h"
#include "content/places/maze_pieces.h"
#include "content/scenes/level_scene.h"
#include "content/theme/theme.h"
#include "engine/core/scenes.h"
#include "engine/effects/line.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "foundation/campaign/level_ai.h"
#include "foundation/campaign/level_manager.h"
#include "foundation/settings/tutorial_constants.h"
#include "kit/ai/search/zone.h"
#include "kit/common/layers.h"
#include "kit/motor/character_motor.h"
#include "modes/maze/maze_manager.h"
#include "modes/maze/maze_spawner.h"
#include "story/level/level_controller.h"

namespace zv::content {
namespace {

using namespace Maze;
using namespace LevelSystem;
namespace Layers = Kelvro::Layers;

// The map is a drawing that floats high over the maze, face up, where only its own camera looks. The levels' marker
// heights and fields of view go with these.
constexpr float kMapHeight = 200;
constexpr float kMapCameraHeight = 300;
constexpr Size kMapPixels{256, 256};
constexpr float kMapLineWidth = 0.8f;

struct Rival {
    CHARACTERTYPE type;
    WEAPONMESH weapon;
};

struct MazePlan {
    MazeGenerationAlgorithm algorithm;
    /// In the order they come.
    std::vector<Rival> rivals;
};

/// The winding kinds of maze are kept to the small levels, where they can be crossed in time.
std::vector<MazePlan> Plans() {
    using enum MazeGenerationAlgorithm;
    using enum CHARACTERTYPE;
    constexpr Rival rookie{BASIC, WEAPONMESH::PISTOL};
    constexpr Rival rifle{BASIC, WEAPONMESH::RIFLE};
    constexpr Rival lurker{BASICCROUCH, WEAPONMESH::UMP45};
    constexpr Rival runner{RUNNER, WEAPONMESH::PISTOL};
    constexpr Rival raider{ATTACKER, WEAPONMESH::AK47};
    constexpr Rival brawler{ATTACKER, WEAPONMESH::SHOTGUN};
    constexpr Rival sniper{HOLDPOSITION, WEAPONMESH::SNIPER};
    // The row sets the level's name: the first becomes MazeLevel1, the twelfth MazeLevel12, so a
    // row put in between renames all after it. The number of rivals climbs from 3 to 15 and never
    // drops from one row to the next.
    return {
        {RecursiveTree, {rookie, rookie, rookie}},
        {RandomTree, {rookie, rookie, rookie, rifle, rookie}},
        {RecursiveDivision, {rookie, rifle, rookie, rifle, runner, rookie}},
        {PureRecursive, {rifle, rookie, runner, rifle, lurker, raider}},
        {RandomTree, {rifle, runner, lurker, rifle, brawler, rookie, raider}},
        {RecursiveTree, {runner, rifle, raider, lurker, rifle, runner, brawler, rifle}},
        {OldestTree, {rifle, sniper, runner, raider, lurker, rifle, brawler, sniper, runner}},
        {RecursiveDivision, {raider, rifle, lurker, runner, brawler, rifle, sniper, raider, runner}},
        {RandomTree, {rifle, brawler, runner, lurker, raider, sniper, rifle, runner, raider, brawler}},
        {RecursiveDivision, {raider, lurker, runner, sniper, brawler, rifle, raider, runner, lurker, raider, brawler}},
        {RandomTree, {runner, raider, sniper, brawler, lurker, raider, rifle, runner, brawler, raider, lurker, raider}},
        {RandomTree,
         {raider, brawler, runner, sniper, raider, lurker, brawler, runner, raider, rifle, sniper, raider, brawler,
          runner, raider}},
    };
}

/// The markers have no places of their own: the maze hands those out.
Ref<Object> BuildLevelHolder(const std::string& name, const MazePlan& plan) {
    const Ref<Object> root = NewTemplate(name);
    Vantor::LevelController& level = *root->Add<Vantor::LevelController>();
    level.playerAI = NewObject("Player start", root)->Add<LevelAI>();
    level.playerAI->characterType = CHARACTERTYPE::PLAYER;
    for (const Rival& rival : plan.rivals) {
        // Markers join the list in the plan's order, which is the order the rivals come in.
        LevelAI& marker = *level.enemyTeamAI.emplace_back(NewObject("Rival start", root)->Add<LevelAI>());
        marker.characterType = rival.type;
        marker.weaponMesh = rival.weapon;
    }
    return root;
}

void ShowOnMap(Object& piece, const Shape& shape) {
    // One unlit material serves every map piece; the colours are painted into the meshes.
    static const MaterialPtr kInk = NewMaterial({.name = "Map", .shading = Shading::Unlit});
    piece.SetLayer(Layers::kMarkerLayer);
    piece.Add<Model>(ToMesh(shape), kInk)->castsShadow = false;
}

/// Only the side that faces -z, with a dark rim behind it.
Shape MapSymbol(const std::vector<Vec2>& outline, Color color) {
    // The extrusion reaches 0.01 either way, so the cut at -0.009 leaves just a thin front cap.
    // The bright copy then sits about 0.1 in front of the larger dark one, which shows round it as
    // a rim.
    const Shape face = Extrude(outline, 0.02f).Clipped({0, 0, -0.009f}, -kForward);
    return face.Painted(color).At({0, 0, -0.1f}) + face.Scaled(1.3f).Painted(theme::kInk);
}

Ref<Object> BuildPlayerIndicator() {
    const Ref<Object> arrow = NewTemplate("Player on the map");
    ShowOnMap(*arrow, MapSymbol({{0, 0.55f}, {0.42f, -0.45f}, {0, -0.22f}, {-0.42f, -0.45f}}, theme::kLime));
    return arrow;
}

void MarkRivalsOnMap(Vantor::NPCManager& spawner) {
    const Ref<Object> dot = NewTemplate("Rival on the map");
    // The same quarter turn as the map camera's: it sends +z down, so the symbol's -z face looks
    // up at the camera.
    dot->SetLocalRotation(Euler(90, 0, 0));
    // Equal inner and outer radii turn the eight-pointed star into a sixteen-sided dot.
    ShowOnMap(*dot, MapSymbol(StarOutline(8, 0.4f, 0.4f), theme::kRed));
    dot->Add<MazeMapIndicatorScaleSetter>();
    dot->Add<QuardCollissionmanager>();
    spawner.spawned.Wire({spawner, [dot](Ref<Object> rival) {
                              const Ref<Object> marker = Instantiate(dot, rival);
                              // Goes at the moment of death, so a rival's body, if it stays a
                              // while, is no longer marked.
                              rival->Get<Kelvro::CharacterMotor>()->Died.Add(marker, [marker] { Destroy(marker); });
                          }});
}

/// On a rival's mesh. An outline doubles its triangles, and a rival this far off is nearly always behind a wall.
class OutlinedWhenNear : public Behaviour<OutlinedWhenNear> {
    static constexpr float kRange = 20;

    // Has to be read before the first update, which may set the width to 0 and so lose the
    // original.
    void OnStart() override { width_ = object().Get<SkinnedModel>()->outline.width; }
    void OnUpdate() override {
        const bool isNear = Distance(object().position(), RunningMode()->playerPosition()) < kRange;
        // Written on each update, so a width set from elsewhere does not last while this runs.
        object().Get<SkinnedModel>()->outline.width = isNear ? width_ : 0;
    }

    float width_ = 0;
};

void OutlineNearRivalsOnly(Vantor::NPCManager& spawner) {
    spawner.spawned.Wire({spawner, [](Ref<Object> rival) {
                              // Each skinned part has an outline of its own and so needs its own
                              // switch. Parts added after the spawn are not covered.
                              for (const auto& part : rival->GetAllInTree<SkinnedModel>()) {
                                  part->object().Add<OutlinedWhenNear>();
                              }
                          }});
}

Ref<Object> BuildHint() {
    static const TexturePtr kChevron = PaintTexture({64, 32}, Rgb(0xffdf3d, 0), [](Painter& painter) {
        // The dark chevron goes first and the smaller gold one over it, leaving a dark edge. They
        // span 2 to 58 of the 64 pixels, so repeats along the line stay 8 pixels apart.
        painter.Polygon({{2, 0}, {34, 0}, {58, 16}, {34, 32}, {2, 32}, {24, 16}}, Rgb(0x7a3c00));
        painter.Polygon({{10, 2}, {33, 2}, {53, 16}, {33, 30}, {10, 30}, {29, 16}}, theme::kGold);
    });
    const Ref<Object> hint = NewTemplate("Hint");
    hint->SetLayer(Layers::kMarkerLayer);
    hint->Add<Line>();
    NavmeshPathDraw& draw = *hint->Add<NavmeshPathDraw>();
    draw.groundLayers = Layers::Geometry;
    // Keeps the line clear of the floor and of the goal's star, which rises to 0.025; in the same
    // plane they would flicker.
    draw.OffsetFromGround = kUp * 0.05f;
    draw.OffsetSpeed = 3;
    draw.lineMaterial = NewMaterial({.name = "Hint",
                                     .shading = Shading::Unlit,
                                     .blend = Blend::Alpha,
                                     .texture = kChevron,
                                     .tiling = {2.5f, 1},
                                     .twoSided = true});
    hint->Add<HintTargetDetection>();
    return hint;
}

Ref<Object> AddMapCamera(TexturePtr picture) {
    const Ref<Object> eye = NewObject("Map camera", {}, kUp * kMapCameraHeight);
    eye->SetLocalRotation(Euler(90, 0, 0));
    // Nothing is drawn into the picture until this is switched on.
    eye->SetActive(false);
    Camera& camera = *eye->Add<Camera>();
    camera.target = std::move(picture);
    camera.framesPerDraw = 3;
    camera.layers = MaskOf(Layers::kMarkerLayer);
    camera.background = Camera::Background::Color;
    camera.backgroundColor = Rgb(0x2c2470);
    // Near is 300 - 200 - 10 = 90 and far is 110, so the camera sees just the slab within 10 of
    // the map's height. Other things on the marker layer, such as the hint line on the ground, are
    // cut away.
    camera.nearPlane = kMapCameraHeight - kMapHeight - 10;
    camera.farPlane = kMapCameraHeight - kMapHeight + 10;
    return eye;
}

Ref<Object> BuildWall(const MazeLook& look) {
    const Ref<Object> wall = BuildMazeWall(look);
    // In cells: one wall, plus the gap and half a line's width at either end. Lines that meet at a
    // corner thus overlap instead of leaving a notch.
    const float length = 1 + (kMapLineWidth + kMazeGap) / kMazeCell;
    // As a child of the wall, the line goes wherever a copy of the wall is placed.
    ShowOnMap(*NewObject("On the map", wall, {0, kMapHeight, kMazeGap / 2}),
              Floor({length, kMapLineWidth}).Painted(theme::kPale));
    return wall;
}

/// A compass rose in the floor of a dead end. The maze puts its root a metre up.
Ref<Object> BuildGoal() {
    const auto disc = [](float radius, float height) { return Lathe({{radius, height}, {0, height}}, 18); };
    const Shape star = Extrude(StarOutline(5, 0.8f, 0.36f), 0.05f).Turned({90, 0, 0});
    // Built on the first call and then shared. The discs and the star lie at slightly different
    // heights, since faces in one plane would flicker.
    static const MeshPtr kMesh =
        ToMesh(disc(1.05f, 0.01f).Painted(0xf6ecd2) + disc(0.92f, 0.017f).Painted(0x5b4b9e) + star.Painted(0xf5c84a));
    const Ref<Object> goal = NewTemplate("Goal");
    NewObject("Inlay", goal, -kUp)->Add<Model>(kMesh, Matte())->castsShadow = false;
    return goal;
}

Ref<Object> AddSearchZone() {
    const Ref<Object> zone = NewObject("Search zone", NewObject("Search zones"), kUp);
    zone->SetActive(false);
    zone->SetLayer(Layers::kZonesLayer);
    // With its centre 1 up, the box reaches from the ground to a height of 2.
    zone->Add<BoxCollider>(Vec3(3, 2, 3))->SetTrigger(true);
    zone->Add<Kelvro::SearchZone>();
    return zone;
}

/// Marks the two outer walls behind the start, so that the camera never opens facing one of them.
void AddBorders() {
    // The first cell is centred on the origin, so its outer edge is half a cell away. The 0.2
    // thick triggers start 0.05 beyond that edge and stay out of the cell.
    constexpr float kOutside = -kMazeCell / 2 - 0.15f;
    constexpr float kLength = 120;
    const Ref<Object> edge = NewObject("Borders");
    edge->SetLayer(Layers::kZonesLayer);
    edge->Add<RigidBody>()->isKinematic = true;
    edge->Add<BoxCollider>(Vec3(0.2f, 1, kLength), Vec3(kOutside, 1, 0))->SetTrigger(true);
    edge->Add<BoxCollider>(Vec3(kLength, 1, 0.2f), Vec3(0, 1, kOutside))->SetTrigger(true);
    edge->Add<borders>();
}

std::vector<CutScenewallManager::WallTexture> Looks() {
    std::vector<CutScenewallManager::WallTexture> looks;
    for (const MazeLook& look : MazeLooks()) {
        // The two builders hold the look by reference and may run long after this returns, so
        // MazeLooks() must give out looks that live on; with a temporary list they would dangle.
        looks.push_back({{look.walls.begin(), look.walls.end()},
                         look.floor,
                         look.skies,
                         [&look] { return BuildMazePillar(look); },
                         [&look](Ref<Object> parent, const Bounds& area) { AddMazeSurroundings(parent, look, area); }});
    }
    return looks;
}

}  // namespace

void DefineMazeLevels() {
    int number = 0;
    for (const MazePlan& plan : Plans()) {
        const std::string name = fmt::format("MazeLevel{}", ++number);
        // Name and plan are copied, because the list from Plans() is gone by the time the template
        // is built.
        DefineTemplate(name, [name, plan] { return BuildLevelHolder(name, plan); });
    }
}

void BuildMazeScene() {
    const Ref<MazeManager> manager = NewObject("MazeManager")->Add<MazeManager>();
    const HudParts hud = BuildLevelScene(*manager, {.tutorial = true});
    manager->hint = BuildHint();
    manager->playerMapIndicator = BuildPlayerIndicator();
    // The rivals' extras hang on this spawner's event, so they must be wired before it spawns
    // anyone.
    Vantor::NPCManager& spawner = *manager->npcManager.As<Vantor::NPCManager>();
    MarkRivalsOnMap(spawner);
    OutlineNearRivalsOnly(spawner);

    hud.radar.Hidden();
    // The HUD and the manager share this one texture, so whatever the map camera draws later
    // appears in the frame without further wiring.
    const TexturePtr picture = Texture::Target(kMapPixels);
    manager->map = theme::FramedPicture(hud.map, ui::Sprite::FromTexture(picture), {}, 14).Named("MazeMap").Fill(-4);
    manager->mapPicture = picture;
}

void BuildMazeEnvScene() {
    const MazeManager& manager = *MazeManager::instance;
    MazeSpawner& maze = *NewObject("Maze")->Add<MazeSpawner>();
    const std::vector<MazePlan> plans = Plans();
    // Levels past the last plan start over: with twelve plans, number 12 takes the first again and
    // 13 the second.
    maze.Algorithm = plans[manager.levelManager->currentLevelNumber % plans.size()].algorithm;
    maze.FullRandom = true;
    maze.Walls = Looks();
    maze.Floor = BuildMazeFloor(MazeLooks().front());
    maze.Wall = BuildWall(MazeLooks().front());
    maze.GoalTemplate = BuildGoal();
    maze.searchZone = AddSearchZone();
    maze.navMeshSurface = NewObject("Navigation");
    // Only solid geometry counts as ground or obstacle, which leaves out the map's drawings and
    // the trigger zones.
    maze.navMeshSurface->Add<NavSurface>()->settings.layers = Layers::Geometry;
    maze.minimapCam = AddMapCamera(manager.mapPicture);
    if (!StoryTutorial::TutorialConstants::IsStoryTutorialPlayed()) {
        maze.mazeTutorial = AddTutorialYard();
        // Has to follow the filling of maze.Walls, so that the yard gets the same looks as the
        // maze.
        maze.mazeTutorial->Get<CutScenewallManager>()->wall = maze.Walls;
    }
    AddBorders();
}

}  // namespace zv::content
