/*
 * Gives its control a fully transparent tint while `IsCovered` holds, and the default look
 * otherwise or without a control.
 */
#include "engine/ui/hidden_while_covered.h"

#include "engine/ui/control.h"
#include "engine/ui/queries.h"

namespace zv::ui {

Look HiddenWhileCovered::look() const {
    const Ref<Control> control = object().Get<Control>();
    if (!control || !IsCovered(*control)) return {};
    return {.tint = kClear};
}

}  // namespace zv::ui
