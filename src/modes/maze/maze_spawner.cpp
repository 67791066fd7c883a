/*
 * Turns a generated grid into the maze that is played. `OnCreate` settles the look, and `OnStart`
 * builds at once or, for a new player, shows the tutorial's maze and leaves the building to
 * `GenerateLevelMaze`. `GenerateMaze` takes the level's sizes, runs a generator, and sets up
 * cells, spawn markers, pillars and the navigation surface in that order. `CellCentre` and `area`
 * work from the current sizes, so these must not change once the maze stands. Before an enemy
 * spawns, `CheckEnemyPositionWithPlayer` may move its marker.
 */
#include "modes/maze/maze_spawner.h"

#include "engine/navigation/nav_surface.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/sky.h"
#include "foundation/campaign/level.h"
#include "foundation/campaign/level_ai.h"
#include "foundation/settings/tutorial_constants.h"
#include "kit/common/layers.h"
#include "modes/maze/maze_manager.h"
#include "story/level/level_controller.h"

namespace zv::Maze {
namespace {

using LevelSystem::LevelAI;

constexpr float kGap = 0.2f;
/// Of goals and spawn markers.
constexpr float kMarkerHeight = 1;
constexpr float kBakedHeight = 4;

constexpr float kLeastDistanceToPlayer = 5;
constexpr float kLeastDistanceToMarker = 3;
/// Enough to try nearly every cell of the largest maze.
constexpr int kPlacementTries = 200;

const LevelSystem::Level* RunningLevel() {
    // Null without a `MazeManager`; the spawner then keeps its own sizes and a random look.
    return MazeManager::instance ? MazeManager::instance->currentLevel : nullptr;
}

/// -1 beyond the first ten rows and columns.
int RegionOf(int row, int column) {
    if (row >= 10 || column >= 10) return -1;
    // Rows split at 4 and 7, columns at 3 and 6, which makes regions 0 to 8. Row 5, column 7 gives
    // 3 * 1 + 2 = 5.
    return 3 * ((row >= 4) + (row >= 7)) + (column >= 3) + (column >= 6);
}

bool IsInSight(Vec3 point, const MazeManager& mode) {
    const Vec3 onScreen = mode.gameplayCamera->Get<Camera>()->WorldToViewport(point);
    if (onScreen.z <= 0 || onScreen.x < 0 || onScreen.x > 1 || onScreen.y < 0 || onScreen.y > 1) return false;
    const Object& player = *mode.player();
    // A point on the screen is still out of sight if something other than a character blocks the
    // line from just ahead of and above the player.
    return !CastLine(player.position() + player.forward() + kUp, point, ~Kelvro::Layers::Character);
}

bool IsCrowded(Ref<LevelAI> marker, const MazeManager& mode) {
    return std::ranges::any_of(mode.levelController->enemyTeamAI, [&](const Ref<LevelAI>& other) {
        // Without this test a marker would crowd itself, at distance 0.
        return other != marker &&
               Distance(other->object().position(), marker->object().position()) < kLeastDistanceToMarker;
    });
}

}  // namespace

void MazeSpawner::OnCreate() {
    const int looks = static_cast<int>(Walls.size());
    *randomnum = Random().Range(0, looks);
    const LevelSystem::Level* level = RunningLevel();
    // The level's choice counts only if there is such a look: with four looks, -1 or 4 leaves the
    // random one.
    if (level && level->envTextureIndex >= 0 && level->envTextureIndex < looks) *randomnum = level->envTextureIndex;
    SetSky(Random().Pick(look().sky));
}

void MazeSpawner::OnStart() {
    if (StoryTutorial::TutorialConstants::IsStoryTutorialPlayed()) {
        GenerateMaze();
    } else {
        mazeTutorial->SetActive(true);
    }
}

Sequence MazeSpawner::GenerateLevelMaze() {
    Destroy(mazeTutorial);
    co_await EndOfFrame();
    co_await EndOfFrame();
    GenerateMaze();
}

void MazeSpawner::GenerateMaze() {
    TakeLevelSize();
    // Seeding comes before the generator's first draw, so the same seed, sizes and algorithm give
    // the same maze. The search zones and spawn markers draw from the same run of numbers.
    if (!FullRandom) Random().Seed(RandomSeed);
    mMazeGenerator = NewMazeGenerator(Algorithm, Rows, Columns);
    mMazeGenerator->GenerateMaze();

    walls.clear();
    // The template is dressed before the cells copy it.
    Retexture(*Floor->Get<Model>(), look().FloorTexture);
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) BuildCell(row, column);
    }
    SetEnemiesPositions();
    GeneratePillars();
    // The walls and pillars have to stand before the bake for it to take them into account. The
    // surroundings come after it and stay out.
    bakeMaze();
    if (look().addSurroundings) look().addSurroundings(object(), area());
}

void MazeSpawner::TakeLevelSize() {
    const LevelSystem::Level* level = RunningLevel();
    if (!level) return;
    Rows = level->rowsCount;
    Columns = level->coulmnsCount;
    CellWidth = level->cellWidth;
    CellHeight = level->cellHeight;
    minimapCam->Get<Camera>()->fieldOfView = static_cast<float>(level->minimapCameraFOV);
}

Vec3 MazeSpawner::CellCentre(int row, int column) const {
    const float gap = AddGaps ? kGap : 0;
    // Cell (0, 0) is centred on the origin. With cells 4 by 4 and gaps, row 2, column 3 lies at x
    // = 3 * 4.2 = 12.6 and z = 2 * 4.2 = 8.4.
    return Vec3(column, 0, row) * Vec3(CellWidth + gap, 0, CellHeight + gap);
}

