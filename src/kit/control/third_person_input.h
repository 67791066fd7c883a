#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "foundation/catalogue/weapon_kinds.h"

namespace zv::Kelvro {

class CharacterInventory;
class CharacterMotor;
class ThirdPersonCamera;
class ThirdPersonController;

/// A key that sends the character a message, starts one of its custom animations, or both.
struct CustomAction {
    std::string Key;
    std::string Name;
    const zv::Message<>* Message = nullptr;
};

/// Reads the touch controls and the keys, turns the play camera and drives the `ThirdPersonController` beside it.
/// The character that carries one is the player.
class ThirdPersonInput : public Behaviour<ThirdPersonInput> {
public:
    /// Whether an armed character runs and sprints, rather than walks and runs.
    bool FastMovement = true;
    bool WalkWhenZooming = true;
    /// Unset: the main camera.
    Ref<ThirdPersonCamera> CameraOverride;
    /// Degrees for each unit of the look axes.
    float HorizontalRotateSpeed = 2;
    float VerticalRotateSpeed = 1;
    float ZoomRotateMultiplier = 1;
    bool RotateWhenUnlocked = false;
    float DoubleTapDelay = 0.3f;
    std::vector<CustomAction> CustomActions;
    /// While this object is active nothing is read and the controller stands still.
    Ref<Object> Disabler;
    /// Seconds left of walking straight ahead, whatever the stick says.
    float initalWalkTime = 2;
    bool isFireButtonPressed = false;

    // The camera's yaw range in cover and dragon levels. Clear `hasSetHorizontal` to have it fixed afresh.
    bool hasSetHorizontal = false;
    /// False when the route supplies the range itself.
    bool shouldCalculateHorizontalRange = true;
    float horizontalMin = 0;
    float horizontalMax = 0;

    Ref<ThirdPersonCamera> Camera() const;
    Ref<CharacterMotor> motor() const;
    Ref<CharacterInventory> inventory() const;
    /// Added if there is none.
    Ref<ThirdPersonController> controller() const;

    /// The place in the inventory of the weapon in hand, counted from 1; 0 when unarmed.
    int currentWeapon() const;
    /// A place outside the inventory, or a weapon that is not carried, puts the weapon away.
    void inputWeapon(int index);
    void inputWeapon(WEAPONMESH mesh);
    /// Whether the player owns the weapon at that place, or has been handed it.
    bool MayPick(int index) const;

protected:
    // The steps of a frame, in order.
    virtual void UpdateCamera();
    virtual void UpdateTarget();
    virtual void UpdateCustomActions();
    virtual void UpdateMovement();
    virtual void UpdateWeapons();
    virtual void UpdateReload();
    virtual void UpdateRolling();
    virtual void UpdateAttack();
    virtual void UpdateGrenade();
    virtual void UpdateCrouching();
    virtual void UpdateClimbing();
    virtual void UpdateCover();
    virtual void UpdateJumping();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    float aimAngle() const;
    float RotationScale(const ThirdPersonCamera& camera) const;
    void LimitCamera(ThirdPersonCamera& camera);
    float MovementHeading() const;
    void SenseObstacles();
    Vec3 MovementDirection(Vec3 local) const;
    void SetExposed(bool exposed);
    void SetFiring(bool firing);
    int WeaponCount() const;

    Ref<CharacterMotor> motor_;
    Ref<ThirdPersonController> controller_;
    // Forward, left, backward and right.
    std::array<float, 4> doubleTapTimers_{};
    /// How free the way is, 0 to 1.
    std::array<float, 4> moveIntensities_{1, 1, 1, 1};
    /// Places in the inventory that the game has handed to the player, owned or not.
    std::vector<int> handedOut_;
};

}  // namespace zv::Kelvro
