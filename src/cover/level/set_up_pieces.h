#pragma once

#include <functional>
#include <string>
#include <vector>

#include "combat/enemies/wall_stopper.h"
#include "engine/core/behaviour.h"

namespace zv {
class CameraBrain;
class VirtualCamera;
}  // namespace zv

// The small components that a cover level's scene and templates carry.
namespace zv::DrumelCoverSystem {

/// Marks a component of a later layer as part of the body that a character keeps when it becomes the cover player.
class KeptByCoverPlayer {
public:
    virtual ~KeptByCoverPlayer() = default;
};

/// Turns the spawned character into the cover player: it keeps its body and takes every other part from the source.
class CharacterSetupForCover : public Behaviour<CharacterSetupForCover> {
public:
    Ref<Object> sourceObject;
    Ref<Object> targetObject;
    /// If set, makes the source to fit the character. Handles are copied as they are, so parts that point at a
    /// character's own guns or sights cannot come from a source that serves everyone.
    std::function<Ref<Object>(const Object& character)> fitSource;

    /// The character must not have woken yet.
    void Convert(Object& character);
    void RemoveTargetObjectComponents();
    void SetupCharacter();
    static Ref<Component> CopyComponent(const Component& original, Object& destination) {
        return destination.AddCopy(original);
    }
    /// The motor, the animator, the physics, the inventory and what keeps that tidy.
    static bool IsBody(Ref<Component> part);
};

struct InstantiateObjects {
    Ref<Object> objectToInstantiate;
    /// Otherwise the copy stands where its template does.
    bool customizePosition = false;
    Vec3 position;
    Vec3 rotation;
};

/// On a level's template: things that the level adds to the scene, or does without.
class CoverLevelHolder : public Behaviour<CoverLevelHolder> {
public:
    /// Looked up when the level is built, which is before its surroundings have been loaded.
    std::vector<std::string> hideObjectNames;
    /// In a dragon level their children stop the fire.
    std::vector<InstantiateObjects> objectsToInstantiateForThisLevel;
    std::vector<Ref<Object>> clones;

    void hideObjects() const;

private:
    void OnEnable() override { hideObjects(); }
    void OnStart() override { StartSequence(Furnish()); }
    Sequence Furnish();
};

/// On an intro's timeline: fades it out and asks for the level's set-up, in place of the cutscene's hold time.
class InitialPosition : public Behaviour<InitialPosition> {
public:
    /// How long before its timeline's end it asks for the set-up.
    static constexpr float kSetUpLead = 1.5f;

    Ref<Object> Fader;
    Ref<CameraBrain> BrainCamera;
    Ref<VirtualCamera> CurrentCamera;
    Ref<Object> faderClone;

    void EnableFader();
    void DisableFader();
    void EndCutScene();
    void InitialPosition_stopped() { EndCutScene(); }

private:
    void OnCreate() override;
    void NoteCamera();
};

/// Marks the timeline of a cover level's intro.
class CoverIntroCutScene : public Behaviour<CoverIntroCutScene> {};

/// Marks the object that a cover level is managed from.
class LevelManagerForCoverSystem : public Behaviour<LevelManagerForCoverSystem> {};

/// A state of the play camera, and those that it should not go to.
struct ThirdPersonCameraStatesCoverMode {
    std::string stateName;
    std::vector<std::string> statesToAvoid;
};

namespace ComponentCopier {

/// Replaces a component by one with the other's fields, and returns that. Empty when their classes differ.
template <class T>
Ref<T> GetCopyOf(Component& component, const T& other) {
    if (&component.type() != &other.type()) return {};
    const Ref<Component> copy = component.object().AddCopy(other);
    DestroyNow(component);
    return copy.As<T>();
}

}  // namespace ComponentCopier

/// Notices a fighter who is stuck, and leaves it be: its route knows where it should go.
class WallStopperCoverSystem : public Behaviour<WallStopperCoverSystem, Vantor::StuckWatcher> {
private:
    void Unstick(Kelvro::Mover&) override {}
};
using WallStopperForNonStaticEnemy = WallStopperCoverSystem;

}  // namespace zv::DrumelCoverSystem