Bounds MazeSpawner::area() const {
    const Vec3 half{CellWidth / 2, 0, CellHeight / 2};
    return {-half, CellCentre(Rows - 1, Columns - 1) + half};
}

void MazeSpawner::BuildCell(int row, int column) {
    const Vec3 centre = CellCentre(row, column);
    if (Random().Range(0, 2) == 1) {
        Instantiate(searchZone, centre + kUp * searchZone->position().y, {}, searchZone->parent())->SetActive(true);
    }
    Instantiate(Floor, centre, {}, object())->SetLocalScale({CellWidth, Floor->localScale().y, CellHeight});

    MazeCell& cell = mMazeGenerator->GetMazeCell(row, column);
    for (const Direction side : {Direction::Right, Direction::Left, Direction::Front, Direction::Back}) {
        // A wall recorded in both cells is built twice, once on the edge of each; with gaps the
        // two stand 0.2 apart.
        if (cell.Wall(side)) AddWall(row, column, side);
    }
    if (cell.IsGoal && GoalTemplate) Instantiate(GoalTemplate, centre + kUp * kMarkerHeight, {}, object());
}

void MazeSpawner::AddWall(int row, int column, Direction side) {
    // A step from cell (0, 0) doubles as a direction: `Right` gives column 1, row 0, so `outward`
    // is +x. Such a wall runs along z and takes `CellHeight` as its length, while `Front` and
    // `Back` take `CellWidth`.
    const CellToVisit step = CellToVisit().Neighbour(side);
    const Vec3 outward(step.Column, 0, step.Row);
    const Vec3 place = CellCentre(row, column) + outward * Vec3(CellWidth, 0, CellHeight) / 2.0f;
    Object& wall = *Instantiate(Wall, Wall->position() + place, LookRotation(outward), object());
    wall.SetLocalScale({step.Row == 0 ? CellHeight : CellWidth, Wall->localScale().y, Wall->localScale().z});
    if (side == Direction::Back) wall.SetName(fmt::format("row {} colum {}", row, column));
    putMaterial(row, column, wall);
    walls.push_back(wall);
}

void MazeSpawner::putMaterial(int row, int column, Object& wall) {
    const int region = RegionOf(row, column);
    if (region < 0) return;
    Model& model = *wall.Get<Model>();
    // The first wall of a region makes the material and the later ones share it. Walls outside the
    // regions keep the template's.
    if (!regionMaterials_[region]) {
        Retexture(model, look().WallTextures.at(region));
        regionMaterials_[region] = model.material;
    }
    model.material = regionMaterials_[region];
}

void MazeSpawner::GeneratePillars() {
    const Ref<Object> pillar = look().pillar ? look().pillar.Get() : Pillar;
    if (!pillar) return;
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column <= Columns; ++column) {
            // Pillars stand on the corners of cells, half a cell back from the centres, hence one
            // more row and column than there are cells: 3 by 4 cells take 4 * 5 = 20.
            Instantiate(pillar, CellCentre(row, column) + area().min, {}, object());
        }
    }
}

void MazeSpawner::bakeMaze() const {
    const Bounds floor = area();
    navMeshSurface->SetPosition(floor.centre() + kUp * navMeshSurface->position().y);
    NavSurface& surface = *navMeshSurface->Get<NavSurface>();
    // `area` is flat, so the box is given height here, from 1 below the floor to 4 above it.
    surface.settings.area = {floor.min - kUp, floor.max + kUp * kBakedHeight};
    surface.Bake();
    minimapCam->SetPosition(floor.centre() + kUp * minimapCam->position().y);
    minimapCam->SetActive(true);
}

Vec3 MazeSpawner::RandomSpawnPoint() const {
    // Drawn on its own line, because C++ does not fix the order in which the arguments of a call
    // are evaluated, and a seed must give the same point.
    const int column = Random().Range(0, Columns);
    return CellCentre(Random().Range(0, Rows), column) + kUp * kMarkerHeight;
}

void MazeSpawner::SetEnemiesPositions() const {
    if (!MazeManager::instance) return;
    bool isFirst = true;
    for (const Ref<LevelAI>& marker : MazeManager::instance->levelController->enemyTeamAI) {
        Vec3 point = RandomSpawnPoint();
        // Only the first marker is kept out of the cell at the origin. Its centre is zero, so
        // adding the last cell's centre puts the marker in the opposite corner.
        if (std::exchange(isFirst, false) && Flat(point) == Vec3(0)) point += CellCentre(Rows - 1, Columns - 1);
        marker->object().SetPosition(point);
    }
}

void MazeSpawner::CheckEnemyPositionWithPlayer(int enemyNumber) const {
    if (!MazeManager::instance) return;
    const MazeManager& mode = *MazeManager::instance;
    const Ref<LevelAI> marker = mode.levelController->enemyTeamAI.at(enemyNumber);
    const auto distanceToPlayer = [&](Vec3 point) { return Distance(point, mode.playerPosition()); };

    // A crowded maze may have no good place at all; the farthest one tried will then do.
    Vec3 farthest = marker->object().position();
    // The marker itself is moved for each try, because `IsCrowded` measures from where it stands.
    // A good starting place is kept, as it is tested before the first move.
    for (int tries = 0; tries < kPlacementTries; ++tries) {
        const Vec3 point = marker->object().position();
        const float distance = distanceToPlayer(point);
        if (distance >= kLeastDistanceToPlayer && !IsCrowded(marker, mode) && !IsInSight(point, mode)) return;
        if (distance > distanceToPlayer(farthest)) farthest = point;
        marker->object().SetPosition(RandomSpawnPoint());
    }
    // The last place drawn in the loop was never tested, so the marker does not stay there.
    marker->object().SetPosition(farthest);
}

}  // namespace zv::Maze
