#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

namespace zv::content {

/// "FLAGCAPTURE", its surroundings "RUNNER", and the template "FlagCaptureLevel".
void BuildFlagCaptureScene();
void BuildRunnerScene();
Ref<Object> BuildFlagCaptureLevel();
/// The run's cameras, dance and rescue, on a child of the track's space that stands where the winner does.
Ref<Object> AddRunCameras(Ref<Object> trackSpace, float winnerAt);
/// A template with a `Fader` over the whole screen, switched off.
Ref<Object> BuildRunFader();

/// "FLAGPROTECTION", and the template "FlagProtectionLevel".
void BuildFlagProtectionScene();
Ref<Object> BuildFlagProtectionLevel();

}  // namespace zv::content
