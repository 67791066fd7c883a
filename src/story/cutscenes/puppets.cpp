/*
 * Puts a puppet of the player's character into a cutscene and waits while the scene plays.
 * CastPuppet and SeatPuppet take a fresh puppet from the generator and pass it to Cast, which
 * places it, binds it to the timeline, hangs the props on it and points the cameras at it. They
 * differ in where they find the timeline, and SeatPuppet also gives the puppet a seat first. The
 * two Watch sequences handle the time after that, and the helicopter's one does its own seating.
 */
#include "story/cutscenes/puppets.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/animation/virtual_camera.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/util/helper_methods.h"
#include "kit/motor/melee.h"
#include "kit/weapons/gun.h"
#include "kit/weapons/gun_companions.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/level/level_mode.h"

namespace zv::DrumelCoverSystem {

void CoverCutSceneGunHolder::HideGrenades() const {
    for (const Ref<Object>& grenade : {GrenadeLeft, GrenadeRight}) {
        if (grenade) grenade->SetActive(false);
    }
}

}  // namespace zv::DrumelCoverSystem

namespace zv::VantorCutScenes {
namespace {

using DrumelCoverSystem::CoverCutSceneGunHolder;
using HelperMethods::ToLower;

constexpr int kTimelineChild = 0;
constexpr int kSeatChild = 4;

// Lowers the track alone, so `word` has to be in lower case already: "rif" is found in "Rifle",
// while "Rif" would match nothing.
bool Mentions(const std::string& track, std::string_view word) {
    return ToLower(track).find(word) != std::string::npos;
}

// The fold runs from left to right, so parts go in the order they are listed; DrawGun lists Gun
// last.
template <class... Parts>
void Strip(Object& object) {
    (DestroyNow(object.Get<Parts>()), ...);
}

/// The puppet's gun, which only looks like one.
Ref<Object> DrawGun(const Object& puppet) {
    using namespace Kelvro;
    const Ref<CoverCutSceneGunHolder> holder = puppet.Get<CoverCutSceneGunHolder>();
    if (!holder || !holder->gun) return {};
    Strip<GunAlerts, MeleeSounds, Melee, GunSounds, GunEffects, Gun>(*holder->gun);
    holder->gun->SetActive(true);
    return holder->gun;
}

void BindTracks(Timeline& timeline, Object& puppet, Casting casting) {
    for (const std::string& track : timeline.TrackNames()) {
        // An intro tests for "char" first, so a track called "charRifle" would go to the puppet
        // and not to its gun. A story scene needs the whole name, in whatever case.
        if (casting == Casting::Intro ? Mentions(track, "char") : ToLower(track) == "charplayer") {
            timeline.Bind(track, puppet);
        } else if (casting == Casting::Intro && Mentions(track, "rif")) {
            // Without a holder or a gun, DrawGun returns null and the track is bound to that.
            timeline.Bind(track, DrawGun(puppet));
        }
    }
}

Ref<Object> Cast(Ref<Object> puppet, const PlayerSetupForCustscene& rig, Timeline& timeline, Casting casting) {
    // Comes before the pose and scale, which are local and so count from this parent. A rig
    // without a parent leaves the puppet where it is, which is how the seat from SeatPuppet
    // survives.
    rig.SetParent(puppet);
    puppet->SetLocalPose({}, {});
    puppet->SetLocalScale(Vec3(1));
    puppet->GetOrAdd<Animator>()->applyRootMotion = true;
    if (const auto holder = puppet->Get<CoverCutSceneGunHolder>()) holder->HideGrenades();
    BindTracks(timeline, *puppet, casting);
    rig.SetChildren(puppet);
    rig.SetupFollowAndLookAt(puppet);
    // Switched on last, when its tracks, props and cameras are already set.
    puppet->SetActive(true);
    return puppet;
}

}  // namespace

void PlayerSetupForCustscene::SetParent(Ref<Object> target) const {
    if (parent) target->SetParent(parent);
}

void PlayerSetupForCustscene::SetChildren(Ref<Object> target) const {
    for (const ChildInfo& info : children) {
        Object& child = *info.childObj;
        if (!info.isBoneNameNeeded) {
            child.SetParent(target);
            continue;
        }
        // `parentBone` lends only its name; the prop goes on the first object in the puppet's
        // hierarchy that bears it. Keeping the local pose carries the prop's offset from its old
        // parent over to the new one.
        child.SetParent(SearchHierarchyForBone(target, info.parentBone->name()), Keep::LocalPose);
        if (!info.setCustomTransform) continue;
        child.SetLocalPose(info.position, Euler(info.rotation));
        child.SetLocalScale(info.scale);
    }
}

void PlayerSetupForCustscene::SetupFollowAndLookAt(Ref<Object> target) const {
    for (const Ref<VirtualCamera>& camera : lookAtObjects) camera->lookAt = target;
    for (const Ref<VirtualCamera>& camera : followObjects) camera->follow = target;
}

Ref<Object> PlayerSetupForCustscene::SearchHierarchyForBone(Ref<Object> current, std::string_view name) {
    return current->name() == name ? current : current->FindDescendant(name);
}

Ref<Object> CastPuppet(Characters::PlayerGenerator& generator, Object& cutscene, Casting casting) {
    return Cast(generator.generateCharacterForCutscene(), *cutscene.Get<PlayerSetupForCustscene>(),
                *cutscene.Get<Timeline>(), casting);
}

Ref<Object> SeatPuppet(Characters::PlayerGenerator& generator, Object& helicopter) {
    const Ref<Object> puppet = generator.generateCharacterForCutscene();
    puppet->SetParent(helicopter.child(kSeatChild));
    return Cast(puppet, *helicopter.Get<PlayerSetupForCustscene>(), *helicopter.child(kTimelineChild)->Get<Timeline>(),
                Casting::Intro);
}

bool IsHelicopterCutscene(const Object& cutscene) {
    return cutscene.name().find("Helicopter") != std::string::npos;
}

// The hold time is read after the first wait, so a variant must be selected by then. This sequence
// does not switch the two hidden objects back on.
Sequence WatchCutscene(Ref<Vantor::LevelMode> mode, float firstWait) {
    co_await Seconds(firstWait);
    mode->gameplay->SetActive(false);
    mode->coverScreen->SetActive(false);
    co_await Seconds(mode->cutSceneManager->selectedCutSceneVariant->cutSceneHoldTime);
    SoundManager::stopalleffect();
}

Sequence WatchHelicopter(Ref<Vantor::LevelMode> mode, Ref<Object> helicopter) {
    // A negative wait is no wait, so play is hidden right away instead of after the default 0.05
    // seconds.
    constexpr float kAtOnce = -1;
    SeatPuppet(*mode->playerGenerator, *helicopter);
    if (SoundManager::instance) SoundManager::repeatsound(SoundManager::instance->bossBg);
    co_await WatchCutscene(mode, kAtOnce);
}

}  // namespace zv::VantorCutScenes
