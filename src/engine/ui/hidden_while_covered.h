#pragma once

#include "engine/ui/frame.h"

namespace zv::ui {

/// Leaves its control undrawn while another screen takes the touches over its middle. A dialog's close button carries
/// one, so that it never peeks out beside a popup in front as if it were the popup's own.
class HiddenWhileCovered : public Behaviour<HiddenWhileCovered, Widget> {
private:
    Look look() const override;
};

}  // namespace zv::ui
