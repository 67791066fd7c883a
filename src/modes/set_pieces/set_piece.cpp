/*
 * Holds the steps that the set pieces share: sounds, copies for a pool, and the camera's
 * hand-over. A pool keeps no list of what is in use: a switched-off copy is free, and switching it
 * on claims it.
 */
#include "modes/set_pieces/set_piece.h"

#include "combat/hud/hud_manager.h"
#include "combat/looks/npc_customization.h"
#include "combat/looks/ragdoll.h"
#include "cover/level/cover_levels_necessities.h"
#include "engine/animation/virtual_camera.h"
#include "engine/render/camera.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/game_constants.h"

namespace zv {
namespace {

// Added to the enemy's own velocity, along a fixed world direction that does not turn with the
// enemy. A body at rest therefore still gets 1000.
constexpr Vec3 kPoseKick = kForward * 1000.0f;

}  // namespace

void SetPieceSounds::Play(const Sound& clip) const {
    if (!shouldPlaySounds || !clip || !GameConstants::isSoundOn()) return;
    if (SoundManager::instance) return SoundManager::playsound(clip);
    PlayAt(clip, object().position());
}

void SetPieceCreator::CopyTransformData(const Object& source, Object& destination, Vec3 velocity) {
    Characters::CopyPose(source, destination, velocity + kPoseKick);
}

// A successful search is kept; a failed one is repeated at the next call.
bool SetPieceCreator::FindSuits() {
    if (!custom) custom = Find<Vantor::ZavozOderNPCCustomization>();
    return static_cast<bool>(custom);
}

Ref<Object> SetPieceCreator::MakeSpare(Ref<Object> original) {
    if (!FindSuits()) return holder;
    // The template is switched on, so the copy's `OnEnable` runs here and spends its first-time
    // flag. The next switch-on is the real one.
    const Ref<Object> spare = Instantiate(original, Vec3(0), Quat());
    spare->SetActive(false);
    return spare;
}

Ref<Object> FirstFree(const std::vector<Ref<Object>>& pool) {
    const auto found = std::ranges::find_if(pool, [](const Ref<Object>& copy) { return copy && !copy->activeSelf(); });
    return found == pool.end() ? nullptr : *found;
}

void BeginCoverTransition(Object& standIn) {
    DrumelCoverSystem::CoverLevelsNecessities::instance->isShowingLastNPCOfBatchDeathTransition = true;
    const ModeManager& mode = *RunningMode();
    Vantor::HudManager::EnableCrossHair(false);
    mode.hudPanel()->SetActive(false);
    standIn.SetPose(mode.gameplayCamera->position(), mode.gameplayCamera->rotation());
    standIn.Get<VirtualCamera>()->fieldOfView = mode.gameplayCamera->Get<Camera>()->fieldOfView;
    standIn.SetActive(true);
}

}  // namespace zv
