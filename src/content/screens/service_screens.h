#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

// The small screens of the services, as templates.

namespace zv::content {

Ref<Object> BuildConsentScreen();
/// A strip for a canvas, not a canvas of its own.
Ref<Object> BuildToast();
Ref<Object> BuildAdLoadingMenu();
Ref<Object> BuildInAppLoadingMenu();
Ref<Object> BuildRateDialog();

}  // namespace zv::content
