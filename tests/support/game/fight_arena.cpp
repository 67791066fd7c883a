/*
 * Puts together a small level from the game's own content and brings fighters to life in it. The
 * constructor lays the floor and an overhead camera, and AddBlock and AddWall stand solid boxes on
 * it. The methods that add a fighter build a template, adjust it where needed and pass it to Wake,
 * which places and activates it. Navigation is kept on the floor object, and the play camera is
 * made once, with the first player.
 */
#include "support/game/fight_arena.h"

#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "content/sounds/sounds.h"
#include "content/templates/covers.h"
#include "content/templates/fighters.h"
#include "content/templates/guns.h"
#include "content/templates/play_camera.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "kit/actors/ai_base.h"
#include "kit/camera/third_person_camera.h"
#include "kit/common/layers.h"
#include "kit/control/third_person_input.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"

namespace zv {

using namespace Kelvro;

content::Shape PaddedBlock(Vec3 size) {
    constexpr unsigned kBunkerTeal = 0x23a38f;
    constexpr float kSquareness = 0.8f;
    return content::Pillow(size, kSquareness, 12)
        .At(kUp * (size.y / 2))
        .Painted(kBunkerTeal)
        .Banded(kUp, size.y * 0.72f, size.y * 0.82f, kWhite)
        .Shaded(0.3f);
}

FightArena::FightArena(float width) {
    content::DefineSounds();
    floor = NewObject("Floor");
    floor->Add<BoxCollider>(Vec3(width, 1, width), -kUp * 0.5f);
    content::AddPaintImpacts(*floor);

    overview = NewObject("Overview", {}, kUp * width)->Add<Camera>();
    overview->object().SetRotation(Euler(90, 0, 0));
    // From the default height of 60, a view of 70 degrees reaches about 42 to either side, past
    // the floor's edge at 30.
    overview->fieldOfView = 70;
    overview->isMain = true;
    overview->order = -10;
}

Ref<Object> FightArena::AddBlock(Vec3 foot, Vec3 size, float yaw) {
    const Ref<Object> block = NewObject("Block", {}, foot);
    // The object's origin is at its foot, so the collider is raised by half its height, just as
    // PaddedBlock raises the visible shape.
    const Vec3 centre = kUp * (size.y / 2);
    block->SetRotation(Euler(0, yaw, 0));
    block->Add<BoxCollider>(size, centre);
    content::AddShape(block, "Look", PaddedBlock(size));
    content::AddPaintImpacts(*block);
    return block;
}

Ref<Cover> FightArena::AddWall(Vec3 foot, Vec3 size, float yaw) {
    // front() needs at least one cover, so the size must have a side wide enough to get one.
    return content::AddCovers(AddBlock(foot, size, yaw), size).front();
}

void FightArena::BakeNavigation() {
    const Ref<NavSurface> surface = floor->GetOrAdd<NavSurface>();
    surface->settings.layers = Layers::Geometry;
    surface->Bake();
}

Ref<Object> FightArena::BuildPuppet(const Weapons& weapons) {
    const Ref<Object> puppet = content::BuildRivalFighter(weapons);
    for (const Ref<AIBase>& part : puppet->GetAll<AIBase>()) DestroyNow(part);
    CharacterHealth& health = *puppet->Get<CharacterHealth>();
    health.death1 = health.death2 = nullptr;
    return puppet;
}

Ref<CharacterMotor> FightArena::Wake(Ref<Object> fighter, Vec3 position, float yaw) {
    // The pose is set before activation, so that whatever runs on waking already finds the fighter
    // in its final place.
    fighter->SetPose(position, Euler(0, yaw, 0));
    Place(fighter)->SetActive(true);
    return fighter->Get<CharacterMotor>();
}

Ref<CharacterMotor> FightArena::AddPuppet(Vec3 position, float yaw, const Weapons& weapons) {
    return Wake(BuildPuppet(weapons), position, yaw);
}

Ref<CharacterMotor> FightArena::AddRival(Vec3 position, float yaw, const Weapons& weapons) {
    return Wake(content::BuildRivalFighter(weapons), position, yaw);
}

Ref<CharacterMotor> FightArena::AddPlayer(Vec3 position, float yaw, const Weapons& weapons) {
    const Ref<Object> player = content::BuildPlayerFighter(CharacterName::CAPTION, weapons);
    player->Get<ThirdPersonInput>()->initalWalkTime = 0;
    // A later player reuses the existing camera, which turns to the new yaw and takes that player
    // as its target.
    if (!playCamera) playCamera = content::BuildPlayCamera();
    playCamera->Horizontal = yaw;
    return playCamera->Target = Wake(player, position, yaw);
}

}  // namespace zv
