/*
 * Spawns the chosen character and connects it to the running mode, and builds stripped copies for
 * cutscenes. Both paths take a pack from `FindPack` and copy its template in `Generate`, which
 * leaves the copy switched off. The player then goes through `WireInto`, while a puppet goes
 * through `MakePuppet`. `selectedCharacterName` links the two: `setupPlayer` updates it, and the
 * default puppet follows it.
 */
#include "combat/player/player_generator.h"

#include "combat/combat_mode.h"
#include "combat/hud/hud_manager.h"
#include "combat/hud/map.h"
#include "combat/player/player_manager.h"
#include "engine/animation/animator.h"
#include "engine/effects/paint.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/settings/character_constant.h"
#include "kit/camera/third_person_camera.h"
#include "kit/motor/character_motor.h"

namespace zv::Characters {
namespace {

using Kelvro::CharacterMotor;
using Vantor::CombatMode;

void SetCoverPermission(CharacterMotor& motor) {
    // In modes named in neither line the motor keeps the setting of its template.
    if (IsRunning(ModeKind::Story, ModeKind::Maze, ModeKind::TeamMatch)) motor.canTakeCover = false;
    if (IsRunning(ModeKind::Cover, ModeKind::RoofTop)) motor.canTakeCover = true;
}

void WireInto(CombatMode& mode, Object& player) {
    if (const Ref<CharacterMotor> motor = player.Get<CharacterMotor>()) SetCoverPermission(*motor);
    // Set before `OnPlayerSpawned`, so that the mode's handler already finds the new player in the
    // manager.
    if (mode.playerManager) mode.playerManager->player = player;
    mode.OnPlayerSpawned(player);

    const auto camera = mode.gameplayCamera ? mode.gameplayCamera->Get<Kelvro::ThirdPersonCamera>() : nullptr;
    if (camera) camera->Target = player.Get<CharacterMotor>();
    if (mode.hudmanager && mode.hudmanager->mapCanvasController) {
        mode.hudmanager->mapCanvasController->playerTransform = player;
    }
}

bool SuitsPuppet(Ref<Component> part) {
    return part.As<Animator>() || part.As<PaintClearer>() || part.As<PuppetPart>();
}

Ref<Object> MakePuppet(Ref<Object> character) {
    if (!character) return {};
    // The list is copied because destroying components changes the object's own list during the
    // loop.
    const std::vector<Ref<Component>> parts(character->components().begin(), character->components().end());
    for (const Ref<Component>& part : parts) {
        if (!SuitsPuppet(part)) DestroyNow(part);
    }
    // The animator stays but loses its controller, so the gameplay animations do not drive the
    // puppet.
    if (const Ref<Animator> animator = character->Get<Animator>()) animator->SetController(nullptr);
    return character;
}

}  // namespace

CharacterName PlayerGenerator::selectPlayer() const {
    // A missing `SoundManager` is taken to mean that the persistent managers are absent, so the
    // preset name is used.
    if (!SoundManager::instance) return selectedCharacterName;
    const Ref<DataHolder> hub = DataHolder::instance;
    // A trial needs both the flag and a character; otherwise the saved choice applies.
    if (hub && hub->isTrailCharacterInProgress && hub->currentTrailCharacter) {
        return hub->currentTrailCharacter->characterState;
    }
    return *CharacterConstant::selectedCharacterState;
}

void PlayerGenerator::setupPlayer() {
    const CharacterName character = selectPlayer();
    // The flag is needed because the preset name may equal the choice before anything has been
    // spawned.
    if (initiallyGeneratedPlayer && character == selectedCharacterName) return;
    selectedCharacterName = character;
    initiallyGeneratedPlayer = true;

    Destroy(selectedCharacterHolder);
    selectedCharacterHolder = Generate(selectedCharacterPack());
    const Ref<CombatMode> mode = CombatMode::Running();
    // Without a usable template the holder is empty and nothing is wired.
    if (selectedCharacterHolder && mode) WireInto(*mode, *selectedCharacterHolder);
}

Ref<Object> PlayerGenerator::generateCharacterForCutscene() {
    // This uses the name stored by the last `setupPlayer`, so a choice made since then does not
    // show in the puppet.
    return MakePuppet(Generate(selectedCharacterPack()));
}

Ref<Object> PlayerGenerator::generateCharacterForCutscene(CharacterName characterName) {
    return MakePuppet(Generate(FindPack(characterName)));
}

CharacterPack* PlayerGenerator::FindPack(CharacterName name) {
    if (allPacks.empty()) return nullptr;
    const auto found = std::ranges::find(allPacks, name, &CharacterPack::characterName);
    // The pointer leads into `allPacks` and holds only until that vector changes.
    return found == allPacks.end() ? &allPacks.front() : &*found;
}

Ref<Object> PlayerGenerator::Generate(CharacterPack* pack) {
    const Ref<Object> original = pack ? pack->characterPrefab.Get() : nullptr;
    if (!original) return {};
    // Switching the template off first makes the copy start off as well, so a puppet can be
    // stripped and a player wired before their components are enabled.
    original->SetActive(false);
    return Instantiate(original, Vec3(0), Quat());
}

}  // namespace zv::Characters
