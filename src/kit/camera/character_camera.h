#pragma once

#include "engine/core/behaviour.h"

namespace zv {
class Camera;
}

namespace zv::Kelvro {

class CharacterMotor;

/// A camera that a motor steps at the end of its own frame, so that it never lags the body.
class CharacterCamera : public Component {
public:
    virtual void UpdateForCharacterMotor() = 0;
};

/// A camera that follows one character and announces when that changes.
class BaseCamera : public CharacterCamera {
public:
    Ref<CharacterMotor> Target;
    Event<> TargetChanged;

protected:
    /// True in the frame that it notices a new target.
    bool CheckTargetChange();

private:
    Ref<CharacterMotor> cachedTarget_;
};

namespace Msg {
inline constexpr Message<> OnTargetChange{"OnTargetChange"};
}

namespace CameraManager {
/// The camera that the player looks through, if any.
Ref<Camera> Main();
}  // namespace CameraManager

}  // namespace zv::Kelvro
